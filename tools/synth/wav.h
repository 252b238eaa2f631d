#pragma once

#include "wave.h"

#include <filesystem>

namespace synth {

/// Writes 16-bit mono PCM. Throws if the wave would clip or the file cannot be written.
void write_wav(const std::filesystem::path& path, const Wave& wave);

} // namespace synth
