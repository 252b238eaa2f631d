/*
 * Keeps the play time and the daily streak in State. obj_clock turns frames into seconds of a
 * countdown and marks each play time goal when it is passed; scr_chkdayblazer compares two
 * weekdays and works apart from the clock.
 */
#include "side/clock.h"

#include "controls/toast.h"
#include "progress/progress.h"

namespace velquist {
namespace {

/// The loading screen runs fast, but is counted like the slow screens.
int frames_per_clock_second(const Game& game) {
    return game.screen() == Screen::rm_load ? 30 : game.frames_per_second();
}

} // namespace

void obj_clock::on_step() {
    State& state = this->state();
    if (++state.counter < frames_per_clock_second(game()))
        return;
    state.counter = 0;
    // The time runs down: after 10:00 comes 9:59.
    if (--state.seconds < 0) {
        state.seconds = 59;
        --state.minutes;
    }
    // The comparison is strict. With 100 starting minutes and a mark of 30 it first holds when the
    // minutes show 69. The progress test lets each mark be set and saved just once here.
    for (PlayTime& mark : state.play_time)
        if (state.minutes < State::starting_minutes - mark.minutes && mark.minblz == PlayTime::Progress::not_reached) {
            mark.minblz = PlayTime::Progress::reached;
            scr_savetimeblazer(game());
        }
}

void scr_chkdayblazer(Game& game) {
    State& state = game.state;
    // The days wrap round within a week: after 6 comes (6 + 1) % 7 = 0. A second call on the same
    // day changes nothing in the count, and a gap sets it to 0.
    if (state.today == (state.yesterday + 1) % 7)
        add(state.daycount, 1);
    else if (state.today != state.yesterday)
        state.daycount = 0;
    // Reaching the goal starts the count again from 0, so the award can be won repeatedly.
    if (state.daycount == streak_days) {
        add(state.dayblazcol, 1);
        game.create<obj_notify>();
        state.daycount = 0;
    }
    save_streak(game);
}

} // namespace velquist
