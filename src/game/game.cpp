#include "game/game.h"

#include <algorithm>
#include <utility>

namespace velquist {

void Entity::draw_lettered(DisplayList& out, std::string_view text, Point offset, TextStyle style) const {
    if (scale.x == 0)
        return;
    Entity::on_draw(out);
    style.zoom = scale.x;
    style.alpha = alpha;
    out.add(text, at + Point{offset.x * scale.x, offset.y * scale.y}, style);
}

Game::Game(const Services& services, const Publisher& publisher, const Catalogue& catalogue)
    : services(services), publisher(publisher), catalogue(catalogue),
      settings(services.disk, services.log, settings_file) {}

int Game::frames_per_second() const {
    using enum Screen;
    const bool still = screen() == rm_score || screen() == rm_settings || screen() == rm_help || screen() == rm_achieve;
    return still ? 30 : 100;
}

bool Game::require_connection(std::string_view complaint) {
    if (connected())
        return true;
    show_message(complaint);
    return false;
}

void Game::tap_sound(Sound sound) {
    if (state.sound == Switch::off)
        services.audio.stop(sound);
    else
        services.audio.play(sound, 1, Audio::Repeat::once);
}

void Game::start_music() {
    if (!services.audio.is_playing(sounds::snd_bkg))
        services.audio.play(sounds::snd_bkg, 10, Audio::Repeat::looped);
}

void Game::show_message(std::string_view text) {
    save();
    if (closing()) // It would hold up the exit.
        return;
    if (held_ || state.active) {
        waiting_messages_.emplace_back(text);
        return;
    }
    services.dialogs.message(text);
    cover_all();
}

std::optional<std::string> Game::prompt(std::string_view caption, std::string_view default_text) {
    save();
    auto answer = services.dialogs.prompt(caption, default_text);
    cover_all();
    return answer;
}

void Game::open_link(std::string_view before, std::string_view setting, std::string_view after) {
    if (!setting.empty())
        services.links.open(std::string(before).append(setting).append(after));
}

std::string Game::server_url(std::string_view path, Query query) const {
    const auto names_player_without_id = [](const auto& pair) {
        return pair.first == customer_id && !is_player_id(pair.second);
    };
    if (publisher.server.empty() || std::ranges::any_of(query, names_player_without_id))
        return {};
    std::string url = publisher.server + std::string(path);
    const char* separator = "?";
    for (const auto& [key, value] : query)
        url.append(std::exchange(separator, "&")).append(key).append("=").append(url_encode(value));
    return url;
}

Http::RequestId Game::request(Http::Method method, std::string_view path, Query query) {
    const Http::RequestId id = services.http.send(method, server_url(path, query));
    requests_out_.insert(id);
    return id;
}

std::optional<Http::RequestId> Game::request_to_keep(Http::Method method, std::string_view path, Query query) {
    if (!settings.takes_writes())
        return std::nullopt;
    const Http::RequestId id = request(method, path, query);
    requests_to_keep_.insert(id);
    return id;
}

// Under the cover nobody is listening, so the replies wait, all but those that bring what the server hands over only
// once: they are taken in and saved at once, as behind a dialog, and only their messages wait.
void Game::deliver_events() {
    const bool covered = state.active && !ended();
    deliver_replies(covered);
    if (!covered)
        show_waiting_messages();
}

void Game::on_held() {
    held_ = true;
    deliver_replies(true);
    held_ = false;
    save(true);
}

// What is kept reaches the entity that asked for it even while it is frozen.
void Game::deliver_replies(bool only_kept) {
    while (auto reply = services.http.poll())
        replies_.push_back(std::move(*reply));
    while (const auto reply = take_reply(only_kept)) {
        requests_out_.erase(reply->id);
        const auto hand_on = [&](engine::Entity& entity) { static_cast<Entity&>(entity).on_reply(*reply); };
        if (requests_to_keep_.erase(reply->id) > 0)
            each_existing(hand_on);
        else
            each_live(hand_on);
    }
}

// Taken out before it is handed on, so that a dialog that its handling opens cannot hand it on twice.
std::optional<Http::Reply> Game::take_reply(bool only_kept) {
    const auto next = std::ranges::find_if(
        replies_, [&](const Http::Reply& reply) { return !only_kept || requests_to_keep_.contains(reply.id); });
    if (next == replies_.end())
        return std::nullopt;
    Http::Reply reply = std::move(*next);
    replies_.erase(next);
    return reply;
}

void Game::show_waiting_messages() {
    while (!waiting_messages_.empty()) {
        const std::string text = std::move(waiting_messages_.front());
        waiting_messages_.pop_front();
        show_message(text);
    }
}

void Game::tell_of_failed_save() {
    if (!closing() && !std::exchange(told_of_failed_save_, true))
        services.dialogs.message_async(
            "Your progress cannot be saved.#The disk may be full,#or the save file unreadable.");
}

bool Game::save_file(const std::string& name, std::function<bool()> save) {
    if (save()) {
        unsaved_files_.erase(name);
        return true;
    }
    unsaved_files_.insert_or_assign(name, std::move(save));
    return false;
}

// What could not be saved is tried again about once a second, so that it lands soon after the disk has room again.
void Game::commit() {
    const bool again = ended() || ++frames_since_retry_ >= frames_per_second();
    if (again)
        frames_since_retry_ = 0;
    if (!save(again))
        tell_of_failed_save();
}

// Wherever it lands, a save that leaves nothing unsaved ends a spell of failures, so that the next one is told.
bool Game::save(bool retrying) {
    if (retrying)
        std::erase_if(unsaved_files_, [](const auto& file) { return file.second(); });
    const bool saved = retrying ? settings.flush_all() : settings.flush();
    if (saved && unsaved_files_.empty())
        told_of_failed_save_ = false;
    return saved;
}

} // namespace velquist
