#pragma once

#include "wave.h"

namespace synth {

/// Sounds one note, which is held for `seconds` and then dies away in the instrument's own time.
using Instrument = Wave (*)(double hz, double seconds);

Wave felt_piano(double hz, double seconds);
Wave kalimba(double hz, double seconds);
Wave music_box(double hz, double seconds);
Wave marimba(double hz, double seconds);
Wave wood_block(double hz, double seconds);
Wave pad(double hz, double seconds);

} // namespace synth
