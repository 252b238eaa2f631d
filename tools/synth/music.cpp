#include "music.h"

#include "chance.h"
#include "notation.h"
#include "room.h"
#include "score.h"

namespace synth {
namespace {

constexpr double quaver_seconds = 30 / score::crotchets_a_minute;
constexpr double bar_seconds = score::quavers_a_bar * quaver_seconds;

// The balance, against the tune.
constexpr double octave_level = 0.2;
constexpr double left_hand_level = 0.4;
constexpr double pad_level = 0.1;

constexpr double echo = 0.6;
constexpr double peak_decibels = -19; // Well under the effects, which the game plays at the same volume.

class Performance {
public:
    void play(const score::Passage& passage) {
        for (const score::Bar& bar : passage.phrase) {
            play_tune(bar, passage);
            accompany(bar, passage.force);
            now += bar_seconds;
        }
    }

    Wave as_loop() const { return looped(in_room(high_passed(mix, 60), echo), now); }

private:
    void play_tune(const score::Bar& bar, const score::Passage& passage) {
        for (const Note& note : read_notes(bar.tune)) {
            const double seconds = note.length * quaver_seconds;
            Wave wave = passage.lead(note.hz, seconds);
            if (passage.octave_above)
                add(wave, passage.octave_above(2 * note.hz, seconds), 0, octave_level);
            place(wave, note.step, passage.force);
        }
    }

    void accompany(const score::Bar& bar, double force) {
        for (const Note& note : read_notes(bar.left_hand))
            place(felt_piano(note.hz, bar_seconds - note.step * quaver_seconds), note.step, force * left_hand_level);
        for (const Note& note : read_notes(bar.pad))
            place(pad(note.hz, bar_seconds), note.step, force * pad_level);
    }

    /// Leans on the beat and is never quite even, as a player would: exact notes soon tire the ear.
    void place(const Wave& wave, int quaver, double level) {
        const double accent = quaver == 0 ? 1 : quaver % 2 == 0 ? 0.85 : 0.75;
        const double lateness = chance.between(0, 0.018);
        const double touch = chance.between(0.9, 1);
        add(mix, wave, now + quaver * quaver_seconds + lateness, level * accent * touch);
    }

    Wave mix;
    double now = 0; ///< Seconds to the start of the bar being played.
    Chance chance;
};

} // namespace

Wave music() {
    Performance performance;
    for (const score::Passage& passage : score::form)
        performance.play(passage);
    return peaking_at(performance.as_loop(), peak_decibels);
}

} // namespace synth
