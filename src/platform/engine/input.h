#pragma once

#include "platform/engine/geometry.h"

#include <optional>
#include <variant>

namespace velquist {

/// The keys that the game answers, each when it is let go.
enum class Key { back, r };

struct PointerMoved {
    Point at;
};
struct PointerPressed {
    Point at;
};
struct PointerReleased {
    Point at;
};
/// The finger was lifted, the mouse left the window or a dialog took over: nothing is hovered or held any more.
struct PointerGone {};
struct KeyReleased {
    Key key;
};

using Input = std::variant<PointerMoved, PointerPressed, PointerReleased, PointerGone, KeyReleased>;

/// The mouse or the first finger, as of this frame's input.
struct Pointer {
    std::optional<Point> at;
    bool held = false;
    std::optional<Point> released_at; ///< Set only during the frame of a release.
};

} // namespace velquist
