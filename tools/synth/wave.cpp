#include "wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

/// Multiplies the samples from `edge` inwards by a curve that goes from 0 to 1 and is level at both ends.
void ease(auto edge, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) / count;
        *edge++ *= x * x * (3 - 2 * x);
    }
}

} // namespace

std::size_t samples_in(double seconds) {
    return std::lround(seconds * sample_rate);
}

void add(Wave& mix, const Wave& wave, double at, double gain) {
    std::size_t i = samples_in(at);
    mix.resize(std::max(mix.size(), i + wave.size()));
    for (const double sample : wave)
        mix[i++] += gain * sample;
}

Wave faded(Wave wave, double rise, double fall) {
    ease(wave.begin(), std::min(samples_in(rise), wave.size()));
    ease(wave.rbegin(), std::min(samples_in(fall), wave.size()));
    return wave;
}

Wave low_passed(Wave wave, double hz) {
    const double pull = 1 - std::exp(-2 * std::numbers::pi * hz / sample_rate);
    double level = 0;
    for (double& sample : wave)
        sample = level += pull * (sample - level);
    return wave;
}

Wave high_passed(Wave wave, double hz) {
    add(wave, low_passed(wave, hz), 0, -1);
    return wave;
}

Wave peaking_at(Wave wave, double decibels) {
    const auto [lowest, highest] = std::ranges::minmax(wave);
    const double gain = std::pow(10, decibels / 20) / std::max(-lowest, highest);
    for (double& sample : wave)
        sample *= gain;
    return wave;
}

Wave looped(Wave wave, double seconds) {
    const std::size_t length = samples_in(seconds);
    for (std::size_t i = length; i < wave.size(); ++i)
        wave[i % length] += wave[i];
    wave.resize(length);

    // The first time round, those tails start out of silence. Beginning a moment early, where they cross zero, keeps
    // that from clicking.
    const auto crossing = std::adjacent_find(wave.rbegin(), wave.rend(), [](double a, double b) { return a * b <= 0; });
    std::rotate(wave.rbegin(), crossing, wave.rend());
    return wave;
}

} // namespace synth
