#pragma once

#include "game/motions.h"

namespace velquist {

/// Announces an achievement: rises from below the screen, stays a moment and fades.
class obj_notify : public Entity {
public:
    obj_notify() : Entity(Kind::obj_notify, Layer::toast, art("toast")) {}

    void on_create() override {
        at = {216, screen_height + 70};
        set_timer(0, frames_before_fading);
    }

    void on_step() override {
        approach(at.y, 716, 2);
        if (!timer_running(0) && approach(alpha, 0.03, 0.01))
            destroy();
    }

    void on_draw(DisplayList& out) const override {
        draw_lettered(out, "Achievement unlocked!", {40, 0}, within(280, centred(fnt_prociono3, 0.95, colours::ink)));
    }

private:
    static constexpr int frames_before_fading = 100;
};

} // namespace velquist
