/*
 * Checks the achievements screen, the counters behind its tiles and the score reset on the
 * settings screen. The achievement tests start from a prepared [blazer] section of the save, and
 * two of them then let play time or launches go by before they read the counters. The tiles are
 * compared as one string of ten marks, so that a tile lit by mistake fails a test as surely as one
 * left dark.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

/// The ten tiles: "#" for one that is lit.
std::string tiles(const Player& player) {
    std::string lit;
    for (const Sprite& tile : player.sprites("achievement"))
        lit += tile.alpha == 1 ? '#' : '.';
    return lit;
}

TEST(Achievements, EachLightsItsOwnTile) {
    // 25 is the first count that lights the medium tile, and the text changes with it. Between
    // them the rows light each of the ten tiles once.
    const std::array<const char*, 3> cases[] = {
        {"mblazer=24", "..........", "Unlock #25 levels #in medium"},
        {"babyblazer=1\nmblazer=25", "#..#......", "Unlocked #25 levels #in medium"},
        {"social=1\neblazer=99\n5min=1", ".##..#....", "Collected1time"},
        {"hblazer=25\n15min=3", "....#.#...", "Collected3times"},
        {"30min=1\ndayblazcol=1\npurchase=1", ".......###", "Collected #1 times"},
    };
    for (const auto& [saved, lit, text] : cases) {
        const auto player = Player::on_screen(rm_achieve, {.saved = std::string("[blazer]\n") + saved});
        EXPECT_EQ(tiles(player), lit);
        EXPECT_TRUE(player.sees(text)) << text;
    }
}

TEST(PlayTime, EachMarkCountsOncePerLaunchAndLightsItsTileAtOnce) {
    auto player = Player::on_screen(rm_achieve, {.saved = "[blazer]\n15min=7"});
    // The state counts down from 30 minutes, with 30 frames to a second. The tile lights as second
    // 301 ends: from a fresh countdown that is frame 9030, and the wait below stops one frame
    // short of it.
    const int seconds_played = 30 * 60 - 60 * player.state().minutes - player.state().seconds;
    player.wait((301 - seconds_played) * 30 - player.state().counter - 1);
    EXPECT_EQ(tiles(player), "......#...");
    player.wait(1);
    EXPECT_EQ(tiles(player), ".....##...");
    player.wait(35 * 60 * 30);
    EXPECT_EQ(player.saved("blazer", "5min"), 1);
    EXPECT_EQ(player.saved("blazer", "15min"), 8);
    EXPECT_EQ(player.saved("blazer", "30min"), 1);
}

TEST(DailyStreak, CountsDaysInARowAndStartsAgainAfterAGapOrTheFifth) {
    Player player({.saved = "[blazer]\nyesterday=0"});
    // A new streak starts at 0 and each following day adds 1. A second launch on the same day
    // changes nothing, and weekday 0 follows 6. The launch on the day after a count of 4 sets
    // dayblazcol and starts over.
    const std::pair<int, int> days_and_counts[] = {{1, 1}, {1, 1}, {3, 0}, {4, 1}, {5, 2}, {6, 3}, {0, 4}, {1, 0}};
    for (const auto& [weekday, count] : days_and_counts) {
        EXPECT_FALSE(player.saved("blazer", "dayblazcol"));
        player.clock.day = weekday;
        player.relaunch();
        EXPECT_EQ(player.saved("blazer", "daycount"), count) << weekday;
    }
    EXPECT_EQ(player.saved("blazer", "dayblazcol"), 1);
    EXPECT_TRUE(player.sees_picture("toast"));
}

TEST(Settings, TheResetClearsEachDifficultysScoreButNotTheTotal) {
    auto player = Player::on_screen(rm_settings, {.saved = "[scores]\nscore=6\nescore=1\nmscore=2\nhscore=3"});
    player.drag(player.game().first(Kind::obj_audio)->at, player.game().first(Kind::obj_scrreset)->at);
    EXPECT_THAT(player.dialogs.messages, IsEmpty()) << "a press that began on the sound toggle";
    player.tap(Kind::obj_scrreset);
    EXPECT_THAT(player.dialogs.messages, ElementsAre("Score Resetted"));
    EXPECT_THAT(player.disk.contents(save_file), HasSubstr("score=6\nescore=0\nmscore=0\nhscore=0"));
}

} // namespace
} // namespace velquist::test
