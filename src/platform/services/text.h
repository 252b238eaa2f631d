#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquist {

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t replacement_character = U'\uFFFD';

/// Each byte that is not part of a well-formed character becomes the replacement character.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);
/// Removes one character, however many bytes it has.
void pop_character(std::string& text);
constexpr bool is_control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// ASCII only, whatever the locale.
constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr bool is_letter(char c) {
    return to_lower(c) != to_upper(c);
}

std::string letters_and_digits(std::string_view text);
/// Without the spaces, tabs and line ends at either end, nor a byte-order mark at the start, which a script that
/// was saved with one sends before anything else.
std::string_view trimmed(std::string_view text);
/// Two capital hexadecimal digits.
std::string to_hex(char byte);
/// The number that is the whole of the text, or nothing. A whole number may have a base.
template <class Number>
std::optional<Number> to_number(std::string_view text, auto... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
/// Percent-encodes every byte but the unreserved characters of RFC 3986.
std::string url_encode(std::string_view text);
/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The lines of a text file, without their line ends or a byte-order mark.
std::vector<std::string_view> split_lines(std::string_view text);

} // namespace velquist
