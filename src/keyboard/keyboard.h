#pragma once

// The on-screen keyboard on which a Windows 8 player types their name.

#include "game/game.h"

namespace velquist {

void open_keyboard(Game& game);
/// Closes it and stores nothing.
void scr_delkeyboard(Game& game);

} // namespace velquist
