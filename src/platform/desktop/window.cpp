#include "platform/desktop/window.h"

#include <utility>

namespace velquist::desktop {
namespace {

constexpr int icon_width = 128;
constexpr int usual_refresh_rate = 60;

// By default SDL swallows the click that focuses a window, holds off the screen saver and asks an
// X11 compositor to step aside. These hints reverse that, and must come before video starts, when
// SDL decides about the screen saver.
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

// Neither side exceeds the design or the room that panels and docks leave on the first display. If
// SDL cannot tell the room, the design size is used as it is.
PixelSize first_size() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || SDL_RectEmpty(&room))
        return design_size;
    const Viewport fitted({std::min(room.w, design_size.width), std::min(room.h, design_size.height)});
    return {fitted.screen().width(), fitted.screen().height()};
}

Canvas canvas_of(const SDL_Surface& surface) {
    // SDL gives the pitch in bytes, and a row may end in padding; the canvas counts in pixels.
    // With pixels of four bytes, a pitch of 5504 becomes 1376. The int{} keeps the division
    // signed.
    return {static_cast<Pixel*>(surface.pixels), {surface.w, surface.h}, surface.pitch / int{sizeof(Pixel)}};
}

} // namespace

Window::Window(Painter& painter, const std::filesystem::path& icon) : painter_(painter) {
    const Surface icon_pixels = Svg(icon).to_surface(icon_width);
    start_video();
    const auto [width, height] = first_size();
    window_.reset(SDL_CreateWindow("Velquist", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_)
        throw SdlError("cannot open a window");
    // SDL makes its own copy of the icon, so these pixels may go when the constructor ends.
    SDL_SetWindowIcon(window_.get(), icon_pixels.get());
    // There the window's own surface ignores the display's scale, and would be stretched.
    if (SDL_GetCurrentVideoDriver() == std::string_view("wayland"))
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
}

void Window::show(const DisplayList& scene, const DisplayList& overlay) {
    const bool shows_already = !stale_ && scene == scene_ && overlay == overlay_;
    // display_has_refreshed() must come last, since asking uses up the current refresh. A picture
    // that is up already or a minimised window thus leaves it free for the next call.
    if (shows_already || SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED || !display_has_refreshed())
        return;
    scene_ = scene;
    overlay_ = overlay;
    stale_ = false;
    if (renderer_)
        paint_texture();
    else
        paint_surface();
}

void Window::handle(const SDL_WindowEvent& event) {
    // The window may have lost its pixels though the lists are the same. Without `stale_`, show()
    // would find them equal and leave the window unpainted.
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
    // Stays all zero if SDL cannot tell, which display_has_refreshed() takes as an unknown rate.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode;
}

// Cuts time into spans as long as the display's refresh, and allows one picture in each.
bool Window::display_has_refreshed() {
    const int rate = display_mode().refresh_rate;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / (rate > 0 ? rate : usual_refresh_rate);
    // At 60 Hz a span is 16,666,666 ns. Times of 52 ms and 60 ms both fall in span 3, so the
    // second is refused; 67 ms falls in span 4 and is allowed.
    const auto refresh = std::chrono::steady_clock::now().time_since_epoch() / period;
    return std::exchange(last_refresh_, refresh) != refresh;
}

// The surface is kept until the size changes. The texture has to match it, so it is dropped too,
// and paint_texture() makes another.
SDL_Surface& Window::stand_in(PixelSize size) {
    if (!stand_in_ || stand_in_->w != size.width || stand_in_->h != size.height) {
        stand_in_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_XRGB8888));
        texture_.reset();
    }
    if (!stand_in_)
        throw SdlError("cannot paint the window");
    return *stand_in_;
}

// Gives the parts that have changed.
std::vector<SDL_Rect> Window::paint(SDL_Surface& target) {
    std::vector<SDL_Rect> changed;
    for (const PixelRect& region : painter_.paint(canvas_of(target), scene_, overlay_))
        changed.push_back({region.left, region.top, region.width(), region.height()});
    return changed;
}

void Window::paint_surface() {
    // SDL owns this surface and a resize makes it invalid, so it is fetched for each picture and
    // never kept or freed.
    SDL_Surface* const screen = SDL_GetWindowSurface(window_.get());
    if (!screen)
        throw SdlError("cannot paint the window");
    const Uint32 format = screen->format->format;
    // Both formats hold red, green and blue in the same bits and differ only in the top byte, so
    // the painter can write to either.
    const bool like_ours = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface& target = like_ours ? *screen : stand_in({screen->w, screen->h});
    const std::vector<SDL_Rect> changed = paint(target);
    // The blit converts the pixels to the window's own format.
    if (&target != screen)
        SDL_BlitSurface(&target, nullptr, screen, nullptr);
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

void Window::paint_texture() {
    PixelSize size;
    // In pixels, not the units of size(): at a scale of 2, a window 1000 wide needs 2000.
    SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
    SDL_Surface& target = stand_in(size);
    if (!texture_)
        texture_.reset(
            SDL_CreateTexture(renderer_.get(), target.format->format, SDL_TEXTUREACCESS_STATIC, target.w, target.h));
    if (!texture_)
        throw SdlError("cannot paint the window");
    // The texture keeps what earlier pictures left in it, so only the changed parts are uploaded.
    // Each starts at its own first pixel, and the pitch steps over the rest of the row.
    for (const SDL_Rect& part : paint(target))
        SDL_UpdateTexture(texture_.get(), &part, canvas_of(target).row(part.y, part.x, part.x + part.w).data(),
                          target.pitch);
    // Copied whole, because the renderer's back buffer is undefined after each present.
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

} // namespace velquist::desktop
