#include "platform/desktop/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace velquist::desktop {
namespace {

using namespace std::chrono_literals;

constexpr mode_t owner_only = 0600;
constexpr auto wait_for_other_copy = 2s; ///< It may be closing.

Disk::Stamp digest(const struct stat& file) {
    constexpr Disk::Stamp prime = 0x100000001B3;
    Disk::Stamp stamp = file.st_ino;
    for (const timespec& time : {file.st_mtim, file.st_ctim})
        stamp = (stamp * prime ^ time.tv_sec) * prime ^ time.tv_nsec;
    return stamp * prime ^ file.st_size;
}

/// The same for one folder however it was reached; nothing if the file was not opened.
std::optional<std::pair<dev_t, ino_t>> identity(const File& file) {
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

bool write_all(const File& file, std::string_view bytes) {
    do {
        const ssize_t count = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (count < 0)
            return false;
        bytes.remove_prefix(count);
    } while (!bytes.empty());
    return true;
}

} // namespace

// Not inherited by a browser that the game opens. Not blocking, in case a pipe stands where a file should.
File::File(const std::filesystem::path& path, int flags)
    : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, owner_only)) {}

File::~File() {
    ::close(descriptor_);
}

PosixDisk::PosixDisk(std::filesystem::path folder, std::span<const char* const> files) : folder_(std::move(folder)) {
    lock(folder_);
    for (const char* name : files)
        if (const auto file = target(name))
            lock(path_of(*file).parent_path());
}

std::optional<Disk::Stamp> PosixDisk::stamp(const std::string& name) {
    struct stat file {};
    const auto path = path_of(name);
    // A dangling link is not absent: its target may lie on a disk that is not mounted.
    if (::stat(path.c_str(), &file) != 0 && ::lstat(path.c_str(), &file) != 0 && errno == ENOENT)
        return std::nullopt;
    return digest(file);
}

// Only a regular file of a likely size can be read. It is also measured as it is read, since it may grow meanwhile.
std::optional<std::string> PosixDisk::read(const std::string& name) {
    const File file(path_of(name), O_RDONLY);
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes;
    std::array<char, 4096> block;
    while (const ssize_t count = ::read(file.descriptor(), block.data(), block.size())) {
        if (count < 0 || bytes.size() + count > largest_file)
            return std::nullopt;
        bytes.append(block.data(), count);
    }
    return bytes;
}

std::optional<std::string> PosixDisk::target(const std::string& name) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path_of(name), error))
        return name;
    const auto path = std::filesystem::canonical(path_of(name), error);
    return std::filesystem::is_regular_file(path, error) ? std::optional(path.string()) : std::nullopt;
}

// Where the file system allows, the file is made without a name and named once it is whole and synced, so that a crash
// on the way leaves nothing behind. Elsewhere, or without /proc, it is named from the start. Either way it is made
// afresh, never through a link nor into another's file.
Disk::Written PosixDisk::write(const std::string& name, std::string_view bytes) {
    const auto path = path_of(name);
    if (const auto written = naming_works_ ? write_unnamed(path, bytes) : std::nullopt)
        return *written;
    const File file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (file.descriptor() < 0)
        return errno == EEXIST ? Written::taken : Written::unmade;
    return write_all(file, bytes) ? Written::whole : Written::failed;
}

// Nothing where the file cannot be made so.
std::optional<Disk::Written> PosixDisk::write_unnamed(const std::filesystem::path& path, std::string_view bytes) {
    const File unnamed(path.parent_path(), O_WRONLY | O_TMPFILE);
    if (unnamed.descriptor() < 0)
        return std::nullopt;
    if (!write_all(unnamed, bytes) || ::fsync(unnamed.descriptor()) != 0)
        return Written::unmade;
    const std::string itself = "/proc/self/fd/" + std::to_string(unnamed.descriptor());
    if (::linkat(AT_FDCWD, itself.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return Written::synced;
    if (errno == EEXIST)
        return Written::taken;
    naming_works_ = errno != ENOENT; // Without /proc it never will, and each file would be written twice.
    return std::nullopt;
}

bool PosixDisk::sync(const std::string& name) {
    return ::fsync(File(path_of(name), O_RDONLY).descriptor()) == 0;
}

bool PosixDisk::rename(const std::string& from, const std::string& to) {
    return std::rename(path_of(from).c_str(), path_of(to).c_str()) == 0;
}

// Some file systems cannot sync a folder, and say so with EINVAL. There is no more to be done on them.
bool PosixDisk::sync_folder(const std::string& name) {
    const File folder(path_of(name).parent_path(), O_RDONLY | O_DIRECTORY);
    return ::fsync(folder.descriptor()) == 0 || errno == EINVAL;
}

void PosixDisk::remove(const std::string& name) {
    ::unlink(path_of(name).c_str());
}

// Once for each folder, since a second lock on it would wait for the first. Any other failure means that the folder
// cannot be locked, which is no reason not to play.
void PosixDisk::lock(const std::filesystem::path& folder) {
    const File& opened = locks_.emplace_back(folder, O_RDONLY | O_DIRECTORY);
    const auto held = [&](const File& other) { return &other != &opened && identity(other) == identity(opened); };
    if (std::ranges::any_of(locks_, held)) {
        locks_.pop_back();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait_for_other_copy;
    while (::flock(opened.descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (std::chrono::steady_clock::now() >= deadline)
            throw std::runtime_error("the game is already running: another copy holds " + folder.string());
        std::this_thread::sleep_for(20ms);
    }
}

// The empty path names no file, whereas a bare name would be looked for in the working folder.
// A link's target is an absolute path, and comes through as it is.
std::filesystem::path PosixDisk::path_of(const std::string& name) const {
    return folder_.empty() ? folder_ : folder_ / name;
}

} // namespace velquist::desktop
