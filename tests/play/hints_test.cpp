/*
 * Plays the first easy riddle through a Player and checks how hints are sold: what they cost, when
 * a shortage notice appears and which taps may buy. A wallet seeded into the saved file decides
 * what the player can afford, and results are read from the screen, the counts and the saved
 * entries. Time moves in frames, so the order of waits and taps decides whether a tap falls inside
 * a guarded interval.
 */
#include "board/places.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

// The text ends without a line end, so a caller that appends a section must start it with one.
std::string wallet(int coins, int diamonds) {
    return "[coins]\ntotcoins=" + std::to_string(coins) + "\n[diamond]\ntotdiamond=" + std::to_string(diamonds);
}

TEST(Hints, ABoughtLetterStaysThroughTapsAResetAndARestart) {
    auto player = Player::on_level(easy, 1);
    player.buy_hint("Reveal a Letter");
    player.tap_slot(3);
    // The bought n holds slot 3, so c, a and d fall into slots 1, 2 and 4.
    player.spell("cad");
    EXPECT_EQ(player.answer_row(), "cand__");
    player.tap(Kind::obj_reset);
    EXPECT_EQ(player.answer_row(), "__n___");
    player.relaunch_and_resume();
    EXPECT_EQ(player.answer_row(), "__n___");
    EXPECT_EQ(player.saved("coins", "totcoins"), 50);
}

TEST(Hints, EachCostsExactlyItsPriceAndIsSoldOnce) {
    const std::tuple<const char*, int, int, const char*, const char*> hints[] = {
        {"Reveal a Letter", 50, 0, "lev1rev", "Insufficient Coins"},
        {"Remove Letters", 100, 0, "lev1rem", "Insufficient Coins"},
        {"Reveal Answer", 0, 1, "lev1revans", "Insufficient Diamonds"},
    };
    for (const auto& [offer, coins, diamonds, key, shortage] : hints) {
        // One coin short of the price, so 49 and 99; the offer priced at a diamond gets an empty
        // wallet.
        auto poor = Player::on_level(easy, 1, {.saved = wallet(std::max(coins - 1, 0), 0)});
        poor.buy_hint(offer);
        poor.wait(5);
        EXPECT_THAT(poor.texts(), IsSupersetOf({shortage, offer}));
        EXPECT_FALSE(poor.saved("easy", key));

        // With exactly the price in hand, one sale leaves zero, and a second try to sell after the
        // restart would raise the shortage notice.
        auto player = Player::on_level(easy, 1, {.saved = wallet(coins, diamonds)});
        player.buy_hint(offer);
        player.relaunch_and_resume();
        player.buy_hint(offer);
        EXPECT_EQ(player.saved("easy", key), 1);
        EXPECT_EQ(player.state().coins + player.state().diamond, 0);
        EXPECT_FALSE(player.sees_picture("cancel")) << "what is bought raises no notice";
        EXPECT_EQ(player.sees("Candle"), diamonds == 1);
    }
}

TEST(Hints, CloseWaits15FramesAndDoesNotMoveTheTileUnderIt) {
    auto player = Player::on_level(easy, 1);
    player.tap(Kind::obj_hints);
    player.tap_cell(1);
    player.wait(12);
    player.tap(cell_point(4));
    EXPECT_TRUE(player.sees("Close"));
    // The tap before this came too early for Close; this one shuts the box, and the empty row
    // shows that neither moved the tile in cell 4.
    player.tap(cell_point(4));
    EXPECT_FALSE(player.sees("Close"));
    EXPECT_EQ(player.answer_row(), "______");
}

TEST(Hints, ANoticesBandKeepsItsTapsButWhatShowsBesideItActs) {
    auto player = Player::on_level(easy, 1, {.saved = wallet(300, 0)});
    player.spell("ca");
    player.buy_hint("Reveal Answer");
    player.wait(5);
    player.tap("Insufficient Diamonds"); // It lies over "Remove Letters".
    // 300 coins would pay for Remove Letters, so an unchanged count shows that the notice kept the
    // tap.
    EXPECT_EQ(player.state().coins, 300);
    EXPECT_EQ(player.answer_row(), "ca____");
    player.tap("Close");
    EXPECT_FALSE(player.sees("Close"));
}

