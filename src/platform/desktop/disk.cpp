#include "platform/desktop/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace velquist::desktop {
namespace {

constexpr mode_t owner_only = 0600;

/// An open file. If it could not be opened, every call on its descriptor fails in turn.
class File {
public:
    // Not blocking, in case a pipe stands where a file should.
    File(const std::filesystem::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, owner_only)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor_); }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

Disk::Stamp digest(const struct stat& file) {
    constexpr Disk::Stamp prime = 0x100000001B3;
    Disk::Stamp stamp = file.st_ino;
    for (const timespec& time : {file.st_mtim, file.st_ctim})
        stamp = (stamp * prime ^ time.tv_sec) * prime ^ time.tv_nsec;
    return stamp * prime ^ file.st_size;
}

} // namespace

std::optional<Disk::Stamp> PosixDisk::stamp(const std::string& name) {
    struct stat file {};
    if (::stat(path_of(name).c_str(), &file) != 0 && errno == ENOENT)
        return std::nullopt;
    return digest(file);
}

std::optional<std::string> PosixDisk::read(const std::string& name) {
    const File file(path_of(name), O_RDONLY);
    std::string bytes;
    std::array<char, 4096> block;
    while (const ssize_t count = ::read(file.descriptor(), block.data(), block.size())) {
        if (count < 0)
            return std::nullopt;
        bytes.append(block.data(), count);
    }
    return bytes;
}

bool PosixDisk::write(const std::string& name, std::string_view bytes) {
    const File file(path_of(name), O_WRONLY | O_CREAT | O_TRUNC);
    ::fchmod(file.descriptor(), owner_only); // A file that was there already has kept its mode.
    do {
        const ssize_t count = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (count < 0)
            return false;
        bytes.remove_prefix(count);
    } while (!bytes.empty());
    return true;
}

bool PosixDisk::sync(const std::string& name) {
    return ::fsync(File(path_of(name), O_RDONLY).descriptor()) == 0;
}

bool PosixDisk::rename(const std::string& from, const std::string& to) {
    return std::rename(path_of(from).c_str(), path_of(to).c_str()) == 0;
}

// Some file systems cannot sync a folder, and say so with EINVAL. There is no more to be done on them.
bool PosixDisk::sync_folder() {
    const File folder(folder_, O_RDONLY | O_DIRECTORY);
    return ::fsync(folder.descriptor()) == 0 || errno == EINVAL;
}

void PosixDisk::remove(const std::string& name) {
    ::unlink(path_of(name).c_str());
}

// The empty path names no file, whereas a bare name would be looked for in the working folder.
std::filesystem::path PosixDisk::path_of(const std::string& name) const {
    return folder_.empty() ? folder_ : folder_ / name;
}

} // namespace velquist::desktop
