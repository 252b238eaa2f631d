#pragma once

#include "game/game.h"

namespace velquist {

void build_main_menu(Game& game);

/// The menu's controls without the menu. No screen has one.
struct obj_test : Entity {
    obj_test() : Entity(Kind::obj_test) {}
    void on_create() override;
};

} // namespace velquist
