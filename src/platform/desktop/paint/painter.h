#pragma once

#include "platform/desktop/assets.h"
#include "platform/desktop/paint/gallery.h"
#include "platform/desktop/paint/rounded_box.h"
#include "platform/desktop/paint/stamp.h"
#include "platform/desktop/paint/typesetter.h"
#include "platform/desktop/paint/viewport.h"

namespace velquist::desktop {

/// Turns display lists into pixels, in software, touching only what differs from the picture before.
class Painter {
public:
    /// Starts preparing the pictures for a canvas of the design size. Throws DataError.
    explicit Painter(const Assets& assets);

    /// Paints `overlay` over `scene`, on a canvas that still holds the last picture. Returns the regions it changed.
    std::vector<PixelRect> paint(const Canvas& canvas, const DisplayList& scene, const DisplayList& overlay = {});
    /// The canvas has lost the last picture.
    void invalidate() { canvas_intact_ = false; }

    Typesetter& typesetter() { return typesetter_; }

private:
    /// Everything that a text's image depends on.
    using TextKey = std::tuple<std::string, const Font*, Pixel, double, Align, VAlign, double, double, double, bool>;

    void resize(PixelSize window);
    void make_stamps(const DisplayList& scene, const DisplayList& overlay);
    Stamp to_stamp(const Sprite& sprite, const DisplayList&);
    Stamp to_stamp(const Box& box, const DisplayList&);
    Stamp to_stamp(const Text& text, const DisplayList& list);
    void repaint(const Canvas& canvas, const PixelRect& region) const;

    Gallery gallery_;
    Typesetter typesetter_;
    ImageCache<TextKey> texts_;
    ImageCache<RoundedBox> boxes_;
    Viewport viewport_{design_size};
    std::vector<Stamp> stamps_; ///< What the canvas shows.
    bool canvas_intact_ = false;
};

} // namespace velquist::desktop
