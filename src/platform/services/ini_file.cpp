#include "platform/services/ini_file.h"

#include "platform/services/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velquist {

IniFile::IniFile(Disk& disk, Log& log, std::string name) : disk_(disk), log_(log), name_(std::move(name)) {}

int IniFile::read_number(std::string_view section, std::string_view key, int fallback) {
    const std::string* text = contents().find(section, key);
    const auto number = text ? to_number<double>(*text) : std::nullopt;
    if (!number || !std::isfinite(*number))
        return fallback;
    return static_cast<int>(std::clamp<double>(*number, -largest_number, largest_number));
}

std::string IniFile::read_string(std::string_view section, std::string_view key, std::string_view fallback) {
    const std::string* text = contents().find(section, key);
    return text ? *text : std::string(fallback);
}

void IniFile::write_number(std::string_view section, std::string_view key, int value) {
    write_string(section, key, std::to_string(value));
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
    written_ = true;
    if (const std::string* old = contents().find(section, key); old && *old == value)
        return;
    contents_.set(section, key, value);
    unsaved_[{std::string(section), std::string(key)}] = value;
}

bool IniFile::flush() {
    if (std::exchange(written_, false) && !unsaved_.empty()) {
        const bool was_failing = std::exchange(failing_, !save());
        if (failing_ && !was_failing)
            log_.error("cannot save progress to " + name_ + (unreadable_ ? ": it exists but cannot be read" : ""));
    }
    up_to_date_ = false;
    return unsaved_.empty();
}

bool IniFile::flush_all() {
    written_ = true;
    return flush();
}

Ini& IniFile::contents() {
    if (!std::exchange(up_to_date_, true) && !never_seen_)
        if (const auto stamp = disk_.stamp(name_); stamp != stamp_ || unreadable_ || !loaded_once_)
            load(stamp);
    return contents_;
}

void IniFile::load(std::optional<Disk::Stamp> stamp) {
    const auto text = stamp ? disk_.read(name_) : std::string();
    unreadable_ = !text;
    never_seen_ = !std::exchange(loaded_once_, true) && unreadable_;
    if (unreadable_)
        return;
    stamp_ = stamp;
    contents_ = Ini::parse(*text);
    damaged_ = contents_.damaged_line() ? text : std::nullopt;
    for (const auto& [name, value] : unsaved_)
        contents_.set(name.first, name.second, value);
}

bool IniFile::save() {
    const std::string text = contents().print();
    if (unreadable_ || !copy_damaged_aside() || !replace_file(disk_, name_, text))
        return false;
    stamp_ = disk_.stamp(name_);
    unsaved_.clear();
    return true;
}

bool IniFile::copy_damaged_aside() {
    if (!damaged_)
        return true;
    constexpr int most_copies = 100;
    std::string copy = name_ + ".damaged";
    for (int number = 2; number <= most_copies && disk_.stamp(copy); ++number)
        copy = name_ + ".damaged" + std::to_string(number);
    if (replace_file(disk_, copy, *damaged_))
        damaged_.reset();
    return !damaged_;
}

} // namespace velquist
