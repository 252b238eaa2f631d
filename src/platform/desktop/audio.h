#pragma once

#include "platform/desktop/assets.h"
#include "platform/desktop/handles.h"

#include <SDL_mixer.h>

#include <map>

namespace velquist::desktop {

/// The effects are held in memory and the music is streamed. Without a device they play all the same, unheard.
class MixerAudio final : public Audio {
public:
    /// Throws DataError.
    explicit MixerAudio(const Assets& assets);

    void play(Sound sound, int priority, Repeat repeat) override;
    void stop(Sound sound) override;
    bool is_playing(Sound sound) const override;

private:
    static constexpr int voices = 16;

    static void close_device();
    bool is_music(Sound sound) const { return sound.name == music_name_; }
    bool plays(int voice, Sound sound) const;
    std::optional<int> voice_for(int priority) const;

    Shutdown<close_device> device_;
    std::map<std::string_view, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::string_view music_name_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::array<int, voices> priorities_{};
};

} // namespace velquist::desktop
