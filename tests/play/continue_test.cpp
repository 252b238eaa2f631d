/*
 * Plays levels through to the success box and checks what Continue does with the score: submitting
 * it, sharing it, updating a tile and moving on. The player fixture stands in for the user and
 * records the requests, links, dialogs and tiles that result. Submitting starts ticked and sharing
 * unticked, so tests flip obj_tick to stop the one and obj_emptick2 to start the other.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

// A tap replaces the tick box by one of another kind, so the change is complete when the old kind
// is gone. The tick box must be on show in the given state, and the wait must come to exactly 9.
void flip(Player& player, Kind tick_box) {
    player.tap(tick_box);
    EXPECT_EQ(player.wait_until([&] { return !player.game().exists(tick_box); }), 9);
}

TEST(SuccessBox, AGuestNameIsNeverSavedAndAnEnteredOneIsShownAndUploadedWhole) {
    auto player = Player::on_level(easy, 1);
    player.solve();
    player.tap(Kind::obj_name); // Cancelled.
    EXPECT_THAT(player.dialogs.prompts, ElementsAre("Enter your name|guest"));
    EXPECT_THAT(player.texts(), Contains(MatchesRegex("guest[0-9]{1,5}")));
    EXPECT_FALSE(player.saved_text("signin", "username"));

    player.dialogs.answer = "Zoë & co=#1";
    player.tap(Kind::obj_name);
    ASSERT_TRUE(player.sees("Zoë & co=#1"));
    EXPECT_FALSE(player.text("Zoë & co=#1")->style.breaks_lines) << "a name is drawn as it stands";
    player.go_on();
    // The name is sent as percent-encoded UTF-8: ë becomes %C3%AB, and & = # become %26 %3D %23.
    // Left as they are, & would start another parameter and # would cut off the score.
    EXPECT_THAT(player.http.sent("nativescore"),
                ElementsAre("POST http://server/game/velquist/tovanel/nativescore.php"
                            "?customer_id=ABCDE12345&name=Zo%C3%AB%20%26%20co%3D%231&score=400"));
    // After the relaunch the name can only come from what was saved.
    player.relaunch_and_resume();
    player.solve();
    EXPECT_THAT(player.texts(), IsSupersetOf({"Riddle 2", "Zoë & co=#1"}));
}

TEST(Continue, OfflineItStaysUntilSubmittingIsUnticked) {
    auto player = Player::on_level(easy, 1);
    player.solve();
    // Sharing is ticked as well, so the empty list of links at the end shows that nothing is
    // shared while offline.
    flip(player, Kind::obj_emptick2);
    player.device.online = false;
    player.go_on();
    EXPECT_TRUE(player.sees("Success !"));
    flip(player, Kind::obj_tick);
    player.go_on();
    EXPECT_TRUE(player.sees("Riddle 2"));
    EXPECT_THAT(player.dialogs.messages, ElementsAre("Internet connection required"));
    EXPECT_THAT(player.http.sent("nativescore"), IsEmpty());
    EXPECT_THAT(player.links.opened, IsEmpty());
}

TEST(Continue, SharesByPlatformAndByTheNetworkDrawn) {
    const std::string page = "http://social/share?text=Velquist%20Score%20Earned%20:%20400";
    // What a Facebook share opens on each platform; the other network opens `page` on all of them.
    const std::pair<Platform, Lines> on_facebook[] = {
        {Platform::windows8, {"pane http://windows8/page|Brennova|Velquist Score400"}},
        {Platform::windows_phone, {page}},
        {Platform::android, {}},
    };
    for (const auto& [platform, facebook_links] : on_facebook) {
        std::set<bool> networks_seen;
        // The network is drawn at random, so this relaunches at a different clock time each round
        // until both have been seen, and gives up after 30 rounds.
        for (int launch = 0; networks_seen.size() < 2; ++launch) {
            ASSERT_LT(launch, 30) << "the same network is drawn every time";
            auto player = Player::on_level(easy, 1, {platform});
            player.clock.time += std::chrono::seconds(launch);
            player.relaunch_and_resume();
            player.solve();
            // insert() returns the element whether or not it was new, so this is the network of
            // the current round.
            const bool facebook = *networks_seen.insert(player.sees("Share on Facebook")).first;
            flip(player, Kind::obj_emptick2);
            flip(player, Kind::obj_tick);
            player.go_on();
            EXPECT_EQ(player.links.opened, facebook ? facebook_links : Lines{page});
            EXPECT_FALSE(player.saved("blazer", "social")) << "the achievement needs the submit box";
        }
    }
}

TEST(Continue, AfterLevel100ItStillSharesAndSlidesBackToTheLevelSelect) {
    auto player = Player::on_level(hard, 100, {Platform::windows_phone});
    player.solve();
    flip(player, Kind::obj_emptick2);
    player.tap("Continue");
    EXPECT_FALSE(player.sees_picture("box"));
    EXPECT_EQ(player.wait_for(rm_level), 62);
    // The link ends in an encoded space, %20, followed by the score 2600.
    EXPECT_THAT(player.links.opened, ElementsAre(EndsWith("%202600")));
    EXPECT_EQ(player.saved("blazer", "social"), 1);
    // There is no level after 100, so none may be unlocked.
    EXPECT_FALSE(player.saved_text("levulocm2h", "level101"));
}

TEST(Continue, UpdatesTheTileOnWindows8AndWindowsPhone) {
    auto windows8 = Player::on_level(easy, 1, {Platform::windows8});
    auto phone = Player::on_level(easy, 1, {Platform::windows_phone});
    for (Player* player : {&windows8, &phone}) {
        player->solve();
        player->go_on();
        // The sum is 1 only if each platform uses its own kind of tile and leaves the other alone.
        EXPECT_EQ(player->tiles.notifications.size() + player->tiles.wide_tiles.size(), 1);
    }
    EXPECT_TRUE(windows8.tiles.queued);
    // The notification's time is 4320 minutes, or three days, after the current one.
    EXPECT_THAT(windows8.tiles.notifications.at(0),
                FieldsAre("tileWideText01", windows8.clock.time + std::chrono::minutes(4320), "tag0",
                          ElementsAre("Velquist", "Last Scored: 400", "Coins: 200", "31/12/2030")));
    const auto& [lines, colour] = phone.tiles.wide_tiles.at(0);
    EXPECT_THAT(lines, ElementsAre("Velquist", "Score: 400", "Coins: 200"));
    // One channel must be 0 and another 255, in any order, while the third is free: 255, 128, 0
    // would pass and a grey would not.
    EXPECT_THAT((std::array<int, 3>{colour.red, colour.green, colour.blue}), IsSupersetOf({0, 255})) << "a pure hue";
}

} // namespace
} // namespace velquist::test
