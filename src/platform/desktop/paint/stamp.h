#pragma once

#include "platform/desktop/paint/image.h"

namespace velquist::desktop {

/// An image in its place. Every sprite, box and text becomes one, and equal stamps paint equal pixels.
struct Stamp {
    SharedImage image;
    PixelPoint origin; ///< Whole pixels, so that at rest nothing is filtered.
    Weight opacity = full_weight;
    Scale zoom{};
    Point pivot{}; ///< The point of the image that zooming leaves in place.

    /// Holds every pixel that the stamp touches.
    PixelRect bounds() const;
    /// A pixel comes out the same whatever the clip.
    void paint(const Canvas& canvas, const PixelRect& clip) const;

    bool operator==(const Stamp&) const = default;
};

} // namespace velquist::desktop
