#include "platform/desktop/paint/damage.h"

namespace velquist::desktop {
namespace {

/// Merges what overlaps, so that no pixel is painted twice.
void add(std::vector<PixelRect>& regions, PixelRect region) {
    const auto overlaps = [&](const PixelRect& other) { return !(other & region).empty(); };
    for (auto it = regions.end(); (it = std::ranges::find_if(regions, overlaps)) != regions.end();) {
        region = region | *it;
        regions.erase(it);
    }
    if (!region.empty())
        regions.push_back(region);
}

} // namespace

std::vector<PixelRect> damage(std::span<const Stamp> before, std::span<const Stamp> after, const PixelRect& screen) {
    // Matching the ends first keeps a stamp that comes or goes from putting all that follow it out of step.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<PixelRect> regions;
    for (const auto& [these, those] : {std::pair(before, after), std::pair(after, before)})
        for (std::size_t i = 0; i < these.size(); ++i)
            if (i >= those.size() || these[i] != those[i])
                add(regions, these[i].bounds() & screen);
    return regions;
}

} // namespace velquist::desktop
