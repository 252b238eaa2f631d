#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

TEST(Progress, AFirstSolveReachesTheDiskInOneSaveUnderItsKeys) {
    auto player = Player::on_level(medium, 37, {.saved = "[scores]\nscore=1000\nmscore=10\n[difficulty]\nmedium=4"});
    player.buy_hint("Reveal a Letter");
    player.answer_rightly();
    const int saves = player.disk.renames;
    player.wait(200);
    EXPECT_EQ(player.disk.renames, saves + 1);
    const std::tuple<const char*, const char*, const char*> entries[] = {
        {"medium", "lev37suc", "1"},    {"medium", "lev37rev", "0"},  {"medium", "lev37rem", "0"},
        {"medium", "lev37revans", "0"}, {"attempt", "lev37med", "4"}, {"levulocm2m", "level38", "unlkd"},
        {"difficulty", "medium", "4"},  {"scores", "score", "2200"},  {"scores", "mscore", "1210"},
        {"coins", "totcoins", "150"},   {"blazer", "mblazer", "1"},   {"blazer", "babyblazer", "1"},
        {"resume", "difficulty", "2"},  {"resume", "level", "37"},
    };
    for (const auto& [section, key, value] : entries)
        EXPECT_EQ(player.saved_text(section, key), value) << key;
}

TEST(Progress, ALevelIsAsItWasLeftAfterARelaunch) {
    auto player = Player::on_level(hard, 100);
    player.buy_hint("Remove Letters");
    player.buy_hint("Reveal Answer");
    player.wait(5);
    player.tap("Close");
    const std::string pool = player.pool();
    player.answer_wrongly();
    player.wait(10);
    player.relaunch_and_resume();
    EXPECT_EQ(player.pool(), pool);
    EXPECT_THAT(player.texts(), IsSupersetOf({"Riddle 100", "0", "1", "5"})) << "coins, diamonds and tries";
    EXPECT_EQ(player.saved("difficulty", "hard"), 1);
}

TEST(Progress, ASolveIsKeptIfTheWindowClosesBeforeItsBoxOpens) {
    auto player = Player::on_level(easy, 1);
    player.answer_rightly();
    player.game().end();
    EXPECT_EQ(player.saved("easy", "lev1suc"), 1);
    EXPECT_EQ(player.saved("coins", "totcoins"), 200);
}

TEST(Progress, TheFirstFailureToSaveInALaunchIsShown) {
    auto player = Player::on_level(easy, 1);
    for (const bool full : {false, true, false, true}) {
        player.disk.steps_until_failure = full ? std::optional(0) : std::nullopt;
        player.solve();
        player.go_on();
        EXPECT_EQ(player.dialogs.async_messages.size(), player.log.errors.empty() ? 0 : 1);
    }
    EXPECT_THAT(player.log.errors, SizeIs(2));

    player.disk.steps_until_failure.reset();
    player.game().end();
    const std::string file = player.disk.contents(save_file);
    player.disk.unreadable.insert(save_file);
    player.relaunch();
    EXPECT_THAT(player.dialogs.async_messages, AllOf(SizeIs(2), Each(HasSubstr("cannot be saved"))));
    EXPECT_EQ(player.disk.contents(save_file), file);

    const std::string record = player.disk.contents("iap_data.dat");
    player.disk.unreadable = {"iap_data.dat"};
    player.relaunch();
    player.wait(100);
    EXPECT_THAT(player.dialogs.async_messages, AllOf(SizeIs(3), Each(HasSubstr("cannot be saved"))));
    EXPECT_EQ(player.disk.contents("iap_data.dat"), record);
}

TEST(Progress, HostileValuesNeitherWrapNorGoNegative) {
    auto player = Player::on_level(
        easy, 1, {.saved = "[coins]\ntotcoins=1e40\n[scores]\nscore=2147483647\n[diamond]\ntotdiamond=-5"});
    player.solve();
    EXPECT_EQ(player.saved("coins", "totcoins"), 999'999'999);
    EXPECT_EQ(player.saved("scores", "score"), 999'999'999);
    EXPECT_EQ(player.state().diamond, 0);
}

TEST(Progress, AResumePointOutsideTheCatalogueShowsAnEmptyBoardWithAWayBack) {
    for (const auto& [diffid, levid] : {std::pair{static_cast<Difficulty>(7), 1}, {easy, 101}}) {
        auto player = Player::on_level(diffid, levid);
        player.tap(Kind::obj_hints);
        player.tap(Kind::obj_reset);
        player.wait(100);
        EXPECT_FALSE(player.sees_picture("tile") || player.sees_picture("slot") || player.sees_picture("box"));
        player.back();
        EXPECT_EQ(player.wait_for(rm_level), 62);
    }
}

} // namespace
} // namespace velquist::test
