/*
 * Declares the call that builds the score list for a game.
 */
#pragma once

#include "game/game.h"

namespace velquist {

void build_score_list(Game& game);

} // namespace velquist
