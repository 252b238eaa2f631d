#pragma once

#include "game/game.h"

namespace velquist {

/// After a first solve it scores the level and shows the full form; after a replay, the short one.
void open_success_box(Game& game);

} // namespace velquist
