#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquist {

/// The contents of an INI file. Comments, unknown keys and the order of things survive a parse and a print.
class Ini {
public:
    /// Never fails: what cannot be read is left out, and damaged_line() says so.
    static Ini parse(std::string_view text);
    /// Plain UTF-8, whatever the values hold: one that could be misread is quoted and escaped.
    std::string print() const;

    /// Null when the key is absent.
    const std::string* find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string_view value);

    /// The first line that could not be read, counted from 1.
    std::optional<int> damaged_line() const { return damaged_line_; }

private:
    struct Line {
        std::string key; ///< Empty for a comment.
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    bool read_line(std::string_view line, std::string& section);
    Section& open_section(std::string_view name);

    std::vector<Section> sections_;
    std::optional<int> damaged_line_;
};

} // namespace velquist
