/*
 * Checks how the riddle catalogue is read, looked up and refused when faulty. One test uses the
 * shipped file; the others parse a made-up catalogue in which a single record is changed, so that
 * a failure can come from that change alone.
 */
#include "platform/services/data_file.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

/// A catalogue in which every riddle is the same, and the second has `from` changed to `to`.
Catalogue parse_with(std::string_view from, std::string_view to) {
    // A valid record after its two leading numbers. The answer mixes case, a hyphen and a space,
    // which leave "toot"; the pool has 16 entries, and the four with a star spell that answer. The
    // line break in the question is written as an escape and turned into a real one by the parser.
    const std::string riddle = "Who?#Me.\\r\\n\tTo-o t\t200\t3\t*t *o1 *o *t1 t a a1 b c d e f g h i j\t0.6\n";
    std::string text = "difficulty\tlevel\tquestion\tanswer\tscore\treveal\tpool\tscale\n";
    for (int i = 0; i < 300; ++i) {
        // Difficulty and level follow from the index: 0 gives 1 and 1, 299 gives 3 and 100.
        std::string line = std::to_string(i / 100 + 1) + '\t' + std::to_string(i % 100 + 1) + '\t' + riddle;
        // The change hits the first place where `from` occurs in the whole line, numbers included,
        // so `from` must occur and be chosen with that in mind.
        text += i == 1 ? line.replace(line.find(from), from.size(), to) : line;
    }
    return Catalogue::parse(text);
}

TEST(Catalogue, TheShippedFileHasEveryLevelAndNoOther) {
    EXPECT_EQ(shipped_catalogue().find(easy, 1)->score, 200);
    EXPECT_EQ(shipped_catalogue().find(hard, 100)->score, 2000);
    // Each pair lies just outside the range of levels or difficulties, and must give null rather
    // than an error.
    for (const auto& [diffid, levid] : {std::pair{1, 0}, {3, 101}, {0, 5}, {4, 5}})
        EXPECT_EQ(shipped_catalogue().find(static_cast<Difficulty>(diffid), levid), nullptr);
}

TEST(Catalogue, ASlotAcceptsAsManyCopiesAsTheAnswerHasOfItsLetter) {
    const Catalogue catalogue = parse_with("", "");
    const Riddle& riddle = *catalogue.find(easy, 2);
    EXPECT_EQ(riddle.question, "Who?#Me.\r\n");
    EXPECT_EQ(riddle.letters, "toot");
    // There are two t in "toot", so copies 0 and 1 fit either t slot, the first or the fourth.
    // Copy 2 is one too many, and an o does not belong in slot 1.
    EXPECT_TRUE(riddle.accepts(1, TileCode('t', 1)));
    EXPECT_TRUE(riddle.accepts(4, TileCode('t', 0)));
    EXPECT_FALSE(riddle.accepts(1, TileCode('t', 2)));
    EXPECT_FALSE(riddle.accepts(1, TileCode('o', 0)));
}

TEST(Catalogue, AFaultyRecordIsRefusedWithItsLineAndTheReason) {
    // Each entry has the text to find, its replacement and a part of the expected reason. For
    // example, 4 as the slot to reveal is refused because it is the last of the answer's four
    // letters.
    const std::array<const char*, 3> faults[] = {
        {"*t1", "k", "do not spell"},
        {" j", " *j", "answer lacks"},
        {"*t1", "*t2", "first copies"},
        {"*t1", "*t", "first copies"},
        {" j", "", "16 cells"},
        {" j", " i", "one kind"},
        {" j", " j2", "third copy"},
        {" j", " o1", "its first copy"},
        {" j", " 7a", "digit"},
        {" j", " J", "no tile code"},
        {"\t3\t", "\t4\t", "before the last"},
        {"To-o t", "To", "3 to 12"},
        {"1\t2\t", "1\t3\t", "in order"},
        {"\t0.6", "", "8 fields"},
        {"0.6", "nan", "scale"},
    };
    for (const auto& [from, to, reason] : faults)
        EXPECT_THAT(([&, from = from, to = to] { parse_with(from, to); }),
                    ThrowsMessage<DataError>(AllOf(StartsWith("line 3: "), HasSubstr(reason))));
}

} // namespace
} // namespace velquist::test
