#include "online/server.h"

#include "progress/progress.h"

namespace velquist {
namespace {

struct Credit {
    int rrvdcoin = 0;    ///< Coins received.
    int rrvddiamond = 0; ///< Diamonds received.
};

std::string digits_of(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return !is_digit(c); });
    return digits;
}

/// Digits, commas and one "t" at most, with white space around them. Anything else, such as an error page or a
/// network's sign-in, is not the server's answer, whatever digits it holds.
bool is_credit(std::string_view text) {
    text = trimmed(text);
    return std::ranges::all_of(text, [](char c) { return is_digit(c) || c == ',' || c == 't'; }) &&
           std::ranges::count(text, 't') <= 1;
}

/// "2000t5" is 2000 coins and 5 diamonds. Without a "t" it is all diamonds.
Credit parse_credit(std::string_view text) {
    const auto t = text.find('t');
    const std::string coins = digits_of(t == text.npos ? "" : text.substr(0, t));
    const std::string diamonds = digits_of(t == text.npos ? text : text.substr(t));
    if (coins.size() > most_digits || diamonds.size() > most_digits)
        return {};
    return {to_number<int>(coins).value_or(0), to_number<int>(diamonds).value_or(0)};
}

void scr_savepurchasecoins(Game& game, Credit credit) {
    add(game.state.coins, credit.rrvdcoin);
    add(game.state.diamond, credit.rrvddiamond);
    scr_savecoins(game);
    scr_savediamond(game);
    set_credit_checked(game, true);
    if (credit.rrvdcoin > 0 || credit.rrvddiamond > 0) {
        award_purchase(game);
        game.show_message("Your Purchase has been updated");
    }
}

} // namespace

void obj_mcipupdate::on_create() {
    if (state().gameopen || !game().connected())
        return;
    game().request(Http::Method::post, "/game/uniquecustomerid/cipupdate.php", {{Game::customer_id, state().cipher}});
    set_player_seen(game(), true);
}

void obj_coinchk::on_create() {
    if (state().yesrun || state().purchasestatus || !game().connected())
        return destroy();
    request_ = game().request_to_keep(Http::Method::get, "/game/velquist/tovanel/purchasechk.php",
                                      {{Game::customer_id, state().cipher}});
    if (!request_)
        return destroy();
    state().yesrun = true;
}

void obj_coinchk::on_reply(const Http::Reply& reply) {
    if (reply.id != request_)
        return;
    state().yesrun = false;
    const bool answered = reply.ok() && is_credit(reply.body);
    // A request that failed along with the connection has settled nothing, so the next level asks again.
    if (answered || game().connected())
        scr_savepurchasecoins(game(), answered ? parse_credit(reply.body) : Credit{});
    destroy();
}

// Without a player id the page could credit nobody: the player is told that the server could not be reached.
void open_web_purchase_page(Game& game) {
    if (!game.connected())
        return;
    if (!game.state.has_player_id())
        return game.show_message(connection_required);
    game.open_link(game.server_url("/game/velquist/", {{Game::customer_id, game.state.cipher}}));
}

} // namespace velquist