TEST(Hints, ANoticesCancelDoesNotBuyTheHintUnderItNorDoesASecondTap) {
    constexpr Point on_cancel_and_reveal_answer{900, 420};
    auto player = Player::on_level(easy, 1, {.saved = wallet(0, 2)});
    player.tap(Kind::obj_hints);
    player.look();
    player.tap("Reveal a Letter");
    player.tap(on_cancel_and_reveal_answer);
    EXPECT_FALSE(player.sees_picture("cancel"));
    // A tap takes a frame of its own, so 98 + 1 frames of 10 ms still fall inside the second.
    player.wait(98);
    player.tap(on_cancel_and_reveal_answer); // 990 ms after the Cancel.
    EXPECT_EQ(player.state().diamond, 2);
    player.tap(on_cancel_and_reveal_answer);
    EXPECT_EQ(player.state().diamond, 1);
}

TEST(Hints, ADialogOverTheBoxHoldsTheOffersBackForASecondAfterItCloses) {
    auto player = Player::on_level(easy, 1, {.saved = wallet(0, 1)});
    player.tap(Kind::obj_hints);
    player.look();
    // The reply gives coins, then t, then diamonds: this one raises the diamonds from 1 to 2.
    player.http.reply("purchasechk", "0t1");
    player.wait(1);
    ASSERT_THAT(player.dialogs.messages, ElementsAre("Your Purchase has been updated"));
    const Point on_reveal_answer = player.text("Reveal Answer")->at + Point{5, 0};
    player.tap(on_reveal_answer); // The second click of a double click on the dialog's OK.
    player.wait(97);
    player.tap(on_reveal_answer);
    EXPECT_EQ(player.state().diamond, 2);
    player.tap(on_reveal_answer);
    EXPECT_EQ(player.state().diamond, 1);
}

TEST(Hints, AreBoughtOnlyByATapThatBeganOnThem) {
    for (const char* offer : {"Reveal a Letter", "Remove Letters", "Reveal Answer"}) {
        // The wallet covers whichever offer is tried, so an unchanged total of 151 cannot be due
        // to a shortage.
        auto player = Player::on_level(easy, 1, {.saved = wallet(150, 1)});
        player.tap(Kind::obj_hints);
        player.look();
        const Point on_offer = player.text(offer)->at + Point{5, 0};
        player.drag(player.game().first(Kind::obj_close)->at, on_offer);
        player.drag(player.text("Reveal a Letter")->at + Point{5, 0}, on_offer + Point{0, 140});
        EXPECT_EQ(player.state().coins + player.state().diamond, 151) << offer;
        EXPECT_TRUE(player.sees("Close")) << offer;
        player.drag(on_offer, on_offer + Point{100, 0});
        EXPECT_LT(player.state().coins + player.state().diamond, 151) << offer;
    }
}

TEST(Hints, NoneIsOfferedOnceTheAnswerIsRight) {
    auto player = Player::on_level(easy, 1);
    player.answer_rightly();
    player.tap(Kind::obj_hints);
    EXPECT_FALSE(player.sees_picture("box"));
}

TEST(LowFunds, ShortcutsComeWhileTheWalletIsLow) {
    // 99 coins or 1 diamond already counts as low, and a gift saved as 2 takes away the free
    // shortcut but not the other.
    const std::tuple<std::string, bool, bool> cases[] = {
        {wallet(100, 2), false, false}, {wallet(99, 2), true, true}, {wallet(100, 1) + "\n[gmc]\ngift=2", false, true}};
    for (const auto& [saved, free, buy] : cases) {
        auto player = Player::on_level(easy, 1, {.saved = saved});
        player.settle();
        EXPECT_EQ(player.sees("Get free #coins #& diamonds"), free);
        EXPECT_EQ(player.sees("Buy more #coins #& diamonds"), buy);
        player.look();
        player.drag(Point{88, 240}, Point{88, 344});
        EXPECT_TRUE(player.links.opened.empty()) << "a press that began elsewhere buys nothing";
        player.tap(Point{88, 344});
        // The parentheses choose the constructor that takes a count: false gives an empty list,
        // true a list of one link.
        EXPECT_EQ(player.links.opened, Lines(buy, "http://server/game/velquist/?customer_id=ABCDE12345"));
        player.tap(Kind::obj_hints);
        // With the hint box open this tap must not leave the level, or there would be no Close to
        // tap afterwards.
        player.tap(Point{88, 240});
        player.wait(15);
        player.tap("Close");
        player.tap(Point{88, 240});
        EXPECT_EQ(player.game().screen(), free ? rm_buycoins : rm_play);
    }
}

} // namespace
} // namespace velquist::test
