/*
 * Holds ink amounts for a rectangle of pixels, merges rows into it, and can turn, shrink and
 * colour the result. Coordinates may be negative; index makes them relative to the corner of the
 * bounds. Turning works backwards, from each result pixel to its source, so no pixel is missed.
 */
#include "platform/desktop/paint/mask.h"

#include <complex>
#include <numbers>

namespace velquist::desktop {
namespace {

/// A point, as a number that one multiplication turns and scales.
using Complex = std::complex<double>;

PixelRect transformed(const PixelRect& rect, Complex factor) {
    PixelRect around;
    for (const int x : {rect.left, rect.right})
        for (const int y : {rect.top, rect.bottom}) {
            const Complex corner = Complex(x, y) * factor;
            // A bare point has no area and | would skip it; the extra pixel on each side also
            // makes up for rounding.
            around = around | PixelRect{-1, -1, 1, 1}.moved(PixelPoint::nearest({corner.real(), corner.imag()}));
        }
    return around;
}

/// The mean of `sample` over an even grid of points within a pixel.
std::uint8_t mean_within(PixelPoint pixel, int grid, auto sample) {
    int sum = 0;
    for (int row = 0; row < grid; ++row)
        for (int column = 0; column < grid; ++column)
            sum += sample(Complex(pixel.x + (column + 0.5) / grid, pixel.y + (row + 0.5) / grid));
    return static_cast<std::uint8_t>(sum / (grid * grid));
}

} // namespace

// The index just past the last row is the pixel count, so bounds_ has to be initialised before
// ink_.
Mask::Mask(const PixelRect& bounds) : bounds_(bounds), ink_(index(bounds.left, bounds.bottom)) {}

void Mask::add(PixelPoint from, std::span<const std::uint8_t> ink) {
    const PixelRect row = PixelRect::of({static_cast<int>(ink.size()), 1}).moved(from) & bounds_;
    for (int x = row.left; x < row.right; ++x) {
        std::uint8_t& pixel = ink_[index(x, from.y)];
        pixel = std::max(pixel, ink[x - from.x]);
    }
}

Mask Mask::turned(double degrees, int shrink) const {
    // Leads from the result back to the source. As y points down, 90 degrees and a shrink of 4
    // take (0, -1) to (4, 0): what lay right of the origin ends up above it.
    const Complex back = std::polar<double>(shrink, degrees * std::numbers::pi / 180);
    const auto sample = [&](Complex point) {
        const Complex source = point * back;
        // Floor, since a plain cast would take -0.3 to pixel 0, not -1.
        return at(static_cast<int>(std::floor(source.real())), static_cast<int>(std::floor(source.imag())));
    };
    Mask result(transformed(bounds_, 1.0 / back));
    for (int y = result.bounds_.top; y < result.bounds_.bottom; ++y)
        for (int x = result.bounds_.left; x < result.bounds_.right; ++x)
            result.ink_[result.index(x, y)] = mean_within({x, y}, shrink, sample);
    return result;
}

Image Mask::to_image(Colour colour) const {
    return {bounds_, [&](int y, std::span<Pixel> row) {
                const auto ink = std::span(ink_).subspan(index(bounds_.left, y), row.size());
                std::ranges::transform(ink, row.begin(),
                                       [=](std::uint8_t alpha) { return translucent(colour, alpha); });
            }};
}

std::size_t Mask::index(int x, int y) const {
    return static_cast<std::size_t>(y - bounds_.top) * bounds_.width() + (x - bounds_.left);
}

std::uint8_t Mask::at(int x, int y) const {
    const bool inside = x >= bounds_.left && x < bounds_.right && y >= bounds_.top && y < bounds_.bottom;
    // Outside counts as blank, so turned may sample beyond the edges.
    return inside ? ink_[index(x, y)] : 0;
}

} // namespace velquist::desktop
