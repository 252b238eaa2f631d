// A monkey plays for a while on each platform. A failure names its seed; to replay it, or to play for longer:
//     MONKEY_SEED=7 MONKEY_FRAMES=2500000 build/check/bin/game_tests --gtest_filter="*RandomPlay*"

#include "board/tiles.h"
#include "progress/progress.h"
#include "shop/purchases.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

int from_environment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    // A value that is not a number throws, so a mistyped seed cannot quietly play another game.
    return value ? to_number<int>(value).value() : fallback;
}

// Throws so that a broken rule leaves the monkey from any depth; the test adds the seed and frame.
void require(bool holds, const char* rule) {
    if (!holds)
        throw std::runtime_error(rule);
}

/// The tiles that belong on the board, given the hints bought.
std::multiset<TileCode> tiles_due(const Riddle& riddle, const State& state) {
    // A multiset, because the same code may be due more than once.
    std::multiset<TileCode> codes;
    for (const PoolTile& tile : riddle.pool)
        if (tile.answer || !state.remove)
            codes.insert(tile.code);
    if (const TileCode revealed(riddle.letter(riddle.reveal_slot)); state.reveal) {
        // Erasing by value takes out every copy of the code, and then exactly one goes back in.
        codes.erase(revealed);
        codes.insert(revealed);
    }
    return codes;
}

void check_board(const Game& game, const Riddle& riddle) {
    std::multiset<TileCode> codes;
    game.each<obj_alpha>(Kind::obj_alpha, [&](const obj_alpha& tile) { codes.insert(tile.code); });
    require(codes == tiles_due(riddle, game.state), "no tile is lost or doubled");
    std::size_t places_taken = 0;
    for (int cell = 1; cell <= cell_count; ++cell)
        places_taken += tile_at(game, cell_point(cell)) != nullptr;
    for (int slot = 1; slot <= riddle.length(); ++slot) {
        const bool taken = tile_at(game, slot_point(riddle.length(), slot));
        require(taken != game.state.use[slot].empty(), "a slot is filled exactly when a tile stands in it");
        places_taken += taken;
    }
    // `tile_at` gives one tile for a place, so two stacked tiles count once: 12 tiles with two of
    // them stacked fill only 11 places. A tile lying between places is missed in the same way.
    require(places_taken == codes.size(), "every tile has a cell or slot to itself");
}

/// Whether an address names the player, if at all, by a player id: those without one would share an account.
bool names_the_player_by_id(std::string_view address) {
    constexpr std::string_view named = "customer_id=";
    const auto at = address.find(named);
    if (at == address.npos)
        return true;
    // The id runs to the next '&' or to the end: "customer_id=ABCDE12345&score=5" gives
    // "ABCDE12345".
    const std::string_view rest = address.substr(at + named.size());
    return is_player_id(rest.substr(0, rest.find('&')));
}

/// A picture or a box, as it was drawn; lettering is only read.
using Solid = std::variant<Sprite, Box>;

Rect area(const Solid& solid) {
    if (const auto* sprite = std::get_if<Sprite>(&solid))
        return Rect::around(sprite->centre, sprite->size, sprite->zoom);
    return std::get<Box>(solid).rect;
}

/// What a player sees at a point: the frontmost solid there.
std::optional<Solid> sight_at(const std::vector<Solid>& frame, Point point) {
    const auto holds_it = [&](const Solid& solid) { return area(solid).contains(point); };
    // Searched from the back, since what is drawn later covers what came before. Bare ground gives
    // nullopt.
    const auto found = std::find_if(frame.rbegin(), frame.rend(), holds_it);
    return found == frame.rend() ? std::nullopt : std::optional(*found);
}

/// What has gone out of the game for good: coins, diamonds and scores spent, pages and store purchases opened.
struct Outlay {
    int coins = 0;
    int diamonds = 0;
    int scores = 0;
    std::size_t web_purchases = 0;
    std::size_t store_purchases = 0;

    // One loss is enough, so coins earned in the same frame cannot hide a diamond spent. A wallet
    // that only grows is no outlay.
    bool grew_since(const Outlay& before) const {
        return coins < before.coins || diamonds < before.diamonds || scores < before.scores ||
               web_purchases > before.web_purchases || store_purchases > before.store_purchases;
    }
};

struct Press {
    Point at;
    int frame; ///< The one that took it.
    // Kept with the press, so that its second is measured at the rate that held then.
    int frames_per_second;
};

