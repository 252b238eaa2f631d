/*
 * Turns the text of the settings file into a Publisher, or throws DataError. Parsing first refuses
 * text with a damaged line, then looks up each setting by section and key. The platform name and
 * the site addresses are checked on the way; the other values are copied as they stand. A missing
 * setting is no error: it becomes an empty string, which to_platform reads as Platform::other.
 */
#include "platform/services/publisher.h"

#include "platform/services/data_file.h"
#include "platform/services/ini.h"

#include <algorithm>

namespace velquist {
namespace {

/// In the order of Platform.
constexpr auto platform_names = std::to_array<std::string_view>(
    {"windows8", "windows_phone", "android", "tizen", "ios", "macos", "windows_desktop", "other"});

Platform to_platform(const std::string& name) {
    if (name.empty())
        return Platform::other;
    const auto found = std::ranges::find(platform_names, name);
    if (found == platform_names.end())
        throw DataError("\"" + name + "\" is not a platform identity");
    // Platform counts from 1 and the table from 0: "android" is found at index 2 and gives 3. A
    // name added to one must be added to the other at the same place.
    return static_cast<Platform>(found - platform_names.begin() + 1);
}

std::string to_site(std::string address) {
    if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://"))
        throw DataError("\"" + address + "\" does not begin with http:// or https://");
    // Takes off one slash, so that a path with a leading slash can be joined on.
    if (address.ends_with('/'))
        address.pop_back();
    return address;
}

} // namespace

Publisher Publisher::parse(std::string_view text) {
    const Ini ini = Ini::parse(text);
    if (const auto line = ini.damaged_line())
        throw DataError("line " + std::to_string(*line) + ": not a [section], a comment or a new key=value");
    const auto setting = [&](std::string_view section, std::string_view key) {
        const std::string* value = ini.find(section, key);
        return value ? *value : std::string();
    };
    // The initialisers must keep the order in which Publisher declares its fields, or this does
    // not compile.
    return {
        .identity = to_platform(setting("platform", "identity")),
        .server = to_site(setting("server", "address")),
        .android_page = setting("android", "page"),
        .windows_phone_page = setting("windows_phone", "page"),
        .windows8_page = setting("windows8", "page"),
        .android_store = to_site(setting("android", "store")),
        .android_package = setting("android", "package"),
        .windows_phone_app_id = setting("windows_phone", "app_id"),
        .windows8_package = setting("windows8", "package"),
        .advertised_packages = {setting("adverts", "game1"), setting("adverts", "game2"), setting("adverts", "game3")},
        .advertising_unit = setting("adverts", "unit"),
        .facebook_page = setting("social", "facebook"),
        .twitter_page = setting("social", "twitter"),
        .share_site = to_site(setting("social", "share")),
        .privacy_statement = setting("maker", "privacy"),
        .contact_mail = setting("maker", "contact_mail"),
        .help_mail = setting("maker", "help_mail"),
        .credit_line = setting("maker", "credit"),
    };
}

} // namespace velquist
