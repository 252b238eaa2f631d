#pragma once

#include "platform/services/disk.h"

#include <filesystem>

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

/// Has its folder to itself, since two copies of the game would each save their own wallet over the other's.
class PosixDisk final : public Disk {
public:
    /// With an empty path there is no save area: every file is absent and every write fails.
    /// Throws if another copy holds the folder and does not let go of it soon.
    explicit PosixDisk(std::filesystem::path folder);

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

    std::filesystem::path folder_;
    File lock_; ///< The folder itself, so that however the game ends, nothing is left behind.
};

} // namespace velquist::desktop
