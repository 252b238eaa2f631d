/*
 * Drives the on-screen keyboard for the player's name through taps, holds and counted frames, then
 * checks what shows and what reaches the save file. The fixture solves a level and taps the name,
 * so a test begins while the keyboard is still rising. All tests but the first therefore wait 40
 * frames before they touch a key.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

struct Keyboard : Test {
    Keyboard() {
        player.solve();
        // Cleared after the solve and just before the tap, so that the record holds only the calls
        // made from the opening of the keyboard on.
        player.banners.calls.clear();
        player.tap(Kind::obj_name);
    }

    /// Each by the label that it shows.
    void type(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            player.tap(key);
    }

    Player player = Player::on_level(easy, 1, {Platform::windows8, "[signin]\nusername=old\n[sound]\naudio=2"});
};

TEST_F(Keyboard, RisesAndBringsItsFieldAndItsSaveButton) {
    EXPECT_EQ(player.wait_until([&] { return player.sees("save"); }), 35);
    player.wait(2);
    // The 35 frames above and these 2 make 37, so the single wait that follows runs the 38th
    // frame, in which the keys must still move.
    const Point at_rest = player.text("q")->at;
    player.wait(1);
    EXPECT_NE(player.text("q")->at, at_rest) << "the last piece stops the rise in the 38th frame";
    player.wait(20);
    EXPECT_NEAR(player.text("q")->at.y, 768 - 410 + 60, 0.1);
    EXPECT_EQ(player.banners.calls, "off0 off1 ");
}

TEST_F(Keyboard, TypesOnAllItsLayersAndSavesTheName) {
    player.wait(40);
    // Capslock holds for one letter: after "Z" the key is labelled "o" again. Changing layers
    // drops it too, as "x" is lower case in spite of the second capslock. Delete takes off the
    // "©", and newline types a "#".
    player.tap(Kind::obj_capslock);
    type({"Z", "o"});
    player.tap(Kind::obj_space);
    player.tap(Kind::obj_capslock);
    type({"?123", "7", "=\\<", "π", "€", "©"});
    player.tap(Kind::obj_delete);
    type({"ABC", "x"});
    player.tap(Kind::obj_newline);
    ASSERT_TRUE(player.sees("Zo 7π€x#"));
    EXPECT_FALSE(player.text("Zo 7π€x#")->style.breaks_lines) << "the name is drawn as it stands";
    type({"save"});
    EXPECT_EQ(player.saved_text("signin", "username"), "Zo 7π€x#");
    EXPECT_THAT(player.texts(), AllOf(Contains("Zo 7π€x#"), Not(Contains("q"))));
    // The 16 clicks are one for each key tapped, with capslock, the layer keys, delete and save
    // counted in.
    EXPECT_EQ(player.audio.played, Lines(16, "snd_type")) << "it clicks even with all sounds off";
    EXPECT_THAT(player.banners.calls, EndsWith("on0@0,0 move0@700,0 off1 "));
}

TEST_F(Keyboard, TypesNoLongerANameThanTheSettingsFileTakesBack) {
    player.wait(40);
    // 45 rounds type 90 characters, of which the first 80 are kept: 40 times "q ", with the last
    // space included.
    for (int key = 0; key < 45; ++key) {
        type({"q"});
        player.tap(Kind::obj_space);
    }
    type({"save"});
    EXPECT_EQ(player.saved_text("signin", "username"), [] {
        std::string name;
        while (name.size() < 80)
            name += "q ";
        return name;
    }());
    player.relaunch();
    EXPECT_EQ(player.state().username, player.saved_text("signin", "username"));
}

TEST_F(Keyboard, AHeldKeyShowsAPreviewAndAHeldDeleteRepeats) {
    player.wait(40);
    type({"q", "w", "e", "r"});
    const Point key = player.text("t")->at;
    player.game().post(PointerPressed{key});
    EXPECT_EQ(player.wait_until([&] { return player.sees_picture("spr_hint"); }), 31);
    player.game().post(PointerReleased{key});
    player.wait(1);

    const Point delete_key = player.game().first(Kind::obj_delete)->at;
    player.game().post(PointerPressed{delete_key});
    EXPECT_EQ(player.wait_until([&] { return player.sees("qwer"); }), 41);
    // A held delete takes the first letter after 41 frames and the next 10 later. Its release
    // takes one more, so "qwert" ends as "qw".
    EXPECT_EQ(player.wait_until([&] { return player.sees("qwe"); }), 10);
    player.game().post(PointerReleased{delete_key});
    player.wait(1);
    EXPECT_TRUE(player.sees("qw"));
}

TEST_F(Keyboard, HoldsTheBoxUnderItAndClosesWithoutStoring) {
    player.wait(40);
    // Neither tap may get through to the box while the keyboard is up, which is why the tick must
    // still be there at the end.
    player.tap(Kind::obj_continue);
    player.tap(Kind::obj_tick);
    player.wait(20);
    player.tap(Point{683, 195});
    EXPECT_FALSE(player.sees("q"));
    EXPECT_TRUE(player.sees("old") && player.game().exists(Kind::obj_tick));

    player.tap(Kind::obj_name);
    // A single back key closes the keyboard and leaves the level as well.
    player.back();
    EXPECT_FALSE(player.sees("q"));
    EXPECT_EQ(player.wait_for(rm_level), 62);
    EXPECT_EQ(player.saved_text("signin", "username"), "old");
}

} // namespace
} // namespace velquist::test
