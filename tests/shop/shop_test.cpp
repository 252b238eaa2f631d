/*
 * Covers the shop screen: its carousel of free tasks, coin packs and diamond packs, the rewards
 * for the tasks, and purchases through the platform's store or the web page. A store purchase goes
 * through three stages: a Purchased event puts it on record in iap_data.dat, the shop asks the
 * store to consume it, and a successful Consumed event pays the wallet and clears the record. The
 * tests push these events into the fake store, break the disk or end the game between the stages,
 * and compare the record with the wallet.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

constexpr Point next_arrow{1300, 706};

void turn(Player& player) {
    // A turn takes 28 frames for the panels, 50 for the tasks and 10 for their labels, 88 in all,
    // so after 90 the shop is at rest.
    player.tap(next_arrow);
    player.wait(90);
}

int record(Player& player, const std::string& product) {
    // A record that cannot be read or lacks the product throws and so fails the test, where a
    // default of 0 would pass for a finished purchase.
    return load_protected_map(player.disk, "iap_data.dat").value().at(product);
}

struct Carousel : TestWithParam<Point> {};

TEST_P(Carousel, TurnsThroughItsThreeStatesAndTheTapDoesNothingElse) {
    auto player = Player::on_screen(rm_buycoins);
    // Each row holds the x of the tasks, of the coin pack and of the diamond pack, then the number
    // of coin sprites. The fourth row equals the first, since three turns come full circle.
    const std::array<double, 4> states[] = {
        {215, 950, 1346, 5}, {766, 1346, 399, 5}, {1346, 399, 950, 0}, {215, 950, 1346, 5}};
    for (const auto& [tasks, coins, diamonds, marks] : states) {
        EXPECT_EQ(player.text("Complete all")->at, (Point{tasks, 616}));
        EXPECT_EQ(player.text("Buy 2000 coins for 1$")->at, (Point{coins, 148}));
        EXPECT_EQ(player.text("Buy 80 diamonds for 5$")->at, (Point{diamonds, 616}));
        EXPECT_EQ(player.sprites("coin").size(), marks);
        player.tap(GetParam());
        player.tap(GetParam()); // Too soon.
        // Both taps took a frame of the 28. Had the second one started another turn, the next
        // round would find the wrong row.
        EXPECT_EQ(player.wait_until([&] { return player.sprites("shop_panel").size() == 3; }), 28 - 2);
        EXPECT_EQ(player.wait_until(
                      [&] { return player.sprites("task").size() == 5 && player.sprites("task")[4].zoom.y == 1; }),
                  50);
        EXPECT_EQ(player.wait_until([&] { return player.sees("Rate app"); }), 10);
    }
    // One of the two points tapped lies on the back column, where a pack stands at x 1346, and
    // must turn the carousel without buying that pack.
    EXPECT_THAT(player.store.calls, IsEmpty());
    EXPECT_THAT(player.dialogs.messages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ByTheArrowOrTheBackColumn, Carousel, Values(next_arrow, Point{1330, 384}));

TEST(FreeCoins, EachTaskPaysOnceAndAllFourEarnTheGift) {
    auto player = Player::on_screen(rm_buycoins);
    Lines seen; // Each message, with the coins on disk while it shows.
    // Reading the save while the message is up shows that the coins are on disk before the player
    // is told of them.
    player.dialogs.while_one_shows = [&] {
        seen.push_back(player.dialogs.messages.back() + '/' + player.saved_text("coins", "totcoins").value_or("-"));
    };
    // In the offline round nothing is paid, in the next each task pays, and after another relaunch
    // none pays again. The wallet starts at 100, so the sums run 400, 700, 800, 1300 and 2300.
    for (const bool online : {false, true, true}) {
        player.device.online = online;
        for (const char* task :
             {"Like us on facebook", "Follow us on twitter", "Subscribe now", "Rate app", "Complete all"}) {
            player.tap(task);
            player.wait(100);
        }
        player.device.online = true;
        player.relaunch();
        player.open(rm_buycoins);
    }
    EXPECT_THAT(seen, ElementsAre("Internet connection required/-", "Internet Connection Required/-",
                                  "Internet connection required/-", "Internet connection required/-",
                                  "Complete above Rewards/-", "Received 300 coins/400", "Received 300 coins/700",
                                  "Received 100 coins/800", "Received 500 coins/1300", "Received 1000 coins/2300",
                                  "You are subscribed already/2300", "Complete above Rewards/2300"));
    EXPECT_THAT(player.links.opened, ElementsAre("http://like", "http://follow", "http://like", "http://follow"));
}

TEST(FreeCoins, ARewardIsSavedWithItsTaskAndAnnouncedAfter100FramesOrWhenItsButtonGoes) {
    const std::function<void(Player&)> endings[] = {
        [](Player& player) { player.wait(1); },
        [](Player& player) { player.tap(next_arrow); },
        [](Player& player) { player.back(); },
        [](Player& player) { player.game().end(); },
    };
    for (int frames_before = 99; const auto& end : endings) {
        auto player = Player::on_screen(rm_buycoins);
        player.tap("Rate app");
        EXPECT_EQ(player.saved("gmc", "rate"), 2);
        EXPECT_EQ(player.saved("coins", "totcoins"), 600);
        // The first ending gets 99 frames, so that its own single frame makes 100; the others get
        // 20 and cut the wait short.
        player.wait(std::exchange(frames_before, 20));
        EXPECT_THAT(player.dialogs.messages, IsEmpty());
        end(player);
        // The bool serves as the length of the list: one message while the game runs, none once it
        // has ended. The coins are kept either way.
        EXPECT_EQ(player.dialogs.messages, Lines(!player.game().ended(), "Received 500 coins"));
        player.wait(200);
        player.game().end();
        EXPECT_EQ(player.saved("coins", "totcoins"), 600);
    }
}

TEST(Shop, RatingAndPacksGoWhereThePlatformSends) {
    const std::string web_page = "http://server/game/velquist/?customer_id=ABCDE12345";
    const std::tuple<Platform, Lines, Lines> cases[] = {
        {Platform::windows8, {"ms-windows-store:REVIEW?PFN=windows8.package", web_page}, {}},
        {Platform::windows_phone, {"zune:reviewapp?appid=phone-id", web_page}, {}},
        {Platform::android, {"http://android/store/apps/details?id=android.package"}, {"purchase 8000_coins"}},
    };
    for (const auto& [platform, links, store_calls] : cases) {
        auto player = Player::on_screen(rm_buycoins, {platform});
        // A press that begins on one pack and ends on another must buy neither, or an extra link
        // or store call would show up below.
        player.drag(player.text("Buy 4000 coins for 2$")->at, player.text("Buy 8000 coins for 3$")->at);
        player.look();
        player.tap("Rate app");
        player.tap("Buy 8000 coins for 3$");
        player.device.online = false;
        player.tap("Buy 8000 coins for 3$");
        EXPECT_EQ(player.links.opened, links);
        EXPECT_EQ(player.store.calls, store_calls);
    }
}

TEST(Shop, APackForTheWebPurchasePageThatCanNameNoPlayerSaysSoAndOpensNothing) {
    for (const Platform platform : {Platform::windows8, Platform::windows_phone}) {
        auto player = Player::on_screen(rm_buycoins, {.platform = platform, .has_id = false});
        player.look();
        player.tap("Buy 2000 coins for 1$");
        EXPECT_THAT(player.links.opened, IsEmpty());
        EXPECT_THAT(player.dialogs.messages, ElementsAre("Internet connection required"));
    }
}

TEST(Shop, APackTakesNoTapInTheSecondAfterTheShopOrADialogCameOverIt) {
    auto player = Player::on_menu({Platform::android});
    const Point on_buy_coins_and_a_pack = player.game().first(Kind::obj_buycoins)->at;
    player.tap(on_buy_coins_and_a_pack);
    // The slide out of the menu takes 45 of these 88 frames, so the shop has stood for only 43
    // when the second tap lands on the pack.
    player.wait(88);
    player.tap(on_buy_coins_and_a_pack); // A double click 900 ms apart.
    player.look();
    player.tap("Subscribe now");
    ASSERT_THAT(player.dialogs.messages, ElementsAre("Received 100 coins"));
    // Ignored because it follows straight after the dialog, although the shop itself has stood
    // long enough.
    player.tap("Buy 2000 coins for 1$");
    EXPECT_THAT(player.store.calls, IsEmpty());
    player.look();
    player.tap("Buy 2000 coins for 1$");
    EXPECT_THAT(player.store.calls, ElementsAre("purchase 2000_coins"));
}

TEST(StorePurchase, IsCreditedOnlyWhenItIsConsumed) {
    auto player = Player::on_screen(rm_buycoins);
    // The diamond packs start in the back column at x 1346; one turn brings them to 399, where
    // they take a tap.
    turn(player);
    player.look();
    player.tap("Buy 80 diamonds for 5$");
    player.store.report_purchase("80_diamonds");
    player.store.report_purchase("5_diamonds", 1);
    // A failed consumption leaves the purchase on record and the wallet at its 2 diamonds, so that
    // it can still be paid later.
    player.store.events.push_back(Store::Consumed{"80_diamonds", false});
    player.wait(1);
    EXPECT_THAT(player.store.calls, ElementsAre("purchase 80_diamonds", "consume 80_diamonds"));
    EXPECT_EQ(record(player, "80_diamonds"), 1);
    EXPECT_EQ(record(player, "5_diamonds"), 0);
    EXPECT_EQ(player.state().diamond, 2);

    player.store.events.push_back(Store::Consumed{"80_diamonds", true});
    player.wait(1);
    EXPECT_EQ(player.saved("diamond", "totdiamond"), 82);
    EXPECT_EQ(player.saved("blazer", "purchase"), 1);
    EXPECT_EQ(record(player, "80_diamonds"), 0);

    player.store.open = false;
    player.tap("Buy 80 diamonds for 5$");
    EXPECT_THAT(player.dialogs.async_messages, ElementsAre("Store is not available."));
}

TEST(StorePurchase, SurvivesLeavingTheShopARelaunchAndAnUnreadableRecord) {
    auto player = Player::on_menu();
    player.store.report_purchase("2000_coins");
    player.wait(10);
    player.open(rm_buycoins);
    player.disk.unreadable.insert("iap_data.dat");
    player.relaunch();
    player.open(rm_buycoins);
    player.store.report_purchase("5_diamonds");
    player.wait(1);
    player.disk.unreadable.clear();
    // The file that could not be read must not have been replaced by one that knows only the newer
    // purchase.
    EXPECT_EQ(record(player, "2000_coins"), 1);

    player.store.report_purchase("4000_coins", 1); // The record can be read again, and takes in what it has missed.
    player.relaunch();
    // With the earlier calls dropped, the list shows what the shop takes from the record alone:
    // 5_diamonds got into it late, and 4000_coins with its status of 1 did not.
    player.store.calls.clear();
    player.open(rm_buycoins);
    EXPECT_THAT(player.store.calls, ElementsAre("consume 2000_coins", "consume 5_diamonds"));
}

TEST(StorePurchase, EventsThatWaitAreHandledWhenTheGameEnds) {
    auto player = Player::on_screen(rm_buycoins);
    player.store.report_purchase("2000_coins");
    player.back();
    // Both events arrive after the shop was left. By the end of the relaunch the first has paid
    // 2000 on top of 100, while the second is on record and waits for the shop to open.
    player.store.events.push_back(Store::Consumed{"2000_coins", true});
    player.store.report_purchase("5_diamonds");
    player.wait(10);
    player.relaunch();
    EXPECT_EQ(player.saved("coins", "totcoins"), 2100);
    EXPECT_EQ(record(player, "2000_coins"), 0);
    EXPECT_THAT(player.store.calls, ElementsAre("consume 2000_coins")) << "nothing is consumed with nobody to hear";
    player.open(rm_buycoins);
    EXPECT_THAT(player.store.calls, ElementsAre("consume 2000_coins", "consume 5_diamonds"));
}

TEST(StorePurchase, OneThatCameWhileTheDiskWasFullIsOnRecordWithinASecondOfThereBeingRoom) {
    auto player = Player::on_screen(rm_buycoins);
    player.disk.steps_until_failure = 0;
    player.store.report_purchase("2000_coins");
    player.wait(100);
    EXPECT_EQ(record(player, "2000_coins"), 0);
    player.disk.steps_until_failure.reset();
    player.look();
    EXPECT_EQ(record(player, "2000_coins"), 1);
    EXPECT_THAT(player.log.errors, ElementsAre("cannot save purchases to iap_data.dat"));
}

TEST(StorePurchase, StaysOnRecordUntilTheWalletIsOnDisk) {
    bool done = false;
    // Each round lets the disk do one step more before it fails, so the power is lost after each
    // possible step in turn. The loop ends with the first round in which the record is cleared.
    for (int steps = 0; !done; ++steps) {
        auto player = Player::on_screen(rm_buycoins);
        player.store.report_purchase("2000_coins");
        player.wait(1);
        player.disk.steps_until_failure = steps;
        player.store.events.push_back(Store::Consumed{"2000_coins", true});
        player.wait(1);
        // Renames survive here but bytes that were not synced are lost, which would expose a
        // record cleared before the wallet was really on disk.
        player.disk.lose_power(true);
        done = record(player, "2000_coins") == 0;
        EXPECT_TRUE(!done || player.saved("coins", "totcoins") == 2100) << steps;
    }
}

} // namespace
} // namespace velquist::test
