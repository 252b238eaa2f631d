/*
 * Turns tab-separated text into riddles, and accepts it whole or not at all. Each line goes
 * through the field parsers, and then `check_pool` compares the finished pool with the answer's
 * letters. A broken rule throws a DataError through `require`, and `parse` catches it to put the
 * line number in front. Lookup depends on this strictness, because a riddle is found by its
 * position alone.
 */
#include "catalogue/catalogue.h"

#include "platform/services/data_file.h"

namespace velquist {
namespace {

constexpr std::string_view header = "difficulty\tlevel\tquestion\tanswer\tscore\treveal\tpool\tscale";
constexpr int riddle_count = difficulties.size() * level_count;
constexpr int fewest_slots = 3;

void require(bool holds, std::string_view complaint) {
    if (!holds)
        throw DataError(std::string(complaint));
}

// Both bounds are allowed values. Text that is no number gets the same complaint as one out of
// range.
template <class Number>
Number parse_number(std::string_view text, Number low, Number high, std::string_view complaint) {
    const auto number = to_number<Number>(text);
    require(number && *number >= low && *number <= high, complaint);
    return *number;
}

std::string parse_question(std::string_view text) {
    require(!text.empty(), "the question is empty");
    std::string question;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (text.front() != '\\') {
            question += text.front();
            continue;
        }
        text.remove_prefix(1);
        // A backslash at the very end leaves `text` empty, so both tests fail and this throws
        // before `front()` is called on nothing. The loop's own step then drops the escape's
        // letter.
        require(text.starts_with('r') || text.starts_with('n'), "the question has an escape other than \\r and \\n");
        question += text.front() == 'r' ? '\r' : '\n';
    }
    return question;
}

std::string parse_letters(std::string_view answer) {
    std::string letters;
    for (const char c : answer) {
        require(is_letter(c) || c == ' ' || c == '-', "the answer may hold only letters, blanks and hyphens");
        if (is_letter(c))
            letters += to_lower(c);
    }
    // Blanks and hyphens take no slot and do not count here: "Ab-c d" becomes "abcd", with 4
    // letters.
    require(letters.size() >= fewest_slots && letters.size() <= most_slots, "the answer must have 3 to 12 letters");
    return letters;
}

std::vector<PoolTile> parse_pool(std::string_view text) {
    std::vector<PoolTile> pool;
    for (const std::string_view entry : split(text, ' ')) {
        const bool answer = entry.starts_with('*');
        const auto code = TileCode::parse(entry.substr(answer ? 1 : 0));
        require(code.has_value(), "the pool has an entry that is no tile code");
        require(!code->digit(), "the pool has a digit tile");
        pool.push_back({*code, answer});
    }
    require(pool.size() == cell_count, "the pool must fill its 16 cells");
    return pool;
}

/// With these rules, whichever tile of a letter the player picks is right in every slot of that letter.
void check_pool(const Riddle& riddle) {
    std::string answer_faces;
    for (const PoolTile& tile : riddle.pool) {
        const auto in_answer = std::ranges::count(riddle.letters, tile.code.face());
        // The tile counts itself, so 1 means no double. Answer tiles and distractors are counted
        // apart, so one of each may share a code.
        const auto alike = std::ranges::count_if(
            riddle.pool, [&](const PoolTile& other) { return other.code == tile.code && other.answer == tile.answer; });
        if (tile.answer) {
            answer_faces += tile.code.face();
            require(in_answer > 0, "an answer tile has a letter that the answer lacks");
            // Copies count from 0. For "noon" the n occurs twice, so its answer tiles can only be
            // copies 0 and 1.
            require(alike == 1 && tile.code.copy() < in_answer,
                    "a letter's answer tiles must be its first copies, once each");
        } else {
            require(alike == 1, "two distractors are of one kind");
            require(tile.code.copy() < 2, "a distractor is a third copy");
            // Copy 0 is below the count of any letter in the answer, so `accepts` takes such a
            // distractor too. A later copy might be refused although it shows the right letter.
            require(tile.code.copy() == 0 || in_answer == 0,
                    "a distractor with a letter of the answer must be its first copy");
        }
    }
    require(std::ranges::is_permutation(answer_faces, riddle.letters), "the answer tiles do not spell the answer");
}

Riddle parse_riddle(std::string_view line, int index) {
    const auto fields = split(line, '\t');
    require(fields.size() == 8, "a riddle has 8 fields, parted by tabs");
    // The position dictates both numbers: if `level_count` is 100, index 123 must be difficulty 2,
    // level 24. A field that is no number equals neither and fails here as well.
    require(to_number<int>(fields[0]) == index / level_count + 1 &&
                to_number<int>(fields[1]) == index % level_count + 1,
            "the riddles must be in order of difficulty and level, with none missing");
    Riddle riddle;
    riddle.question = parse_question(fields[2]);
    riddle.answer = fields[3];
    riddle.letters = parse_letters(fields[3]);
    riddle.score = parse_number(fields[4], 1, 1'000'000, "the score must be a whole number from 1 to 1000000");
    // Needs `letters` to be set already, for the length. With at least 3 letters there are always
    // two or more slots to choose from.
    riddle.reveal_slot = parse_number(fields[5], 1, riddle.length() - 1, "the reveal must be a slot before the last");
    riddle.pool = parse_pool(fields[6]);
    riddle.scale = parse_number(fields[7], 0.1, 1.0, "the scale must be a number from 0.1 to 1");
    check_pool(riddle);
    return riddle;
}

} // namespace

bool Riddle::accepts(int slot, TileCode code) const {
    // For "noon" copies 0 and 1 of n fit slots 1 and 4 alike, and copy 2 fits neither.
    return code.face() == letter(slot) && code.copy() < std::ranges::count(letters, code.face());
}

Catalogue Catalogue::parse(std::string_view text) {
    const auto lines = split_lines(text);
    require(!lines.empty() && lines.front() == header, "line 1: the header is not the catalogue's");
    Catalogue catalogue;
    for (int index = 0; index + 1 < std::ssize(lines); ++index) {
        try {
            catalogue.riddles_.push_back(parse_riddle(lines[index + 1], index));
        } catch (const DataError& error) {
            throw DataError("line " + std::to_string(index + 2) + ": " + error.what());
        }
    }
    // Catches a file that stops early, and also one that runs on: a surplus line numbered in
    // sequence passes `parse_riddle`.
    require(catalogue.riddles_.size() == riddle_count, "there must be 300 riddles");
    return catalogue;
}

const Riddle* Catalogue::find(Difficulty diffid, int levid) const {
    if (!is_level(diffid, levid))
        return nullptr;
    // The inverse of the order check in `parse_riddle`. The pointer leads into `riddles_`, so it
    // must not outlive the catalogue.
    return &riddles_[(static_cast<int>(diffid) - 1) * level_count + levid - 1];
}

} // namespace velquist
