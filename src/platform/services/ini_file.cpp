#include "platform/services/ini_file.h"

#include "platform/services/text.h"

#include <cmath>

namespace velquist {
namespace {

std::optional<double> finite_number(std::string_view text) {
    const auto number = to_number<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace

IniFile::IniFile(Disk& disk, Log& log, std::string name) : disk_(disk), log_(log), name_(std::move(name)) {}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) {
    const std::string* text = contents().find(section, key);
    return text ? std::optional(*text) : std::nullopt;
}

void IniFile::write_number(std::string_view section, std::string_view key, int value) {
    // A garbled number may be a player's savings, which a person could still make out.
    if (const std::string* old = contents().find(section, key); old && !finite_number(*old))
        keep_damaged();
    write_string(section, key, std::to_string(value));
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
    written_ = true;
    if (const std::string* old = contents().find(section, key); old && *old == value)
        return;
    contents_.set(section, key, value);
    unsaved_[{std::string(section), std::string(key)}] = value;
}

void IniFile::keep_damaged() {
    damaged_ = true;
}

bool IniFile::flush() {
    if (written_ && !unsaved_.empty()) {
        const bool saved = save();
        if (!saved && !failing_)
            log_.error("cannot save progress to " + name_ + (access_ == Access::read ? "" : ": it cannot be read"));
        failing_ = !saved;
    }
    refreshed_ = written_ = false;
    return unsaved_.empty();
}

bool IniFile::flush_all() {
    written_ = true;
    return flush();
}

bool IniFile::takes_writes() {
    return unsaved_.empty() ? save() : flush_all();
}

Ini& IniFile::contents() {
    if (!refreshed_ && access_ != Access::never_read)
        refresh();
    refreshed_ = true;
    return contents_;
}

// Reads the file if it has changed, and lays what is not yet saved over it.
void IniFile::refresh() {
    const auto stamp = disk_.stamp(name_);
    if (access_ == Access::read && stamp == stamp_)
        return;
    const auto text = stamp ? disk_.read(name_) : std::string();
    if (!text) {
        access_ = access_ == Access::untried ? Access::never_read : Access::unreadable;
        return;
    }
    access_ = Access::read;
    stamp_ = stamp;
    contents_ = Ini::parse(*text);
    found_ = std::move(text);
    damaged_ = contents_.damaged_line().has_value();
    for (const auto& [name, value] : unsaved_)
        contents_.set(name.first, name.second, value);
}

bool IniFile::save() {
    std::string text = contents().print();
    if (access_ != Access::read)
        return false;
    if (text.size() > Disk::largest_file && own_) {
        keep_damaged();
        contents_.keep_only(own_);
        text = contents_.print();
    }
    if (!copy_damaged_aside() || !replace_file(disk_, name_, text))
        return false;
    stamp_ = disk_.stamp(name_);
    unsaved_.clear();
    return true;
}

// Once for each file found, and from what was read, since the game's own saves may have replaced it since.
bool IniFile::copy_damaged_aside() {
    if (!damaged_ || !found_)
        return true;
    const auto copy = write_new_file(disk_, name_ + ".damaged", *found_);
    if (!copy)
        return false;
    found_.reset(); // Made, even where its folder cannot be synced: one is enough.
    return disk_.sync_folder(*copy);
}

} // namespace velquist
