#pragma once

#include <cmath>

namespace velquist {

/// The screen, in the design units that every place and size is given in. A window scales it, keeping its shape.
inline constexpr double screen_width = 1366;
inline constexpr double screen_height = 768;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// A factor for each axis. A negative one mirrors.
struct Scale {
    double x = 1;
    double y = 1;

    static constexpr Scale both(double factor) { return {factor, factor}; }
    bool operator==(const Scale&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Rect around(Point centre, Size size, Scale scale = {}) {
        const double half_width = std::abs(size.width * scale.x) / 2;
        const double half_height = std::abs(size.height * scale.y) / 2;
        return {centre.x - half_width, centre.y - half_height, centre.x + half_width, centre.y + half_height};
    }

    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Size size() const { return {right - left, bottom - top}; }
    /// The edge is outside, so a thing of no size contains nothing.
    constexpr bool contains(Point p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect whole_screen{0, 0, screen_width, screen_height};

} // namespace velquist
