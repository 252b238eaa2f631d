#pragma once

#include "platform/engine/geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velquist {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

/// The drawing `art/<name>.svg`. Display lists point at pictures, so each is a constant that outlives them.
struct Picture {
    std::string_view name;
    Size size;
};

/// The face `fonts/<file>` at a size. Like a picture, a constant that display lists point at.
struct Font {
    std::string_view file;
    double size = 0;                 ///< The em, in design units.
    std::string_view figures = file; ///< The face that gives its digits.
};

/// Which part of a text stands on its point.
enum class Align : std::uint8_t { left, centre };
enum class VAlign : std::uint8_t { top, middle };

struct TextStyle {
    const Font* font = nullptr;
    Colour colour{};
    double scale = 1;
    Align align = Align::left;
    VAlign valign = VAlign::middle;
    double alpha = 1;
    double angle = 0;          ///< Degrees anticlockwise about the text's point.
    double line_height = 1.25; ///< In ems.
    double max_width = 0;      ///< A wider text is drawn smaller, to fit; 0 sets no limit.
    bool breaks_lines = true;  ///< At "#". A name is drawn as it stands, "#" and all.
    double zoom = 1;           ///< A passing animation on top of `scale`; see Sprite::zoom.

    bool operator==(const TextStyle&) const = default;
};

struct Sprite {
    const Picture* picture = nullptr;
    Point centre{};
    Size size{}; ///< The size at rest, at which the picture is rasterised.
    /// A passing animation on top of `size`. Kept apart so that a pulse stretches one bitmap instead of making many.
    Scale zoom{};
    double alpha = 1;

    bool operator==(const Sprite&) const = default;
};

/// A filled rectangle, with round corners if it has a radius.
struct Box {
    Rect rect;
    Colour colour;
    double alpha = 1;
    double radius = 0;

    bool operator==(const Box&) const = default;
};

/// UTF-8 in which "#" breaks the line, if its style says so. The list holds the characters: see DisplayList::chars.
struct Text {
    std::size_t first = 0;
    std::size_t length = 0;
    Point at;
    TextStyle style;

    bool operator==(const Text&) const = default;
};

/// What one frame shows, back to front. Refilling a list allocates nothing once it has seen its largest frame.
class DisplayList {
public:
    using Item = std::variant<Sprite, Box, Text>;

    void add(const Sprite& sprite) { items_.emplace_back(sprite); }
    void add(const Picture& picture, Point centre) { add(Sprite{&picture, centre, picture.size}); }
    void add(const Box& box) { items_.emplace_back(box); }
    void add(std::string_view text, Point at, const TextStyle& style) {
        items_.emplace_back(Text{chars_.size(), text.size(), at, style});
        chars_ += text;
    }

    void clear() {
        items_.clear();
        chars_.clear();
    }

    std::span<const Item> items() const { return items_; }
    std::string_view chars(const Text& text) const { return std::string_view(chars_).substr(text.first, text.length); }
    bool operator==(const DisplayList&) const = default;

private:
    std::vector<Item> items_;
    std::string chars_;
};

} // namespace velquist
