#include "platform/desktop/window.h"

#include <utility>

namespace velquist::desktop {
namespace {

constexpr int icon_width = 128;
constexpr int usual_refresh_rate = 60;

void mend_defaults() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void start_video() {
    mend_defaults();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlError("cannot open a window");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL's last resort would have the game run on where nobody can see it.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("cannot open a window: there is no display");
    // X takes pixels as they are. Left to itself, SDL would load OpenGL just to hand them over.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

PixelSize first_size() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || SDL_RectEmpty(&room))
        return design_size;
    const Viewport fitted({std::min(room.w, design_size.width), std::min(room.h, design_size.height)});
    return {fitted.screen().width(), fitted.screen().height()};
}

Canvas canvas_of(const SDL_Surface& surface) {
    return {static_cast<Pixel*>(surface.pixels), {surface.w, surface.h}, surface.pitch / int{sizeof(Pixel)}};
}

} // namespace

Window::Window(Painter& painter, const std::filesystem::path& icon) : painter_(painter) {
    const Surface icon_pixels = Svg(icon).to_surface(icon_width);
    start_video();
    const auto [width, height] = first_size();
    window_.reset(SDL_CreateWindow("Velquist", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE));
    if (!window_)
        throw SdlError("cannot open a window");
    SDL_SetWindowIcon(window_.get(), icon_pixels.get());
}

void Window::show(const DisplayList& scene, const DisplayList& overlay) {
    const bool shows_already = !stale_ && scene == scene_ && overlay == overlay_;
    if (shows_already || SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED || !display_has_refreshed())
        return;
    scene_ = scene;
    overlay_ = overlay;
    stale_ = false;
    paint();
}

void Window::handle(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        painter_.invalidate();
        stale_ = true;
    }
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::display_size() const {
    const SDL_DisplayMode mode = display_mode();
    return {mode.w, mode.h};
}

SDL_DisplayMode Window::display_mode() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode;
}

// Cuts time into spans as long as the display's refresh, and allows one picture in each.
bool Window::display_has_refreshed() {
    const int rate = display_mode().refresh_rate;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / (rate > 0 ? rate : usual_refresh_rate);
    const auto refresh = std::chrono::steady_clock::now().time_since_epoch() / period;
    return std::exchange(last_refresh_, refresh) != refresh;
}

SDL_Surface& Window::drawable(SDL_Surface& screen) {
    if (screen.format->format == SDL_PIXELFORMAT_XRGB8888 || screen.format->format == SDL_PIXELFORMAT_ARGB8888)
        return screen;
    if (!stand_in_ || stand_in_->w != screen.w || stand_in_->h != screen.h)
        stand_in_.reset(SDL_CreateRGBSurfaceWithFormat(0, screen.w, screen.h, 32, SDL_PIXELFORMAT_XRGB8888));
    if (!stand_in_)
        throw SdlError("cannot paint the window");
    return *stand_in_;
}

void Window::paint() {
    SDL_Surface* const screen = SDL_GetWindowSurface(window_.get());
    if (!screen)
        throw SdlError("cannot paint the window");
    SDL_Surface& target = drawable(*screen);
    std::vector<SDL_Rect> changed;
    for (const PixelRect& region : painter_.paint(canvas_of(target), scene_, overlay_))
        changed.push_back({region.left, region.top, region.width(), region.height()});
    if (&target != screen)
        SDL_BlitSurface(&target, nullptr, screen, nullptr);
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

} // namespace velquist::desktop
