#include "platform/desktop/paint/face.h"

#include "platform/services/data_file.h"
#include "platform/services/text.h"

#include <utility>

namespace velquist::desktop {
namespace {

/// SDL_ttf takes whole points only. At this resolution a point is a twenty-fourth of a pixel.
constexpr unsigned dots_per_inch = 3;
constexpr double points_per_pixel = 72.0 / dots_per_inch;

} // namespace

Face::Face(const std::filesystem::path& file) : bytes_(load_data_file(file, [](std::string bytes) { return bytes; })) {
    if (TTF_Init() != 0)
        throw SdlError("cannot draw text");
    font_.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), SDL_TRUE, 12));
    if (!font_)
        throw DataError(file, "is not a font");
    // Hints upright only and sets glyphs between pixels, so a line is evenly spaced and as long at any window size.
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

bool Face::has(char32_t character) const {
    return TTF_GlyphIsProvided32(font_.get(), character) != 0;
}

int Face::height_of(char32_t character, double em) {
    int top = 0;
    TTF_GlyphMetrics32(at_size(em), character, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

int Face::width(std::u32string_view text, double em) {
    int width = 0;
    TTF_SizeUTF8(at_size(em), encode_utf8(text).c_str(), &width, nullptr);
    return width;
}

void Face::draw(std::u32string_view text, double em, PixelPoint pen, Mask& mask) {
    // A "shaded" surface holds palette indices, which are the ink itself.
    const Surface drawn(TTF_RenderUTF8_Shaded(at_size(em), encode_utf8(text).c_str(), {255, 255, 255, 255}, {}));
    if (!drawn) // The text has no width.
        return;
    const int top = pen.y - baseline_of(text, em);
    const auto* ink = static_cast<const std::uint8_t*>(drawn->pixels);
    for (int y = 0; y < drawn->h; ++y, ink += drawn->pitch)
        mask.add({pen.x, top + y}, {ink, ink + drawn->w});
}

TTF_Font* Face::at_size(double em) {
    const int points = nearest_pixel(std::max(em, 1.0) * points_per_pixel);
    if (std::exchange(points_, points) != points)
        TTF_SetFontSizeDPI(font_.get(), points, dots_per_inch, dots_per_inch);
    return font_.get();
}

// SDL_ttf lowers the baseline within its surface to make room for a glyph that is taller than the face's ascent.
int Face::baseline_of(std::u32string_view text, double em) {
    int baseline = TTF_FontAscent(at_size(em));
    for (const char32_t character : text)
        baseline = std::max(baseline, height_of(character, em));
    return baseline;
}

} // namespace velquist::desktop
