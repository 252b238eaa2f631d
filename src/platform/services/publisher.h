#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velquist {

/// The values are the codes by which the score server knows the platforms.
enum class Platform { windows8 = 1, windows_phone, android, tizen, ios, macos, windows_desktop, other };

/// The maker's settings. `data/publisher.ini` explains each; any may be empty.
struct Publisher {
    /// Throws DataError.
    static Publisher parse(std::string_view text);

    Platform identity = Platform::other;
    std::string server; ///< Like every address that a path is added to, without a closing slash.

    std::string android_page;
    std::string windows_phone_page;
    std::string windows8_page;
    std::string android_store;
    std::string android_package;
    std::string windows_phone_app_id;
    std::string windows8_package;
    std::array<std::string, 3> advertised_packages;
    std::string advertising_unit;

    std::string facebook_page;
    std::string twitter_page;
    std::string share_site;
    std::string privacy_statement;
    std::string contact_mail;
    std::string help_mail;
    std::string credit_line;
};

} // namespace velquist
