// An effect may fall on any bar of the music, so all keep to F, G, A, C and D, the mildest notes of its key.

#include "effects.h"

#include "instruments.h"
#include "notation.h"
#include "room.h"

namespace synth {
namespace {

struct Line {
    Instrument instrument;
    std::string_view notes;
    double level = 1;
};

struct Effect {
    std::string name;
    double seconds;
    double step_seconds;
    double peak_decibels;
    double echo;
    std::vector<Line> lines;
};

// What is heard most often is shortest and driest. A rise means onwards, and a fall means back.
// clang-format off
const Effect recipes[]{
    // name         length step   peak echo
    {"alpha",       0.08,  0.040,  -8, 0,   {{wood_block, "D5"}}},
    {"snd_type",    0.09,  0.040,  -8, 0,   {{wood_block, "C6 . "},
                                             {wood_block, ".  G5", 0.25}}},
    {"snd_other",   0.22,  0.060, -12, 0.2, {{marimba,    "C5"}}},
    {"level",       0.35,  0.050, -11, 0.3, {{marimba,    "F4 A4 D5"}}},
    {"menutap",     0.40,  0.070, -11, 0.3, {{kalimba,    "C5 F5"}}},
    {"menuback",    0.36,  0.070, -12, 0.3, {{kalimba,    "C5 G4"}}},
    {"snd_hint",    0.60,  0.055, -13, 0.5, {{music_box,  "G5 D6 C6"}}},
    {"mnattempt",   1.30,  0.200,  -9, 0.4, {{felt_piano, "A3 F3 D3+A3 - - -"},
                                             {marimba,    "A3 F3 D3    - - -", 0.5}}},
    {"snd_success", 1.80,  0.095,  -7, 0.6, {{kalimba,    "F4 A4 C5 F5 G5 -  A5       - - - - - - -"},
                                             {music_box,  ".  .  .  .  .  .  C6       - F6 - - - - -", 0.45},
                                             {felt_piano, ".  .  .  .  .  .  F3+C4+A4 - - - - - - -", 0.4}}},
};
// clang-format on

Wave render(const Effect& effect) {
    Wave mix;
    for (const Line& line : effect.lines)
        for (const Note& note : read_notes(line.notes))
            add(mix, line.instrument(note.hz, note.length * effect.step_seconds), note.step * effect.step_seconds,
                line.level);
    Wave wave = high_passed(in_room(mix, effect.echo), 60);
    wave.resize(samples_in(effect.seconds));
    return peaking_at(faded(wave, 0, effect.seconds * 0.4), effect.peak_decibels);
}

} // namespace

std::map<std::string, Wave> effects() {
    std::map<std::string, Wave> waves;
    for (const Effect& effect : recipes)
        waves[effect.name] = render(effect);
    return waves;
}

} // namespace synth
