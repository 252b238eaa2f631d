#pragma once

#include "game/fonts.h"
#include "game/kinds.h"
#include "game/pictures.h"
#include "game/sounds.h"
#include "game/state.h"
#include "platform/engine/world.h"
#include "platform/services/publisher.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace velquist {

class Catalogue;
class Game;

/// The offline message. Its three spellings are each some screen's own.
inline constexpr std::string_view connection_required = "Internet connection required";
inline constexpr std::string_view connection_required_capital_c = "Internet Connection required";
inline constexpr std::string_view connection_required_title_case = "Internet Connection Required";

/// The files that the game writes in the save area.
inline constexpr const char* settings_file = "velqst.ini";
inline constexpr const char* record_file = "iap_data.dat"; ///< Of store purchases under way.
inline constexpr std::array saved_files = {settings_file, record_file};

/// An entity of this game. As it stands it is a picture with no behaviour.
class Entity : public engine::Entity {
public:
    explicit Entity(Kind kind, Layer layer = Layer::labels, const Picture* picture = nullptr)
        : engine::Entity(kind, layer, picture) {}

    /// Every reply goes to every entity.
    virtual void on_reply(const Http::Reply&) {}

protected:
    Game& game() const;
    State& state() const;
    /// Draws the picture with lettering on it, which grows and fades with it.
    void draw_lettered(DisplayList& out, std::string_view text, Point offset, TextStyle style) const;
};

/// An entity that takes a tap for itself, so that nothing under it gets the same one.
class Button : public Entity {
public:
    Button(Kind kind, Layer layer, const Picture* picture) : Entity(kind, layer, picture) { keeps_taps = true; }
};

/// Darkens the whole screen behind a box.
class Dimmer : public Entity {
public:
    Dimmer(Kind kind, Layer layer) : Entity(kind, layer) { veils = true; }
    void on_draw(DisplayList& out) const override { out.add(Box{whole_screen, {28, 14, 4}, 0.6}); }
};

/// One launch of the game: its entities, its state and its ways to the world outside.
class Game : public engine::World {
public:
    Game(const Services& services, const Publisher& publisher, const Catalogue& catalogue);

    /// Runs the entity's creation handler before it returns.
    template <class T, class... Arguments>
    T& create(Point at = {}, Arguments&&... arguments) {
        static_assert(std::is_base_of_v<Entity, T>);
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& entity = *owned;
        adopt(std::move(owned), at);
        return entity;
    }

    int frames_per_second() const override;
    void on_held() override;

    bool on(Platform platform) const { return publisher.identity == platform; }
    bool connected() const { return services.device.connected(); }
    /// Whether there is a connection; without one the player is told so first.
    bool require_connection(std::string_view complaint = connection_required);
    /// Evenly from 0 to `limit` - 1.
    int random_below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    /// Plays an effect, or with all sounds off stops it.
    void tap_sound(Sound sound);
    /// Starts the music unless it plays.
    void start_music();

    /// Says in the window that progress cannot be saved: once until everything has been saved again, and not while
    /// the game ends.
    void tell_of_failed_save();
    /// Puts what was written to the settings file on disk, and `retrying` tries again whatever could not be saved.
    /// Tells whether the settings file holds everything.
    bool save(bool retrying = false);
    /// Saves a file other than the settings file, and tells whether it landed. One that did not is tried again with
    /// the settings file until it does.
    bool save_file(const std::string& name, std::function<bool()> save);

    // These hold the game until the player answers, so they save first.
    /// While something else holds the game, a dialog or the cover, the message waits until the game runs again.
    void show_message(std::string_view text);
    std::optional<std::string> prompt(std::string_view caption, std::string_view default_text);

    /// Opens `before + setting + after`, or nothing while the publisher's setting is empty.
    void open_link(std::string_view before, std::string_view setting, std::string_view after = {});
    void open_link(std::string_view url) { open_link({}, url); }

    using Query = std::initializer_list<std::pair<std::string_view, std::string_view>>;
    /// The key of a query that names the player, by their player id.
    static constexpr std::string_view customer_id = "customer_id";
    /// Empty while there is no score server, and for a query that names a player who has no player id: such
    /// players would all share one account on the server.
    std::string server_url(std::string_view path, Query query) const;
    Http::RequestId request(Http::Method method, std::string_view path, Query query);
    /// For a reply that has to be saved, since the server hands it over only once: a web credit, a new player id.
    /// While the settings file cannot be saved nothing is asked, and this gives nothing.
    std::optional<Http::RequestId> request_to_keep(Http::Method method, std::string_view path, Query query);
    /// Whether a request has had no reply yet.
    bool is_out(Http::RequestId id) const { return requests_out_.contains(id); }

    State state;
    const Services services;
    const Publisher& publisher;
    const Catalogue& catalogue;
    IniFile settings; ///< Only progress/ knows its keys.
    std::mt19937 random;

protected:
    void deliver_events() override;

private:
    void commit() override;
    /// Hands on the replies that have come, oldest first; with `only_kept`, just those of request_to_keep.
    void deliver_replies(bool only_kept);
    std::optional<Http::Reply> take_reply(bool only_kept);
    void show_waiting_messages();

    bool told_of_failed_save_ = false;
    int frames_since_retry_ = 0;
    std::map<std::string, std::function<bool()>> unsaved_files_; ///< By name, how to save each again.
    std::set<Http::RequestId> requests_out_;
    std::set<Http::RequestId> requests_to_keep_; ///< Out, and taken in at once whatever holds the game.
    std::deque<Http::Reply> replies_;            ///< Come, and not yet handed on.
    bool held_ = false;                          ///< The game has its turn behind a dialog.
    std::deque<std::string> waiting_messages_;
};

/// The body of a reply, or what a failed request reads as.
inline std::string_view reply_text(const Http::Reply& reply) {
    return reply.ok() ? std::string_view(reply.body) : State::failed_request;
}

inline Game& Entity::game() const {
    return static_cast<Game&>(world());
}

inline State& Entity::state() const {
    return game().state;
}

} // namespace velquist
