#pragma once

// Like the shop and the score list, these screens do not slide, and back leaves each at once.

#include "game/game.h"

namespace velquist {

void build_settings(Game& game);
void build_help(Game& game);
void build_achievements(Game& game);

} // namespace velquist
