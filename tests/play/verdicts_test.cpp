/*
 * Follows an answer from its last tile to the verdict and on to what it costs or pays: tries,
 * score, bonus, achievement and the offer to ask a friend. The tests count frames with wait_until,
 * which makes the delays part of what is checked, and compare the saved entries to see what was
 * charged. The last test covers the captions in the status bar.
 */
#include "board/places.h"
#include "game/motions.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

TEST(WrongAnswer, TakesATryAfter10FramesAndTheLastTileAfter40) {
    auto player = Player::on_level(easy, 1);
    player.spell("candel");
    EXPECT_EQ(player.wait_until([&] { return player.sees_picture("wrong"); }), 10);
    EXPECT_EQ(player.saved("attempt", "lev1easy"), 1);
    // The 30 frames are counted from the verdict, so the last tile goes back 10 + 30 = 40 frames
    // after the row was filled.
    EXPECT_EQ(player.wait_until([&] { return player.answer_row() == "cande_"; }), 30);
    EXPECT_FALSE(player.sees_picture("wrong"));

    for (int more = 0; more < 2; ++more) {
        player.spell("l");
        player.wait(40);
    }
    // Tries went 2, 1, 0 and stayed at 0, while the count of wrong answers went on to 3.
    EXPECT_EQ(player.saved("attempt", "lev1easy"), 0);
    EXPECT_EQ(player.saved("difficulty", "easy"), 3);
    EXPECT_EQ(std::ranges::count(player.audio.played, "mnattempt"), 1);
}

TEST(WrongAnswer, PutRightWithin10FramesCostsNothing) {
    auto player = Player::on_level(easy, 1);
    player.spell("candlx");
    player.tap_slot(6);
    // The wrong tile is already back, and the right one follows before the tenth frame; a verdict
    // still pending from the first row would count a wrong answer here.
    player.wait(7);
    player.solve();
    EXPECT_EQ(player.saved("difficulty", "easy"), 0);
}

TEST(WrongAnswer, IsNotRaisedWhileTheScreenSlidesOut) {
    auto player = Player::on_level(easy, 1);
    player.spell("candl");
    const Point last_tile = cell_point(static_cast<int>(player.pool().find('e')) + 1);
    player.back();
    player.wait(4);
    // Four frames of waiting and the tap's own make five steps of the slide, so the tile is met
    // where it has moved to.
    player.tap(last_tile + Point{5 * slide_speed, 0});
    // Without this the test would also pass if the tap had missed and the row had never been
    // filled.
    ASSERT_FALSE(player.state().use[6].empty());
    player.wait_for(rm_level);
    EXPECT_FALSE(player.saved("attempt", "lev1easy"));
}

TEST(Scoring, AnyTryLeftEarnsTheWholeBonus) {
    // The second term is the bonus: one try left of six on hard still earns the full 600, and none
    // left earns nothing.
    const std::tuple<Difficulty, const char*, int> cases[] = {{easy, "lev1easy=2", 200 + 200},
                                                              {medium, "lev1med=1", 550 + 400},
                                                              {hard, "lev1hard=1", 1120 + 600},
                                                              {hard, "lev1hard=0", 1120}};
    for (const auto& [diffid, tries, score] : cases) {
        auto player = Player::on_level(diffid, 1, {.saved = std::string("[attempt]\n") + tries});
        player.answer_rightly();
        EXPECT_EQ(player.wait_until([&] { return player.sees("Success !"); }), 10);
        EXPECT_EQ(player.saved("scores", "score"), score);
        EXPECT_EQ(player.state().attempt, full_tries(diffid));
    }
}

TEST(Scoring, AReplayPaysAndCountsNothingAndAdvertisesInstead) {
    auto player = Player::on_level(easy, 1, {.saved = "[easy]\nlev1suc=1"});
    player.answer_wrongly();
    player.wait(40);
    EXPECT_EQ(player.saved("difficulty", "easy"), 0);
    // Taken after the wrong answer, so that the comparison covers just what the replayed solve
    // might write.
    const std::string file = player.disk.contents(save_file);
    player.tap(Kind::obj_reset);
    player.solve();
    player.tap(Point{923, 510});
    EXPECT_FALSE(player.sees("Score+Bonus"));
    EXPECT_EQ(player.disk.contents(save_file), file);
    EXPECT_THAT(player.links.opened, ElementsAre("ms-windows-store:PDP?PFN=third.game"));
    player.go_on();
    EXPECT_TRUE(player.sees("Riddle 2"));
    EXPECT_THAT(player.http.sent("nativescore"), IsEmpty());
}

TEST(Scoring, The25thFirstSolveIsAnnouncedOnce) {
    // The three solves bring the count to 24, 25 and 26, and the toast belongs to the middle one.
    auto player = Player::on_level(medium, 1, {.saved = "[blazer]\nbabyblazer=1\nmblazer=23"});
    for (const bool announced : {false, true, false}) {
        player.solve();
        EXPECT_EQ(player.sees_picture("toast"), announced);
        player.go_on();
    }
    EXPECT_EQ(player.saved("blazer", "achmblazer"), 1);
}

TEST(AskFriend, Comes80FramesAfterTheLastTryAndSharesTheQuestionByPlatform) {
    const Riddle& riddle = *shipped_catalogue().find(easy, 1);
    std::string question = riddle.question;
    // The shared text has a space where the riddle has its first #, so this riddle must contain
    // one.
    question[question.find('#')] = ' ';
    const std::pair<Platform, Lines> cases[] = {
        {Platform::windows8, {"pane http://windows8/page|Can you tell me the answer|" + question}},
        {Platform::windows_phone, {"http://social/share?text=" + url_encode(question)}},
        {Platform::android, {}},
    };
    for (const auto& [platform, links] : cases) {
        auto player = Player::on_level(easy, 1, {platform, "[attempt]\nlev1easy=1"});
        player.answer_wrongly();
        // The verdict takes the last try after 10 frames, and the picture follows 80 frames later.
        EXPECT_EQ(player.wait_until([&] { return player.sees_picture("ask_friend"); }), 10 + 80);
        EXPECT_EQ(player.wait_until([&] { return player.sees("Ask friend"); }), 29);
        player.tap("Ask friend");
        EXPECT_EQ(player.links.opened, links);
        player.back();
        EXPECT_FALSE(player.sees("Ask friend"));
    }
}

TEST(StatusBar, ACounterNamesItselfWhileThePointerIsOnIt) {
    auto player = Player::on_level(easy, 1);
    player.hover({235, 35});
    player.hover({655, 35});
    EXPECT_THAT(player.texts(), AllOf(Contains("Attempts #Remaining"), Not(Contains("Coins"))));
    player.hover({700, 300});
    EXPECT_FALSE(player.sees_picture("caption_plate"));
}

} // namespace
} // namespace velquist::test
