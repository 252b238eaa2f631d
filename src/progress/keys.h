#pragma once

// Every entry of the settings file, and how each kind of value is spelled there. Players' files rely on all of it.

#include "game/game.h"

namespace velquist::keys {

/// Where a value is kept, and (by `Spelling`) how and which values the game could have written there. Any other
/// value is unreadable, as a number that is not one is: a load passes over it, and the save that replaces it first
/// copies the file aside, where a person may still make it out.
template <class Spelling>
struct Entry {
    using Value = typename Spelling::Value;

    std::string_view section;
    std::string key;
    Spelling spelling = {};

    /// Nothing if the file has nothing readable for it.
    std::optional<Value> read(Game& game) const {
        const std::optional<std::string> text = game.settings.find(section, key);
        return text ? spelling.read(*text) : std::nullopt;
    }
    /// Leaves `value` as it is if the file has nothing readable for it.
    void load(Game& game, Value& value) const { value = load_or(game, value); }
    Value load_or(Game& game, const Value& fallback) const { return read(game).value_or(fallback); }
    /// Writes only what `read` takes back, so that no save of the game's own is ever found damaged.
    void save(Game& game, const Value& value) const {
        const std::optional<Value> kept = writable(value);
        if (!kept)
            return;
        if (const auto text = game.settings.find(section, key); text && !spelling.read(*text))
            game.settings.keep_damaged();
        Spelling::write(game.settings, section, key, *kept);
    }
    /// Changes a value in memory and in the file alike.
    void set(Game& game, Value& value, Value to) const {
        value = std::move(to);
        save(game, value);
    }

private:
    /// A number is held to its range. A text is written as it stands, so one that the reading refuses, such as an id
    /// that is none, is not written at all. Every other value has a spelling that reads back.
    std::optional<Value> writable(const Value& value) const {
        if constexpr (std::is_same_v<Value, std::string>)
            return spelling.read(value);
        else if constexpr (requires { spelling.highest; })
            return static_cast<Value>(std::clamp(static_cast<int>(value), spelling.lowest, spelling.highest));
        else
            return value;
    }
};

/// A whole number from `lowest` to `highest`, in decimal as the game writes it.
template <class Number>
struct Counted {
    using Value = Number;
    int lowest = 0;
    int highest = IniFile::largest_number;

