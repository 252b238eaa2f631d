#pragma once

#include "platform/desktop/absent.h"
#include "platform/desktop/audio.h"
#include "platform/desktop/disk.h"
#include "platform/desktop/http.h"
#include "platform/desktop/stage.h"
#include "platform/desktop/system.h"

namespace velquist::desktop {

/// A window and the real services.
class Desktop {
public:
    /// Throws DataError for a bad asset, and SdlError if there can be no window. `saved` are the files that the game
    /// writes, which no other copy of it may write meanwhile.
    Desktop(const Assets& assets, const std::string& server, std::span<const char* const> saved)
        : disk_(save_folder(), saved), painter_(assets), audio_(assets), window_(painter_, assets.folder / "icon.svg"),
          stage_(window_, painter_.typesetter(), assets), computer_(window_, server) {}

    Services services() {
        return {audio_, http_, store_, stage_, links_, banners_, tiles_, charm_, clock_, computer_, disk_, log_};
    }

    void run(engine::World& world) {
        stage_.run(world);
        window_.hide(); // The player need not watch the wait for the last replies.
        http_.finish();
        world.deliver_late_events();
    }

private:
    // Nothing calls SDL_Quit: see AudioDevice.
    PosixDisk disk_; ///< May change the environment, so it comes before any thread.
    CurlHttp http_;
    Painter painter_; ///< Early, so that the first pictures are drawn while the window opens.
    MixerAudio audio_;
    Window window_;
    Stage stage_;
    Computer computer_;
    BrowserLinks links_;
    SystemClock clock_;
    ConsoleLog log_;
    NoStore store_;
    NoBanners banners_;
    NoTiles tiles_;
    NoCharm charm_;
};

} // namespace velquist::desktop
