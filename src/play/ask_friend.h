#pragma once

#include "game/game.h"

namespace velquist {

/// Comes when the tries are gone, and shares the question.
class obj_askfriend : public Entity {
public:
    obj_askfriend() : Entity(Kind::obj_askfriend, Layer::controls, art("ask_friend")) {}

    void on_create() override { at.y -= 3; }
    void on_step() override;
    void on_release() override;
};

} // namespace velquist
