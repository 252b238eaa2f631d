#pragma once

// Lays the current riddle's tiles. For a level that does not exist the board is cleared and stays empty.

#include "game/game.h"

namespace velquist {

/// The board at the start of a level, with the hints stored for it.
void scr_reset(Game& game);
/// The board afresh, with the hints bought so far.
void rebuild_board(Game& game);
/// Moves the letter that "Reveal a Letter" gives into its slot, for good. Doing it twice is the same as once.
void scr_reveal(Game& game);

} // namespace velquist
