#pragma once

#include "game/kinds.h"
#include "game/tile_code.h"
#include "platform/services/ini_file.h"
#include "platform/services/protected_map.h"
#include "platform/services/text.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace velquist {

/// A family of values that are numbered from 1, like levels, slots and cells, or by an enum that starts there.
template <class T, int N, class Number = int>
struct Numbered : std::array<T, N> {
    constexpr T& operator[](Number n) { return this->at(static_cast<int>(n) - 1); }
    constexpr const T& operator[](Number n) const { return this->at(static_cast<int>(n) - 1); }
};

/// `none` is 0, so that the others have the numbers that the file gives them.
enum class Difficulty { none, easy, medium, hard };
inline constexpr std::array difficulties{Difficulty::easy, Difficulty::medium, Difficulty::hard};
template <class T>
using PerDifficulty = Numbered<T, 3, Difficulty>;

inline constexpr int level_count = 100;
inline constexpr int cell_count = 16;
inline constexpr int most_slots = 12;
/// First solves in one difficulty that earn its achievement.
inline constexpr int dedicated_solves = 25;
/// Days in a row that complete a daily streak.
inline constexpr int streak_days = 5;
/// The shop's tasks that pay coins, not counting the gift for doing them all.
inline constexpr int free_coin_tasks = 4;
inline constexpr std::size_t player_id_length = 10;

/// What the score server issues as a player id: ten letters and digits.
inline bool is_player_id(std::string_view text) {
    return text.size() == player_id_length && letters_and_digits(text) == text;
}

/// The most characters in a player's name, as the name prompt also allows.
inline constexpr std::size_t longest_name = 80;

/// What can be typed as a name: not too long, and no control characters.
inline bool is_player_name(std::string_view text) {
    const std::u32string characters = decode_utf8(text);
    return characters.size() <= longest_name && std::ranges::none_of(characters, is_control);
}

constexpr bool is_difficulty(Difficulty diffid) {
    return diffid >= Difficulty::easy && diffid <= Difficulty::hard;
}

constexpr bool is_level(Difficulty diffid, int levid) {
    return is_difficulty(diffid) && levid >= 1 && levid <= level_count;
}

constexpr int full_tries(Difficulty diffid) {
    return is_difficulty(diffid) ? 2 * static_cast<int>(diffid) : 0;
}

/// Adds to a wallet, score or count, which stops at the largest number that can be saved instead of wrapping.
constexpr void add(int& total, int amount) {
    total = std::min(total + amount, IniFile::largest_number);
}

/// A sound setting.
enum class Switch { on, off };

/// What a screen is doing, or will do when it is next built. It keeps a `from` value once it has come to rest.
enum class Slide { none, to_left, to_right, from_left, from_right };

/// What a notice says. The codes that nothing raises keep their places.
enum class Notice {
    insufficient_coins = 1,
    previous_level_locked,
    enter_valid_details,
    valid_code,
    invalid_code,
    claimed_2000,
    claimed_4000,
    claimed_8000,
    claimed_16000,
    claimed_32000,
    insufficient_diamonds,
};

enum class Solved {
    no,
    yes,      ///< Earlier, or for the first time just now.
    replayed, ///< Again, and the short success box has opened.
};

/// What the hint box shows.
enum class HintPage { offers, answer };

/// Where the success box offers to share the score.
enum class Network { facebook, twitter };

/// What an answer slot holds: nothing, a tile that was placed, or the revealed tile, which stays.
struct SlotState {
    std::optional<TileCode> placed;
    bool revealed = false;

    bool empty() const { return !placed && !revealed; }
};

/// A player's record in one difficulty; the file has each with an e, m or h in front.
struct Tally {
    int score = 0;
    int attempt = 0;        ///< Wrong answers on levels not yet solved.
    int blazer = 0;         ///< First solves.
    bool achblazer = false; ///< The achievement for 25 of them has been announced.
};

/// A play-time achievement.
struct PlayTime {
    enum class Progress { not_reached, reached, counted };

    int minutes = 0;
    Progress minblz = Progress::not_reached; ///< In this launch.
    int orgminblz = 0;                       ///< In how many launches it was reached.
};

/// Everything that the screens share, with the values that it has at launch.
struct State {
    static constexpr int starting_minutes = 30;
    static constexpr std::string_view nobody = "a";            ///< As a name or a player id: there is none.
    static constexpr std::string_view failed_request = "null"; ///< What a failed request reads as.

    // The player
    std::string username{nobody};
    std::string cipher{nobody}; ///< The player id, from the score server.
    int coins = 100;
    int diamond = 2;
    int scores = 0; ///< The total score. Resetting the difficulties' scores leaves it.
    PerDifficulty<Tally> tally{};
    Switch sound = Switch::on;
    Switch bkgaudio = Switch::on; ///< The music.