// Acts at random and checks the rules after every frame. Each habit posts events or changes the
// fakes, `run` lets the game take them, and `check` compares the board, the save and the addresses
// with what was last seen. `frames` serves as the clock for presses and dialogs.
class Monkey {
public:
    // Starts with no settings file and no player id.
    Monkey(Platform platform, int seed) : player_({platform, "", false}), dice_(seed) { launch(); }

    void act() {
        // How often in a thousand.
        static constexpr std::pair<int, void (Monkey::*)()> habits[] = {
            {564, &Monkey::tap_a_control}, {60, &Monkey::click_again_and_again},
            {120, &Monkey::tap_anywhere},  {60, &Monkey::drag},
            {60, &Monkey::play_well},      {60, &Monkey::reply},
            {30, &Monkey::store_event},    {30, &Monkey::change_the_weather},
            {8, &Monkey::press_a_key},     {2, &Monkey::use_the_charm},
            {3, &Monkey::go_home},         {3, &Monkey::relaunch},
        };
        const auto* habit = habits;
        // Walks the table, taking each weight off the roll: 600 less 564 leaves 36, which falls
        // within the next 60, so it clicks repeatedly. The weights must add up to 1000, or a high
        // roll would run off the end.
        for (int roll = below(1000); roll >= habit->first; ++habit)
            roll -= habit->first;
        (this->*habit->second)();
        // Mostly 0 to 3 frames, so actions can follow each other within one frame; now and then a
        // longer pause lets slides finish.
        run(chance(8) ? below(90) : below(4));
    }

