#pragma once

#include "platform/desktop/handles.h"
#include "platform/desktop/paint/mask.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace velquist::desktop {

/// One font file, at any size. All measures are in pixels.
class Face {
public:
    /// Throws DataError.
    explicit Face(const std::filesystem::path& file);

    bool has(char32_t character) const;
    /// How far a glyph rises above the baseline.
    int height_of(char32_t character, double em);
    int width(std::u32string_view text, double em);
    /// `pen` is the left end of the baseline.
    void draw(std::u32string_view text, double em, PixelPoint pen, Mask& mask);

private:
    TTF_Font* at_size(double em);
    int baseline_of(std::u32string_view text, double em);

    std::string bytes_;          ///< In memory, or every glyph drawn would be read from the file again.
    Shutdown<TTF_Quit> library_; ///< SDL_ttf counts its users.
    Handle<TTF_Font, TTF_CloseFont> font_;
    int points_ = 0;
};

} // namespace velquist::desktop
