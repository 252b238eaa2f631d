#pragma once

// The pieces of the on-screen keyboard that rise from the bottom of the screen: its keys and the pad behind them.

#include "game/game.h"

namespace velquist {

// The layout is drawn up on a grid of 800 by 240, which is scaled to the screen's width.
constexpr double nearest_whole(double value) {
    return static_cast<int>(value + 0.5);
}
inline constexpr double keyboardWidth = screen_width;
inline constexpr double keyboardHeight = nearest_whole(240 * keyboardWidth / 800);
constexpr double scr_adjust_x(double grid_x) {
    return nearest_whole(grid_x * keyboardWidth / 800);
}
constexpr double scr_adjust_y(double grid_y) {
    return nearest_whole(grid_y * keyboardHeight / 240);
}

/// What the pieces share. The keyboard owns it, and they are destroyed with the keyboard.
struct KeyboardState {
    bool capsLock = false; ///< The next letter is a capital; among the symbols, the second page shows.
    bool altLock = false;  ///< The symbols show.
    int holdTimer = 0;     ///< For how many frames before this one the pointer has been held.
    double kbd = 240;      ///< How far the pieces still are below their places.
    double dec = 0.5;      ///< How far they rise at a time.
};

void create_keys(Game& game, KeyboardState& keyboard);
/// The click of a key, which sounds even with all sounds off.
void play_key_sound(Game& game);

inline constexpr TextStyle key_label = centred(fnt_font1, 1, colours::white);

} // namespace velquist
