/*
 * Fills a box row by row, then fades its corner pixels by how much of each the circle covers.
 */
#include "platform/desktop/paint/rounded_box.h"

namespace velquist::desktop {

Image RoundedBox::to_image() const {
    const double corner = std::min({radius, size.width / 2.0, size.height / 2.0});
    return {PixelRect::of(size), [&](int y, std::span<Pixel> row) {
                std::ranges::fill(row, fill);
                const double rise = corner - std::min(y, size.height - 1 - y) - 0.5;
                for (int x = 0; rise > 0 && x + 0.5 < corner; ++x) {
                    // How far the pixel's centre lies within the circle: at 0, right on the edge,
                    // half the colour stays.
                    const double inside = corner - std::hypot(corner - x - 0.5, rise);
                    row[x] = row[size.width - 1 - x] = fade(fill, to_weight(inside + 0.5));
                }
            }};
}

} // namespace velquist::desktop
