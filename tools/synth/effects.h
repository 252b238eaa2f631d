#pragma once

#include "wave.h"

#include <map>
#include <string>

namespace synth {

/// Every sound but the music, by the name that the game knows it by.
std::map<std::string, Wave> effects();

} // namespace synth
