#pragma once

#include "platform/desktop/dialog.h"
#include "platform/desktop/frame_clock.h"
#include "platform/desktop/game_input.h"
#include "platform/desktop/window.h"
#include "platform/engine/world.h"

#include <functional>
#include <list>

namespace velquist::desktop {

/// Where the pointer is in the window of that id, as the window system tells it now; nothing where it cannot tell.
using PointerPlace = std::function<std::optional<PixelPoint>(Uint32 window_id)>;
std::optional<PixelPoint> pointer_in_window(Uint32 window_id);

/// Runs the game in the window, and lets dialogs step in front of it.
class Stage final : public Dialogs {
public:
    /// The first picture is the backdrop for a dialog that opens before the game has drawn anything.
    Stage(Window& window, Typesetter& typesetter, const Assets& assets, PointerPlace pointer_place = pointer_in_window);

    /// Returns when the game has ended, by itself or because the window was closed.
    void run(engine::World& world);

    void message(std::string_view text) override;
    void message_async(std::string_view text) override;
    std::optional<std::string> prompt(std::string_view caption, std::string_view default_text) override;

private:
    void run_due_frames(engine::World& world);
    void block_on(Dialog& dialog);
    void take_events();
    void note_cover(const SDL_Event& event);
    void place_pointer(SDL_Event& event);
    void route(const Event& event);
    Dialog* front_dialog();
    void show();

    Window& window_;
    Typesetter& typesetter_;
    DialogStyle style_;
    FrameClock clock_;
    GameInput input_;
    DisplayList scene_;          ///< A copy, since a dialog may open while the game is refilling its own.
    Dialog* blocking_ = nullptr; ///< In front of any notice.
    std::list<Dialog> notices_;  ///< The asynchronous messages, which show in turn.
    /// Since the game last heard, something outside it may have lain over it: a notice, or another program's window.
    /// It knows when its own blocking dialogs end.
    bool covered_ = false;
    bool entered_ = false; ///< The pointer came in, in the events being taken, and no touch has yet brought it.
    PointerHolds holds_;
    PointerPlace pointer_place_;
    /// The window changed under the pointer since it last moved, so SDL's idea of where it is may be out of date.
    bool pointer_unsure_ = false;
    bool closed_ = false;
    engine::World* playing_ = nullptr; ///< What a dialog holds.
};

} // namespace velquist::desktop
