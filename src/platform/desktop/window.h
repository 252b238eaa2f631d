#pragma once

#include "platform/desktop/handles.h"
#include "platform/desktop/paint/painter.h"

#include <chrono>

namespace velquist::desktop {

/// Shows display lists. It draws in software everywhere: without a GPU that is the faster and by far the lighter way,
/// and with one it is still fast enough.
class Window {
public:
    explicit Window(Painter& painter, const std::filesystem::path& icon);

    /// Does nothing if that picture shows already, or if the display has yet to refresh: call it again soon.
    void show(const DisplayList& scene, const DisplayList& overlay);
    /// Follows what the window system does to the window.
    void handle(const SDL_WindowEvent& event);
    void hide() { SDL_HideWindow(window_.get()); }

    /// As the pointer counts. A scaled display has more pixels than that.
    PixelSize size() const;
    PixelSize display_size() const;

private:
    static void quit_video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    SDL_DisplayMode display_mode() const;
    bool display_has_refreshed();
    SDL_Surface& stand_in(PixelSize size);
    std::vector<SDL_Rect> paint(SDL_Surface& target);
    void paint_surface();
    void paint_texture();

    Painter& painter_;
    Shutdown<quit_video> video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_; ///< Only under Wayland.
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    Surface stand_in_; ///< Painted in place of the texture, or of a window whose pixels are not laid out like ours.
    DisplayList scene_;
    DisplayList overlay_;
    bool stale_ = true;
    std::chrono::steady_clock::rep last_refresh_ = 0;
};

} // namespace velquist::desktop
