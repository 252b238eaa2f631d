// Measures the recordings that the build made, for the faults that a listener would notice.

#include "game/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace velquist {
namespace {

// In samples of one channel, so lengths and positions below are sample counts.
constexpr std::size_t second = 44100;
constexpr double silent = 0.001;

using Samples = std::vector<double>; ///< Full scale is -1 to 1.

Samples recording(Sound sound) {
    constexpr int header_bytes = 44;
    std::ifstream file(VELQUIST_DATA_DIR "/sounds/" + std::string(sound.name) + ".wav", std::ios::binary);
    // The header is skipped unread. If the file is missing, this and the loop do nothing, and the
    // length check below reports it.
    file.ignore(header_bytes);
    Samples samples;
    // The low byte comes first, and the cast restores the sign: bytes 00 80 give -32768, hence -1.
    // An odd byte at the end is dropped.
    for (unsigned char bytes[2]; file.read(reinterpret_cast<char*>(bytes), 2);)
        samples.push_back(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) / 32768.0);
    if (samples.size() < second / 20)
        throw std::runtime_error(std::string(sound.name) + " is missing or all but empty");
    return samples;
}

// Needs at least one sample. The negative swing counts too: -0.5 to 0.3 gives 0.5.
double peak(std::span<const double> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The power of the loudest twentieth of a second, in decibels: a fair measure of both a click and a tune.
double loudness(const Samples& samples) {
    constexpr std::size_t moment = second / 20;
    double most = 0;
    // Windows overlap by half, so a short sound cut by the edge of one lies more fully in the
    // next. `recording` guarantees enough samples for one window; with none, the logarithm would
    // be of zero.
    for (std::size_t i = 0; i + moment <= samples.size(); i += moment / 2) {
        const auto start = samples.begin() + i;
        most = std::max(most, std::inner_product(start, start + moment, start, 0.0));
    }
    // Mean power: a steady 0.1 gives 0.01, or -20 decibels.
    return 10 * std::log10(most / moment);
}

/// Each round of differences flattens smooth tones and magnifies a break, until little but a click is left.
double sharpest_edge(Samples samples) {
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round)
        std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
    // The first value has no predecessor, so each round spoils one more at the start. Past those,
    // a lone sample of 1 amid silence becomes 1, -4, 6, -4, 1, with a peak of 6.
    return peak(std::span(samples).subspan(rounds));
}

TEST(Sounds, EffectsAreShortAndBeginAndEndInSilence) {
    for (const Sound effect : sounds::effects) {
        SCOPED_TRACE(effect.name);
        const Samples samples = recording(effect);
        EXPECT_LE(samples.size(), 2 * second);
        EXPECT_LT(peak(std::span(samples).first(2)), silent);
        EXPECT_LT(peak(std::span(samples).last(second / 1000)), silent);
    }
}

TEST(Sounds, EveryEffectStandsOutOverTheMusicWithoutClipping) {
    const Samples music = recording(sounds::snd_bkg);
    const double music_loudness = loudness(music);
    const double music_peak = peak(music);
    EXPECT_GT(music_loudness, -35) << "too faint to hear";
    for (const Sound effect : sounds::effects) {
        SCOPED_TRACE(effect.name);
        const Samples samples = recording(effect);
        // Three decibels is about twice the power.
        EXPECT_GT(loudness(samples), music_loudness + 3);
        // Adding the peaks assumes the worst, that all three fall on the same sample.
        EXPECT_LT(music_peak + peak(samples) + peak(recording(sounds::alpha)), 1) << "with a tile tapped over it";
    }
}

TEST(Sounds, TheMusicIsALongLoopWithNoAudibleJoin) {
    const Samples music = recording(sounds::snd_bkg);
    ASSERT_GE(music.size(), 45 * second);
    EXPECT_LT(std::abs(music.front()), silent) << "clicks when it is switched on";

    constexpr std::size_t margin = second / 100;
    Samples join(music.end() - margin, music.end());
    EXPECT_GT(peak(join), silent) << "falls silent before it repeats";
    // Puts the opening after the ending, as the loop plays them. The join passes if it is smoother
    // than the sharpest edge within the music itself.
    join.insert(join.end(), music.begin(), music.begin() + margin);
    const Samples opening_bars(music.begin() + margin, music.begin() + 5 * second);
    EXPECT_LT(sharpest_edge(join), sharpest_edge(opening_bars));
}

} // namespace
} // namespace velquist
