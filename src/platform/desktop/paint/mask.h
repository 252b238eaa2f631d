#pragma once

#include "platform/desktop/paint/image.h"

namespace velquist::desktop {

/// How much ink each pixel has, from 0 to 255: a text before it has a colour.
class Mask {
public:
    explicit Mask(const PixelRect& bounds);

    const PixelRect& bounds() const { return bounds_; }
    /// Inks a row, from a point rightwards. What falls outside the bounds is lost.
    void add(PixelPoint from, std::span<const std::uint8_t> ink);
    /// Turned anticlockwise about the origin and made `shrink` times smaller, each pixel the mean of those it covers.
    Mask turned(double degrees, int shrink) const;
    Image to_image(Colour colour) const;

private:
    std::size_t index(int x, int y) const;
    std::uint8_t at(int x, int y) const;

    PixelRect bounds_;
    std::vector<std::uint8_t> ink_;
};

} // namespace velquist::desktop
