#pragma once

#include "platform/engine/geometry.h"

namespace velquist {

/// From one cell or slot to the next.
inline constexpr int board_pitch = 75;

/// The centre of pool cell 1 to 16: two rows of eight.
constexpr Point cell_point(int cell) {
    return {368.0 + board_pitch * ((cell - 1) % 8), cell <= 8 ? 583.0 : 663.0};
}

/// The centre of slot 1 to `length`. The row is centred on x 630, a half unit rounded up.
constexpr Point slot_point(int length, int slot) {
    const int first = 630 - board_pitch * (length - 1) / 2;
    return {static_cast<double>(first + board_pitch * (slot - 1)), 475};
}

/// The board grows in only while the hint button stands here, that is, while the play screen is at rest.
inline constexpr Point hint_button_point{988, 623};

} // namespace velquist
