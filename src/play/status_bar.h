#pragma once

#include "game/motions.h"

namespace velquist {

/// Coins, diamonds, tries left and total score. Each names itself while the pointer is on it.
void create_counters(Game& game);
/// The counters' numbers and the riddle's.
void draw_status_texts(DisplayList& out, const State& state, const TextSlide& slide);

} // namespace velquist
