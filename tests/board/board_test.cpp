/*
 * Checks the play board by tapping it as a player would and reading the result back as text, in
 * which an underscore stands for an empty slot or cell. The cases cover how tiles grow, fill gaps
 * and return, above all where two tiles carry the same letter. Others let a wrong answer or a hint
 * change the board while something is still under way. The last test plays whole difficulties with
 * each mix of hints and checks the coins at the end.
 */
#include "board/places.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

/// The first easy level whose pool has two tiles of one kind, one of them for the answer's last slot.
int level_with_twins_at_the_end() {
    // Searches the shipped riddles instead of naming a level, so a changed catalogue does not
    // silently take the twins away.
    for (int levid = 1; levid <= level_count; ++levid) {
        const Riddle& riddle = *shipped_catalogue().find(easy, levid);
        if (std::ranges::count(riddle.pool, TileCode(riddle.letters.back()), &PoolTile::code) == 2 &&
            std::ranges::count(riddle.letters, riddle.letters.back()) == 1)
            return levid;
    }
    // Fails loudly, since the tests that use this would prove nothing on a level without twins.
    throw std::logic_error("no easy level has such twins");
}

TEST(Board, GrowsInOverTenFramesFromTheEndOfTheSlide) {
    auto player = Player::on_menu({.saved = "[resume]\ndifficulty=2\nlevel=45\n[levulocm2m]\nlevel45=unlkd"});
    player.tap("Resume");
    player.wait_for(rm_play);
    // The tiles first show after 69 frames. Nine more bring them to full size, which with the
    // first visible one makes the ten frames of the name.
    EXPECT_EQ(player.wait_until([&] { return player.sees_picture("tile"); }), 69);
    EXPECT_EQ(player.text(player.riddle().question)->at, (Point{220, 240}));
    EXPECT_EQ(player.wait_until([&] { return player.sprites("tile").at(0).zoom.x == 1; }), 9);
    EXPECT_EQ(player.sprites("slot").front().centre, (Point{218, 475}));
    EXPECT_EQ(player.sprites("slot").back().centre, (Point{1043, 475}));
}

TEST(Board, TilesFillTheFirstGapAndGoBackToTheirOwnCells) {
    auto player = Player::on_level(easy, 1);
    const std::string pool = player.pool();
    // Fills slots 1 to 3. Taking back slot 2 leaves a gap, which the e then fills, while the d
    // goes on to slot 4: "cend__".
    player.spell("can");
    player.tap_slot(2);
    EXPECT_EQ(player.answer_row(), "c_n___");
    player.spell("ed");
    EXPECT_EQ(player.answer_row(), "cend__");
    // The slots are emptied in a mixed order, so the pool can match only if a tile remembers its
    // cell and does not just take the first free one.
    for (const int slot : {4, 1, 3, 2})
        player.tap_slot(slot);
    EXPECT_EQ(player.pool(), pool);

    player.answer_wrongly();
    const std::string left = player.pool();
    // Picks the first cell that still holds a tile; cells are counted from 1, hence the 1 added to
    // the index.
    player.tap_cell(static_cast<int>(left.find_first_not_of('_')) + 1);
    EXPECT_EQ(player.pool(), left) << "a full row takes no more";
}

TEST(Board, ATapAtTheEdgeOfASlotTakesBackATileThatIsStillGrowing) {
    auto player = Player::on_level(easy, 1);
    player.spell("c");
    // Hits the first of six slots 30 off its centre both ways, with no wait after the tile was
    // placed.
    player.tap(slot_point(6, 1) + Point{30, 30});
    player.spell("a");
    // The a lands in slot 1, which shows that the slot was really freed; the tile count shows that
    // none was lost or doubled.
    EXPECT_EQ(player.answer_row(), "a_____");
    EXPECT_EQ(player.sprites("tile").size(), cell_count);
}

