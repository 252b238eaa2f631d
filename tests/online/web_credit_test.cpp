/*
 * Checks how coins and diamonds bought on the web reach the player: a level asks the server, the
 * reply is read strictly, added to the save and announced by a message. The tests vary the reply,
 * the state of the disk, and what the game is doing when the reply comes. A fresh player has 100
 * coins and 2 diamonds, to which the expected sums are added.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

TEST(WebCredit, ReadsTheReplyAndAsksOncePerLaunch) {
    // Coins stand before the "t" and diamonds after it; a number with no "t" counts as diamonds.
    // Commas and surrounding white space are allowed, but any other flaw voids the whole reply, so
    // "1t1000000000" does not even give its one coin. The byte-order mark is in octal because such
    // an escape ends after three digits, while a hexadecimal one would swallow the 2000.
    const std::tuple<int, const char*, int, int> replies[] = {
        {200, "2000t5", 2000, 5},
        {200, "0t0", 0, 0},
        {200, "t40", 0, 40},
        {200, "300", 0, 300},
        {200, "1,000t2", 1000, 2},
        {200, " 2000t5\r\n", 2000, 5},
        {200, "\357\273\2772000t5\n", 2000, 5}, // After a byte-order mark.
        {200, "1,000t2t1", 0, 0},
        {200, "7T1", 0, 0},
        {200, "1000000000t1", 0, 0},
        {200, "1t1000000000", 0, 0},
        {500, "Error 500", 0, 0},
        {Http::Reply::failed, "", 0, 0},
        {200, "<html><meta charset=\"utf-8\"><h1>Sign in</h1></html>", 0, 0},
        {200, "Database error 1045", 0, 0},
        {200, "Fatal error: Allowed memory size of 134217728 bytes exhausted", 0, 0},
        {200, "-2000t-5", 0, 0},
        {200, "2000 t5", 0, 0},
        {200, "x*ann*5*bob*3*2*", 0, 0},
    };
    for (const auto& [status, body, coins, diamonds] : replies) {
        auto player = Player::on_level(easy, 1);
        player.http.reply("purchasechk", body, status);
        player.wait(1);
        EXPECT_EQ(player.saved("coins", "totcoins"), 100 + coins) << body;
        EXPECT_EQ(player.saved("diamond", "totdiamond"), 2 + diamonds) << body;
        // The comparison serves as a count of 1 or 0: a reply that brings nothing shows no
        // message.
        EXPECT_EQ(player.dialogs.messages, Lines(coins + diamonds > 0, "Your Purchase has been updated"));
        // Going on to the next level must not ask again, not even after a failed or refused reply.
        player.solve();
        player.go_on();
        EXPECT_THAT(player.http.sent("purchasechk"),
                    ElementsAre("GET http://server/game/velquist/tovanel/purchasechk.php?customer_id=ABCDE12345"));
    }
}

TEST(WebCredit, IsAskedForOnlyWhileTheLaunchCanSaveIt) {
    // The save cannot be read at the launch, cannot be written from the launch on, or can no
    // longer be written once the level screen is open.
    enum class Fault { unreadable, full, fills_later };
    for (const Fault fault : {Fault::unreadable, Fault::full, Fault::fills_later}) {
        const bool unreadable = fault == Fault::unreadable;
        Player player;
        if (unreadable)
            player.disk.unreadable.insert(save_file);
        else if (fault == Fault::full)
            player.disk.steps_until_failure = 0;
        player.relaunch();
        player.open(rm_level);
        if (fault == Fault::fills_later)
            player.disk.steps_until_failure = 0;
        // The first visit to the level meets the fault and the second a disk that can be written
        // again. Then the request goes out, except where the save was unreadable: that launch
        // never asks.
        for (const bool disk_works : {false, true}) {
            player.tap("1");
            player.wait_for(rm_play);
            player.settle();
            EXPECT_THAT(player.http.sent("purchasechk"), SizeIs(disk_works && !unreadable)) << static_cast<int>(fault);
            player.disk.steps_until_failure.reset();
            player.back();
            player.wait_for(rm_level);
            player.settle();
        }
        EXPECT_THAT(player.http.sent("cipupdate"), SizeIs(!unreadable)) << "brings nothing to keep";
    }
}

// Its message holds the game, and no frames run behind it: the window gives the game its turns meanwhile.
TEST(WebCredit, ThatCameWhileTheDiskWasFullIsSavedBehindItsMessageOnceThereIsRoom) {
    auto player = Player::on_level(easy, 1);
    // Set only after the level is open, because its request must already be out; with a full disk
    // it would not be sent.
    player.disk.steps_until_failure = 0;
    std::optional<std::string> saved_behind_it;
    player.dialogs.while_one_shows = [&] {
        player.disk.steps_until_failure.reset();
        // Stands for the turn that the window gives the game. The 2 diamonds and the 5 credited
        // make the "7", which must be on the disk before the message closes.
        player.game().on_held();
        saved_behind_it = player.saved_text("diamond", "totdiamond");
    };
    player.http.reply("purchasechk", "2000t5");
    player.wait(1);
    EXPECT_THAT(player.dialogs.messages, ElementsAre("Your Purchase has been updated"));
    EXPECT_EQ(saved_behind_it, "7");
}

// The server hands a credit over only once, so it reaches the disk behind whatever holds the game, and only its
// message waits for the game to run again.
TEST(WebCredit, ThatComesWhileADialogHoldsTheGameIsSavedBehindItAndToldAfter) {
    const std::tuple<const char*, std::function<void(Player&)>, Lines> dialogs[] = {
        {"the name prompt", [](Player& player) { player.tap(Kind::obj_name); }, {"Your Purchase has been updated"}},
        {"a message",
         [](Player& player) {
             player.device.online = false;
             player.tap("Continue");
         },
         {"Internet connection required", "Your Purchase has been updated"}},
    };
    for (const auto& [dialog, open, messages] : dialogs) {
        auto player = Player::on_level(easy, 1);
        player.solve();
        std::optional<int> saved_behind_it;
        player.dialogs.while_one_shows = [&] {
            // The credit's own message calls this again, and a second reply must not be served
            // then.
            if (saved_behind_it)
                return;
            player.http.reply("purchasechk", "2000t5");
            // Two turns, to show that one reply is credited once only.
            player.game().on_held();
            player.game().on_held();
            saved_behind_it = player.saved("coins", "totcoins");
            // The credit is saved by now but not yet announced, so its message, the last in the
            // list, must still be lacking.
            EXPECT_THAT(player.dialogs.messages, SizeIs(messages.size() - 1)) << dialog;
        };
        open(player);
        // 100 coins at the start, 100 from solving the level and 2000 from the credit.
        EXPECT_EQ(saved_behind_it, 2200) << dialog;
        EXPECT_EQ(player.saved("diamond", "totdiamond"), 7) << dialog;
        player.wait(2);
        EXPECT_EQ(player.dialogs.messages, messages) << dialog;
        EXPECT_EQ(player.state().coins, 2200) << dialog;
    }
}

TEST(WebCredit, ALateReplyIsCreditedOnAnyScreenEvenOffline) {
    auto player = Player::on_level(easy, 1);
    player.solve();
    player.go_on();
    // The answer to another request looks like a credit but must not count as one, which the
    // unchanged 2 diamonds prove.
    player.http.reply("nativescore", "9t9");
    player.back();
    player.wait_for(rm_level);
    EXPECT_THAT(player.http.sent("purchasechk"), SizeIs(1));
    player.device.online = false;
    player.http.reply("purchasechk", "999999999t0");
    player.wait(1);
    // The sum would pass 999,999,999 with the coins already held, so it stops at that number.
    EXPECT_EQ(player.saved("coins", "totcoins"), 999'999'999);
    EXPECT_EQ(player.saved("diamond", "totdiamond"), 2);
}

TEST(WebCredit, OneThatComesWithTheLastKeyHoldsUpNoExit) {
    auto player = Player::on_level(easy, 1);
    for (; player.game().screen() != rm_main; player.wait(140))
        player.back();
    // The reply and the last back key meet in the same turn. The credit must be saved before the
    // game ends, but its message is dropped, as it would hold up the exit.
    player.http.reply("purchasechk", "2000t5");
    player.back();
    EXPECT_TRUE(player.game().ended());
    EXPECT_EQ(player.saved("coins", "totcoins"), 2100);
    EXPECT_THAT(player.dialogs.messages, IsEmpty());
}

} // namespace
} // namespace velquist::test