    // Getting about
    Screen respress = Screen::rm_level; ///< Where the main menu's slide-out leads.
    Slide effect = Slide::none;         ///< Of the main menu.
    Slide effect1 = Slide::none;        ///< Of the level select.
    Slide effect2 = Slide::none;        ///< Of the play screen.
    std::optional<Screen> getroom;      ///< The side screen that the main menu is coming back from.
    bool active = false;                ///< The snapped-view cover is up.

    // The notice box
    std::string_view msg; ///< The text of the notice that stands.
    bool work = true;     ///< No notice stands, so the level buttons work.

    // The level select
    int next = 1;                         ///< The page, 1 to 4.
    Numbered<bool, level_count> levsuc{}; ///< Which levels of the difficulty shown are solved...
    Numbered<bool, level_count> levelc{}; ///< ...and which are unlocked.
    int levcomp = 0;                      ///< How many are solved.
    int level2ulk = 0;                    ///< The level that the unlock offer sells.
    bool press = false;                   ///< The buttons show their numbers.
    bool animalarm = false;               ///< The screen is built, so new buttons pop in.
    bool fromprev = false;                ///< The previous arrow was just tapped.
    bool fromnext = false;                ///< The next arrow was just tapped.

    // The level being played
    Difficulty diffid = Difficulty::easy; ///< On the level select: the tab shown.
    int levid = 0;                        ///< The level's number; 0 while none is chosen.
    Solved success = Solved::no;
    int attempt = 0;     ///< Tries left.
    bool reveal = false; ///< "Reveal a Letter" is bought.
    bool remove = false; ///< "Remove Letters" is bought.
    bool revans = false; ///< "Reveal Answer" is bought.
    bool forchk = true;  ///< The answer is still being checked.
    bool wrngchk = true; ///< No wrong mark is pending, so a full wrong row raises one.
    bool buyad = true;   ///< The low-funds shortcuts may come.
    int levscore = 0;    ///< The base score of the latest first solve...
    int bonus = 0;       ///< ...and its bonus.
    HintPage hintshow = HintPage::offers;
    Network social = Network::facebook;
    std::string tempmem; ///< What is typed on the on-screen keyboard.

    // The board
    int nouse = 0;                                           ///< The answer's length.
    Numbered<SlotState, most_slots> use{};                   ///< The answer slots.
    Numbered<std::optional<TileCode>, cell_count> retchar{}; ///< The tile last seen in each pool cell.
    Numbered<std::optional<TileCode>, most_slots> anschar{}; ///< The tile last seen ending a row of each length.
    std::optional<TileCode> char_;                           ///< The tile being moved.
    char object = 0;                                         ///< The letter being revealed.
    std::bitset<TileCode::count> revealed;                   ///< The kinds of tile that cannot be taken back.

    // Achievements
    bool babyblazer = false;  ///< A first solve.
    bool socialblz = false;   ///< A shared score.
    bool purchaseblz = false; ///< A purchase.
    std::array<PlayTime, 3> play_time{{{5}, {15}, {30}}};
    int minutes = starting_minutes; ///< The play-time clock counts down from here, and on below zero.
    int seconds = 0;
    int counter = 0;    ///< Frames since its last second.
    int today = 0;      ///< The weekday of this launch; 0 is Sunday.
    int yesterday = 0;  ///< The weekday of the last visit to the main menu.
    int daycount = 0;   ///< Days played in a row.
    int dayblazcol = 0; ///< How often they came to five.

    // The shop and the score server
    bool fb = false;             ///< The free-coin tasks that are done: the like,
    bool twt = false;            ///< the follow,
    bool subs = false;           ///< the subscription
    bool rate = false;           ///< and the rating.
    int compl_ = 0;              ///< How many of the four.
    bool gift = false;           ///< The gift for all four is claimed.
    ProtectedMap purchaseMap;    ///< For each product, 1 from its purchase until its consumption.
    bool record_unread = false;  ///< Its file could not be read, and may hold purchases that the map lacks.
    bool purchasestatus = false; ///< The server has been asked for web purchases in this launch, and has replied.
    bool yesrun = false;         ///< It has been asked, and has not replied yet.
    bool gameopen = false;       ///< The moment to tell the server that the player was seen has passed.
    /// The score list's latest request, and how many rows come before the page that it asks for.
    struct ListRequest {
        Http::RequestId id = 0;
        int start = 0;
    };
    std::optional<ListRequest> list_request;

    bool has_player_id() const { return is_player_id(cipher); }
    /// Level 1 is, and so are a level after a solved one and one that was unlocked, of the difficulty that `levsuc`
    /// and `levelc` hold.
    bool is_open(int level) const { return level == 1 || levsuc[level - 1] || levelc[level]; }
};

} // namespace velquist
