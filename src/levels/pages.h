#pragma once

#include "game/motions.h"

namespace velquist {

/// The two arrows that turn the pages.
void create_arrows(Game& game);

/// Hides the arrow that leads nowhere, brings it back a moment after the page has turned, and numbers the buttons.
class obj_chkprevnext : public Entity {
public:
    obj_chkprevnext() : Entity(Kind::obj_chkprevnext) {}

    void on_create() override;
    void on_timer(int timer) override;
    void on_step() override;
    void on_draw(DisplayList& out) const override;

private:
    enum Timer { next_returns, previous_returns, numbers_show };

    TextSlide numbers_;
};

/// A marker that the previous arrow clears. Nothing creates one.
struct obj_chkanim : Entity {
    obj_chkanim() : Entity(Kind::obj_chkanim) {}
};

} // namespace velquist
