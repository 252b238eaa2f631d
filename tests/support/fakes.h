#pragma once

// Services that do nothing but remember what they were asked, and answer as a test tells them to.

#include "platform/services/services.h"

#include <deque>
#include <map>
#include <set>

namespace velquist::test {

using Lines = std::vector<std::string>;

// Takes the queue by reference, so the owner loses what is handed out. An empty queue gives
// nullopt, which a poll passes on as "nothing has come".
template <class T>
std::optional<T> take_first(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    // Moved out before `pop_front` destroys the element.
    std::optional first = std::move(queue.front());
    queue.pop_front();
    return first;
}

struct FakeAudio : Audio {
    void play(Sound sound, int priority, Repeat repeat) override;
    void stop(Sound sound) override;
    // Answers from `looping` alone; a name that stands only in `played` does not count as playing.
    bool is_playing(Sound sound) const override { return looping.contains(sound.name); }

    Lines played;
    // Can hold a name twice, and it counts as playing until the last copy is gone. The views own
    // no characters, so a name must outlive its entry.
    std::multiset<std::string_view> looping;
};

struct FakeHttp : Http {
    RequestId send(Method method, const std::string& url) override;
    std::optional<Reply> poll() override { return take_first(replies); }

    /// Answers the latest request whose URL holds `part`.
    void reply(std::string_view part, std::string body, int status = 200);
    /// Those of `requests` that hold `part`.
    Lines sent(std::string_view part) const;

    Lines requests; ///< "GET url"; a request's id is its index.
    // Handed out in the order queued, whichever request each one names.
    std::deque<Reply> replies;
};

struct FakeStore : Store {
    void register_products(std::span<const Product> list) override;
    bool available() const override { return open; }
    void purchase(std::string_view product, std::string_view payload) override;
    // An index outside `purchases` throws std::out_of_range.
    Purchase details(int index) const override { return purchases.at(index); }
    void consume(std::string_view product) override { calls.push_back("consume " + std::string(product)); }
    std::optional<Event> poll() override { return take_first(events); }

    void report_purchase(std::string product, int status = Purchase::succeeded);

    bool open = true;
    Lines products;
    Lines calls;
    std::vector<Purchase> purchases;
    std::deque<Event> events;
};

struct FakeDialogs : Dialogs {
    void message(std::string_view text) override;
    // Does not run `while_one_shows`, since this message does not block.
    void message_async(std::string_view text) override { async_messages.emplace_back(text); }
    std::optional<std::string> prompt(std::string_view caption, std::string_view default_text) override;

    Lines messages;
    Lines async_messages;
    Lines prompts;
    std::optional<std::string> answer;       ///< To every prompt.
    std::function<void()> while_one_shows{}; ///< Runs during each blocking message and prompt.
};

struct FakeLinks : Links {
    void open(const std::string& url) override { opened.push_back(url); }
    void share(const std::string& url, std::string_view title, std::string_view description) override;

    Lines opened; ///< A share is "pane url|title|description".
};

/// Every banner is 300 wide.
struct FakeBanners : Banners {
    void enable(int slot, Point at) override;
    void move(int slot, Point to) override;
    void disable(int slot) override;
    double width(int) const override { return 300; }
    void add_android(std::string_view unit, int size_code) override;
    void move_android(Point to) override;

    std::string calls;
};

struct FakeTiles : Tiles {
    void enable_queue() override { queued = true; }
    void notify(const Notification& notification) override { notifications.push_back(notification); }
    void set_wide_tile(const std::array<std::string, 3>& lines, Colour background) override {
        // Appends, so a test can see every update and not just the latest.
        wide_tiles.emplace_back(lines, background);
    }

    bool queued = false;
    std::vector<Notification> notifications;
    std::vector<std::pair<std::array<std::string, 3>, Colour>> wide_tiles;
};

struct FakeCharm : Charm {
    void add_routine(std::string_view caption, std::function<void()> routine) override {
        // A caption added again replaces the earlier routine, so after another launch that adds it
        // the newer game's routine is the one called.
        routines[std::string(caption)] = std::move(routine);
    }
    void add_link(std::string_view caption, const std::string& url) override { links[std::string(caption)] = url; }

    std::map<std::string, std::function<void()>> routines;
    std::map<std::string, std::string> links;
};

// Time stands still until a test assigns it. The weekday, the date text and `time` are
// independent: moving one leaves the others as they were.
struct FakeClock : Clock {
    std::chrono::system_clock::time_point now() const override { return time; }
    int weekday() const override { return day; }
    std::string date_text() const override { return "31/12/2030"; }

    std::chrono::system_clock::time_point time{std::chrono::hours(1)};
    int day = 3;
};

struct FakeDevice : Device {
    bool connected() override { return online; }
    int window_width() const override { return width; }
    // Fixed, and unaffected by `width`.
    Size display_size() const override { return {1000, 600}; }

    bool online = true;
    int width = 1366;
};

/// A folder in memory that can fail at a chosen step, and lose power.
class FakeDisk : public Disk {
public:
    std::optional<Stamp> stamp(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    std::optional<std::string> target(const std::string& name) override { return name; }
    Written write(const std::string& name, std::string_view bytes) override;
    bool sync(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool sync_folder(const std::string& name) override;
    // Counts no step, so it works even when `steps_until_failure` has run out. It leaves
    // `synced_folder_` as it is.
    void remove(const std::string& name) override { files_.erase(name); }

    /// Changes a file from outside the game.
    void put(const std::string& name, std::string bytes);
    /// Empty if there is no such file.
    std::string contents(const std::string& name) const;
    /// Empties the files that were never synced. The folder's unsynced changes survive or not, as chosen.
    void lose_power(bool folder_changes_survive);

    std::optional<int> steps_until_failure; ///< From then on every step that changes something fails.
    std::set<std::string> unreadable;
    // Lets a test notice that a save has been put in place without comparing contents.
    int renames = 0;

private:
    struct File {
        std::string bytes;
        Stamp stamp = 0;
        bool synced = false;
    };

    bool step();

    std::map<std::string, File> files_;
    std::map<std::string, File> synced_folder_;
    Stamp latest_stamp_ = 0;
};

struct FakeLog : Log {
    void debug(std::string_view line) override { debug_lines.emplace_back(line); }
    void error(std::string_view line) override { errors.emplace_back(line); }

    Lines debug_lines;
    Lines errors;
};

struct Fakes {
    // The fakes are matched by position, so this order must follow that of `Services`. The game
    // keeps using these very objects, so they must outlive it and stay where they are.
    Services services() {
        return {audio, http, store, dialogs, links, banners, tiles, charm, clock, device, disk, log};
    }

    FakeAudio audio;
    FakeHttp http;
    FakeStore store;
    FakeDialogs dialogs;
    FakeLinks links;
    FakeBanners banners;
    FakeTiles tiles;
    FakeCharm charm;
    FakeClock clock;
    FakeDevice device;
    FakeDisk disk;
    FakeLog log;
};

} // namespace velquist::test
