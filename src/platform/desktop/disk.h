#pragma once

#include "platform/services/disk.h"

#include <deque>
#include <filesystem>
#include <span>

namespace velquist::desktop {

/// An open file. If it could not be opened, every call on its descriptor fails in turn.
class File {
public:
    File(const std::filesystem::path& path, int flags);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

/// Has its folder to itself, and the folder of each file that a link leads to, since two copies of the game would each
/// save their own wallet over the other's.
class PosixDisk final : public Disk {
public:
    /// With an empty path there is no save area: every file is absent and every write fails.
    /// Throws if another copy holds the folder, or the folder in which one of `files` lies, and does not let go soon.
    explicit PosixDisk(std::filesystem::path folder, std::span<const char* const> files = {});

    std::optional<Stamp> stamp(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    std::optional<std::string> target(const std::string& name) override;
    Written write(const std::string& name, std::string_view bytes) override;
    bool sync(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool sync_folder(const std::string& name) override;
    void remove(const std::string& name) override;

private:
    std::filesystem::path path_of(const std::string& name) const;
    std::optional<Written> write_unnamed(const std::filesystem::path& path, std::string_view bytes);
    void lock(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    bool naming_works_ = true; ///< A file made without a name can be given one.
    std::deque<File> locks_;   ///< The folders themselves, so that however the game ends, nothing is left behind.
};

} // namespace velquist::desktop
