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

constexpr bool is_back_key(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

} // namespace velquist::desktop
