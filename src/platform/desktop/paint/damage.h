#pragma once

#include "platform/desktop/paint/stamp.h"

namespace velquist::desktop {

/// Regions, none overlapping another, outside which two rows of stamps paint the same picture.
std::vector<PixelRect> damage(std::span<const Stamp> before, std::span<const Stamp> after, const PixelRect& screen);

} // namespace velquist::desktop
