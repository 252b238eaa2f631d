#pragma once

#include "platform/desktop/paint/face.h"

#include <map>

namespace velquist::desktop {

/// Lays texts out and rasterises them.
class Typesetter {
public:
    /// `fallback`, one of the fonts, gives the glyphs that another lacks. Throws DataError.
    Typesetter(const std::filesystem::path& folder, std::span<const Font* const> fonts, const Font& fallback);

    /// The text at rest, around its point, at so many pixels to a design unit.
    Image to_image(std::string_view text, const TextStyle& style, double scale);
    /// Of its longest line, in design units.
    double width(std::string_view text, const TextStyle& style);

private:
    /// A stretch of a line in one face.
    struct Run {
        Face* face;
        std::u32string text;
    };
    using Line = std::vector<Run>;

    struct Block {
        std::vector<Line> lines;
        double em = 0;
        int width = 0;

        void resize(double new_em);
    };

    Block compose(std::string_view text, const TextStyle& style, double scale);
    Line to_line(std::string_view text, const Font& font);
    Mask set(std::string_view text, const TextStyle& style, double scale);
    int glyph_height(std::string_view text, const TextStyle& style, double em);
    static int width_of(const Line& line, double em);
    static void draw(const Line& line, double em, PixelPoint pen, Mask& mask);

    std::map<std::string_view, Face> faces_;
    Face* fallback_;
};

} // namespace velquist::desktop
