/*
 * Joins the general Game to the screens of this game. launch creates what outlasts a change of
 * screen and starts the loading screen, build fills a screen by calling its builder, and
 * deliver_events takes in the store's last events when the game ends.
 */
#include "shell/app.h"

#include "controls/banners.h"
#include "controls/cover.h"
#include "levels/level_select.h"
#include "online/score_list.h"
#include "play/play_screen.h"
#include "progress/progress.h"
#include "shell/loading.h"
#include "shell/main_menu.h"
#include "shop/purchases.h"
#include "shop/shop.h"
#include "side/clock.h"
#include "side/screens.h"

namespace velquist {

void App::launch() {
    // This precedes the loading screen, whose entities already change settings.
    keep_own_entries(*this);
    // These stand on every screen.
    create<Entity>(whole_screen.centre(), Kind::backdrop, Layer::backdrop, art("backdrop")).persistent = true;
    create<obj_clock>();
    create<obj_ctrlsnapview>();
    start(Screen::rm_load);
}

void App::build(Screen screen) {
    switch (screen) {
    case Screen::rm_load: build_loading_screen(*this); break;
    case Screen::rm_main: build_main_menu(*this); break;
    case Screen::rm_level: build_level_select(*this); break;
    case Screen::rm_play: build_play_screen(*this); break;
    case Screen::rm_buycoins: build_shop(*this); break;
    case Screen::rm_score: build_score_list(*this); break;
    case Screen::rm_settings: build_settings(*this); break;
    case Screen::rm_help: build_help(*this); break;
    case Screen::rm_achieve: build_achievements(*this); break;
    }
    // Stands after the switch, so every screen gets one, created after the screen's own entities.
    create<ads>();
}

void App::deliver_events() {
    // The base class goes first, so that an end which comes with its events is noticed in the same
    // call.
    Game::deliver_events();
    if (ended()) // The store need not keep its events for another launch.
        handle_store_events(*this);
}

} // namespace velquist
