#pragma once

#include "platform/services/services.h"

#include <filesystem>

namespace velquist::desktop {

/// What the game lends the desktop's dialogs, so that they look like its own.
struct DialogStyle {
    const Picture* panel = nullptr;
    const Picture* ok = nullptr;
    const Picture* cancel = nullptr;
    const Font* font = nullptr;
    Colour colour{};
};

/// All that the desktop knows of the game: the files it will ask for.
struct Assets {
    std::filesystem::path folder;
    std::span<const Picture> pictures; ///< In order of need.
    std::span<const Font* const> fonts;
    const Font* fallback_font = nullptr;
    std::span<const Sound> effects;
    Sound music;
    DialogStyle dialog_style;
};

} // namespace velquist::desktop
