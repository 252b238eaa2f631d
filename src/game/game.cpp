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
    settings.flush();
    if (closing()) // It would hold up the exit.
        return;
    services.dialogs.message(text);
    cover_all();
}

std::optional<std::string> Game::prompt(std::string_view caption, std::string_view default_text) {
    settings.flush();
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
    return request(method, path, query);
}

void Game::deliver_events() {
    if (state.active && !ended()) // Under the cover nobody is listening, so the replies wait.
        return;
    while (const auto reply = services.http.poll()) {
        requests_out_.erase(reply->id);
        each_live([&](engine::Entity& entity) { static_cast<Entity&>(entity).on_reply(*reply); });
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
    if (!(again ? save_again() : settings.flush()))
        tell_of_failed_save();
}

bool Game::save_again() {
    std::erase_if(unsaved_files_, [](const auto& file) { return file.second(); });
    return settings.flush_all();
}

} // namespace velquist