TEST(Board, AReturnedTileDoesNotLandOnItsTwin) {
    auto player = Player::on_level(easy, level_with_twins_at_the_end());
    const std::string pool = player.pool();
    // Takes the later of the twins, while the earlier one stays in its cell. If the tile went back
    // to the wrong cell, its own would read as empty and the pool would differ.
    player.tap_cell(static_cast<int>(pool.rfind(player.riddle().letters.back())) + 1);
    player.tap_slot(1);
    EXPECT_EQ(player.pool(), pool);
}

TEST(Board, AWrongAnswerSendsBackTheLastTileButNotItsTwin) {
    auto player = Player::on_level(easy, level_with_twins_at_the_end());
    const std::string letters = player.riddle().letters;
    // Swaps the first letter for the last, so both twins are in the row: an answer "abcd" would be
    // spelled "dbcd".
    const std::string wrong = letters.back() + letters.substr(1);
    player.spell(wrong);
    player.wait(40);
    // The tile in the last slot has gone back, and the equal one in the first slot has stayed:
    // "dbc_" in that example.
    EXPECT_EQ(player.answer_row(), wrong.substr(0, wrong.size() - 1) + '_');
    EXPECT_EQ(player.sprites("tile").size(), cell_count);
}

TEST(Board, AWrongMarkTakesNothingFromABoardThatWasRebuiltMeanwhile) {
    for (const auto& [hint, last_letter] : {std::pair{"Reveal a Letter", "n"}, {"Remove Letters", "x"}}) {
        auto player = Player::on_level(easy, 1);
        player.spell(std::string("eldac") + last_letter);
        // The hint is bought right after the wrong answer, while its mark is still pending, and
        // changes the board under it.
        player.buy_hint(hint);
        // Taken straight after the hint, so any later difference must come from the old mark.
        // Solving the level afterwards shows that the board still works.
        const std::string board = player.answer_row() + player.pool();
        player.wait(40);
        EXPECT_EQ(player.answer_row() + player.pool(), board);
        player.solve();
    }
}

// The parameters are the difficulty, whether to reveal a letter and whether to remove letters.
struct EveryRiddle : TestWithParam<std::tuple<Difficulty, bool, bool>> {};

TEST_P(EveryRiddle, CanBeSolvedByTaps) {
    const auto [diffid, reveal, remove] = GetParam();
    // The coins must last: with both hints a level brings 100 and costs 150, so a hundred levels
    // use up 5000 of the 10000.
    auto player = Player::on_level(diffid, 1, {.saved = "[coins]\ntotcoins=10000"});
    for (int levid = 1; levid <= level_count; ++levid) {
        ASSERT_TRUE(player.sees("Riddle " + std::to_string(levid)));
        const Riddle& riddle = player.riddle();
        std::string row(riddle.letters.size(), '_');
        if (remove) {
            player.buy_hint("Remove Letters");
            // After the removal, just the tiles that the answer needs may be left.
            ASSERT_EQ(player.sprites("tile").size(), riddle.letters.size()) << riddle.answer;
        }
        if (reveal) {
            player.buy_hint("Reveal a Letter");
            // Slots are counted from 1 but the string from 0.
            row[riddle.reveal_slot - 1] = riddle.letter(riddle.reveal_slot);
        }
        // Compared before solving, so a hint that fills a wrong slot, or one too many, is caught
        // on its own riddle.
        ASSERT_EQ(player.answer_row(), row) << riddle.answer;
        player.solve();
        player.go_on();
    }
    EXPECT_EQ(player.game().screen(), rm_level);
    // The flags count as 0 or 1, so the sum covers the four mixes of hints: 100 a level without
    // hints, 50 with a letter revealed, 0 with letters removed and -50 with both.
    EXPECT_EQ(player.saved("coins", "totcoins"), 10'000 + level_count * (100 - 50 * reveal - 100 * remove));
}

// Runs four mixes of hints for each difficulty.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutHints, EveryRiddle, Combine(ValuesIn(difficulties), Bool(), Bool()));

} // namespace
} // namespace velquist::test
