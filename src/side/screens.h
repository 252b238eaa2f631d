#pragma once

// The five screens beside the main menu. None of them slides, and back leaves each at once.

#include "game/game.h"

namespace velquist {

void build_shop(Game& game);
void build_score_list(Game& game);
void build_settings(Game& game);
void build_help(Game& game);
void build_achievements(Game& game);

} // namespace velquist
