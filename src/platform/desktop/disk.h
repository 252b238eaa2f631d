#pragma once

#include "platform/services/disk.h"

#include <filesystem>

namespace velquist::desktop {

class PosixDisk final : public Disk {
public:
    /// With an empty path there is no save area: every file is absent and every write fails.
    explicit PosixDisk(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<Stamp> stamp(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, std::string_view bytes) override;
    bool sync(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool sync_folder() override;
    void remove(const std::string& name) override;

private:
    std::filesystem::path path_of(const std::string& name) const;

    std::filesystem::path folder_;
};

} // namespace velquist::desktop