    std::optional<Value> read(std::string_view text) const {
        const auto number = to_number<int>(text);
        return number && *number >= lowest && *number <= highest ? std::optional(static_cast<Value>(*number))
                                                                 : std::nullopt;
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, Value value) {
        file.write_number(section, key, static_cast<int>(value));
    }
};

/// Yes or no, as two numbers.
template <int yes, int no>
struct YesOrNo {
    using Value = bool;
    std::optional<Value> read(std::string_view text) const {
        const auto number = to_number<int>(text);
        return number == yes ? std::optional(true) : number == no ? std::optional(false) : std::nullopt;
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, Value value) {
        file.write_number(section, key, value ? yes : no);
    }
};

struct OnOrOff {
    using Value = Switch;
    std::optional<Value> read(std::string_view text) const {
        const auto number = to_number<int>(text);
        return number == 1 ? std::optional(Switch::on) : number == 2 ? std::optional(Switch::off) : std::nullopt;
    }
    static void write(IniFile& file, std::string_view section, std::string_view key, Value value) {
        file.write_number(section, key, value == Switch::on ? 1 : 2);
    }
};

struct AnyText {
    using Value = std::string;
    std::optional<Value> read(std::string_view text) const { return std::string(text); }
    static void write(IniFile& file, std::string_view section, std::string_view key, const Value& value) {
        file.write_string(section, key, value);
    }
};

/// As the score server issues it.
struct PlayerId : AnyText {
    std::optional<Value> read(std::string_view text) const {
        return is_player_id(text) ? std::optional(std::string(text)) : std::nullopt;
    }
};

/// As it can be typed.
struct PlayerName : AnyText {
    std::optional<Value> read(std::string_view text) const {
        return is_player_name(text) ? std::optional(std::string(text)) : std::nullopt;
    }
};

struct Unlocked {
    using Value = bool;
    static std::string_view word(Value value) { return value ? "unlkd" : "lkd"; }
    std::optional<Value> read(std::string_view text) const {
        return text == word(true) ? std::optional(true) : text == word(false) ? std::optional(false) : std::nullopt;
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
    std::optional<Value> read(std::string_view text) const {
        if (text == word(std::nullopt))
            return Value();
        const auto found = std::ranges::find_if(words, [&](const auto& entry) { return entry.second == text; });
        return found == words.end() ? std::nullopt : std::optional<Value>(found->first);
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
inline const Entry<Counted<Difficulty>> resume_difficulty{
    "resume", "difficulty", {static_cast<int>(Difficulty::easy), static_cast<int>(Difficulty::hard)}};
inline const Number resume_level{"resume", "level", {1, level_count}};

inline const Entry<OnOrOff> sound{"sound", "audio"};
inline const Entry<OnOrOff> music{"sound", "bkgaudio"};
inline const Entry<SideScreen> getroom{"getroom", "getroom"};

inline const Entry<PlayerId> player_id{"cipher", "secret"};
inline const Entry<PlayerName> player_name{"signin", "username"};
inline const Flag player_seen{"gameopen", "gamestatus"};
inline const Flag credit_checked{"purchase", "chkstatus"};

inline const Flag first_solve{"blazer", "babyblazer"};
inline const Flag shared{"blazer", "social"};
inline const Flag purchased{"blazer", "purchase"};
inline const Number yesterday{"blazer", "yesterday", {0, 6}};             ///< A weekday, as the clock gives it.
inline const Number daycount{"blazer", "daycount", {0, streak_days - 1}}; ///< A full streak starts again at 0.
inline const Number streaks{"blazer", "dayblazcol"};

inline const Task liked{"gmc", "fb"};
inline const Task followed{"gmc", "twt"};
inline const Task subscribed{"gmc", "subs"};
inline const Task rated{"gmc", "rate"};
inline const Number tasks_done{"gmc", "compl", {0, free_coin_tasks}};
inline const Task gift{"gmc", "gift"};

inline Number play_time(const PlayTime& mark) {
    return {"blazer", std::to_string(mark.minutes) + "min"};
}

/// A difficulty's count of first solves.
inline constexpr Counted<int> solves{0, level_count};

/// The entries of one difficulty.
struct OfDifficulty {
    std::string_view records; ///< The section of its levels' hints and solves.
    std::string_view locks;   ///< The section of their locks.
    const char* tries_suffix;
    int full_tries; ///< On each of its levels.
    Number wrong_answers;
    Number score;
    Number first_solves;
    Flag dedicated;

    static std::string lev(int level, const char* suffix) { return "lev" + std::to_string(level) + suffix; }
    Flag reveal(int level) const { return {records, lev(level, "rev")}; }
    Flag remove(int level) const { return {records, lev(level, "rem")}; }
    Flag revans(int level) const { return {records, lev(level, "revans")}; }
    Flag solved(int level) const { return {records, lev(level, "suc")}; }
    Number tries(int level) const { return {"attempt", lev(level, tries_suffix), {0, full_tries}}; }
    Entry<Unlocked> lock(int level) const { return {locks, "level" + std::to_string(level)}; }
};

// clang-format off
inline const PerDifficulty<OfDifficulty> of{{{
    {"easy",   "levulocm2e", "easy", full_tries(Difficulty::easy),   {"difficulty", "easy"},   {"scores", "escore"}, {"blazer", "eblazer", solves}, {"blazer", "acheblazer"}},
    {"medium", "levulocm2m", "med",  full_tries(Difficulty::medium), {"difficulty", "medium"}, {"scores", "mscore"}, {"blazer", "mblazer", solves}, {"blazer", "achmblazer"}},
    {"hard",   "levulocm2h", "hard", full_tries(Difficulty::hard),   {"difficulty", "hard"},   {"scores", "hscore"}, {"blazer", "hblazer", solves}, {"blazer", "achhblazer"}},
}}};
// clang-format on

} // namespace velquist::keys
