#pragma once

// The top of the level select: the three difficulty tabs, and the name and statistics of the one that is chosen.

#include "game/motions.h"

namespace velquist {

/// How far to the left of their homes the level select's controls start when it enters from that side.
inline constexpr double offset_on_the_left = -1360;

/// Creates the tabs. The chosen one pulses, and draws its difficulty's name beside the statistics.
void create_tabs(Game& game);

/// The tabs' captions and, once they rest, the statistics.
void draw_header_texts(DisplayList& out, const State& state, const TextSlide& slide);

} // namespace velquist
