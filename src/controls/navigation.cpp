/*
 * Turns a tap on the back button into whatever the current screen needs: the play screen and the
 * level select record slide directions in the shared state, and other screens go straight to the
 * main menu.
 */
#include "controls/navigation.h"

#include "game/motions.h"
#include "progress/progress.h"

namespace velquist {

void scr_effect(Game& game) {
    if (game.screen() == Screen::rm_main)
        for (const Kind kind : menu_controls)
            game.set_speed(kind, -slide_speed);
    if (game.screen() == Screen::rm_level)
        for (const Kind kind : level_select_controls)
            game.set_speed(kind, leaving_speed(game.state.effect1));
}

// Only records directions and clears the offers; it neither sets a speed nor changes the screen.
void leave_play_screen(Game& game) {
    game.state.buyad = false;
    game.destroy({Kind::obj_askfriend, Kind::obj_askfriend1, Kind::obj_freecoinsdiam, Kind::obj_buycoinsdiam});
    game.state.effect1 = Slide::from_left;
    game.state.effect2 = Slide::to_right;
}

void enter_side_screen(Game& game) {
    game.state.effect = Slide::none;
    set_getroom(game, game.screen());
}

void obj_back::on_release() {
    game().tap_sound(sounds::menuback);
    if (game().screen() == Screen::rm_play) {
        leave_play_screen(game());
    } else if (game().screen() == Screen::rm_level) {
        // Has to come before scr_effect, which derives the level select's leaving speed from
        // effect1.
        state().effect1 = Slide::to_right;
        state().effect = Slide::from_left;
        scr_effect(game());
    } else {
        game().go_to(Screen::rm_main);
    }
}

} // namespace velquist
