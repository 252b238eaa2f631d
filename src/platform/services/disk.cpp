#include "platform/services/disk.h"

namespace velquist {

bool replace_file(Disk& disk, const std::string& name, std::string_view bytes) {
    const std::string draft = name + ".new";
    if (disk.write(draft, bytes) && disk.sync(draft) && disk.rename(draft, name))
        return disk.sync_folder();
    disk.remove(draft);
    return false;
}

} // namespace velquist
