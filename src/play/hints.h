#pragma once

#include "game/game.h"

namespace velquist {

/// Opens the hint box.
struct obj_hints : Entity {
    obj_hints() : Entity(Kind::obj_hints, Layer::controls, art("hint")) {}
    void on_release() override;
};

/// Puts the board back to the level's start, with the hints that are bought.
struct obj_reset : Entity {
    obj_reset() : Entity(Kind::obj_reset, Layer::controls, art("reset")) {}
    void on_release() override;
};

} // namespace velquist
