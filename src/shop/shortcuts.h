#pragma once

#include "game/game.h"

namespace velquist {

/// Slides the two ways to more coins in at the play screen's left edge, unless they stand already.
void offer_low_funds_shortcuts(Game& game);
void remove_low_funds_shortcuts(Game& game);

} // namespace velquist
