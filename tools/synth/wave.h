#pragma once

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int sample_rate = 44100;

/// One channel of sound; full scale is -1 to 1.
using Wave = std::vector<double>;

std::size_t samples_in(double seconds);

/// Adds `wave` to `mix` from the time `at`, lengthening `mix` if need be.
void add(Wave& mix, const Wave& wave, double at = 0, double gain = 1);

/// Eases the first `rise` seconds in and the last `fall` seconds out: a wave that starts or stops abruptly clicks.
Wave faded(Wave wave, double rise, double fall);

Wave low_passed(Wave wave, double hz);
Wave high_passed(Wave wave, double hz);

/// Scales a wave so that its greatest sample is `decibels` from full scale.
Wave peaking_at(Wave wave, double decibels);

/// Makes a loop of the given length, in which whatever rings on past the end is heard over the beginning.
Wave looped(Wave wave, double seconds);

} // namespace synth
