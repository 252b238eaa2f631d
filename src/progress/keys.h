#pragma once

// Every entry of the settings file, and how each kind of value is spelled there. Players' files rely on all of it.

#include "game/game.h"

namespace velquist::keys {

/// Where a value is kept, and (by `Spelling`) how.
template <class Spelling>
struct Entry {
    using Value = typename Spelling::Value;

    std::string_view section;
    std::string key;

    /// Leaves `value` as it is if the file has nothing for it.
    void load(Game& game, Value& value) const { value = Spelling::read(game.settings, section, key, value); }
    Value load_or(Game& game, const Value& fallback) const {
        return Spelling::read(game.settings, section, key, fallback);
    }
    void save(Game& game, const Value& value) const { Spelling::write(game.settings, section, key, value); }
    /// Changes a value in memory and in the file alike.
    void set(Game& game, Value& value, Value to) const {
        value = std::move(to);
        save(game, value);
    }
};

/// A whole number that is never negative.
template <class Number>
struct Counted {
    using Value = Number;
    static Value read(IniFile& file, std::string_view section, std::string_view key, Value fallback) {
        return static_cast<Value>(std::max(0, file.read_number(section, key, static_cast<int>(fallback))));
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, Value value) {
        file.write_number(section, key, static_cast<int>(value));
    }
};

/// Yes or no, as two numbers.
template <int yes, int no>
struct YesOrNo {
    using Value = bool;
    static Value read(IniFile& file, std::string_view section, std::string_view key, Value fallback) {
        return file.read_number(section, key, fallback ? yes : no) == yes;
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, Value value) {
        file.write_number(section, key, value ? yes : no);
    }
};

struct OnOrOff {
    using Value = Switch;
    static int code(Value value) { return value == Switch::on ? 1 : value == Switch::off ? 2 : 0; }
    static Value read(IniFile& file, std::string_view section, std::string_view key, Value fallback) {
        const int stored = file.read_number(section, key, code(fallback));
        return stored == 1 ? Switch::on : stored == 2 ? Switch::off : Switch::unknown;
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, Value value) {
        file.write_number(section, key, code(value));
    }
};

struct AnyText {
    using Value = std::string;
    static Value read(IniFile& file, std::string_view section, std::string_view key, const Value& fallback) {
        return file.read_string(section, key, fallback);
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, const Value& value) {
        file.write_string(section, key, value);
    }
};

struct Unlocked {
    using Value = bool;
    static std::string_view word(Value value) { return value ? "unlkd" : "lkd"; }
    static Value read(IniFile& file, std::string_view section, std::string_view key, Value fallback) {
        return file.read_string(section, key, word(fallback)) == word(true);
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, Value value) {
        file.write_string(section, key, word(value));
    }
};

struct SideScreen {
    using Value = std::optional<Screen>;
    static constexpr auto words = std::to_array<std::pair<Screen, std::string_view>>({
        {Screen::rm_buycoins, "buycoins"},
        {Screen::rm_score, "score"},
        {Screen::rm_settings, "settings"},
        {Screen::rm_help, "help"},
        {Screen::rm_achieve, "achieve"},
    });
    static std::string_view word(Value value) {
        const auto found = std::ranges::find_if(words, [&](const auto& entry) { return entry.first == value; });
        return found == words.end() ? "no" : found->second;
    }
    static Value read(IniFile& file, std::string_view section, std::string_view key, Value fallback) {
        const std::string stored = file.read_string(section, key, word(fallback));
        const auto found = std::ranges::find_if(words, [&](const auto& entry) { return entry.second == stored; });
        return found == words.end() ? Value() : found->first;
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, Value value) {
        file.write_string(section, key, word(value));
    }
};

using Number = Entry<Counted<int>>;
using Flag = Entry<YesOrNo<1, 0>>;
using Task = Entry<YesOrNo<2, 1>>;

inline const Number coins{"coins", "totcoins"};
inline const Number diamond{"diamond", "totdiamond"};
inline const Number total_score{"scores", "score"};
inline const Entry<Counted<Difficulty>> resume_difficulty{"resume", "difficulty"};
inline const Number resume_level{"resume", "level"};

inline const Entry<OnOrOff> sound{"sound", "audio"};
inline const Entry<OnOrOff> music{"sound", "bkgaudio"};
inline const Entry<SideScreen> getroom{"getroom", "getroom"};

inline const Entry<AnyText> player_id{"cipher", "secret"};
inline const Entry<AnyText> player_name{"signin", "username"};
inline const Flag player_seen{"gameopen", "gamestatus"};
inline const Flag credit_checked{"purchase", "chkstatus"};

inline const Flag first_solve{"blazer", "babyblazer"};
inline const Flag shared{"blazer", "social"};
inline const Flag purchased{"blazer", "purchase"};
inline const Number yesterday{"blazer", "yesterday"};
inline const Number daycount{"blazer", "daycount"};
inline const Number streaks{"blazer", "dayblazcol"};

inline const Task liked{"gmc", "fb"};
inline const Task followed{"gmc", "twt"};
inline const Task subscribed{"gmc", "subs"};
inline const Task rated{"gmc", "rate"};
inline const Number tasks_done{"gmc", "compl"};
inline const Task gift{"gmc", "gift"};

inline Number play_time(const PlayTime& mark) {
    return {"blazer", std::to_string(mark.minutes) + "min"};
}

/// The entries of one difficulty.
struct OfDifficulty {
    std::string_view records; ///< The section of its levels' hints and solves.
    std::string_view locks;   ///< The section of their locks.
    const char* tries_suffix;
    Number wrong_answers;
    Number score;
    Number first_solves;
    Flag dedicated;

    static std::string lev(int level, const char* suffix) { return "lev" + std::to_string(level) + suffix; }
    Flag reveal(int level) const { return {records, lev(level, "rev")}; }
    Flag remove(int level) const { return {records, lev(level, "rem")}; }
    Flag revans(int level) const { return {records, lev(level, "revans")}; }
    Flag solved(int level) const { return {records, lev(level, "suc")}; }
    Number tries(int level) const { return {"attempt", lev(level, tries_suffix)}; }
    Entry<Unlocked> lock(int level) const { return {locks, "level" + std::to_string(level)}; }
};

// clang-format off
inline const PerDifficulty<OfDifficulty> of{{{
    {"easy",   "levulocm2e", "easy", {"difficulty", "easy"},   {"scores", "escore"}, {"blazer", "eblazer"}, {"blazer", "acheblazer"}},
    {"medium", "levulocm2m", "med",  {"difficulty", "medium"}, {"scores", "mscore"}, {"blazer", "mblazer"}, {"blazer", "achmblazer"}},
    {"hard",   "levulocm2h", "hard", {"difficulty", "hard"},   {"scores", "hscore"}, {"blazer", "hblazer"}, {"blazer", "achhblazer"}},
}}};
// clang-format on

} // namespace velquist::keys
