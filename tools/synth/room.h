#pragma once

#include "wave.h"

namespace synth {

/// The wave as heard in a small, softly furnished room, tail included. `echo` is the level of the reflections.
Wave in_room(Wave wave, double echo);

} // namespace synth
