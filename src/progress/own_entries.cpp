/*
 * Builds a table from section and key to a test of the value, and wraps it as the filter that
 * keep_own_entries hands to the settings file. An entry passes when its name is in the table and
 * its own spelling can read the value back, so a known key with an unreadable value is refused
 * like an unknown one. A new key has to be listed in readings() to be kept.
 */
#include "progress/keys.h"
#include "progress/progress.h"

#include <functional>
#include <map>

namespace velquist {
namespace {

using Name = std::pair<std::string, std::string>;
using Readable = std::function<bool(std::string_view value)>;

/// Every entry that the game reads or writes, and which of its values the game could have written.
std::map<Name, Readable> readings() {
    using namespace keys;
    std::map<Name, Readable> names;
    // Each test holds its own copy of the spelling, so the table does not depend on the entries
    // passed in here.
    const auto add = [&](const auto&... entries) {
        (names.emplace(
             Name{entries.section, entries.key},
             [spelling = entries.spelling](std::string_view value) { return spelling.read(value).has_value(); }),
         ...);
    };
    add(coins, diamond, total_score, resume_difficulty, resume_level, sound, music, getroom, player_id, player_name,
        player_seen, credit_checked, first_solve, shared, purchased, yesterday, daycount, streaks, liked, followed,
        subscribed, rated, tasks_done, gift);
    for (const PlayTime& mark : State().play_time)
        add(play_time(mark));
    for (const Difficulty diffid : difficulties) {
        const OfDifficulty& its = of[diffid];
        add(its.wrong_answers, its.score, its.first_solves, its.dedicated);
        for (int level = 1; level <= level_count; ++level)
            add(its.reveal(level), its.remove(level), its.revans(level), its.solved(level), its.tries(level),
                its.lock(level));
    }
    return names;
}

} // namespace

Ini::Filter own_entries() {
    return [own = readings()](std::string_view section, std::string_view key, std::string_view value) {
        const auto found = own.find({std::string(section), std::string(key)});
        return found != own.end() && found->second(value);
    };
}

void keep_own_entries(Game& game) {
    game.settings.keep_when_full(own_entries());
}

} // namespace velquist
