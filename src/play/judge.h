#pragma once

#include "game/motions.h"

namespace velquist {

/// The level controller: shows the question and judges the board in every frame until it is right.
class obj_createuse : public Entity {
public:
    obj_createuse() : Entity(Kind::obj_createuse, Layer::print) {}

    void on_create() override;
    void on_timer(int timer) override;
    void on_step() override;
    void on_draw(DisplayList& out) const override;
    void on_screen_end() override;

private:
    enum Timer { first_solve, replay };

    void scr_anschkcom();

    TextSlide texts_;
};

} // namespace velquist
