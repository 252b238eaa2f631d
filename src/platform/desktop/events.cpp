#include "platform/desktop/events.h"

#include <SDL_syswm.h> // Last, since the window system's own header defines many short words.

namespace velquist::desktop {
namespace {

/// The margins around the screen count as outside: things wait there, unseen, for their slide.
template <class Pointing>
Event pointing(Point at) {
    return whole_screen.contains(at) ? Event(Pointing{at}) : PointerGone{};
}

std::vector<Event> translate_button(const SDL_MouseButtonEvent& button, const Viewport& viewport) {
    const Point at = viewport.to_units({button.x, button.y});
    if (button.button != SDL_BUTTON_LEFT)
        return {};
    if (button.type == SDL_MOUSEBUTTONDOWN)
        return {pointing<PointerPressed>(at)};
    if (button.which == SDL_TOUCH_MOUSEID)
        return {pointing<PointerReleased>(at), PointerGone{}};
    return {pointing<PointerReleased>(at)};
}

} // namespace

// SDL reports the first finger as a mouse too, so the finger events themselves are left alone.
std::vector<Event> translate(const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return {pointing<PointerMoved>(viewport.to_units({event.motion.x, event.motion.y}))};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return translate_button(event.button, viewport);
    case SDL_KEYDOWN: return {KeyDown{event.key.keysym.sym, event.key.repeat != 0}};
    case SDL_KEYUP: return {KeyUp{event.key.keysym.sym}};
    case SDL_TEXTINPUT: return {Typed{event.text.text}};
    case SDL_WINDOWEVENT: return std::vector<Event>(event.window.event == SDL_WINDOWEVENT_LEAVE, PointerGone{});
    default: return {};
    }
}

bool may_have_been_covered(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
    }
}

bool came_back(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem == SDL_SYSWM_X11)
        return message.msg.x11.event.type == EnterNotify || message.msg.x11.event.type == FocusIn;
#endif
    return false;
}

} // namespace velquist::desktop
