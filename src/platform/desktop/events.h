#pragma once

#include "platform/desktop/paint/viewport.h"
#include "platform/engine/input.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velquist::desktop {

struct KeyDown {
    SDL_Keycode key;
    bool repeat = false;
};
struct KeyUp {
    SDL_Keycode key;
};
struct Typed {
    std::string_view text; ///< Within the SDL event.
};

/// What the player did, before it is known whether to the game or to a dialog.
using Event = std::variant<PointerMoved, PointerPressed, PointerReleased, PointerGone, KeyDown, KeyUp, Typed>;

std::vector<Event> translate(const SDL_Event& event, const Viewport& viewport);

/// Whether the window system tells that something may have lain over the window, or that the window changed under the
/// pointer, so that what the game drew may not be what the player saw. The pointer's coming in is left out: whether
/// it counts depends on what brought it.
bool may_have_been_covered(const SDL_WindowEvent& event);
/// Follows what the window system says of another program that holds the pointer, as a pop-up menu does, and then
/// gives it back: SDL says nothing of it.
class PointerHolds {
public:
    /// Whether the message ends a hold long enough for the player to have seen what held it. A window manager that
    /// holds each click for a moment, before it lets the window have it, takes no such time.
    bool ended_a_hold(const SDL_SysWMmsg& message);

private:
    std::optional<std::uint32_t> taken_at_; ///< In the window system's milliseconds.
};

constexpr bool is_back_key(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

} // namespace velquist::desktop
