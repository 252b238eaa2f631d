#pragma once

#include "platform/services/ini.h"
#include "platform/services/services.h"

#include <map>

namespace velquist {

/// An INI file in the save area. Writes collect in memory and reach the disk together, at the next flush.
class IniFile {
public:
    /// The largest number that the game keeps, so that the sum of two still fits an int. The game reads a larger one
    /// in the file as unreadable, as it does one that is no number.
    static constexpr int largest_number = 999'999'999;

    IniFile(Disk& disk, Log& log, std::string name);

    /// Names the entries that the game keeps, with values that it can read. When a save would make the file too large
    /// to be read back, everything else gives way, and the file as found is copied aside as a damaged one is. Until
    /// then nothing gives way, and such a save fails.
    void keep_when_full(Ini::Filter own) { own_ = std::move(own); }

    /// What the key holds, or nothing if it is absent.
    std::optional<std::string> find(std::string_view section, std::string_view key);
    void write_number(std::string_view section, std::string_view key, int value);
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    /// Has the next save copy the file as found aside first, as a write over a garbled number does: for a value
    /// that the game cannot read, which is about to be replaced.
    void keep_damaged();

    /// Saves if anything was written since the last flush, and lets the next access see changes made from outside.
    /// Costs nothing otherwise. Tells whether the disk holds everything.
    bool flush();
    /// A flush that also tries again what an earlier one could not save.
    bool flush_all();
    /// Whether the disk takes the file now: a flush_all, which with nothing to save writes the file anew as it stands.
    bool takes_writes();

private:
    /// How things stood when the file was last looked at.
    enum class Access {
        untried,
        read,
        unreadable, ///< For now; writes wait until it can be read again.
        never_read, ///< From the start. The game then runs on defaults, which must never replace what the file holds.
    };

    Ini& contents();
    void refresh();
    bool save();
    bool copy_damaged_aside();

    Disk& disk_;
    Log& log_;
    std::string name_;
    Ini::Filter own_;

    Access access_ = Access::untried;
    Ini contents_;
    std::optional<Disk::Stamp> stamp_; ///< Of the file that `contents_` came from.
    std::optional<std::string> found_; ///< The file as last read, until it has been copied aside.
    bool damaged_ = false;             ///< A save would lose some of the file as found.
    std::map<std::pair<std::string, std::string>, std::string> unsaved_;

    bool refreshed_ = false; ///< Since the last flush.
    bool written_ = false;   ///< Since the last flush.
    bool failing_ = false;   ///< The last save failed, and that has been reported.
};

} // namespace velquist
