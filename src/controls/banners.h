#pragma once

#include "game/game.h"

namespace velquist {

/// Shows slot 0 flush in the top right corner, and slot 1 not at all.
void show_top_right_banner(Game& game);
void hide_banners(Game& game);

/// Sets the banners when its screen starts. What it does not set stays as the screen before left it.
struct ads : Entity {
    ads() : Entity(Kind::ads) {}
    void on_screen_start() override;
};

} // namespace velquist
