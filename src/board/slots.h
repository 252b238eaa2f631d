#pragma once

#include "board/piece.h"

namespace velquist {

/// Builds the answer row for an answer of that length.
void scr_poscr(Game& game, int length);

/// The marker of the slot at a point, or null.
const BoardPiece* marker_at(const Game& game, Point point);

/// The first slot of the row that is empty; nothing when the row is full.
std::optional<int> first_empty_slot(const State& state);

} // namespace velquist
