/*
 * Gives tests the game's own pictures, fonts and sounds as the assets that the desktop platform
 * takes, and a temporary folder that lasts as long as its object.
 */
#pragma once

#include "game/fonts.h"
#include "game/pictures.h"
#include "game/sounds.h"
#include "platform/desktop/assets.h"

#include <cstdlib>

namespace velquist::desktop {

inline Assets shipped_assets(const std::filesystem::path& folder = VELQUIST_DATA_DIR) {
    return {folder,
            pictures::all,
            all_fonts,
            &fnt_font1,
            sounds::effects,
            sounds::snd_bkg,
            {art("dialog_panel"), art("ok"), art("cancel"), &fnt_prociono, colours::brown}};
}

/// A new, empty folder, gone again after the test.
class ScratchFolder {
public:
    ScratchFolder() {
        // The six capitals are a pattern that mkdtemp overwrites in place, so the string must be
        // writable.
        std::string name = std::filesystem::temp_directory_path() / "velquist-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace velquist::desktop
