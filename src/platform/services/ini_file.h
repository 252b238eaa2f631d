#pragma once

#include "platform/services/ini.h"
#include "platform/services/services.h"

#include <map>

namespace velquist {

/// An INI file in the save area. Writes collect in memory and reach the disk together, at the next flush.
class IniFile {
public:
    /// Numbers read are cut to this size, so that the sum of two still fits an int.
    static constexpr int largest_number = 999'999'999;

    IniFile(Disk& disk, Log& log, std::string name);

    /// The whole part of the number stored, or `fallback` if the key holds no finite number.
    int read_number(std::string_view section, std::string_view key, int fallback);
    std::string read_string(std::string_view section, std::string_view key, std::string_view fallback);
    void write_number(std::string_view section, std::string_view key, int value);
    void write_string(std::string_view section, std::string_view key, std::string_view value);

    /// Saves if anything was written since the last flush, and lets the next access see changes made from outside.
    /// Costs nothing otherwise. Tells whether the disk holds everything.
    bool flush();
    /// A flush that also tries again what an earlier one could not save.
    bool flush_all();

private:
    Ini& contents();
    void load(std::optional<Disk::Stamp> stamp);
    bool save();
    bool copy_damaged_aside();

    Disk& disk_;
    Log& log_;
    std::string name_;
    Ini contents_;
    std::map<std::pair<std::string, std::string>, std::string> unsaved_;
    std::optional<Disk::Stamp> stamp_;   ///< Of the file that `contents_` came from.
    std::optional<std::string> damaged_; ///< The file as found, if a save would lose some of it.
    bool loaded_once_ = false;
    bool up_to_date_ = false;
    bool written_ = false;
    bool unreadable_ = false;
    bool never_seen_ = false; ///< It was unreadable at launch: the game runs on defaults that must not replace it.
    bool failing_ = false;
};

} // namespace velquist
