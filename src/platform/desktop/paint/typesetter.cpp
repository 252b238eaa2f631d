#include "platform/desktop/paint/typesetter.h"

#include "platform/services/text.h"

#include <ranges>

namespace velquist::desktop {
namespace {

// More than a screen can show legibly. Some texts come from a server, and must not cost what it likes.
constexpr std::size_t most_lines = 48;
constexpr std::size_t most_characters = 256;
constexpr std::size_t most_bytes = 4 * most_characters;

/// A slanted text is set this many times too large, and loses its blur as it shrinks.
constexpr int oversampling = 4;

/// No pixel further than this from a text's point can be on the screen with it.
PixelRect within_sight(double scale) {
    const auto [x, y] = PixelPoint::nearest({screen_width * scale, screen_height * scale});
    return {-x, -y, x, y};
}

int left_end(int width, Align align) {
    return align == Align::centre ? -width / 2 : 0;
}

} // namespace

Typesetter::Typesetter(const std::filesystem::path& folder, std::span<const Font* const> fonts, const Font& fallback) {
    for (const Font* font : fonts)
        for (const std::string_view file : {font->file, font->figures})
            faces_.try_emplace(file, folder / file);
    fallback_ = &faces_.at(fallback.file);
}

Image Typesetter::to_image(std::string_view text, const TextStyle& style, double scale) {
    if (style.angle == 0)
        return set(text, style, scale).to_image(style.colour);
    return set(text, style, scale * oversampling).turned(style.angle, oversampling).to_image(style.colour);
}

double Typesetter::width(std::string_view text, const TextStyle& style) {
    return compose(text, style, oversampling).width / double{oversampling};
}

void Typesetter::Block::resize(double new_em) {
    em = new_em;
    width = 0;
    for (const Line& line : lines)
        width = std::max(width, width_of(line, em));
}

Typesetter::Block Typesetter::compose(std::string_view text, const TextStyle& style, double scale) {
    Block block;
    if (!style.breaks_lines)
        block.lines.push_back(to_line(text, *style.font));
    else
        for (const auto line : text | std::views::split('#') | std::views::take(most_lines))
            block.lines.push_back(to_line({line.begin(), line.end()}, *style.font));
    block.resize(style.font->size * style.scale * scale);
    if (const double room = style.max_width * scale; room > 0 && block.width > room) {
        block.resize(block.em * room / block.width);
        block.width = std::min(block.width, nearest_pixel(room) + 2); // Type shrinks only so far; the rest is cut.
    }
    return block;
}

Typesetter::Line Typesetter::to_line(std::string_view text, const Font& font) {
    Line line;
    for (const char32_t character : decode_utf8(text.substr(0, most_bytes)).substr(0, most_characters)) {
        if (is_control(character))
            continue;
        Face& face = faces_.at(character >= U'0' && character <= U'9' ? font.figures : font.file);
        Face* const source = face.has(character) ? &face : fallback_;
        if (line.empty() || line.back().face != source)
            line.push_back({source, {}});
        line.back().text += source->has(character) ? character : replacement_character;
    }
    return line;
}

Mask Typesetter::set(std::string_view text, const TextStyle& style, double scale) {
    const Block block = compose(text, style, scale);
    const double leading = block.em * style.line_height;
    const double height = leading * static_cast<double>(block.lines.size());
    const double top = style.valign == VAlign::middle ? -height / 2 : 0;
    const int left = left_end(block.width, style.align);
    const double margin = block.em / 2; // For accents and tails.
    const PixelRect bounds{left, nearest_pixel(top - margin), left + block.width, nearest_pixel(top + height + margin)};
    Mask mask(bounds & within_sight(scale));
    double baseline = top + (leading + glyph_height(text, style, block.em)) / 2;
    for (const Line& line : block.lines) {
        draw(line, block.em, {left_end(width_of(line, block.em), style.align), nearest_pixel(baseline)}, mask);
        baseline += leading;
    }
    return mask;
}

// Of the glyph that is to stand in the middle of a line, whatever the face claims as its ascent and descent.
// A number alone on a plate goes by its own, since figures are a little lower than capitals.
int Typesetter::glyph_height(std::string_view text, const TextStyle& style, double em) {
    if (style.align == Align::centre && std::ranges::all_of(text, is_digit))
        return faces_.at(style.font->figures).height_of(U'0', em);
    return faces_.at(style.font->file).height_of(U'H', em);
}

int Typesetter::width_of(const Line& line, double em) {
    int width = 0;
    for (const auto& [face, text] : line)
        width += face->width(text, em);
    return width;
}

void Typesetter::draw(const Line& line, double em, PixelPoint pen, Mask& mask) {
    for (const auto& [face, text] : line) {
        face->draw(text, em, pen, mask);
        pen.x += face->width(text, em);
    }
}

} // namespace velquist::desktop
