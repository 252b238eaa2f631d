/*
 * Plays the level selection screen as a user would and checks which levels open, what a purchase
 * costs and stores, and how many frames the movements take. The tests start from a prepared save
 * text, tap by label, kind or point, and then read the screen, the sounds, the requests and the
 * save. Frame counts are exact, so a change to an animation or to a waiting time shows up here.
 * The longest test taps controls in every early frame of the four slides, to show that the screen
 * still comes to rest.
 */
#include "controls/navigation.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

// Turns forward only, so the level must be on the current page or a later one. The 60 frames let a
// page arrive before its labels are read and the next tap is made.
void turn_to_page_of(Player& player, int level) {
    while (!player.sees(std::to_string(level))) {
        player.tap(Kind::obj_next);
        player.wait(60);
    }
}

bool dimmed(const Player& player, int level) {
    // A page holds 25 buttons in level order, so levels 1, 26, 51 and 76 all have index 0. The
    // level's page must be showing, or the answer is about another level.
    return player.sprites("level_button").at((level - 1) % 25).alpha == 0.5;
}

/// A save with easy levels 1 to `last` solved.
std::string easy_solved_up_to(int last) {
    std::string saved = "[easy]";
    for (int level = 1; level <= last; ++level)
        saved += "\nlev" + std::to_string(level) + "suc=1";
    return saved;
}

bool controls_are_home(const Player& player) {
    // A control that is absent counts as home, for instance the previous arrow on the first page.
    return std::ranges::none_of(level_select_controls, [&](Kind kind) {
        return player.game().find(kind, [](const engine::Entity& control) { return control.at != control.home(); });
    });
}

TEST(LockRule, ALevelOpensIsOfferedOrSaysWhyNot) {
    // Marks the cases in which the level opens; the other outcomes are the very texts looked for
    // on the screen.
    const std::string opens;
    // The save is played on the easy levels, so a solved medium level 1 does not help level 2. A
    // bought level opens, as 100 does, but only lets the next one be offered, as 50 does for 51.
    // Level 76 stays shut although it is solved itself, because 75 is neither solved nor bought.
    const std::tuple<int, const char*, std::string> cases[] = {
        {1, "", opens},
        {2, "", "Unlock with 100 coins"},
        {2, "[coins]\ntotcoins=99", "Insufficient Coins"},
        {3, "", "Unlock previous level first"},
        {2, "[medium]\nlev1suc=1\n[coins]\ntotcoins=0", "Insufficient Coins"},
        {26, "[easy]\nlev25suc=1", opens},
        {51, "[levulocm2e]\nlevel50=unlkd", "Unlock with 100 coins"},
        {76, "[easy]\nlev74suc=1\nlev76suc=1", "Unlock previous level first"},
        {100, "[levulocm2e]\nlevel100=unlkd", opens},
    };
    for (const auto& [level, saved, outcome] : cases) {
        auto player = Player::on_screen(rm_level, {.saved = saved});
        turn_to_page_of(player, level);
        EXPECT_EQ(dimmed(player, level), outcome != opens) << level;
        player.tap(std::to_string(level));
        player.wait(70);
        EXPECT_THAT(player.texts(), Contains(outcome == opens ? "Riddle " + std::to_string(level) : outcome));
    }
}

TEST(LockRule, ADoubleClickOnANoticesCancelOpensNothingUnderIt) {
    // One point serves for both, since the notice's Cancel lies over the button of level 17, which
    // is open once 16 is solved.
    constexpr Point on_cancel_and_level_17{900, 400};
    auto player = Player::on_screen(rm_level, {.saved = easy_solved_up_to(16)});
    player.tap("19");
    player.wait(15);
    player.tap(on_cancel_and_level_17);
    EXPECT_FALSE(player.sees_picture("cancel"));
    // Counting one frame for each tap, the next three come 25, 49 and 50 frames after the one on
    // Cancel. The first two must be ignored.
    player.wait(24);
    player.tap(on_cancel_and_level_17);
    player.wait(23);
    player.tap(on_cancel_and_level_17);
    player.tap(on_cancel_and_level_17);
    EXPECT_EQ(player.wait_for(rm_play), 66) << "only the tap 50 frames after the Cancel opens the level";
    EXPECT_EQ(player.state().levid, 17);
}

