#pragma once

#include "platform/desktop/events.h"

#include <set>
#include <utility>

namespace velquist::desktop {

/// Collects the game's share of the events. A release counts only if its press came here too, which is all it takes
/// to keep from the game the second half of whatever closed a dialog.
class GameInput {
public:
    void handle(const Event& event);
    /// A dialog takes over: what is down now will never be released.
    void interrupt();
    std::vector<Input> take() { return std::exchange(waiting_, {}); }

private:
    void on(PointerMoved moved) { waiting_.emplace_back(moved); }
    void on(PointerPressed pressed);
    void on(PointerReleased released);
    void on(PointerGone gone);
    void on(KeyDown down);
    void on(KeyUp up);
    void on(const Typed&) {}

    std::vector<Input> waiting_;
    std::set<SDL_Keycode> keys_down_;
    bool pointer_down_ = false;
};

} // namespace velquist::desktop
