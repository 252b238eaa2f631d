#pragma once

#include "platform/desktop/paint/pixels.h"

namespace velquist::desktop {

inline constexpr PixelSize design_size{static_cast<int>(screen_width), static_cast<int>(screen_height)};

/// Where the screen lies in a window: as large as fits, in the middle.
class Viewport {
public:
    explicit Viewport(PixelSize window) : window_(window) {
        const int width = std::clamp(nearest_pixel(window.height * screen_width / screen_height), 1, window.width);
        scale_ = width / screen_width;
        const int height = std::clamp(nearest_pixel(screen_height * scale_), 1, window.height);
        screen_ = PixelRect::of({width, height}).moved({(window.width - width) / 2, (window.height - height) / 2});
    }

    PixelSize window() const { return window_; }
    const PixelRect& screen() const { return screen_; }
    /// Pixels to a design unit.
    double scale() const { return scale_; }

    Point to_pixels(Point units) const { return {screen_.left + units.x * scale_, screen_.top + units.y * scale_}; }
    /// The middle of that pixel.
    Point to_units(PixelPoint pixel) const {
        return {(pixel.x + 0.5 - screen_.left) / scale_, (pixel.y + 0.5 - screen_.top) / scale_};
    }

private:
    PixelSize window_;
    PixelRect screen_;
    double scale_;
};

} // namespace velquist::desktop
