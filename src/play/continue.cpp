/*
 * Handles the continue button of the success box. For a first solve it refreshes the live tile,
 * posts the score if obj_tick exists, saves, moves on, and then shares the score if obj_tick2
 * exists. A replay only moves on. Moving on means the next level or, after the last one, clearing
 * the box away and leaving the play screen.
 */
#include "play/continue.h"

#include "controls/links.h"
#include "controls/navigation.h"
#include "play/modal_box.h"
#include "progress/progress.h"

namespace velquist {
namespace {

/// Fully saturated and fully bright, from anywhere on the circle of hues.
Colour random_hue(Game& game) {
    const int hue = game.random_below(6 * 255);
    const auto channel = [&](int sixths_ahead) {
        // Each channel follows the same ramp around a circle of 1530 steps, shifted by sixths. At
        // hue 0 the distances are 765, 255 and 255, which give 255, 0 and 0; at hue 255 they are
        // 510, 510 and 0, which give 255, 255 and 0.
        const int from_its_darkest = std::abs((hue + 255 * sixths_ahead) % (6 * 255) - 3 * 255);
        return static_cast<std::uint8_t>(std::clamp(from_its_darkest - 255, 0, 255));
    };
    return {channel(0), channel(4), channel(2)};
}

void scr_livetile(Game& game) {
    const Services& services = game.services;
    const std::string score = std::to_string(game.state.scores);
    const std::string coins = "Coins: " + std::to_string(game.state.coins);
    if (game.on(Platform::windows8)) {
        services.tiles.enable_queue();
        services.tiles.notify({.template_name = "tileWideText01",
                               .expiry = services.clock.now() + std::chrono::days(3),
                               .tag = "tag0",
                               .lines = {"Velquist", "Last Scored: " + score, coins, services.clock.date_text()}});
    } else if (game.on(Platform::windows_phone)) {
        services.tiles.set_wide_tile({"Velquist", "Score: " + score, coins}, random_hue(game));
    }
}

void scr_postscore(Game& game, std::string_view player_id, std::string_view name, int score) {
    game.request(Http::Method::post, "/game/velquist/tovanel/nativescore.php",
                 {{Game::customer_id, player_id}, {"name", name}, {"score", std::to_string(score)}});
}

void share_score(Game& game) {
    const std::string score = std::to_string(game.state.scores);
    // Twitter is tested before the platform, so a player who chose it gets the page even on
    // Windows 8. The page's text is written with its spaces already encoded.
    if (game.state.social == Network::twitter || game.on(Platform::windows_phone))
        open_share_page(game, "Velquist%20Score%20Earned%20:%20" + score);
    else if (game.on(Platform::windows8))
        open_share_pane(game, "Brennova", "Velquist Score" + score);
}

/// On to the next level, or after the last one back to the level select.
void scr_fin100(Game& game) {
    if (game.state.levid < level_count) {
        ++game.state.levid;
        return game.go_to(Screen::rm_play);
    }
    using enum Kind;
    game.destroy({obj_crsuccess, obj_name, obj_writename, obj_txtbox, obj_tick, obj_emptick, obj_tick2, obj_emptick2,
                  obj_continue, obj_adsborder, obj_ownads});
    close_modal_box(game);
    leave_play_screen(game);
}

void continue_after_first_solve(Game& game) {
    State& state = game.state;
    // Both ticks are read before scr_fin100, which destroys them after the last level.
    const bool submit = game.exists(Kind::obj_tick);
    const bool share = game.exists(Kind::obj_tick2);
    scr_livetile(game);
    // When the connection is refused, this stops before anything is posted or saved and before the
    // level changes, so the box stays and the button can be pressed again.
    if (submit && !game.require_connection())
        return;
    if (submit)
        scr_postscore(game, state.cipher, state.username, state.scores);
    scr_save(game);
    scr_savecoins(game);
    if (submit && share && !state.socialblz)
        scr_savesocialblazer(game);
    scr_fin100(game);
    // By now the saves and the move to the next level are done, so being offline costs only the
    // sharing.
    if (share && game.connected())
        share_score(game);
}

} // namespace

void obj_continue::on_release() {
    game().tap_sound(sounds::snd_other);
    if (game().exists(Kind::obj_keyboard))
        return;
    // Solved::yes means a first solve here: obj_createuse turns a repeat into Solved::replayed
    // before it opens the box.
    if (state().success == Solved::yes)
        continue_after_first_solve(game());
    else
        scr_fin100(game());
}

} // namespace velquist
