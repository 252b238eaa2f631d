#pragma once

#include "platform/engine/display_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace velquist::desktop {

/// 0xAARRGGBB, the colour already multiplied by the alpha, so that filtering cannot darken an edge.
using Pixel = std::uint32_t;

/// A fraction in 256ths.
using Weight = std::uint32_t;
inline constexpr Weight full_weight = 256;

inline Weight to_weight(double fraction) {
    return static_cast<Weight>(std::lround(std::clamp(fraction, 0.0, 1.0) * full_weight));
}

constexpr std::uint8_t alpha_of(Pixel pixel) {
    return static_cast<std::uint8_t>(pixel >> 24);
}

constexpr Pixel solid(Colour colour) {
    return 0xFF000000 | colour.red << 16 | colour.green << 8 | colour.blue;
}

/// Works on two channels at a time: each has a spare byte above it to be multiplied into.
constexpr Pixel mix(Pixel from, Pixel to, Weight way) {
    constexpr Pixel even = 0x00FF00FF;
    const Pixel red_blue = (from & even) * (full_weight - way) + (to & even) * way;
    const Pixel alpha_green = (from >> 8 & even) * (full_weight - way) + (to >> 8 & even) * way;
    return (red_blue >> 8 & even) | (alpha_green & ~even);
}

constexpr Pixel fade(Pixel pixel, Weight opacity) {
    return mix(0, pixel, opacity);
}

constexpr Pixel translucent(Colour colour, std::uint8_t alpha) {
    return fade(solid(colour), alpha + 1);
}

constexpr Pixel over(Pixel above, Pixel below) {
    return above + fade(below, full_weight - alpha_of(above));
}

/// Halves go up on both sides of zero, so a thing that slides over the window's edge keeps its shape.
inline int nearest_pixel(double coordinate) {
    constexpr double far_away = 1 << 24;
    return static_cast<int>(std::floor(std::clamp(coordinate, -far_away, far_away) + 0.5));
}

struct PixelPoint {
    int x = 0;
    int y = 0;

    static PixelPoint nearest(Point point) { return {nearest_pixel(point.x), nearest_pixel(point.y)}; }
    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    auto operator<=>(const PixelSize&) const = default;
};

/// The right and bottom edges are outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelRect of(PixelSize size) { return {0, 0, size.width, size.height}; }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    PixelRect moved(PixelPoint by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    bool operator==(const PixelRect&) const = default;

    /// The overlap.
    PixelRect operator&(const PixelRect& other) const {
        const PixelRect overlap{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                                std::min(bottom, other.bottom)};
        return overlap.empty() ? PixelRect{} : overlap;
    }

    /// The smallest rectangle around both.
    PixelRect operator|(const PixelRect& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// Someone else's pixels, to paint on.
struct Canvas {
    Pixel* pixels = nullptr;
    PixelSize size;
    std::ptrdiff_t stride = 0; ///< Pixels from one row to the next.

    std::span<Pixel> row(int y, int left, int right) const {
        return {pixels + y * stride + left, pixels + y * stride + right};
    }

    void fill(const PixelRect& area, Pixel pixel) const {
        for (int y = area.top; y < area.bottom; ++y)
            std::ranges::fill(row(y, area.left, area.right), pixel);
    }
};

} // namespace velquist::desktop
