#pragma once

// A toggle is two entities at one place, one for on and one for off, of which one is deactivated.

#include "game/game.h"

namespace velquist {

/// The large toggles of the main menu and the settings screen.
void create_sound_toggle(Game& game, Point at);
void create_music_toggle(Game& game, Point at);
/// The two small ones under the back button of every other screen.
void create_corner_toggles(Game& game);

/// Hides whichever half of each toggle does not match its setting.
void match_toggles_to_settings(Game& game);

/// Keeps the music in step with the all-sounds setting, and the tiles silent while that is off.
struct obj_bkgmusic1 : Entity {
    obj_bkgmusic1() : Entity(Kind::obj_bkgmusic1) {}
    void on_create() override;
    void on_step() override;
};

} // namespace velquist
