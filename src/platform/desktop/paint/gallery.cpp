/*
 * Rasterises drawings through deferred futures, which a worker thread and callers of `image` both
 * draw on. `prepare` has to come before `image`, since it fills those futures; other sizes are
 * made on demand and cached.
 */
#include "platform/desktop/paint/gallery.h"

namespace velquist::desktop {
namespace {

SharedImage rasterise(const Svg* drawing, int width) {
    return std::make_shared<const Image>(drawing->to_image(width));
}

} // namespace

Gallery::Gallery(const std::filesystem::path& folder, std::span<const Picture> pictures) : pictures_(pictures) {
    for (const Picture& picture : pictures)
        exhibits_.emplace(&picture, Exhibit{Svg(folder / (std::string(picture.name) + ".svg")), {}});
}

void Gallery::prepare(double scale) {
    // Stops and joins the old worker first, since it reads the futures that are replaced below.
    worker_ = {};
    scale_ = scale;
    other_sizes_.clear();
    for (auto& [picture, exhibit] : exhibits_)
        exhibit.own_size = std::async(std::launch::deferred, rasterise, &exhibit.drawing, pixel_width(*picture, 1));
    worker_ = std::jthread([this](const std::stop_token& stop) { prepare_in_order(stop); });
}

SharedImage Gallery::image(const Picture& picture, double magnification) {
    const Exhibit& exhibit = exhibits_.at(&picture);
    const int width = pixel_width(picture, magnification);
    // Compares pixel widths, not magnifications, so a slight magnification that rounds to the same
    // width still uses the prepared image.
    if (width == pixel_width(picture, 1))
        return exhibit.own_size.get();
    return other_sizes_.get({&picture, width}, [&] { return exhibit.drawing.to_image(width); });
}

int Gallery::pixel_width(const Picture& picture, double magnification) const {
    return std::max(1, nearest_pixel(picture.size.width * magnification * scale_));
}

void Gallery::prepare_in_order(const std::stop_token& stop) const {
    for (const Picture& picture : pictures_)
        if (!stop.stop_requested())
            exhibits_.at(&picture).own_size.wait();
}

} // namespace velquist::desktop
