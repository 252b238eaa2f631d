#pragma once

#include "game/game.h"

namespace velquist {

/// The way on from the success box: tells the world of a first solve, and starts the next level.
struct obj_continue : Button {
    obj_continue() : Button(Kind::obj_continue, Layer::box_controls, art("continue")) {}

    void on_create() override { game().deactivate(Kind::obj_alpha); }
    void on_release() override;
};

} // namespace velquist
