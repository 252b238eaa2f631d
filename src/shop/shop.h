/*
 * Declares the function that builds the shop for a game.
 */
#pragma once

#include "game/game.h"

namespace velquist {

void build_shop(Game& game);

} // namespace velquist
