#include "platform/services/disk.h"

namespace velquist {
namespace {

constexpr int most_names = 10'000; ///< Tried for one new file: a folder of files that all claim to be there ends.

} // namespace

std::optional<std::string> write_new_file(Disk& disk, const std::string& name, std::string_view bytes) {
    for (int number = 1; number <= most_names; ++number) {
        const std::string numbered = name + (number == 1 ? "" : std::to_string(number));
        if (disk.stamp(numbered)) // Cheaper than a write to learn it.
            continue;
        switch (disk.write(numbered, bytes)) {
        case Disk::Written::taken: continue;
        case Disk::Written::unmade: return std::nullopt;
        case Disk::Written::synced: return numbered;
        case Disk::Written::whole:
            if (disk.sync(numbered))
                return numbered;
            [[fallthrough]];
        case Disk::Written::failed: disk.remove(numbered); return std::nullopt;
        }
    }
    return std::nullopt;
}

bool replace_file(Disk& disk, const std::string& name, std::string_view bytes) {
    const auto target = disk.target(name);
    if (!target || bytes.size() > Disk::largest_file)
        return false;
    const auto draft = write_new_file(disk, *target + ".new", bytes);
    if (draft && disk.rename(*draft, *target))
        return disk.sync_folder(*target);
    if (draft)
        disk.remove(*draft);
    return false;
}

} // namespace velquist
