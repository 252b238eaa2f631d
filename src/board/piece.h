#pragma once

#include "board/places.h"
#include "game/motions.h"

namespace velquist {

/// A tile or a slot marker: it is created unseen, and grows in over ten frames once the screen is at rest.
class BoardPiece : public Entity {
public:
    BoardPiece(Kind kind, Layer layer, const Picture* picture) : Entity(kind, layer, picture) { scale = {0, 0}; }

    /// The rules see a piece at its full size from the start; only taps wait for it to grow.
    bool stands_on(Point point) const { return Rect::around(at, size).contains(point); }

    void on_step() override {
        if (scale.x == 1)
            return;
        if (const auto* hint_button = game().first(Kind::obj_hints);
            hint_button && hint_button->at == hint_button_point)
            approach(scale.x, 1, 0.1);
        scale.y = scale.x;
    }
};

} // namespace velquist
