#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velquist {

/// The save area: one folder of files that only their owner can read. Each call is one step that can fail.
struct Disk {
    /// Differs whenever a file's contents may have.
    using Stamp = std::uint64_t;
    /// The most that a read takes, since a link to a device, or a sparse file, would otherwise be read without end.
    static constexpr std::size_t largest_file = 1 << 20;

    /// What came of a write.
    enum class Written {
        whole,
        synced, ///< Whole, and on the disk already.
        taken,  ///< Something had the name already, and nothing was touched.
        unmade, ///< Nothing was made, for another reason: no room for another file, say.
        failed, ///< What was made may hold any part of the bytes.
    };

    virtual ~Disk() = default;
    /// Nothing only if the file is certainly absent: one that cannot be looked at still has a stamp.
    virtual std::optional<Stamp> stamp(const std::string& name) = 0;
    /// Nothing for what is no regular file, or is larger than `largest_file`.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// The name of the file that a link leads to, which may lie in another folder; nothing if it leads to no file.
    /// Any other name is its own target.
    virtual std::optional<std::string> target(const std::string& name) = 0;
    /// Creates a new file, never where anything has the name already. A crash before sync may leave any part of the
    /// bytes.
    virtual Written write(const std::string& name, std::string_view bytes) = 0;
    virtual bool sync(const std::string& name) = 0;
    /// Atomic, but a crash before sync_folder may undo it.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// The folder in which that file lies.
    virtual bool sync_folder(const std::string& name) = 0;
    /// A file, or a link but not its target. Never a folder.
    virtual void remove(const std::string& name) = 0;
};

/// Writes and syncs a new file under the first of `name`, `name` + "2", + "3" and so on that nothing has, and gives
/// that name. Whatever has the others is left as it is. Nothing is left if it fails.
std::optional<std::string> write_new_file(Disk& disk, const std::string& name, std::string_view bytes);

/// Gives a file new contents so that a failure or a crash at any step leaves the old file or the new one, whole.
/// Fails, and touches nothing, if the contents are too large to be read back.
/// A link stays, and its target is replaced. The draft beside it is a new file of the name `.new`, `.new2` and so on,
/// so that nothing is ever written through a link or into a folder there, nor removed but the draft itself.
bool replace_file(Disk& disk, const std::string& name, std::string_view bytes);

} // namespace velquist
