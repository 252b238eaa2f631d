#include "platform/services/disk.h"

namespace velquist {

bool replace_file(Disk& disk, const std::string& name, std::string_view bytes) {
    const auto target = disk.target(name);
    if (!target || bytes.size() > Disk::largest_file)
        return false;
    const std::string draft = *target + ".new";
    disk.remove(draft);
    if (disk.write(draft, bytes) && disk.sync(draft) && disk.rename(draft, *target))
        return disk.sync_folder(*target);
    disk.remove(draft);
    return false;
}

} // namespace velquist
