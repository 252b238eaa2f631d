#pragma once

#include "game/game.h"

namespace velquist {

/// The whole game: a Game that knows what stands on each screen.
class App : public Game {
public:
    using Game::Game;

    /// Opens the loading screen. It may show a message before it returns.
    void launch();

private:
    void build(Screen screen) override;
    void deliver_events() override;
};

} // namespace velquist
