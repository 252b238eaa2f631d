/*
 * Checks the main menu by frame counts, sprite positions and saved entries. A tap takes a frame of
 * its own and starts the slide out, and the next screen opens when that slide is over. The menu
 * slides in after a launch and from the level screen, but stands in place at once when a side
 * screen is left. The last test follows the links of the menu and the level screen on each
 * platform.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

TEST(MainMenu, SlidesInFromEitherSideIn69FramesAndOutIn45) {
    Player player;
    const auto expect_slide_in = [&](double first_x) {
        player.wait_for(rm_main);
        player.wait(1);
        EXPECT_EQ(player.sprites("menu_play").at(0).centre.x, first_x);
        // The button starts 1366 away from its resting place at 559 and moves 20 a frame. 1366 /
        // 20 is 68.3, so the 69th step is a short one that ends exactly on 559; one frame has
        // passed already, which leaves 68.
        EXPECT_EQ(player.wait_until([&] { return player.sees_picture("available"); }), 68);
        EXPECT_EQ(player.sprites("menu_play").at(0).centre.x, 559);
        EXPECT_EQ(player.sprites("sound_on").at(0).centre.x, 744);
        EXPECT_EQ(player.text("Resume")->at.x, 805);
    };
    player.launch();
    expect_slide_in(1366 + 559 - 20);
    player.tap("Play");
    EXPECT_FALSE(player.sees_picture("available"));
    EXPECT_EQ(player.wait_for(rm_level), 45);
    player.settle();
    player.back();
    expect_slide_in(-807 + 20);
}

TEST(MainMenu, EachSideScreenComesBackAtOnceToAMenuAtRest) {
    const std::pair<Screen, const char*> screens[] = {{rm_buycoins, "buycoins"},
                                                      {rm_score, "score"},
                                                      {rm_settings, "settings"},
                                                      {rm_help, "help"},
                                                      {rm_achieve, "achieve"}};
    auto player = Player::on_menu();
    for (const auto& [screen, name] : screens) {
        player.open(screen);
        player.tap(Kind::obj_back);
        ASSERT_EQ(player.game().screen(), rm_main);
        player.wait(9);
        EXPECT_EQ(player.sprites("menu_play").at(0).centre.x, 559);
        // The name stays saved for nine frames after the return and gives way to "no" in the
        // tenth.
        EXPECT_EQ(player.saved_text("getroom", "getroom"), name);
        player.wait(1);
        EXPECT_EQ(player.saved_text("getroom", "getroom"), "no");
    }
}

TEST(MainMenu, ADimmedResumeDoesNothingTheLastTapDecidesAndBackEndsTheGame) {
    auto player = Player::on_menu();
    EXPECT_EQ(player.text("Resume")->style.alpha, 0.6);
    player.tap("Resume");
    player.wait(100);
    EXPECT_THAT(player.audio.played, IsEmpty());

    player.tap("Play");
    player.tap(Kind::obj_achieve);
    // The second tap changes where the slide leads without starting it again, so 44 of the 45
    // frames are left.
    EXPECT_EQ(player.wait_for(rm_achieve), 44);
    player.back();
    EXPECT_FALSE(player.game().ended());
    player.back();
    EXPECT_TRUE(player.game().ended());
}

TEST(MainMenu, AButtonPulsesEvery25FramesUntilThePointerGoes) {
    auto player = Player::on_menu();
    const auto scale = [&] { return player.sprites("menu_shop").at(0).zoom.x; };
    player.hover({683, 567});
    player.wait(12);
    EXPECT_NEAR(scale(), 0.952, 1e-9);
    // The hover takes a frame too, so 13 of the 25 are gone.
    EXPECT_EQ(player.wait_until([&] { return scale() == 1; }), 25 - 13);
    player.wait(5);
    // Five frames into a pulse, the scale must go back to 1 at once and not finish the pulse
    // first.
    player.game().post(PointerGone{});
    player.wait(1);
    EXPECT_EQ(scale(), 1);
}

TEST(StoreLinks, EachPlatformLinksToTheOtherStoresAndToTheMakersGames) {
    const std::pair<Platform, Lines> cases[] = {
        {Platform::android, {"http://windows8/page", "http://phone/page", "http://android/page"}},
        {Platform::windows8, {"http://android/page", "http://phone/page", "ms-windows-store:Publisher?name=Brennova"}},
        {Platform::windows_phone, {"http://android/page", "http://windows8/page", "zune:search?publisher=Brennova"}},
        {Platform::ios, {}},
    };
    for (const auto& [platform, links] : cases) {
        auto player = Player::on_menu({platform});
        player.wait(54);
        // The panel of links is open by now: the two points give the first two links, and the tap
        // on obj_available closes it.
        player.tap(Point{133, 430});
        player.tap(Point{133, 540});
        player.tap(Kind::obj_available);
        player.tap(Point{133, 430}); // Closed now.
        player.open(rm_level);
        player.tap(Kind::obj_moregames);
        player.device.online = false;
        player.tap(Kind::obj_moregames);
        EXPECT_EQ(player.links.opened, links);
        EXPECT_THAT(player.dialogs.messages, ElementsAre("Internet Connection required"));
    }
}

} // namespace
} // namespace velquist::test
