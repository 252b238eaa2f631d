#pragma once

// Everything that the game asks of the world outside it. The desktop gives real services; the tests give fakes.

#include "platform/engine/display_list.h"
#include "platform/services/disk.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velquist {

/// The recording `sounds/<name>.wav`.
struct Sound {
    std::string_view name;
};

struct Audio {
    enum class Repeat { once, looped };

    virtual ~Audio() = default;
    /// When voices run out, a sound takes the place of one whose priority is no higher.
    virtual void play(Sound sound, int priority, Repeat repeat) = 0;
    virtual void stop(Sound sound) = 0;
    virtual bool is_playing(Sound sound) const = 0;
};

struct Http {
    using RequestId = int;
    enum class Method { get, post };

    struct Reply {
        static constexpr int failed = -1;

        RequestId id = 0;
        int status = failed; ///< The HTTP status, or `failed` when no whole reply came.
        std::string body;

        bool ok() const { return status >= 200 && status <= 299; }
    };

    virtual ~Http() = default;
    /// Never blocks. A POST has an empty body. Every request ends in one reply; an empty URL fails at once.
    virtual RequestId send(Method method, const std::string& url) = 0;
    /// The next reply. Replies wait until they are asked for.
    virtual std::optional<Reply> poll() = 0;
};

/// The platform's shop for in-app purchases.
struct Store {
    struct Product {
        std::string_view id;
        std::string_view title;
        std::string_view type;
    };
    struct Purchase {
        static constexpr int succeeded = 0;

        int status = succeeded;
        std::string product;
    };

    struct Purchased {
        int index = 0; ///< Names the purchase to details().
    };
    struct Consumed {
        std::string product;
        bool consumed = false;
    };
    struct OtherEvent {};
    using Event = std::variant<Purchased, Consumed, OtherEvent>;

    virtual ~Store() = default;
    virtual void register_products(std::span<const Product> products) = 0;
    virtual bool available() const = 0;
    virtual void purchase(std::string_view product, std::string_view payload) = 0;
    virtual Purchase details(int index) const = 0;
    /// A purchase is consumed once: asking again is answered with `consumed` false.
    virtual void consume(std::string_view product) = 0;
    /// The next event. Events wait until they are asked for.
    virtual std::optional<Event> poll() = 0;
};

struct Dialogs {
    virtual ~Dialogs() = default;
    /// Returns when the player has dismissed it.
    virtual void message(std::string_view text) = 0;
    /// Returns at once; the game runs on behind it.
    virtual void message_async(std::string_view text) = 0;
    /// The text entered, or nothing if the player cancelled.
    virtual std::optional<std::string> prompt(std::string_view caption, std::string_view default_text) = 0;
};

/// Ways out of the game: the browser, the stores' own schemes, mail and the share pane.
struct Links {
    virtual ~Links() = default;
    virtual void open(const std::string& url) = 0;
    virtual void share(const std::string& url, std::string_view title, std::string_view description) = 0;
};

/// Advertising. Places are a banner's top left corner, in display units.
struct Banners {
    virtual ~Banners() = default;
    virtual void enable(int slot, Point at) = 0;
    virtual void move(int slot, Point to) = 0;
    virtual void disable(int slot) = 0;
    virtual double width(int slot) const = 0;
    virtual void add_android(std::string_view unit, int size_code) = 0;
    virtual void move_android(Point to) = 0;
};

/// The game's tile on a start screen.
struct Tiles {
    struct Notification {
        std::string template_name;
        std::chrono::system_clock::time_point expiry;
        std::string tag;
        std::vector<std::string> lines;
    };

    virtual ~Tiles() = default;
    virtual void enable_queue() = 0;
    virtual void notify(const Notification& notification) = 0;
    virtual void set_wide_tile(const std::array<std::string, 3>& lines, Colour background) = 0;
};

/// The settings charm. It runs an entry's routine between two frames.
struct Charm {
    virtual ~Charm() = default;
    virtual void add_routine(std::string_view caption, std::function<void()> routine) = 0;
    /// An empty URL opens nothing.
    virtual void add_link(std::string_view caption, const std::string& url) = 0;
};

struct Clock {
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    /// Local time: 0 is Sunday, 6 Saturday.
    virtual int weekday() const = 0;
    /// Today, as the platform writes a date.
    virtual std::string date_text() const = 0;
};

struct Device {
    virtual ~Device() = default;
    /// Asked every frame, so it must be cheap and never block.
    virtual bool connected() = 0;
    /// In pixels.
    virtual int window_width() const = 0;
    virtual Size display_size() const = 0;
};

struct Log {
    virtual ~Log() = default;
    virtual void debug(std::string_view line) = 0;
    virtual void error(std::string_view line) = 0;
};

struct Services {
    Audio& audio;
    Http& http;
    Store& store;
    Dialogs& dialogs;
    Links& links;
    Banners& banners;
    Tiles& tiles;
    Charm& charm;
    Clock& clock;
    Device& device;
    Disk& disk;
    Log& log;
};

} // namespace velquist
