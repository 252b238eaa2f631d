#pragma once

#include "controls/toggles.h"

namespace velquist {

/// Hides and freezes the game while a Windows 8 window is snapped to a strip. One serves every screen.
class obj_ctrlsnapview : public Entity {
public:
    obj_ctrlsnapview() : Entity(Kind::obj_ctrlsnapview, Layer::cover) { persistent = true; }

    void on_step() override {
        if (game().on(Platform::windows8) && !state().active)
            match_toggles_to_settings(game());
    }

    // Freezes anew in every frame, because the settings charm can change the screen under the cover.
    void on_end_frame() override {
        const bool snapped = game().on(Platform::windows8) && game().services.device.window_width() <= snapped_width;
        if (snapped)
            game().freeze_all_but(*this);
        else if (state().active)
            game().thaw();
        state().active = snapped;
    }

    void on_draw(DisplayList& out) const override {
        if (!state().active)
            return;
        constexpr Rect covered{0, 0, screen_width, 800};
        TextStyle style = left_aligned(fnt_prociono, 3, colours::dark_brown);
        style.line_height = 40 / fnt_prociono.size;
        out.add(Sprite{art("backdrop"), covered.centre(), covered.size()});
        out.add(Box{{230, 130, 870, 470}, colours::paper, 1, 24});
        out.add("Switch to #Full View", {300, 300}, style);
    }

private:
    static constexpr int snapped_width = 320; ///< In pixels.
};

} // namespace velquist
