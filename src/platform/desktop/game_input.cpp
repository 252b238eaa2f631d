/*
 * Turns events into queued inputs, and passes on a release only if its press was recorded here and
 * nothing has wiped that record since.
 */
#include "platform/desktop/game_input.h"

namespace velquist::desktop {

void GameInput::handle(const Event& event) {
    std::visit([this](const auto& what) { on(what); }, event);
}

void GameInput::interrupt() {
    keys_down_.clear();
    on(PointerGone{});
}

void GameInput::on(PointerPressed pressed) {
    pointer_down_ = true;
    waiting_.emplace_back(pressed);
}

void GameInput::on(PointerReleased released) {
    if (std::exchange(pointer_down_, false))
        waiting_.emplace_back(released);
}

void GameInput::on(PointerGone gone) {
    pointer_down_ = false;
    waiting_.emplace_back(gone);
}

void GameInput::on(KeyDown down) {
    if (!down.repeat)
        keys_down_.insert(down.key);
}

void GameInput::on(KeyUp up) {
    // Nothing to erase means that the press went elsewhere, or that `interrupt` has forgotten it,
    // so the release is dropped.
    if (keys_down_.erase(up.key) == 0)
        return;
    if (is_back_key(up.key))
        waiting_.emplace_back(KeyReleased{Key::back});
    else if (up.key == SDLK_r)
        waiting_.emplace_back(KeyReleased{Key::r});
}

} // namespace velquist::desktop
