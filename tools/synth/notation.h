#pragma once

#include <string_view>
#include <vector>

namespace synth {

struct Note {
    double hz;
    int step;   ///< When it starts.
    int length; ///< In steps.
};

/// Reads a line of music such as "A4 - . Bb4 C5+E5 -". Each word lasts one step: a pitch (C4 is middle C), pitches
/// joined by "+" to sound together, "-" to hold the step before, or "." for a rest. Throws on any other word.
std::vector<Note> read_notes(std::string_view line);

} // namespace synth
