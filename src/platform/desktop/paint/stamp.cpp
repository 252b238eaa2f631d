/*
 * Blends an image onto a canvas, pixel for pixel or, when zoomed, through a bilinear filter. Axis
 * maps one direction at a time: reach goes from image to canvas to find the bounds, and tap goes
 * back to find what a canvas pixel shows. Stretcher uses the taps to build one canvas row at a
 * time.
 */
#include "platform/desktop/paint/stamp.h"

#include <utility>

namespace velquist::desktop {
namespace {

/// A place between two neighbouring pixels of an image.
struct Tap {
    int first;
    Weight way;
};

/// How a zoomed stamp lies along one axis.
struct Axis {
    int origin;
    double pivot;
    double zoom;

    /// The canvas pixels that image pixels reach, the filter's blur included.
    std::pair<int, int> reach(int from, int to) const {
        // The blur adds half an image pixel at each end: from 0 to 10, with origin 0, pivot 5 and
        // zoom 2, the reach is -6 to 16 instead of -5 to 15. A negative zoom swaps the ends.
        const double one_end = origin + pivot + (from - 0.5 - pivot) * zoom;
        const double other_end = origin + pivot + (to + 0.5 - pivot) * zoom;
        return {nearest_pixel(std::min(one_end, other_end)), nearest_pixel(std::max(one_end, other_end))};
    }

    Tap tap(int canvas_pixel) const {
        // Measured between pixel centres: with the same numbers, canvas pixel 0 falls at 2.25, so
        // image pixel 2 weighs three quarters and pixel 3 one quarter. A zoom of 0 never gets here
        // from paint, as its bounds are empty.
        const double place = pivot + (canvas_pixel + 0.5 - origin - pivot) / zoom - 0.5;
        const double first = std::floor(place);
        return {static_cast<int>(first), to_weight(place - first)};
    }
};

Axis across(const Stamp& stamp) {
    return {stamp.origin.x, stamp.pivot.x, stamp.zoom.x};
}

Axis down(const Stamp& stamp) {
    return {stamp.origin.y, stamp.pivot.y, stamp.zoom.y};
}

/// Bilinear filtering, a row at a time: first between two rows of the image, then along the result.
class Stretcher {
public:
    Stretcher(const Stamp& stamp, const PixelRect& area) : stamp_(stamp) {
        for (int x = area.left; x < area.right; ++x)
            columns_.push_back(across(stamp).tap(x));
        const auto [leftmost, rightmost] = std::minmax(columns_.front().first, columns_.back().first);
        left_ = leftmost;
        // One more for the last tap itself and one for its right-hand neighbour, which blend_row
        // reads too.
        upper_.resize(rightmost - leftmost + 2);
        lower_.resize(upper_.size());
    }

    void blend_row(int y, std::span<Pixel> target) {
        read_between_rows(down(stamp_).tap(y));
        const Pixel* source = upper_.data();
        for (std::size_t x = 0; x < target.size(); ++x) {
            const int first = columns_[x].first - left_;
            target[x] = over(mix(source[first], source[first + 1], columns_[x].way), target[x]);
        }
    }

private:
    void read_between_rows(Tap tap) {
        read(tap.first, upper_);
        read(tap.first + 1, lower_);
        std::ranges::transform(upper_, lower_, upper_.begin(), [=](Pixel a, Pixel b) { return mix(a, b, tap.way); });
    }

    void read(int y, std::span<Pixel> row) const {
        // The image is blended over the row, so what the last read left must go. Taps at the edges
        // also ask for pixels outside the image.
        std::ranges::fill(row, 0);
        stamp_.image->blend_row(y, left_, row, stamp_.opacity);
    }

    const Stamp& stamp_;
    std::vector<Tap> columns_;
    int left_ = 0;
    std::vector<Pixel> upper_;
    std::vector<Pixel> lower_;
};

} // namespace

PixelRect Stamp::bounds() const {
    const PixelRect& own = image->bounds();
    if (zoom == Scale{})
        return own.moved(origin);
    const auto [left, right] = across(*this).reach(own.left, own.right);
    const auto [top, bottom] = down(*this).reach(own.top, own.bottom);
    return {left, top, right, bottom};
}

void Stamp::paint(const Canvas& canvas, const PixelRect& clip) const {
    const PixelRect area = bounds() & clip;
    // Stretcher relies on this: it needs at least one column.
    if (area.empty())
        return;
    if (zoom == Scale{}) {
        for (int y = area.top; y < area.bottom; ++y)
            image->blend_row(y - origin.y, area.left - origin.x, canvas.row(y, area.left, area.right), opacity);
    } else {
        Stretcher stretcher(*this, area);
        for (int y = area.top; y < area.bottom; ++y)
            stretcher.blend_row(y, canvas.row(y, area.left, area.right));
    }
}

} // namespace velquist::desktop
