#pragma once

#include "platform/desktop/paint/image.h"

#include <map>

namespace velquist::desktop {

/// Images that are quick to make again, of which there may be any number.
template <class Key>
class ImageCache {
public:
    SharedImage get(const Key& key, auto make) {
        if (const auto found = images_.find(key); found != images_.end())
            return found->second;
        if (bytes_since_sweep_ > allowance)
            sweep();
        const auto image = std::make_shared<const Image>(make());
        bytes_since_sweep_ += sizeof(Key) + image->bytes();
        return images_[key] = image;
    }

    void clear() { *this = {}; }

private:
    static constexpr std::size_t allowance = 512 * 1024;

    /// Spares what a stamp still holds, which is what shows.
    void sweep() {
        std::erase_if(images_, [](const auto& entry) { return entry.second.use_count() == 1; });
        bytes_since_sweep_ = 0;
    }

    std::map<Key, SharedImage> images_;
    std::size_t bytes_since_sweep_ = 0;
};

} // namespace velquist::desktop
