/*
 * Turns INI text into sections and lines held in the file's order, and prints them back. Parsing
 * goes line by line, and the name of the last header carries over to the lines after it. Parsing
 * and later changes both go through open_section and Section::add, which keep the vectors and
 * their name indexes in step. What quote writes, unquote reads back to the same bytes.
 */
#include "platform/services/ini.h"

#include "platform/services/text.h"

#include <algorithm>

namespace velquist {
namespace {

/// Holds the keys under a header that cannot be read, which must not pass for those of the section before.
constexpr std::string_view orphans = "unreadable";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool is_ascii_control(char c) {
    // Where char is signed, bytes from 0x80 up are negative; the first test keeps those parts of
    // UTF-8 characters from counting as controls.
    return (c >= 0 && c < ' ') || c == '\x7F';
}

bool is_utf8(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; }) || encode_utf8(decode_utf8(text)) == text;
}

bool is_plain(std::string_view text) {
    return std::ranges::none_of(text, is_ascii_control) && is_utf8(text);
}

bool is_name(std::string_view text) {
    // An empty key would pass for a comment, and the empty section name belongs to lines before
    // the first header.
    return !text.empty() && is_plain(text) && text.find_first_of("[]") == text.npos;
}

std::string quote(std::string_view value) {
    // Blanks at the ends would be trimmed on reading, and a leading quote would start a quoted
    // value. A quote further in is harmless, so a"b stays bare.
    if (is_plain(value) && trim(value) == value && !value.starts_with('"'))
        return std::string(value);
    const bool utf8 = is_utf8(value);
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (is_ascii_control(c) || (!utf8 && (c & 0x80) != 0))
            quoted.append("\\x").append(to_hex(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

/// Takes one character, or one escape, off the front. A backslash that begins no escape stands for itself.
char take_escaped(std::string_view& text) {
    const auto take = [&](std::size_t length, char meaning) {
        text.remove_prefix(length);
        return meaning;
    };
    // The argument text[1] is read before take shortens the text, so it is still the escaped
    // character.
    if (text.starts_with("\\\\") || text.starts_with("\\\""))
        return take(2, text[1]);
    if (text.starts_with("\\x") && text.size() >= 4)
        if (const auto byte = to_number<unsigned char>(text.substr(2, 2), 16))
            return take(4, static_cast<char>(*byte));
    return take(1, text[0]);
}

std::optional<std::string> unquote(std::string_view text) {
    if (!text.starts_with('"'))
        return std::string(text);
    // A lone quote both starts and ends the text, hence the check of its size.
    if (text.size() < 2 || !text.ends_with('"'))
        return std::nullopt;
    std::string value;
    for (text = text.substr(1, text.size() - 2); !text.empty();)
        value += take_escaped(text);
    return value;
}

} // namespace

Ini Ini::parse(std::string_view text) {
    Ini ini;
    std::string section;
    int number = 0;
    for (const std::string_view line : split_lines(text)) {
        ++number;
        // read_line stands first so that it runs for every line, even once damage has been noted.
        if (!ini.read_line(trim(line), section) && !ini.damaged_line_)
            ini.damaged_line_ = number;
    }
    return ini;
}

bool Ini::read_line(std::string_view line, std::string& section) {
    if (line.empty())
        return true;
    if (line.starts_with(';') || line.starts_with('#')) {
        open_section(section).add("", line);
        return true;
    }
    const auto equals = line.find('=');
    // A line such as name] counts as a header that lost its bracket, while key=[x] remains an
    // entry.
    if (line.starts_with('[') || (line.ends_with(']') && equals == line.npos)) {
        const auto name = trim(line.substr(1, line.size() - 2));
        const bool readable = line.starts_with('[') && line.ends_with(']') && is_name(name);
        section = readable ? name : orphans;
        return readable;
    }
    if (equals == line.npos)
        return false;
    // Splits at the first equals sign, so a=b=c gives the key a and the value b=c.
    const auto key = trim(line.substr(0, equals));
    const auto value = unquote(trim(line.substr(equals + 1)));
    // When a key repeats within a section, the first value stands and the later line counts as
    // damaged.
    if (!is_name(key) || !value || find(section, key))
        return false;
    set(section, key, *value);
    return true;
}

std::string Ini::print() const {
    std::string text;
    for (const auto& [name, lines, _] : sections_) {
        if (!name.empty())
            text.append(text.empty() ? "[" : "\n[").append(name).append("]\n");
        for (const auto& [key, value] : lines)
            text.append(key.empty() ? value : key + '=' + quote(value)).append("\n");
    }
    return text;
}

void Ini::keep_only(const Filter& keep) {
    Ini kept;
    for (const auto& [name, lines, _] : sections_)
        for (const auto& [key, value] : lines)
            if (!key.empty() && keep(name, key, value))
                kept.set(name, key, value);
    // Building anew keeps the indexed positions right, but the damage must be carried over by
    // hand.
    kept.damaged_line_ = damaged_line_;
    *this = std::move(kept);
}

const std::string* Ini::find(std::string_view section, std::string_view key) const {
    const auto found = sections_by_name_.find(section);
    if (found == sections_by_name_.end())
        return nullptr;
    const auto& [_, lines, lines_by_key] = sections_[found->second];
    const auto line = lines_by_key.find(key);
    // The pointer leads into the section's lines, so a later set may change the value or leave the
    // pointer dangling.
    return line == lines_by_key.end() ? nullptr : &lines[line->second].value;
}

void Ini::set(std::string_view section, std::string_view key, std::string_view value) {
    auto& found = open_section(section);
    if (const auto line = found.lines_by_key.find(key); line != found.lines_by_key.end())
        found.lines[line->second].value = value;
    else
        found.add(key, value);
}

Ini::Section& Ini::open_section(std::string_view name) {
    if (const auto found = sections_by_name_.find(name); found != sections_by_name_.end())
        return sections_[found->second];
    // The size before the insertion is the new section's position. The reference returned holds
    // only until another section is added.
    sections_by_name_.emplace(name, sections_.size());
    return sections_.emplace_back(Section{std::string(name), {}, {}});
}

// Comments all have the empty key. The index keeps the first, as the search from the top that it replaced found.
void Ini::Section::add(std::string_view key, std::string_view value) {
    lines_by_key.emplace(key, lines.size());
    lines.push_back({std::string(key), std::string(value)});
}

} // namespace velquist
