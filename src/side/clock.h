#pragma once

#include "game/game.h"

namespace velquist {

/// Counts play time for the "Time Spent" achievements, on every screen of a launch.
struct obj_clock : Entity {
    obj_clock() : Entity(Kind::obj_clock) { persistent = true; }
    void on_step() override;
};

/// Counts today into the daily streak, and awards "Days Spent" for every fifth day in a row.
void scr_chkdayblazer(Game& game);

} // namespace velquist
