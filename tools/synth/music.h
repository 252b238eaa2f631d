#pragma once

#include "wave.h"

namespace synth {

/// The score, performed as a seamless loop.
Wave music();

} // namespace synth
