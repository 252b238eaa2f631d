/*
 * Turns two display lists into stamps, compares them with those of the last picture and repaints
 * the regions that differ. A resize has to come before the stamps are made, since they and the
 * cached images depend on the viewport's scale. The stamps then stay as the record for the next
 * comparison.
 */
#include "platform/desktop/paint/painter.h"

#include "platform/desktop/paint/damage.h"

#include <ranges>
#include <utility>

namespace velquist::desktop {
namespace {

/// Around the screen, in a window of another shape.
constexpr Pixel dark_wood = solid({58, 36, 20});

} // namespace

Painter::Painter(const Assets& assets)
    : gallery_(assets.folder / "art", assets.pictures),
      typesetter_(assets.folder / "fonts", assets.fonts, *assets.fallback_font) {
    gallery_.prepare(viewport_.scale());
}

std::vector<PixelRect> Painter::paint(const Canvas& canvas, const DisplayList& scene, const DisplayList& overlay) {
    if (canvas.size != viewport_.window())
        resize(canvas.size);
    const std::vector<Stamp> before = std::exchange(stamps_, {});
    make_stamps(scene, overlay);
    // Without an intact canvas the old stamps say nothing about what it shows, so all of it is
    // repainted, as on the first call.
    const auto regions = std::exchange(canvas_intact_, true) ? damage(before, stamps_, viewport_.screen())
                                                             : std::vector{PixelRect::of(canvas.size)};
    for (const PixelRect& region : regions)
        repaint(canvas, region);
    return regions;
}

void Painter::resize(PixelSize window) {
    const Viewport before = std::exchange(viewport_, Viewport(window));
    // Even at the same scale, as when a wide window grows wider, the screen moves within it. The
    // images still fit then and are kept.
    invalidate();
    if (viewport_.scale() == before.scale())
        return;
    stamps_.clear();
    texts_.clear();
    boxes_.clear();
    gallery_.prepare(viewport_.scale());
}

// From front to back: while the gallery is still at the backdrop, this thread gets the rest ready.
void Painter::make_stamps(const DisplayList& scene, const DisplayList& overlay) {
    for (const DisplayList* list : {&overlay, &scene})
        for (const DisplayList::Item& item : list->items() | std::views::reverse)
            stamps_.push_back(std::visit([&](const auto& thing) { return to_stamp(thing, *list); }, item));
    std::erase_if(stamps_, [](const Stamp& stamp) { return stamp.opacity == 0; });
    std::ranges::reverse(stamps_);
}

// A drawing is rasterised in its own proportions; a sprite of others is squeezed along its shorter side.
Stamp Painter::to_stamp(const Sprite& sprite, const DisplayList&) {
    const Scale stretch{sprite.size.width / sprite.picture->size.width,
                        sprite.size.height / sprite.picture->size.height};
    const double magnification = std::max({stretch.x, stretch.y, 0.01});
    // The larger stretch gives exactly 1, and rounding brings a near match to 1 as well, which
    // spares the stamp the filter. A picture of 100 by 50 shown at 200 by 80 is rasterised at 2,
    // then zoomed by 1 and 0.8.
    const auto squeeze = [&](double factor) { return std::round(factor / magnification * 1000) / 1000; };
    const Size half = sprite.picture->size * (magnification / 2);
    return {.image = gallery_.image(*sprite.picture, magnification),
            .origin = PixelPoint::nearest(viewport_.to_pixels(sprite.centre + Point{-half.width, -half.height})),
            .opacity = to_weight(sprite.alpha),
            .zoom = {sprite.zoom.x * squeeze(stretch.x), sprite.zoom.y * squeeze(stretch.y)},
            .pivot = {half.width * viewport_.scale(), half.height * viewport_.scale()}};
}

Stamp Painter::to_stamp(const Box& box, const DisplayList&) {
    const auto from = PixelPoint::nearest(viewport_.to_pixels({box.rect.left, box.rect.top}));
    // Each edge is rounded by itself, so boxes that share an edge in design units leave no gap
    // between them in pixels.
    const auto to = PixelPoint::nearest(viewport_.to_pixels({box.rect.right, box.rect.bottom}));
    // In a small window a thin rule stays, as one pixel.
    const int least = box.rect.right > box.rect.left && box.rect.bottom > box.rect.top ? 1 : 0;
    const RoundedBox shape{{std::max(to.x - from.x, least), std::max(to.y - from.y, least)},
                           box.radius * viewport_.scale(),
                           solid(box.colour)};
    return {boxes_.get(shape, [&] { return shape.to_image(); }), from, to_weight(box.alpha)};
}

Stamp Painter::to_stamp(const Text& text, const DisplayList& list) {
    const TextStyle& style = text.style;
    // Position, opacity and zoom are left out, so a text can move, fade or grow with the same
    // image. The viewport's scale is left out too, which is why resize must clear texts_.
    const TextKey key{list.chars(text), style.font,  solid(style.colour), style.scale,     style.align,
                      style.valign,     style.angle, style.line_height,   style.max_width, style.breaks_lines};
    return {.image = texts_.get(key, [&] { return typesetter_.to_image(list.chars(text), style, viewport_.scale()); }),
            .origin = PixelPoint::nearest(viewport_.to_pixels(text.at)),
            .opacity = to_weight(style.alpha),
            .zoom = Scale::both(style.zoom)};
}

void Painter::repaint(const Canvas& canvas, const PixelRect& region) const {
    // This covers the borders as well, where no stamp may paint, and goes first because stamps
    // blend with what is below.
    canvas.fill(region, dark_wood);
    for (const Stamp& stamp : stamps_)
        stamp.paint(canvas, region & viewport_.screen());
}

} // namespace velquist::desktop
