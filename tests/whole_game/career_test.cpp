#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

/// Finds the level through the level select, as after a launch.
void choose(Player& player, const char* tab, int levid) {
    player.open(rm_level);
    player.tap(tab);
    for (int page = 0; page < (levid - 1) / 25; ++page) {
        player.tap(Kind::obj_next);
        player.wait(60);
    }
    player.tap(std::to_string(levid));
    player.wait_for(rm_play);
    player.settle();
}

// Every tenth level is answered wrongly until the tries are gone, every seventh gets a letter revealed, and every
// thirtieth is reached after a relaunch.
TEST(Career, AllThreeHundredLevelsAddUp) {
    Player player({.has_id = false});
    for (const auto& [tab, tries] : {std::pair{"Easy", 2}, {"Medium", 4}, {"Hard", 6}}) {
        for (int levid = 1; levid <= level_count; ++levid) {
            if (levid % 30 == 1) {
                // Only the last launch gets a player id, and the scores that it posts carry all that came before.
                player.relaunch(std::string_view(tab) == "Hard" && levid == 91 ? "NEWID12345" : "");
                choose(player, tab, levid);
            }
            for (int wrong = 0; levid % 10 == 0 && wrong < tries; ++wrong) {
                player.answer_wrongly();
                player.wait(40);
                player.tap(Kind::obj_reset);
            }
            if (levid % 7 == 0)
                player.buy_hint("Reveal a Letter");
            player.solve();
            player.go_on();
        }
        player.tap(tab);
        EXPECT_THAT(player.texts(), IsSupersetOf({std::string("Levels Completed  :100"),
                                                  "Attempts Made  :" + std::to_string(10 * tries)}));
    }

    // The sums of the base scores, and the bonus of the 90 levels that kept a try.
    const int easy_score = 28'880 + 90 * 200;
    const int medium_score = 71'960 + 90 * 400;
    const int hard_score = 167'921 + 90 * 600;
    const int total = easy_score + medium_score + hard_score;
    EXPECT_EQ(player.saved("scores", "escore"), easy_score);
    EXPECT_EQ(player.saved("scores", "mscore"), medium_score);
    EXPECT_EQ(player.saved("scores", "hscore"), hard_score);
    EXPECT_EQ(player.saved("scores", "score"), total);
    EXPECT_THAT(player.http.sent("nativescore"),
                AllOf(SizeIs(10), Contains(EndsWith("&score=" + std::to_string(total)))));
    EXPECT_THAT(player.http.sent("customer_id"), Each(HasSubstr("customer_id=NEWID12345")));
    EXPECT_EQ(player.saved("coins", "totcoins"), 100 + 300 * 100 - 3 * 14 * 50);
    EXPECT_EQ(player.saved("diamond", "totdiamond").value_or(2), 2);
    for (const char* count : {"eblazer", "mblazer", "hblazer"})
        EXPECT_EQ(player.saved("blazer", count), 100);
    for (const char* achievement : {"babyblazer", "acheblazer", "achmblazer", "achhblazer"})
        EXPECT_EQ(player.saved("blazer", achievement), 1);
    for (const char* not_earned : {"social", "purchase", "dayblazcol", "5min"})
        EXPECT_FALSE(player.saved("blazer", not_earned));

    // All that a career wrote is the game's own, so a save that must make room keeps every entry of it.
    const std::string career = player.disk.contents(save_file);
    std::vector<std::pair<std::string, std::string>> entries;
    Ini::parse(career).keep_only([&](std::string_view section, std::string_view key, std::string_view) {
        entries.emplace_back(section, key);
        return true;
    });
    player.disk.put(save_file, career + "\n[notes]\nscrawl=" + std::string(300'000, '\x01'));
    player.relaunch();
    const Ini trimmed = Ini::parse(player.disk.contents(save_file));
    EXPECT_FALSE(trimmed.find("notes", "scrawl"));
    for (const auto& [section, key] : entries)
        EXPECT_TRUE(trimmed.find(section, key)) << section << " " << key;
}

} // namespace
} // namespace velquist::test
