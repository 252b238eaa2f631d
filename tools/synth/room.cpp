// The room is eight paths of different lengths, each of which scatters what it carries into all the others.

#include "room.h"

#include <array>
#include <cmath>

namespace synth {
namespace {

constexpr double reverberation_seconds = 1.5; // To fall by 60 dB.

/// In samples. Primes, so that their echoes seldom coincide; and of the primes, a set under which every note of F major
/// is equally loud. An unlucky set makes some notes boom and swallows others.
constexpr std::array path_lengths{809, 1181, 1327, 1801, 1973, 2467, 2803, 3343};

class Path {
public:
    explicit Path(int length) : air(length), keep(std::pow(0.001, length / (reverberation_seconds * sample_rate))) {}

    double arriving() const { return air[place]; }

    void send(double sample) {
        constexpr double brightness = 0.55; // Walls take more of the treble at each bounce.
        dulled += brightness * (sample - dulled);
        air[place] = keep * dulled;
        if (++place == air.size())
            place = 0;
    }

private:
    Wave air;
    double keep;
    double dulled = 0;
    std::size_t place = 0;
};

/// Sends one sample down every path, and returns the mean of what comes back.
double reflect(std::vector<Path>& paths, double sample) {
    double mean = 0;
    for (const Path& path : paths)
        mean += path.arriving() / path_lengths.size();
    // Taking twice the mean from each path mixes them without gaining or losing energy.
    for (Path& path : paths)
        path.send(sample + path.arriving() - 2 * mean);
    return mean;
}

} // namespace

Wave in_room(Wave wave, double echo) {
    std::vector<Path> paths(path_lengths.begin(), path_lengths.end());
    wave.resize(wave.size() + samples_in(reverberation_seconds));
    for (double& sample : wave)
        sample += echo * reflect(paths, sample);
    return wave;
}

} // namespace synth