    int frames = 0;
    int solves = 0;
    std::set<Screen> screens_seen;

private:
    // From 0 to limit - 1; the limit must not be 0. The generator's sequence is fixed by the
    // standard and the remainder is plain arithmetic, so a seed gives the same rolls with any
    // library, which a standard distribution would not promise.
    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }
    bool chance(int one_in) { return below(one_in) == 0; }
    // From -17 to 1382 across and -16 to 783 down, so some points lie outside the window.
    Point anywhere() { return {below(1400) - 17.0, below(800) - 16.0}; }
    App& game() { return player_.game(); }

    void launch() {
        player_.launch();
        // A launch reads the wallet from disk, where it may be smaller than it last was in memory.
        // Without a new starting point that would look like spending.
        outlay_ = outlay();
    }

    void run(int count) {
        // `frames` goes up only after the check, so during it the number is that of the frame just
        // run.
        for (; count > 0; --count, ++frames) {
            // The game may close itself, for instance on a back key, and no frame can be asked of
            // it then.
            if (game().ended())
                launch();
            player_.wait(1);
            check();
        }
    }

    void check() {
        const State& state = game().state;
        screens_seen.insert(game().screen());
        require(state.coins >= 0 && state.diamond >= 0, "the wallet is never negative");
        if (const Riddle* riddle = playable_riddle())
            check_board(game(), *riddle);
        // The file is parsed only when a rename has put a new one in place.
        if (saves_seen_ != player_.disk.renames) {
            saves_seen_ = player_.disk.renames;
            const auto solved = solved_on_disk();
            require(std::ranges::includes(solved, solved_), "a solved level stays solved");
            // Nothing was lost, as just required, so the growth in size is the number of levels
            // newly solved.
            solves += static_cast<int>(solved.size() - solved_.size());
            solved_ = solved;
            check_what_was_written();
        }
        // Goes on from where the last check stopped, so each request is examined once. The list
        // survives launches, and so does this position.
        for (; addresses_seen_ < player_.http.requests.size(); ++addresses_seen_)
            require(names_the_player_by_id(player_.http.requests[addresses_seen_]),
                    "no request names a player without an id");
        for (; links_seen_ < player_.links.opened.size(); ++links_seen_)
            require(names_the_player_by_id(player_.links.opened[links_seen_]), "no link names a player without an id");
        watch_the_outlay();
    }

    /// What the game changed in the settings file since it was last looked at, it can read back.
    void check_what_was_written() {
        auto entries = entries_on_disk();
        // Only new or changed entries are tested. What `damage` scribbled is already in
        // `entries_`, so the game is not blamed for it.
        for (const auto& [name, value] : entries)
            if (const auto before = entries_.find(name); before == entries_.end() || before->second != value)
                require(own_(name.first, name.second, value), "the game reads back what it writes");
        entries_ = std::move(entries);
    }

    /// By section and key; the first of each, as the game reads it. The filter keeps all, and serves to visit them.
    std::map<std::pair<std::string, std::string>, std::string> entries_on_disk() const {
        std::map<std::pair<std::string, std::string>, std::string> entries;
        Ini::parse(player_.disk.contents(save_file)).keep_only([&](auto section, auto key, auto value) {
            entries.emplace(std::pair(std::string(section), std::string(key)), value);
            return true;
        });
        return entries;
    }

    void watch_the_outlay() {
        std::vector<Solid>& frame = frames_seen_.emplace_back();
        for (const auto& item : game().display_list().items())
            if (const auto* sprite = std::get_if<Sprite>(&item))
                frame.emplace_back(*sprite);
            else if (const auto* box = std::get_if<Box>(&item))
                frame.emplace_back(*box);
        // Must reach back a full second before a press, and a drag may hold that press for up to
        // 49 frames more. `meant` refuses a press whose second is no longer covered.
        if (frames_seen_.size() > 128)
            frames_seen_.pop_front();
        const Outlay now = outlay();
        // Compared with the frame before, so an outlay is charged to the latest press. Spending
        // before any press at all breaks the rule too.
        if (now.grew_since(outlay_))
            require(last_press_ && meant(*last_press_),
                    "what spends takes only a tap on what stood a second as it was");
        outlay_ = now;
        // A dialog that the tap itself brought up was not there before it.
        if (const auto dialogs = player_.dialogs.messages.size() + player_.dialogs.prompts.size();
            dialogs != dialogs_seen_) {
            dialogs_seen_ = dialogs;
            last_dialog_frame_ = frames;
        }
    }

    Outlay outlay() const {
        // Taken from the running game and not from the save, so spending shows in the frame where
        // it happens.
        const State& state = player_.state();
        const auto sum = [](const auto& tallies) {
            int scores = 0;
            for (const Tally& tally : tallies)
                scores += tally.score;
            return scores;
        };
        const auto web = [](const std::string& url) { return url.find("/game/velquist/?customer_id=") != url.npos; };
        // `calls` also lists what was consumed, which is no outlay.
        const auto store = [](const std::string& call) { return call.starts_with("purchase "); };
        return {state.coins, state.diamond, sum(state.tally),
                static_cast<std::size_t>(std::ranges::count_if(player_.links.opened, web)),
                static_cast<std::size_t>(std::ranges::count_if(player_.store.calls, store))};
    }

    /// Whether, in the second before the press, no dialog came and the same solid showed under it.
    bool meant(const Press& press) const {
        // Counts back from the frame just run: at frame 300 with 128 kept, the oldest is 173.
        const int first_frame_seen = frames - static_cast<int>(frames_seen_.size()) + 1;
        // At 60 frames a second, a press in frame 300 needs the same sight from 240 to 299.
        const int since = press.frame - press.frames_per_second;
        if (last_dialog_frame_ > since || since < first_frame_seen)
            return false;
        const auto seen = [&](int frame) { return sight_at(frames_seen_[frame - first_frame_seen], press.at); };
        const auto last_seen = seen(press.frame - 1);
        // Solids are compared whole, so one that moved or changed size in that second does not
        // count as the same.
        for (int frame = since; frame < press.frame; ++frame)
            if (seen(frame) != last_seen)
                return false;
        // Unchanged bare ground is nothing that could have been meant.
        return last_seen.has_value();
    }

    /// The riddle, while its board is at rest and not under the success box.
    const Riddle* playable_riddle() {
        const auto* hint_button = game().first(Kind::obj_hints);
        // The button must stand exactly in its place, so a board still sliding in gives null, as
        // does a screen without the button.
        const bool at_rest = hint_button && hint_button->at == hint_button_point;
        return at_rest && !game().exists(Kind::obj_crsuccess) ? shipped_catalogue().current(game().state) : nullptr;
    }

    std::set<std::pair<std::string_view, int>> solved_on_disk() const {
        const Ini file = Ini::parse(player_.disk.contents(save_file));
        std::set<std::pair<std::string_view, int>> solved;
        // The set keeps views of these names; they are literals, so the views stay valid between
        // checks.
        for (const std::string_view section : {"easy", "medium", "hard"})
            for (int levid = 1; levid <= level_count; ++levid)
                if (const auto* flag = file.find(section, "lev" + std::to_string(levid) + "suc"); flag && *flag == "1")
                    solved.emplace(section, levid);
        return solved;
    }

    void tap(Point press, Point release, int frames_held = 0) {
        // Noted before any frame runs, because the check in the very next one may need it.
        // `frames` is the number of that coming frame.
        last_press_ = Press{press, frames, game().frames_per_second()};
        game().post(PointerPressed{press});
        run(frames_held);
        game().post(PointerReleased{release});
        // Half of the taps leave the pointer where it is, so the game has to cope with either.
        if (chance(2))
            game().post(PointerGone{});
        run(1);
    }

    std::optional<Point> a_control() {
        const auto items = game().display_list().items();
        const auto* sprite = items.empty() ? nullptr : std::get_if<Sprite>(&items[below(items.size())]);
        // Lettering and boxes are passed over. The background is taken only one time in four, or
        // it would waste many taps.
        if (!sprite || (sprite->picture == art("back") && !chance(4)))
            return std::nullopt;
        // Up to 35 off the centre each way, so small controls are sometimes missed.
        return sprite->centre + Point{below(71) - 35.0, below(71) - 35.0};
    }

    void tap_a_control() {
        if (const auto point = a_control())
            tap(*point, *point);
    }

    /// A double or triple click, as slow as a second.
    void click_again_and_again() {
        // The point stays the same for all the clicks while the screen may change beneath it. This
        // is how a click meant for one thing lands on an offer that has just come up.
        const Point point = a_control().value_or(anywhere());
        for (int click = 2 + below(2); click > 0; --click) {
            tap(point, point);
            run(below(100));
        }
    }

    void tap_anywhere() {
        const Point point = anywhere();
        tap(point, point);
    }

    void drag() {
        const Point from = anywhere();
        const Point to = anywhere();
        tap(from, to, below(50));
    }

    /// Chance alone would hardly ever start a level, let alone solve one.
    void play_well() {
        // Whatever leads onwards comes first, and the board is played only when none of these is
        // there.
        for (const Kind way_on : {Kind::obj_continue, Kind::obj_close, Kind::obj_levbox, Kind::obj_resume})
            if (const auto* control = game().first(way_on))
                return tap(control->at, control->at);
        const Riddle* riddle = playable_riddle();
        if (!riddle)
            return;
        // Relies on a reset button being on every board that `playable_riddle` accepts.
        const Point reset = game().first(Kind::obj_reset)->at;
        // Clears out stray tiles, so the slots can be filled in order from the first.
        tap(reset, reset);
        // Each tap runs a frame, after which the board may be gone or hold another riddle, so that
        // is asked again for every slot. Slots already filled are skipped, and so is a letter that
        // the pool lacks, as npos is no cell.
        for (int slot = 1; slot <= riddle->length() && playable_riddle() == riddle; ++slot)
            if (const auto cell = player_.pool().find(riddle->letter(slot));
                cell < cell_count && game().state.use[slot].empty())
                tap(cell_point(static_cast<int>(cell) + 1), cell_point(static_cast<int>(cell) + 1));
    }

    void reply() {
        static constexpr std::string_view scraps[] = {"*",         "*",          "*",    "t", "7",  "25",
                                                      "999999999", "ABCDE12345", "\xFF", "#", "\n", "é"};
        if (player_.http.requests.empty())
            return;
        std::string body;
        // Half of the bodies have at most 3 scraps, and may be empty; the others have up to 119.
        for (int count = below(chance(2) ? 4 : 120); count > 0; --count)
            body += scraps[below(std::size(scraps))];
        // One of the latest three ids, so a request may be answered late, twice or never. Soon
        // after the start it can be negative and match no request.
        const int id = static_cast<int>(player_.http.requests.size()) - 1 - below(3);
        // One reply in four has a status from -1 to 598.
        player_.http.replies.push_back({id, chance(4) ? below(600) - 1 : 200, body});
    }

    void store_event() {
        // Events come whether or not anything was bought, and one in eight names a product that
        // does not exist, with quotes in it.
        const std::string product(chance(8) ? "no such \"product\"" : packs[below(packs.size())].id);
        if (chance(2))
            player_.store.report_purchase(product, below(2));
        else if (chance(4))
            player_.store.events.push_back(Store::OtherEvent{});
        else
            player_.store.events.push_back(Store::Consumed{product, chance(8)});
    }

    // Every setting is rolled anew each time, so a failing disk or a lost connection lasts until
    // the next change.
    void change_the_weather() {
        player_.device.online = !chance(5);
        player_.device.width = chance(8) ? 320 : 1366;
        player_.store.open = !chance(5);
        // Fails after 0 to 7 more steps, so a save can break off at different points.
        player_.disk.steps_until_failure = chance(10) ? std::optional(below(8)) : std::nullopt;
        // Written to the file unescaped, this answer could undo a solved level, which `check`
        // would notice. Its last byte begins a UTF-8 character that never ends.
        player_.dialogs.answer = chance(2) ? std::optional<std::string>("[easy]\nlev1suc=0 \xC3") : std::nullopt;
    }

    void press_a_key() { game().post(KeyReleased{chance(2) ? Key::back : Key::r}); }
    // `at` throws if the game has not added the caption, and that fails the test as well.
    void use_the_charm() { player_.charm.routines.at(chance(2) ? "Help" : "Contact-us")(); }

    void go_home() {
        player_.device.width = 1366;
        // Gives the game time to take in the width, which may have been narrow until now.
        run(2);
        for (int tries = 0; game().screen() != rm_main; ++tries) {
            require(tries < 5, "back leads to the main menu");
            // The loading screen may be waiting for a reply that chance has not sent, so the
            // newest request gets one.
            if (game().screen() == rm_load)
                player_.http.replies.push_back({static_cast<int>(player_.http.requests.size()) - 1});
            game().post(KeyReleased{Key::back});
            run(150);
        }
    }

    void relaunch() {
        game().end();
        // Looks at what closing saved before `damage` takes a new starting point and hides it.
        check();
        if (chance(3))
            damage(chance(4) ? "iap_data.dat" : save_file);
        // Changed between runs, so a launch may fall on another weekday.
        player_.clock.day = below(7);
        launch();
    }

    void damage(const std::string& name) {
        static constexpr std::string_view scraps[] = {"\n", "[",           "=", "\"",   "-",
                                                      "e9", "99999999999", "7", "\xFF", "nan"};
        std::string file = player_.disk.contents(name);
        for (int count = 1 + below(6); count > 0; --count) {
            // May equal the size, which appends and also works on an empty file. Anything further
            // would make `replace` throw.
            const std::size_t place = below(file.size() + 1);
            // 0 inserts without overwriting.
            const std::size_t length = below(3);
            file.replace(place, length, scraps[below(std::size(scraps))]);
        }
        player_.disk.put(name, file);
        // The damage may have wiped out solved levels or added entries. Both are read again, so
        // only what the game does from here on is judged.
        solved_ = solved_on_disk();
        entries_ = entries_on_disk();
    }

    Player player_;
    std::mt19937 dice_;
    Outlay outlay_;
    std::optional<Press> last_press_;
    std::deque<std::vector<Solid>> frames_seen_; ///< The latest, newest last.
    std::size_t dialogs_seen_ = 0;
    int last_dialog_frame_ = 0;
    std::set<std::pair<std::string_view, int>> solved_;
    int saves_seen_ = 0;
    std::map<std::pair<std::string, std::string>, std::string> entries_; ///< In the settings file, as last seen.
    Ini::Filter own_ = own_entries();
    std::size_t addresses_seen_ = 0;
    std::size_t links_seen_ = 0;
};

struct RandomPlay : TestWithParam<Platform> {};

TEST_P(RandomPlay, BreaksNoRule) {
    const int seed = from_environment("MONKEY_SEED", 1);
    const int frames = from_environment("MONKEY_FRAMES", 150'000);
    // Gives each platform its own run: seed 7 on the platform numbered 2 rolls from 72.
    Monkey monkey(GetParam(), seed * 10 + static_cast<int>(GetParam()));
    while (monkey.frames < frames)
        ASSERT_NO_THROW(monkey.act()) << "with seed " << seed << " in frame " << monkey.frames;
    // Keeps the test from passing because the monkey got nowhere: it must have solved a level and
    // visited nine different screens.
    EXPECT_GT(monkey.solves, 0);
    EXPECT_EQ(monkey.screens_seen.size(), 9);
    std::cout << monkey.frames << " frames, " << monkey.solves << " first solves\n";
}

INSTANTIATE_TEST_SUITE_P(Platforms, RandomPlay,
                         Values(Platform::windows8, Platform::windows_phone, Platform::android, Platform::other));

} // namespace
} // namespace velquist::test
