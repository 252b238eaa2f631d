#pragma once

// A map in a file with a checksum. The checksum shows up damage and casual edits; it hides nothing and stops nobody.

#include "platform/services/disk.h"

#include <map>

namespace velquist {

using ProtectedMap = std::map<std::string, int, std::less<>>;

/// Nothing if the file is absent, unreadable or not as it was saved.
std::optional<ProtectedMap> load_protected_map(Disk& disk, const std::string& name);
bool save_protected_map(Disk& disk, const std::string& name, const ProtectedMap& map);

} // namespace velquist
