#pragma once

#include "platform/desktop/paint/pixels.h"

#include <functional>
#include <memory>
#include <vector>

namespace velquist::desktop {

/// A bitmap kept as runs. Clear pixels cost nothing and flat ones next to nothing, in memory and in painting alike,
/// and most of a panel or a text is one or the other.
class Image {
public:
    /// Writes the row at `y`, from the left bound to the right.
    using RowSource = std::function<void(int y, std::span<Pixel> row)>;

    Image() = default;
    Image(const PixelRect& bounds, const RowSource& source);

    /// Around the image's origin: a picture's corner, or a text's point.
    const PixelRect& bounds() const { return bounds_; }
    std::size_t bytes() const { return bytes_; }

    /// Lays the row at `y`, from `left` on, over as many pixels as `target` has. Beyond its bounds an image is clear.
    void blend_row(int y, int left, std::span<Pixel> target, Weight opacity = full_weight) const;

private:
    struct Run {
        enum class Kind : std::uint8_t { flat, opaque, blended };

        int left;
        int right;
        int first; ///< Where its pixels start among the row's. A flat run has one.
        Kind kind;
    };

    struct Row {
        std::vector<Run> runs;
        std::vector<Pixel> pixels;

        void encode(std::span<const Pixel> source, int left);
        void add_flat(Pixel pixel, int left, int right);
        void add_varied(std::span<const Pixel> source, int left);
    };

    PixelRect bounds_;
    std::vector<Row> rows_;
    std::size_t bytes_ = sizeof(Image);
};

using SharedImage = std::shared_ptr<const Image>;

} // namespace velquist::desktop
