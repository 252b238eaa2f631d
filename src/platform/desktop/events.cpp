#include "platform/desktop/events.h"

#include <utility>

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

// One that began unseen, before the window was there, counts as long.
bool PointerHolds::ended_a_hold(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    constexpr std::uint32_t seen_hold = 100;
    if (message.subsystem != SDL_SYSWM_X11)
        return false;
    const XCrossingEvent& crossing = message.msg.x11.event.xcrossing;
    const auto time = static_cast<std::uint32_t>(crossing.time);
    if (crossing.type == LeaveNotify && crossing.mode == NotifyGrab)
        taken_at_ = time;
    else if (crossing.type == EnterNotify && crossing.mode == NotifyUngrab)
        return time - std::exchange(taken_at_, std::nullopt).value_or(time - seen_hold) >= seen_hold;
#endif
    return false;
}

} // namespace velquist::desktop
