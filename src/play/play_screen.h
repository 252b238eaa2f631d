#pragma once

#include "game/game.h"

namespace velquist {

/// The screen on which the current level is played.
void build_play_screen(Game& game);

} // namespace velquist
