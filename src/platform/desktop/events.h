#pragma once

#include "platform/desktop/paint/viewport.h"
#include "platform/engine/input.h"

#include <SDL.h>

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
/// Whether the window system's own message tells that the pointer or the keyboard came to the window. SDL says nothing
/// where another program held them and gave them back, as a pop-up menu does.
bool came_back(const SDL_SysWMmsg& message);

constexpr bool is_back_key(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

} // namespace velquist::desktop
