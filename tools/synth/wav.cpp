/*
 * Builds a whole RIFF/WAVE file in memory as nested chunks, then writes it in one go.
 */
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr int sample_bytes = 2;
constexpr double full_scale = 32767;

std::string little_endian(std::uint64_t value, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the body alone, without the eight bytes of tag and size before it.
std::string chunk(const std::string& tag, const std::string& body) {
    return tag + little_endian(body.size(), 4) + body;
}

std::string format() {
    constexpr int plain_pcm = 1;
    constexpr int channels = 1;
    return little_endian(plain_pcm, 2) + little_endian(channels, 2) + little_endian(sample_rate, 4) +
           little_endian(sample_rate * sample_bytes, 4) + little_endian(sample_bytes, 2) +
           little_endian(8 * sample_bytes, 2);
}

std::string pcm(const Wave& wave) {
    std::string bytes;
    for (const double sample : wave) {
        if (std::abs(sample) > 1)
            throw std::range_error("a sound is loud enough to clip");
        // Rounds to nearest: 0.5 gives 16383.5, hence 16384, stored as bytes 0x00, 0x40.
        const long level = std::lround(sample * full_scale);
        bytes += static_cast<char>(level);
        bytes += static_cast<char>(level >> 8);
    }
    return bytes;
}

} // namespace

void write_wav(const std::filesystem::path& path, const Wave& wave) {
    // Runs before the file is opened, so a clipping wave throws without truncating an existing
    // file.
    const std::string bytes = chunk("RIFF", "WAVE" + chunk("fmt ", format()) + chunk("data", pcm(wave)));
    std::ofstream file(path, std::ios::binary);
    // Flushing here exposes late write errors, which the destructor would swallow; a failed open
    // also ends up here.
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace synth
