#pragma once

// The page of 25 level buttons, and the rule of which levels they open.

#include "game/game.h"

namespace velquist {

inline constexpr int levels_per_page = 25;
/// The row of the last five buttons and the arrows.
inline constexpr double bottom_row_y = 543;

/// Creates the buttons of the page shown.
void scr_crlevel(Game& game);
/// Only level 1 is unlocked, until the stored locks are loaded.
void scr_defunloc(State& state);
/// Loads the progress of the difficulty shown, and dims the buttons that would not open their levels.
void show_locks(Game& game);
void draw_level_numbers(DisplayList& out, const Game& game);

} // namespace velquist
