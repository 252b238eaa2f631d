// Anything struck or plucked rings as a few sine waves, each dying at its own rate. An instrument is a list of them.

#include "instruments.h"

#include "chance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

struct Partial {
    double ratio; ///< Its frequency, over the note's.
    double level;
    double decay; ///< Seconds in which it falls by a factor of e.
};

/// A two-term recurrence yields a dying sine at a small part of the cost of calling sin and exp for each sample.
void ring(Wave& wave, double hz, const Partial& partial) {
    constexpr double decays_to_silence = 12;
    const double turn = 2 * std::numbers::pi * hz * partial.ratio / sample_rate;
    const double keep = std::exp(-1 / (partial.decay * sample_rate));
    const double swing = 2 * keep * std::cos(turn);
    const std::size_t end = std::min(wave.size(), samples_in(decays_to_silence * partial.decay));
    double before = 0;
    double now = partial.level * keep * std::sin(turn);
    double* const samples = wave.data();
    for (std::size_t i = 1; i < end; ++i) {
        samples[i] += now;
        const double next = swing * now - keep * keep * before;
        before = now;
        now = next;
    }
}

struct Envelope {
    double attack;
    double release;
};

Wave tone(double hz, double seconds, Envelope envelope, const std::vector<Partial>& partials) {
    Wave wave(samples_in(seconds + envelope.release));
    for (const Partial& partial : partials)
        ring(wave, hz, partial);
    return faded(std::move(wave), envelope.attack, envelope.release);
}

/// The noise of the contact itself, without which a struck thing sounds like a beep.
Wave tap(double seconds, double brightest_hz) {
    Chance chance;
    Wave noise(samples_in(seconds));
    std::ranges::generate(noise, [&] { return chance.between(-1, 1); });
    return faded(low_passed(low_passed(noise, brightest_hz), brightest_hz), seconds / 10, seconds * 9 / 10);
}

/// Each harmonic has a quick bloom and, a shade out of tune with it, a long aftersound, as a piano's paired strings do.
std::vector<Partial> piano_strings(double hz) {
    constexpr double stiffness = 0.0002; // Stretches the upper harmonics sharp.
    constexpr double felt_hz = 1300;     // The felt smothers what lies above.
    const double sustain = 2.4 * std::sqrt(220 / hz);
    std::vector<Partial> partials;
    for (double n = 1; n <= 10 && n * hz < 4 * felt_hz; ++n) {
        const double ratio = n * std::sqrt(1 + stiffness * (n * n - 1));
        const double level = std::exp(-(n - 1) * hz / felt_hz) / std::pow(n, 1.1);
        const double decay = sustain / std::pow(n, 0.6);
        partials.push_back({ratio * 1.0007, 0.55 * level, decay / 5});
        partials.push_back({ratio, 0.45 * level, decay});
    }
    return partials;
}

} // namespace

Wave felt_piano(double hz, double seconds) {
    Wave wave = tone(hz, seconds, {.attack = 0.008, .release = 0.3}, piano_strings(hz));
    add(wave, tap(0.04, 500), 0, 0.5);
    return wave;
}

Wave kalimba(double hz, double seconds) {
    Wave wave = tone(hz, seconds, {.attack = 0.003, .release = 0.5},
                     {{1, 0.7, 0.7}, {1, 0.3, 0.08}, {2, 0.08, 0.3}, {3, 0.03, 0.15}, {5.9, 0.09, 0.035}});
    add(wave, tap(0.015, 900), 0, 0.5);
    return wave;
}

Wave music_box(double hz, double seconds) {
    return tone(hz, seconds, {.attack = 0.002, .release = 0.7},
                {{1, 0.7, 0.8}, {1.002, 0.3, 0.5}, {2, 0.12, 0.35}, {4, 0.04, 0.12}, {6.27, 0.04, 0.04}});
}

Wave marimba(double hz, double seconds) {
    Wave wave = tone(hz, seconds, {.attack = 0.002, .release = 0.2}, //
                     {{1, 1, 0.075}, {4, 0.22, 0.022}, {9.2, 0.04, 0.008}});
    add(wave, tap(0.008, 1500), 0, 0.5);
    return wave;
}

/// Too brief to have much of a pitch, so that a run of them never turns into a tune. The lowest partial is the desk.
Wave wood_block(double hz, double seconds) {
    Wave wave =
        tone(hz, seconds, {.attack = 0.0008, .release = 0.04},
             {{0.37, 0.35, 0.016}, {1, 1, 0.012}, {1.58, 0.45, 0.007}, {2.71, 0.35, 0.004}, {4.2, 0.15, 0.002}});
    add(wave, tap(0.006, 3000), 0, 0.8);
    return wave;
}

/// The detuned partials drift slowly against the true ones, so a held chord breathes.
Wave pad(double hz, double seconds) {
    return tone(hz, seconds, {.attack = 1.1, .release = 0.6},
                {{1, 0.7, 6}, {1.002, 0.25, 6}, {2, 0.2, 5}, {1.997, 0.1, 5}, {3.002, 0.06, 4}});
}

} // namespace synth
