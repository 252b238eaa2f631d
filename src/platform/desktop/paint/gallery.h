#pragma once

#include "platform/desktop/paint/image_cache.h"
#include "platform/desktop/paint/svg.h"

#include <future>
#include <thread>

namespace velquist::desktop {

/// The pictures as images. Each is rasterised ahead, at its own size, so that a new screen need not wait for its art.
class Gallery {
public:
    /// The pictures are prepared in their order. Throws DataError.
    Gallery(const std::filesystem::path& folder, std::span<const Picture> pictures);

    /// Starts afresh, at so many pixels to a design unit.
    void prepare(double scale);
    /// Magnified from its size in design units. Waits for it if need be, and throws DataError.
    SharedImage image(const Picture& picture, double magnification);

private:
    struct Exhibit {
        Svg drawing;
        /// Deferred: the first thread to ask does the work, and the other waits.
        std::shared_future<SharedImage> own_size;
    };

    int pixel_width(const Picture& picture, double magnification) const;
    void prepare_in_order(const std::stop_token& stop) const;

    std::span<const Picture> pictures_;
    std::map<const Picture*, Exhibit> exhibits_;
    ImageCache<std::pair<const Picture*, int>> other_sizes_;
    double scale_ = 1;
    std::jthread worker_;
};

} // namespace velquist::desktop
