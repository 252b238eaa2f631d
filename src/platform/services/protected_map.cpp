/*
 * Writes a map as one line of quoted key and number per entry beneath a checksum line, and reads
 * it back only if that checksum still matches.
 */
#include "platform/services/protected_map.h"

#include <iomanip>
#include <sstream>

namespace velquist {
namespace {

/// The file's first line: the 64-bit FNV-1a hash of the rest.
std::string checksum_line(std::string_view body) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The bytes are unsigned so that one above 0x7F is not sign-extended into the hash's high
    // bits.
    for (const unsigned char byte : body)
        hash = (hash ^ byte) * 0x100000001B3;
    return std::to_string(hash) + '\n';
}

} // namespace

std::optional<ProtectedMap> load_protected_map(Disk& disk, const std::string& name) {
    const std::string file = disk.read(name).value_or("");
    // Without a line break, find gives npos and npos + 1 is 0, so the body is the whole file. The
    // comparison then fails, as it does for an absent file.
    const std::string body = file.substr(file.find('\n') + 1);
    if (file != checksum_line(body) + body)
        return std::nullopt;
    ProtectedMap map;
    std::istringstream lines(body);
    std::string key;
    for (int value = 0; lines >> std::quoted(key) >> value;)
        map[key] = value;
    return map;
}

bool save_protected_map(Disk& disk, const std::string& name, const ProtectedMap& map) {
    std::ostringstream body;
    for (const auto& [key, value] : map)
        body << std::quoted(key) << ' ' << value << '\n';
    return replace_file(disk, name, checksum_line(body.str()) + body.str());
}

} // namespace velquist
