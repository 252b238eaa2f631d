#pragma once

#include "game/game.h"

namespace velquist {

/// The first screen of a launch, which sets everything up and settles the player id.
void build_loading_screen(Game& game);

} // namespace velquist
