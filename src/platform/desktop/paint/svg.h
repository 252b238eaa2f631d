#pragma once

#include "platform/desktop/handles.h"
#include "platform/desktop/paint/image.h"

#include <filesystem>

namespace velquist::desktop {

/// A drawing, read from its file. Everything here throws DataError, and may be called from any thread.
class Svg {
public:
    explicit Svg(std::filesystem::path file);

    /// That many pixels wide, in its own proportions; 0 is the width that the file declares.
    Surface to_surface(int width) const;
    Image to_image(int width) const;

private:
    std::filesystem::path file_;
    std::string source_;
};

} // namespace velquist::desktop
