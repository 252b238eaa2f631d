/*
 * Checks the paged online score list against replies written by hand. The helper serve answers the
 * latest request with the rows that its start asks for, so a test taps a button and then serves
 * the page. The tests cover the paging buttons, the rule of one request at a time, replies that
 * are refused, and the trimming of the fields shown.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

/// Answers the latest request as a server with that many rows would, which pads a short first page.
void serve(Player& player, int total) {
    // The 15 is the length of "list.php?start=", so what follows is the number of the first row,
    // counted from 0. With a total of 23 and a start of 20, ranks 21 to 23 are sent; with a total
    // of 4, ten rows are still sent. The total comes last, with a line break that the reader must
    // accept.
    const std::string url = player.http.requests.back();
    const int start = to_number<int>(url.substr(url.find("list.php?start=") + 15)).value();
    std::string reply = "ok*";
    for (int rank = start + 1; rank <= std::min(start + 10, std::max(total, 10)); ++rank)
        reply += "player" + std::to_string(rank) + '*' + std::to_string(9000 - rank) + '*';
    player.http.reply("list.php", reply + std::to_string(total) + "\n*");
    EXPECT_EQ(player.wait_until([&] { return player.sees("player" + std::to_string(start + 1)); }), 1 + 25);
}

/// First, previous, next and last: the initials of those that show.
std::string buttons(const Player& player) {
    // The letters are added in a fixed order, so the result can be compared as text: "FPNL" on a
    // middle page, "FP" on the last.
    std::string shown;
    for (const auto& [kind, initial] :
         {std::pair{Kind::obj_hatprev, 'F'}, {Kind::obj_hprev, 'P'}, {Kind::obj_hnext, 'N'}, {Kind::obj_hatlast, 'L'}})
        if (player.game().exists(kind))
            shown += initial;
    return shown;
}

TEST(ScoreList, PagesThroughTheList) {
    using enum Kind;
    // Each case gives the total, the taps, a name that must show, the number of "nobody" rows and
    // the buttons. The last page of 23 holds 3 players and 7 nobodies. A total of 30 ends on the
    // page from 20, with no empty page after it.
    const std::tuple<int, std::vector<Kind>, const char*, int, const char*> cases[] = {
        {4, {}, "player4", 0, ""},
        {10, {}, "player10", 0, ""},
        {23, {obj_hnext}, "player20", 0, "FPNL"},
        {23, {obj_hnext, obj_hnext}, "player23", 7, "FP"},
        {23, {obj_hatlast}, "player23", 7, "FP"},
        {23, {obj_hatlast, obj_hprev}, "player20", 0, "FPNL"},
        {30, {obj_hatlast}, "player30", 0, "FP"},
        {30, {obj_hnext, obj_hnext, obj_hatprev}, "player1", 0, "NL"},
    };
    for (const auto& [total, taps, name, nobodies, shown] : cases) {
        auto player = Player::on_screen(rm_score);
        EXPECT_EQ(buttons(player), "");
        serve(player, total);
        for (const Kind button : taps) {
            player.tap(button);
            serve(player, total);
        }
        EXPECT_TRUE(player.sees(name));
        EXPECT_EQ(std::ranges::count(player.texts(), "nobody"), nobodies);
        EXPECT_EQ(buttons(player), shown);
    }
}

TEST(ScoreList, RStartsAgainOnceTheRequestOutIsAnsweredAndIgnoresItsReply) {
    auto player = Player::on_screen(rm_score);
    serve(player, 30);
    player.tap(Kind::obj_hnext);
    player.tap(Kind::obj_hnext); // Still loading.
    // However often R is pressed, and even after leaving and coming back, only one request is out
    // at a time. The new start from 0 waits until the old request is answered.
    for (int press = 0; press < 30; ++press)
        player.press_key(Key::r);
    player.back();
    player.wait_for(rm_main);
    player.open(rm_score);
    EXPECT_THAT(player.http.requests, SizeIs(2));
    player.http.reply("start=10", "ok*stale*1*");
    player.wait(40);
    EXPECT_THAT(player.texts(), Contains(StartsWith("Loading")));
    EXPECT_THAT(player.http.requests,
                ElementsAre("GET http://server/game/velquist/list.php?start=0", EndsWith("=10"), EndsWith("=0")));
    player.press_key(Key::r);
    serve(player, 30);
    EXPECT_THAT(player.http.requests, SizeIs(3)) << "the page shares the request out that asks for it";
}

TEST(ScoreList, ABadReplyOffersAReload) {
    // Ten complete rows, so that with the total of 10 only the status is wrong, and with the
    // ten-digit total only that number.
    std::string ten_rows = "ok*";
    for (int row = 0; row < 10; ++row)
        ten_rows += "name*1*";
    for (const auto& [status, body] :
         {std::pair{503, ten_rows + "10*"}, {200, "no stars"}, {200, ten_rows + "1000000000*"}}) {
        auto player = Player::on_screen(rm_score);
        player.http.reply("list.php", body, status);
        player.wait(30);
        EXPECT_FALSE(player.sees("name"));
        // Offline, the reload shows the message and sends nothing. The second tap sends the
        // request, and R adds none while it is out, hence two in all.
        player.device.online = false;
        player.tap(Kind::obj_hreload);
        player.device.online = true;
        player.tap(Kind::obj_hreload);
        player.press_key(Key::r);
        serve(player, 10);
        EXPECT_THAT(player.http.requests, SizeIs(2));
        EXPECT_FALSE(player.sees_picture("reload"));
        EXPECT_THAT(player.dialogs.messages, ElementsAre("Internet Connection required"));
    }
}

TEST(ScoreList, NamesAreCutByCharactersAndHostileFieldsAreTamed) {
    auto player = Player::on_screen(rm_score);
    // An "é" takes two bytes, so a cut by bytes would shorten the first name, which has exactly
    // ten characters. The eleventh character and the endless score are what bring the "..". The
    // invalid byte turns into U+FFFD and the line break into a space, while "#" stays as it is.
    player.http.reply("list.php", "ok*éééééééééé*1*ééééééééééé*" + std::string(100'000, '9') + "*a\xFF\n#b*#3*");
    player.wait(30);
    ASSERT_THAT(player.texts(), IsSupersetOf({"éééééééééé", "éééééééééé..", "9999999999..", "a\uFFFD #b", "#3"}));
    for (const char* field : {"a\uFFFD #b", "#3"})
        EXPECT_FALSE(player.text(field)->style.breaks_lines) << field << " is drawn as it stands";
}

} // namespace
} // namespace velquist::test
