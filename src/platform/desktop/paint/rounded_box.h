#pragma once

#include "platform/desktop/paint/image.h"

namespace velquist::desktop {

/// A filled rectangle with smooth round corners, measured in pixels.
struct RoundedBox {
    PixelSize size;
    double radius = 0;
    Pixel fill = 0;

    Image to_image() const;
    auto operator<=>(const RoundedBox&) const = default;
};

} // namespace velquist::desktop
