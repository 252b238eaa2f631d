/*
 * Converts text between UTF-8 and characters, and trims, splits and encodes it. decode_utf8 takes
 * one character at a time from decode_first, which steps a single byte past anything malformed, so
 * that decoding picks up again at the next byte. Decoding and encoding share the table of the
 * smallest character for each length. trimmed, split and split_lines return views into the
 * caller's text, which must outlive them.
 */
#include "platform/services/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

namespace velquist {
namespace {

/// The smallest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> first_of_length{0, 0x80, 0x800, 0x10000};

/// Some programs put one before UTF-8 text. It is no part of the text.
std::string_view without_byte_order_mark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

bool is_continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Decoded {
    char32_t character = replacement_character;
    std::size_t length = 1;
};

Decoded decode_first(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The number of leading one bits in a lead byte is the length of its sequence, with 0 for
    // ASCII. A count of 1 marks a continuation byte, which cannot begin a character.
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return {lead, 1};
    if (length == 1 || length > 4 || length > text.size())
        return {};
    // The mask keeps the lead byte's share of the character. For E2 82 AC the length is 3, and the
    // character grows from 2 to 0x82 to 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!is_continuation(byte))
            return {};
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses a character spelled in more bytes than it needs: C0 80 decodes to 0, below the 0x80
    // at which two bytes begin.
    if (character < first_of_length[length - 1] || character > 0x10FFFF || surrogate)
        return {};
    return {character, length};
}

} // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [character, length] = decode_first(text);
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

std::string encode_utf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> lead_bits{0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Finds how many bytes follow the lead. 0x20AC lies between 0x800 and 0x10000, so two
        // follow, and the bytes are E2 82 AC.
        auto following = std::ranges::upper_bound(first_of_length, character) - first_of_length.begin() - 1;
        bytes += static_cast<char>(lead_bits[following] | character >> 6 * following);
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

void pop_character(std::string& text) {
    while (!text.empty() && is_continuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

std::string letters_and_digits(std::string_view text) {
    std::string kept;
    std::ranges::copy_if(text, std::back_inserter(kept), [](char c) { return is_letter(c) || is_digit(c); });
    return kept;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    // The mark goes first: it is not in the list of spaces, so it would shield any spaces behind
    // it.
    text = without_byte_order_mark(text);
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    // For text of nothing but spaces, npos + 1 is 0 and the view is empty.
    return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string to_hex(char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    return {digits[byte >> 4 & 15], digits[byte & 15]};
}

std::string url_encode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (is_letter(c) || is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded.append("%").append(to_hex(c));
    }
    return encoded;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    auto lines = split(without_byte_order_mark(text), '\n');
    // split gives at least one piece, so back() is valid even for empty text, which ends up with
    // no lines. Just one empty piece is dropped, so a blank last line before the final line break
    // is kept.
    if (lines.back().empty())
        lines.pop_back();
    for (std::string_view& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return lines;
}

} // namespace velquist
