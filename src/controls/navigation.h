#pragma once

#include "game/game.h"

namespace velquist {

/// What slides on the main menu.
inline constexpr std::array menu_controls{
    Kind::obj_play,    Kind::obj_resume, Kind::obj_highscore, Kind::obj_buycoins, Kind::obj_help,
    Kind::obj_achieve, Kind::obj_audio,  Kind::obj_mute,      Kind::obj_settings,
};

/// What slides on the level select.
inline constexpr std::array level_select_controls{
    Kind::obj_levbox, Kind::obj_levpad, Kind::obj_toplevpad1, Kind::obj_toplevpad2, Kind::obj_easy,
    Kind::obj_medium, Kind::obj_hard,   Kind::obj_prev,       Kind::obj_next,       Kind::obj_back,
    Kind::obj_oaudio, Kind::obj_omute,  Kind::obj_bkgaudio,   Kind::obj_bkgmute,
};

/// Sets the controls of the main menu or the level select moving out.
void scr_effect(Game& game);

/// Starts the play screen's slide back to the level select.
void leave_play_screen(Game& game);

/// Notes that a side screen shows, so that the main menu will come back at rest.
void enter_side_screen(Game& game);

/// The back button, which also answers the back key. No box, slide or keyboard stops it.
class obj_back : public Entity {
public:
    static constexpr Point corner{75, 50};

    obj_back() : Entity(Kind::obj_back, Layer::controls, art("back")) {}

    void on_release() override;
    void on_key(Key key) override {
        if (key == Key::back)
            on_release();
    }
};

} // namespace velquist
