/*
 * Edits one line of UTF-8 at its end, and draws it in a frame with a caret after it. The selection
 * is the whole text or nothing: the first typing or erasing uses it up and clears the text, and
 * later typing appends.
 */
#include "platform/desktop/text_field.h"

#include "platform/services/text.h"

#include <utility>

namespace velquist::desktop {
namespace {

/// As many as can still be read once they are shrunk to fit.
constexpr std::size_t most_characters = 80;

constexpr Colour paper{255, 254, 249};
constexpr double corner_radius = 10;
constexpr double outline = 2;
constexpr double padding = 18;
constexpr double caret_width = 2;

Rect inset(const Rect& rect, double by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

} // namespace

void TextField::type(std::string_view typed) {
    if (std::exchange(selected_, false))
        text_.clear();
    // Decoded so that the limit counts characters and never cuts one in half: with 78 there and 5
    // typed, the first 2 are kept. Control characters go first and take up no room.
    std::u32string characters = decode_utf8(text_) + decode_utf8(typed);
    std::erase_if(characters, is_control);
    text_ = encode_utf8(characters.substr(0, most_characters));
}

void TextField::erase() {
    if (std::exchange(selected_, false))
        text_.clear();
    pop_character(text_);
}

void TextField::draw(DisplayList& out, const Rect& frame, TextStyle style, Typesetter& typesetter) const {
    style.max_width = frame.size().width - 2 * padding;
    style.breaks_lines = false; // A "#" in a name is the player's own.
    const Size ink{typesetter.width(text_, style), frame.size().height - padding};
    out.add(Box{frame, style.colour, 1, corner_radius});
    // The inner radius is 10 - 2 = 8, which keeps the outline equally thick round the corners.
    out.add(Box{inset(frame, outline), paper, 1, corner_radius - outline});
    if (selected_)
        out.add(Box{Rect::around(frame.centre(), ink), style.colour, 0.2});
    out.add(text_, frame.centre(), style);
    // This counts on a style that centres the text, whose right end is then half its width from
    // the middle.
    const Point caret = frame.centre() + Point{ink.width / 2 + caret_width, 0};
    out.add(Box{Rect::around(caret, {caret_width, ink.height}), style.colour});
}

} // namespace velquist::desktop
