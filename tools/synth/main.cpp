// Writes all of the game's sounds into a folder, the same on every run.

#include "effects.h"
#include "music.h"
#include "wav.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "usage: velquist_synth FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& [name, wave] : synth::effects())
        synth::write_wav(folder / (name + ".wav"), wave);
    synth::write_wav(folder / "snd_bkg.wav", synth::music());
} catch (const std::exception& error) {
    std::cerr << "velquist_synth: " << error.what() << '\n';
    return 1;
}
