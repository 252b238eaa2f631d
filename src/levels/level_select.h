#pragma once

#include "game/game.h"

namespace velquist {

/// The screen on which a difficulty and a level are chosen.
void build_level_select(Game& game);

} // namespace velquist
