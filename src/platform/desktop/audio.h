#pragma once

#include "platform/desktop/assets.h"
#include "platform/desktop/handles.h"

#include <SDL_mixer.h>

#include <map>

namespace velquist::desktop {

/// The mixer's way to the loudspeakers. A sound server that has stopped answering holds up whoever opens or closes it,
/// so both are given up on after a moment. The attempt may then still be inside SDL, even before SDL counts the audio
/// as started, and it reads SDL's hints, logs and counts again once the server answers or the wait for it runs out.
/// So nothing calls SDL_Quit, which would clear them: each part quits the subsystem that it started, and the exit frees
/// the rest.
class AudioDevice {
public:
    /// Throws SdlError.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// If not, the mixer is still in the hands of the attempt to open it, and must be left alone.
    bool is_open() const { return open_; }

private:
    bool open_ = false;
};

/// The effects are held in memory and the music is streamed. Without a device they play all the same, unheard.
/// With one that hangs nothing plays.
class MixerAudio final : public Audio {
public:
    /// Throws DataError.
    explicit MixerAudio(const Assets& assets);

    void play(Sound sound, int priority, Repeat repeat) override;
    void stop(Sound sound) override;
    bool is_playing(Sound sound) const override;

private:
    static constexpr int voices = 16;

    bool is_music(Sound sound) const { return sound.name == music_name_; }
    bool plays(int voice, Sound sound) const;
    std::optional<int> voice_for(int priority) const;

    AudioDevice device_;
    std::map<std::string_view, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::string_view music_name_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::array<int, voices> priorities_{};
};

} // namespace velquist::desktop