TEST(LevelPurchase, OpensTheLevelAtOnceAndLastsThroughARelaunch) {
    constexpr Point on_ok_and_level_15{640, 410};
    auto player = Player::on_screen(rm_level);
    player.tap("Hard");
    player.tap("2");
    player.tap(on_ok_and_level_15); // As the second click of a double click on level 15 would.
    player.wait(97);
    player.tap(on_ok_and_level_15); // 990 ms after the offer came, which is still too soon.
    // Letting go on OK does not buy when the press began elsewhere, so the coins are still 100
    // below.
    player.drag(player.game().first(Kind::obj_cancel)->at, on_ok_and_level_15);
    EXPECT_TRUE(player.sees_picture("ok"));
    EXPECT_EQ(player.state().coins, 100);
    player.tap(on_ok_and_level_15);
    // A purchase goes straight to the riddle, with no slide to wait for.
    ASSERT_EQ(player.game().screen(), rm_play);
    EXPECT_EQ(player.riddle().answer, shipped_catalogue().find(hard, 2)->answer);
    // Three sounds for five taps and a drag: what came too soon makes none.
    EXPECT_THAT(player.audio.played, ElementsAre("menutap", "level", "level"));
    player.relaunch();
    player.open(rm_level);
    // The chosen tab does not outlast a relaunch, so level 2 is dimmed until Hard is tapped again.
    EXPECT_TRUE(dimmed(player, 2));
    player.tap("Hard");
    EXPECT_FALSE(dimmed(player, 2));
    EXPECT_EQ(player.saved("coins", "totcoins"), 0);
    // Levels that were not bought are written to the save too, with a word of their own.
    EXPECT_EQ(player.saved_text("levulocm2h", "level100"), "lkd");
}

TEST(LevelPurchase, CancelWaits15FramesAndATabClosesTheOffer) {
    auto player = Player::on_screen(rm_level);
    player.tap("2");
    // Level 1 is open, yet the tap does nothing while the offer is up. With one frame for each
    // tap, the first tap on Cancel comes 14 frames after the one that brought the offer, and the
    // second comes after 15.
    player.tap("1");
    player.wait(12);
    player.tap(Kind::obj_cancel);
    EXPECT_TRUE(player.sees_picture("ok"));
    player.tap(Kind::obj_cancel); // It lies over level 17.
    EXPECT_FALSE(player.sees_picture("ok") || player.sees_picture("cancel"));

    // After a Cancel the level buttons ignore taps for a while, so the wait must be over before
    // level 2 can be offered again. Closing the offer with a tab brings no such wait: level 1
    // opens at once.
    player.wait(50);
    player.tap("2");
    player.tap("Medium");
    EXPECT_FALSE(player.sees_picture("ok"));
    player.tap("1");
    EXPECT_EQ(player.wait_for(rm_play), 66);
    EXPECT_EQ(player.state().coins, 100);
}

TEST(LevelPages, ArrowsNumbersAndButtonsComeAndGoOnTime) {
    auto player = Player::on_screen(rm_level);
    EXPECT_FALSE(player.sees_picture("arrow_previous"));
    player.tap(Kind::obj_next);
    // Counts, for each button, the frames in which it is not at its full size. The index relies on
    // there being no more than 25 boxes in a frame and on their being visited in the same order
    // each time.
    std::array<int, 25> pop_in_frames{};
    for (int frame = 1; frame <= 60; ++frame, player.wait(1)) {
        EXPECT_EQ(player.sees_picture("arrow_previous"), frame > 20) << frame;
        EXPECT_EQ(player.sees("50"), frame > 30) << frame;
        int button = 0;
        player.game().each(Kind::obj_levbox,
                           [&](const engine::Entity& entity) { pop_in_frames[button++] += entity.scale.x != 1; });
    }
    EXPECT_THAT(pop_in_frames, ElementsAre(19, 21, 25, 31, 39, 29, 41, 33, 37, 47, 27, 29, 31, 34, 37, 40, 43, 46, 50,
                                           22, 26, 31, 23, 28, 32));
    // Level 100 is on the last page, so there is no next arrow. It returns 20 frames after the
    // tap's own frame, just as the previous arrow first shows in frame 21 above.
    turn_to_page_of(player, 100);
    EXPECT_FALSE(player.sees_picture("arrow_next"));
    player.tap(Kind::obj_prev);
    EXPECT_EQ(player.wait_until([&] { return player.sees_picture("arrow_next"); }), 20);
}

TEST(LevelTabs, ATabKeepsThePageAndShowsItsOwnStatistics) {
    // Two solved medium levels give the count of 2, and level 30 being solved is what keeps 31
    // from being dimmed.
    auto player = Player::on_screen(
        rm_level, {.saved = "[medium]\nlev1suc=1\nlev30suc=1\n[scores]\nmscore=950\n[difficulty]\nmedium=3"});
    turn_to_page_of(player, 31);
    player.tap("Medium");
    EXPECT_THAT(player.texts(),
                IsSupersetOf({"31", "Levels Completed  :2", "Score Earned   :950", "Attempts Made  :3"}));
    EXPECT_FALSE(dimmed(player, 31));
    ASSERT_EQ(player.text("Medium")->style.angle, 45);
    EXPECT_EQ(player.wait_until([&] { return player.text("Medium")->style.zoom == 1; }), 53);
}

