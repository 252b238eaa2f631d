#pragma once

#include "platform/engine/display_list.h"

#include <array>

namespace velquist {

/// Prociono's own digits are old-style, and its zero reads as the letter o.
inline constexpr std::string_view lining_figures = "texgyrepagella-regular.otf";

inline constexpr Font fnt_schoolbooknew{"texgyreschola-bold.otf", 96};   ///< Titles.
inline constexpr Font fnt_prociono{"Prociono.otf", 40, lining_figures};  ///< Most texts.
inline constexpr Font fnt_prociono2{"Prociono.otf", 90, lining_figures}; ///< The headings and offers of the boxes.
inline constexpr Font fnt_prociono3{"Prociono.otf", 30, lining_figures}; ///< Small texts.
inline constexpr Font fnt_font1{"DejaVuSans.ttf", 28};                   ///< The keyboard, and glyphs the others lack.

inline constexpr std::array all_fonts{&fnt_schoolbooknew, &fnt_prociono, &fnt_prociono2, &fnt_prociono3, &fnt_font1};

namespace colours {
inline constexpr Colour brown{166, 97, 16};
inline constexpr Colour dark_brown{152, 85, 7};
inline constexpr Colour ink{62, 36, 14}; ///< Lettering that belongs to a picture.
inline constexpr Colour paper{255, 249, 233};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
} // namespace colours

/// The see-through brown panel with round corners that several screens have.
constexpr Box tint(Rect rect) {
    return {rect, colours::brown, 0.3, 12};
}

/// A text that starts at its point.
constexpr TextStyle left_aligned(const Font& font, double scale, Colour colour = colours::brown) {
    return {.font = &font, .colour = colour, .scale = scale};
}

constexpr TextStyle centred(const Font& font, double scale, Colour colour = colours::brown) {
    return {.font = &font, .colour = colour, .scale = scale, .align = Align::centre};
}

/// The same style, hanging below its point instead of astride it.
constexpr TextStyle hanging(TextStyle style) {
    style.valign = VAlign::top;
    return style;
}

/// The same style, for a text of any length on a plate of one width.
constexpr TextStyle within(double width, TextStyle style) {
    style.max_width = width;
    return style;
}

/// The same style, for a text that is drawn as it stands: a name, or a field from the score server.
constexpr TextStyle on_one_line(TextStyle style) {
    style.breaks_lines = false;
    return style;
}

constexpr TextStyle faded(double alpha, TextStyle style) {
    style.alpha = alpha;
    return style;
}

} // namespace velquist
