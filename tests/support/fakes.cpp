/*
 * Plays the part of the audio, network, store, dialogs, links, banners and disk of a device, so
 * that tests can see what the game asked for and decide what it gets back. Many calls are kept as
 * short texts that a test can compare whole. The disk has the most behaviour of its own: it can
 * run out of working steps, refuse to read a file, and lose what was not synced when the power
 * goes.
 */
#include "support/fakes.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace velquist::test {
namespace {

std::string to_text(Point point) {
    return std::to_string(static_cast<int>(point.x)) + ',' + std::to_string(static_cast<int>(point.y));
}

} // namespace

void FakeAudio::play(Sound sound, int, Repeat repeat) {
    if (repeat == Repeat::looped)
        looping.insert(sound.name);
    else
        played.emplace_back(sound.name);
}

void FakeAudio::stop(Sound sound) {
    looping.erase(sound.name);
}

Http::RequestId FakeHttp::send(Method method, const std::string& url) {
    const auto id = static_cast<RequestId>(requests.size());
    requests.push_back((method == Method::get ? "GET " : "POST ") + url);
    // An empty address has no server behind it, so its reply is queued at once and no test has to
    // give one.
    if (url.empty())
        replies.push_back({id});
    return id;
}

void FakeHttp::reply(std::string_view part, std::string body, int status) {
    // The search runs from the newest request back, so a repeated request is answered in its
    // latest form. A part that matches nothing throws, which fails the test on the spot.
    for (auto id = static_cast<RequestId>(requests.size()) - 1; id >= 0; --id)
        if (requests[id].find(part) != std::string::npos)
            return replies.push_back({id, status, std::move(body)});
    throw std::logic_error("no request for " + std::string(part));
}

Lines FakeHttp::sent(std::string_view part) const {
    Lines found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const auto& url) { return url.find(part) != url.npos; });
    return found;
}

void FakeStore::register_products(std::span<const Product> list) {
    products.clear();
    for (const Product& product : list)
        products.push_back(std::string(product.id).append("|").append(product.title).append("|").append(product.type));
}

void FakeStore::purchase(std::string_view product, std::string_view payload) {
    // The payload follows without a separator, so a test that expects "purchase 2000_coins" also
    // shows that the payload was empty.
    calls.push_back(std::string("purchase ").append(product).append(payload));
}

void FakeStore::report_purchase(std::string product, int status) {
    // The event carries the index that the purchase is about to get, so it has to be made before
    // the push_back.
    events.emplace_back(Purchased{static_cast<int>(purchases.size())});
    purchases.push_back({status, std::move(product)});
}

void FakeDialogs::message(std::string_view text) {
    // Stored before the hook runs, so that the hook can read it as the last message.
    messages.emplace_back(text);
    if (while_one_shows)
        while_one_shows();
}

std::optional<std::string> FakeDialogs::prompt(std::string_view caption, std::string_view default_text) {
    prompts.push_back(std::string(caption).append("|").append(default_text));
    if (while_one_shows)
        while_one_shows();
    return answer;
}

void FakeLinks::share(const std::string& url, std::string_view title, std::string_view description) {
    opened.push_back(("pane " + url).append("|").append(title).append("|").append(description));
}

void FakeBanners::enable(int slot, Point at) {
    // Slot 1 at 10.7 and 20 gives "on1@10,20 ": fractions are cut off, and a space ends the call.
    calls += "on" + std::to_string(slot) + '@' + to_text(at) + ' ';
}

void FakeBanners::move(int slot, Point to) {
    calls += "move" + std::to_string(slot) + '@' + to_text(to) + ' ';
}

void FakeBanners::disable(int slot) {
    calls += "off" + std::to_string(slot) + ' ';
}

void FakeBanners::add_android(std::string_view unit, int size_code) {
    calls += std::string(unit) + '/' + std::to_string(size_code) + ' ';
}

void FakeBanners::move_android(Point to) {
    calls += "android@" + to_text(to) + ' ';
}

std::optional<Disk::Stamp> FakeDisk::stamp(const std::string& name) {
    return files_.contains(name) ? std::optional(files_[name].stamp) : std::nullopt;
}

std::optional<std::string> FakeDisk::read(const std::string& name) {
    const bool readable = files_.contains(name) && !unreadable.contains(name);
    return readable && files_[name].bytes.size() <= largest_file ? std::optional(files_[name].bytes) : std::nullopt;
}

Disk::Written FakeDisk::write(const std::string& name, std::string_view bytes) {
    if (files_.contains(name))
        return Written::taken;
    const bool whole = step();
    // A failed write still leaves a file under the name, with half of its bytes, such as 5 of 10.
    files_[name] = {std::string(whole ? bytes : bytes.substr(0, bytes.size() / 2)), ++latest_stamp_};
    return whole ? Written::whole : Written::failed;
}

bool FakeDisk::sync(const std::string& name) {
    return files_.at(name).synced = step();
}

bool FakeDisk::rename(const std::string& from, const std::string& to) {
    if (!step())
        return false;
    // The stamp and the synced flag move with the file, so renaming an unsynced file does not save
    // its bytes from a power loss.
    files_[to] = std::move(files_.extract(from).mapped());
    ++renames;
    return true;
}

bool FakeDisk::sync_folder(const std::string&) {
    if (!step())
        return false;
    // The copy includes the synced flags, so a file synced only afterwards comes back empty if the
    // folder is restored from it.
    synced_folder_ = files_;
    return true;
}

void FakeDisk::put(const std::string& name, std::string bytes) {
    synced_folder_[name] = files_[name] = {std::move(bytes), ++latest_stamp_, true};
}

std::string FakeDisk::contents(const std::string& name) const {
    return files_.contains(name) ? files_.at(name).bytes : "";
}

void FakeDisk::lose_power(bool folder_changes_survive) {
    if (!folder_changes_survive)
        files_ = synced_folder_;
    for (auto& [name, file] : files_)
        if (!file.synced)
            file.bytes.clear();
}

bool FakeDisk::step() {
    // With 2 steps left, two calls succeed and later ones fail as the count goes below zero.
    // Without a count no step fails.
    return !steps_until_failure || (*steps_until_failure)-- > 0;
}

} // namespace velquist::test