TEST(LevelButtons, APressAtTheVeryEdgeStillOpensTheLevelThoughTheButtonShrinks) {
    // The count starts at the release, so holding the button for 5 frames adds nothing. It is 67
    // and not the 66 seen after a tap, because a tap runs one frame itself.
    for (const int frames_held : {0, 5}) {
        auto player = Player::on_screen(rm_level);
        constexpr Point edge{95 + 56, 293};
        player.game().post(PointerPressed{edge});
        player.wait(frames_held);
        player.game().post(PointerReleased{edge});
        EXPECT_EQ(player.wait_for(rm_play), 67);
    }
}

TEST(LevelSlides, TakeTheirFramesAndBringASolveBack) {
    auto player = Player::on_menu();
    // Waits for the level screen first, because the count is to start when that screen appears and
    // not at the tap. It also checks that the statistics are there once the controls have come to
    // rest.
    const auto frames_to_rest = [&] {
        player.wait_for(rm_level);
        const int frames = player.wait_until([&] { return controls_are_home(player); });
        EXPECT_THAT(player.texts(), Contains(StartsWith("Levels Completed")));
        return frames;
    };
    player.tap("Play");
    EXPECT_EQ(frames_to_rest(), 69);
    player.tap("1");
    EXPECT_EQ(player.wait_for(rm_play), 66);
    player.settle();
    player.solve();
    player.back();
    EXPECT_EQ(frames_to_rest(), 68);
    EXPECT_TRUE(player.sees("Levels Completed  :1"));
    player.back();
    EXPECT_EQ(player.wait_for(rm_main), 69);
}

struct LevelSlide : TestWithParam<Slide> {};

TEST_P(LevelSlide, EndsAtRestOnAScreenWhateverIsTappedInWhicheverFrame) {
    // So that any button of the first two pages opens its level.
    auto player = Player::on_menu({.saved = "[resume]\nlevel=1\n" + easy_solved_up_to(49)});
    // Expects to start on the main screen. The two slides that enter the level screen are left
    // running at once, while for the two that leave it the screen must first settle and turn to
    // its second page.
    const auto start_slide = [&] {
        if (GetParam() == Slide::from_left) {
            player.open(rm_play);
            player.back();
        } else {
            player.tap("Play");
        }
        player.wait_for(rm_level);
        if (GetParam() == Slide::to_left || GetParam() == Slide::to_right) {
            player.settle();
            turn_to_page_of(player, 26); // Where both arrows stand.
            GetParam() == Slide::to_left ? player.tap("26") : player.back();
        }
    };
    const auto on_screen = [](const engine::Entity& control) { return whole_screen.contains(control.at); };
    using enum Kind;
    // Nine kinds in 70 frames make 630 rounds for each slide, all with the same player, so
    // whatever one round leaves behind meets the next.
    for (const Kind kind :
         {obj_levbox, obj_next, obj_prev, obj_medium, obj_back, obj_oaudio, obj_bkgaudio, obj_bkgmute, obj_moregames})
        for (int frame = 0; frame < 70; ++frame) {
            if (!player.sees_picture("sound_on")) { // Every round starts with all sounds on.
                player.tap(obj_mute);
                player.wait(1);
            }
            start_slide();
            player.wait(frame);
            // A control that is still outside the screen in this frame cannot be tapped; the round
            // then only checks that the slide ends undisturbed.
            if (const auto* control = player.game().find(kind, on_screen))
                player.tap(control->at);
            player.wait(250);
            const Screen screen = player.game().screen();
            const auto* back = player.game().first(obj_back);
            // The tap may have led to any of several screens. The main screen is known by its
            // picture, and the others must have a back button and their controls at home.
            ASSERT_TRUE(screen == rm_main ? player.sees_picture("available") : back && controls_are_home(player))
                << "kind " << static_cast<int>(kind) << " in frame " << frame;
            // Each step back gets 140 frames to finish, so that the next round finds the main
            // screen at rest.
            for (; player.game().screen() != rm_main; player.wait(140))
                player.back();
        }
}

INSTANTIATE_TEST_SUITE_P(All, LevelSlide, Values(Slide::from_right, Slide::from_left, Slide::to_left, Slide::to_right));

TEST(PlayerSeen, IsSentOncePerLaunchAtTheFirstVisitWithAConnection) {
    const std::string call = "POST http://server/game/uniquecustomerid/cipupdate.php?customer_id=ABCDE12345";
    auto player = Player::on_menu();
    // The counts are running totals: the offline visit sends nothing, the next one sends the call,
    // and the third adds none.
    for (const auto& [online, calls] : {std::pair{false, 0}, {true, 1}, {true, 1}}) {
        player.device.online = online;
        player.open(rm_level);
        EXPECT_EQ(player.http.requests, Lines(calls, call));
        player.back();
        player.wait(140);
    }
    player.relaunch();
    player.open(rm_level);
    EXPECT_EQ(player.http.requests, Lines(2, call));
    // Without a customer id there is nobody to report, even with a connection.
    EXPECT_THAT(Player::on_screen(rm_level, {.has_id = false}).http.sent("cipupdate"), IsEmpty());
}

} // namespace
} // namespace velquist::test
