/*
 * Checks the controls and platform features shared by several screens: sound toggles, the toast,
 * advertising banners, the Windows 8 charms and the cover over a narrow window. Each test drives a
 * Player, then compares pictures and texts with saved values and with the calls recorded for
 * audio, links, banners and server. Several tests count exact frames, so a change of timing will
 * show up here.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

TEST(Toggles, AllSoundsTakesTheMusicAlongAndTheMusicAlsoSwitchesAlone) {
    // The settings screen has its own toggle pictures, while the help screen has the corner ones,
    // whose names start with a prefix. The same steps must work for both.
    for (const auto& [screen, prefix] : {std::pair{rm_settings, std::string()}, {rm_help, "corner_"}}) {
        auto player = Player::on_screen(screen);
        // Taps the given picture and checks the saved values, the pictures and the music. A saved
        // 1 means on and 2 means off.
        const auto flip = [&, prefix = prefix](const char* picture, int sound, int music) {
            player.tap(player.sprites(prefix + picture).at(0).centre);
            EXPECT_TRUE(player.sees_picture(prefix + picture)) << "it acts a frame later";
            player.wait(1);
            EXPECT_EQ(player.saved("sound", "audio"), sound);
            EXPECT_EQ(player.saved("sound", "bkgaudio"), music);
            EXPECT_EQ(player.sees_picture(prefix + "sound_on"), sound == 1);
            EXPECT_EQ(player.sees_picture(prefix + "music_off"), music == 2);
            EXPECT_EQ(player.audio.looping.size(), music == 1 ? 1 : 0);
        };
        player.audio.played.clear();
        // Switching the sound off takes the music along. The music can then come back alone, and
        // the last step switches it off while the sound stays on.
        flip("sound_on", 2, 2);
        flip("music_off", 2, 1);
        flip("sound_off", 1, 1);
        flip("music_on", 1, 2);
        // Four taps give a single tap sound on the settings screen and none in the corner.
        EXPECT_EQ(player.audio.played, screen == rm_settings ? Lines{"menutap"} : Lines{});
        player.relaunch();
        // The music was switched off last, so silence after a new launch shows that the choice was
        // kept.
        EXPECT_THAT(player.audio.looping, IsEmpty());
    }
}

TEST(Toggles, OneTappedDuringASlideEndsUpInItsPlace) {
    auto player = Player::on_menu();
    player.tap("Play");
    player.wait_for(rm_level);
    // Stops part way through the slide, so that the tap swaps the toggle while it is still moving.
    player.wait(30);
    player.tap(Kind::obj_oaudio);
    player.settle();
    // The new picture must end at the place of the old one, not where the tap caught it.
    EXPECT_EQ(player.sprites("corner_sound_off").at(0).centre.x, 40);
    player.tap(Kind::obj_omute);
    player.wait(1);
    EXPECT_EQ(player.sprites("corner_sound_on").at(0).centre.x, 40);
    EXPECT_EQ(player.sprites("corner_music_on").at(0).centre.x, 110);
}

TEST(Toast, RisesFor61FramesAndIsGoneInThe97thFrameOfItsFade) {
    auto player = Player::on_level(easy, 1);
    player.solve();
    // The waits are measured one after another: 60 frames to the top, 40 until the fade begins and
    // 96 until the toast is gone. The first and last are one less than the frames in the name.
    EXPECT_EQ(player.wait_until([&] { return player.sprites("toast").at(0).centre.y == 716; }), 60);
    EXPECT_EQ(player.wait_until([&] { return player.sprites("toast").at(0).alpha < 1; }), 40);
    EXPECT_EQ(player.wait_until([&] { return !player.sees_picture("toast"); }), 96);
}

TEST(Banners, EachScreenSetsThemAsItsPlatformWants) {
    // The calls are written out as one string, in order, so a repeated, missing or swapped call
    // fails the case. These two pieces are shared by several cases.
    const std::string phone = "on0@0,0 move0@700,0 ";
    const std::string top_right = phone + "off1 ";
    const std::tuple<Platform, Screen, std::string> cases[] = {
        {Platform::windows8, rm_main, top_right},
        {Platform::windows8, rm_play, top_right + top_right},
        {Platform::windows8, rm_help, ""},
        {Platform::windows_phone, rm_level, phone},
        {Platform::windows_phone, rm_buycoins, "off0 off1 "},
        {Platform::android, rm_main, "on0@0,0 unit/2 android@650,0 off1 off2 "},
        {Platform::android, rm_level, "unit/3 android@0,500 off0 off2 "},
        {Platform::android, rm_play, top_right + "unit/1 android@0,530 off1 off0 "},
        {Platform::android, rm_score, "unit/3 android@0,500 off1 off0 "},
        {Platform::android, rm_settings, "on0@0,0 unit/3 android@0,500 off1 off2 "},
        {Platform::ios, rm_main, ""},
        {Platform::ios, rm_play, top_right},
        {Platform::ios, rm_buycoins, "off0 off1 "},
    };
    for (const auto& [platform, screen, calls] : cases) {
        auto player = Player::on_menu({platform, "[resume]\nlevel=1"});
        // The calls made at launch are dropped unless the menu itself is the case, so that just
        // those made on opening the screen are compared.
        if (screen != rm_main) {
            player.banners.calls.clear();
            player.open(screen);
        }
        EXPECT_EQ(player.banners.calls, calls);
    }
}

TEST(Charm, OpensHelpFromAnywhereAndWritesToTheMaker) {
    auto player = Player::on_screen(rm_level, {Platform::windows8});
    // The tap leaves a notice up, and help is then opened over it.
    player.tap("9");
    player.charm.routines.at("Help")();
    player.wait(2);
    EXPECT_TRUE(player.sees("* Please email: help@maker with any questions and feedback."));
    // The flag must be true again, or the notice would have left its mark on the next screen.
    EXPECT_TRUE(player.state().work) << "the notice has ended with its screen";
    player.charm.routines.at("Contact-us")();
    EXPECT_THAT(player.links.opened,
                ElementsAre("mailto:contact@maker?Subject=Thanks for Playing Velquist &Body= Write your Feedback"));
    EXPECT_EQ(player.charm.links.at("Privacy Statement"), "http://privacy");
}

// What the server hands over only once is saved under the cover too, and only its message waits.
TEST(Cover, FreezesASnappedWindows8GameButKeepsWhatTheServerHandsOverOnce) {
    auto player = Player::on_level(easy, 1, {Platform::windows8});
    player.solve();
    // A width of 320 brings the cover up and 321 lifts it, so the two values pin down the limit.
    player.device.width = 320;
    player.wait(1);
    // Kept to show that the clock stands still during the 150 frames under the cover.
    const int counter = player.state().counter;
    player.http.reply("purchasechk", "5t0");
    // Pressed while covered; the success text seen at the end shows that it had no effect.
    player.back();
    player.wait(150);
    EXPECT_THAT(player.texts(), ElementsAre("Switch to #Full View"));
    EXPECT_EQ(player.state().counter, counter);
    // The reply adds 5 to the 200 coins held after the solve, and they are saved before the cover
    // lifts.
    EXPECT_EQ(player.saved("coins", "totcoins"), 205);
    EXPECT_THAT(player.dialogs.messages, IsEmpty());

    player.device.width = 321;
    player.wait(2);
    EXPECT_TRUE(player.sees("Success !"));
    EXPECT_FALSE(player.sees_picture("tile")) << "what was hidden before stays hidden";
    EXPECT_THAT(player.dialogs.messages, ElementsAre("Your Purchase has been updated"));
    EXPECT_EQ(player.state().coins, 205);
}

// Nobody is listening under the cover: other replies wait for it to lift.
TEST(Cover, HoldsAScoreListPageBackUntilItLifts) {
    auto player = Player::on_screen(rm_score, {Platform::windows8});
    player.device.width = 320;
    player.wait(1);
    player.http.reply("list.php", "ok*ann*5*1*");
    player.wait(60);
    // After 60 frames just the notice shows; the name may appear only once the window is wider.
    EXPECT_THAT(player.texts(), ElementsAre("Switch to #Full View"));
    player.device.width = 321;
    player.wait_until([&] { return player.sees("ann"); });
}

TEST(Cover, LosesNoNewPlayerIdThatComesUnderIt) {
    // Created without a launch, so that the narrow width is in force from the first frame.
    Player player({.platform = Platform::windows8, .has_id = false});
    player.device.width = 320;
    player.launch();
    player.wait(2);
    player.http.reply("cipwithos", "FGHIJ67890");
    player.wait(100);
    EXPECT_THAT(player.texts(), ElementsAre("Switch to #Full View"));
    // Read from the saved data while the cover is still up, since the reply is not sent twice.
    EXPECT_EQ(player.saved_text("cipher", "secret"), "FGHIJ67890");
}

TEST(Cover, LosesNoPurchaseWhenItComesWithANewLevelAndTheWindowClosesUnderIt) {
    auto player = Player::on_level(easy, 1, {Platform::windows8});
    player.solve();
    player.device.width = 320;
    // Moving on to the next level sends the purchase request, even though the cover is up.
    player.go_on();
    EXPECT_THAT(player.http.sent("purchasechk"), SizeIs(1));
    player.http.reply("purchasechk", "2000t0");
    // Ends the game with no frame in between, so the reply must be dealt with on the way out: 200
    // + 2000 = 2200.
    player.game().end();
    EXPECT_EQ(player.saved("coins", "totcoins"), 2200);
}

TEST(Cover, IsForWindows8Alone) {
    auto player = Player::on_menu({Platform::windows_phone});
    // Far below the limit of 320, yet the menu stays visible on this platform.
    player.device.width = 200;
    player.wait(2);
    EXPECT_TRUE(player.sees("Play"));
}

} // namespace
} // namespace velquist::test
