#include "platform/services/disk.h"

namespace velquist {
namespace {

constexpr int most_drafts = 100; ///< Beside one file. Each one that is left stays, since it may be another's.

std::string draft_name(const std::string& target, int number) {
    return target + ".new" + (number == 1 ? "" : std::to_string(number));
}

} // namespace

bool replace_file(Disk& disk, const std::string& name, std::string_view bytes) {
    const auto target = disk.target(name);
    if (!target || bytes.size() > Disk::largest_file)
        return false;
    for (int number = 1; number <= most_drafts; ++number) {
        const std::string draft = draft_name(*target, number);
        const Disk::Written written = disk.write(draft, bytes);
        if (written == Disk::Written::taken)
            continue;
        if (written == Disk::Written::whole && disk.sync(draft) && disk.rename(draft, *target))
            return disk.sync_folder(*target);
        disk.remove(draft);
        return false;
    }
    return false;
}

} // namespace velquist
