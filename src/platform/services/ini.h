#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velquist {

/// The contents of an INI file. Comments, unknown keys and the order of things survive a parse and a print.
class Ini {
public:
    using Filter = std::function<bool(std::string_view section, std::string_view key, std::string_view value)>;

    /// Never fails: what cannot be read is left out, and damaged_line() says so.
    static Ini parse(std::string_view text);
    /// Plain UTF-8, whatever the values hold: one that could be misread is quoted and escaped.
    std::string print() const;

    /// Null when the key is absent.
    const std::string* find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string_view value);
    /// Leaves out every comment and every entry that `keep` refuses, and so the sections that are then empty.
    void keep_only(const Filter& keep);

    /// The first line that could not be read, counted from 1.
    std::optional<int> damaged_line() const { return damaged_line_; }

private:
    /// Hashes a string and a view of one alike, so that a view can look a name up without being copied.
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    /// Where each name first stands in a vector that keeps the file's order, so that finding it is no search.
    /// Positions rather than pointers, which a vector that grows or an Ini that is copied would leave behind.
    using Index = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

    struct Line {
        std::string key; ///< Empty for a comment.
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
        Index lines_by_key;

        void add(std::string_view key, std::string_view value);
    };

    bool read_line(std::string_view line, std::string& section);
    Section& open_section(std::string_view name);

    std::vector<Section> sections_;
    Index sections_by_name_;
    std::optional<int> damaged_line_;
};

} // namespace velquist
