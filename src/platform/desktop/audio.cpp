/*
 * Opens the mixer, loads the sounds and plays them. Opening and closing the device run on detached
 * threads with a time limit, and `device_.is_open()` records whether the mixer may be touched, so
 * the public calls test it first. Effects share a fixed set of voices, handed out by priority,
 * while music has the mixer's separate stream and takes no voice. Sounds are looked up by name, so
 * an effect must be among the assets given to the constructor.
 */
#include "platform/desktop/audio.h"

#include "platform/services/data_file.h"

#include <algorithm>
#include <future>
#include <thread>

namespace velquist::desktop {
namespace {

constexpr int sample_rate = 44100;
// One channel of 16-bit samples: 44100 * 2 = 88200 bytes.
constexpr int bytes_per_second = sample_rate * sizeof(Sint16);
constexpr int buffer_samples = 1024;
constexpr std::chrono::seconds patience{1};

// Asking for a device that is not there makes ALSA complain at length, hence the count.
bool open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The count is -1 when SDL cannot tell how many devices there are, so only a plain 0 rules out
    // trying.
    if (SDL_GetNumAudioDevices(0) != 0 &&
        Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 1, buffer_samples, nullptr, 0) == 0)
        return true;
    // Undoes the start above, so that a second attempt can start the subsystem with another
    // driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool open_silent_device() {
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return open_device();
}

void close_device() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/// Unlike std::async, this leaves the job behind if its future is dropped.
auto run_detached(auto job) {
    // SDL clears its per-thread storage for threads of its own making, but this is a std::thread,
    // so the guard does it once the job has returned.
    std::packaged_task task([job] {
        const Shutdown<SDL_TLSCleanup> thread_storage;
        return job();
    });
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

auto* load(const Assets& assets, Sound sound, auto loader) {
    const auto file = assets.folder / "sounds" / (std::string(sound.name) + ".wav");
    auto* const loaded = loader(file.c_str());
    if (!loaded)
        throw DataError(file, "is missing or is not a whole WAV recording");
    return loaded;
}

// The mixer forgets to close a file whose format it does not know, so the file is ours.
Mix_Chunk* read_wav(const char* file) {
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(file, "rb"));
    return source ? Mix_LoadWAV_RW(source.get(), SDL_FALSE) : nullptr;
}

// Opening a stream reads its header alone, which must not promise more than the file holds.
Mix_Music* stream_wav(const char* file) {
    Handle<Mix_Music, Mix_FreeMusic> music(Mix_LoadMUSType_RW(SDL_RWFromFile(file, "rb"), MUS_WAV, SDL_TRUE));
    // A header that promises 60 seconds needs a file of at least 60 * 88200 = 5292000 bytes.
    const bool whole = music && Mix_MusicDuration(music.get()) * bytes_per_second <= std::filesystem::file_size(file);
    return whole ? music.release() : nullptr;
}

} // namespace

AudioDevice::AudioDevice() {
    auto opened = run_detached(open_device);
    // The job may still be inside SDL, so `open_` stays false and neither the destructor nor the
    // player touches the mixer.
    if (opened.wait_for(patience) == std::future_status::timeout)
        return;
    if (!opened.get() && !open_silent_device())
        throw SdlError("cannot start the mixer");
    open_ = true;
}

// `device_` is the first member of MixerAudio, so this runs after the music and effects have been
// freed.
AudioDevice::~AudioDevice() {
    if (open_)
        run_detached(close_device).wait_for(patience);
}

MixerAudio::MixerAudio(const Assets& assets) : music_name_(assets.music.name) {
    if (!device_.is_open())
        return;
    Mix_AllocateChannels(voices);
    // Must come before the loading: it makes SDL refuse a WAV that is cut short instead of loading
    // what there is.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    for (const Sound effect : assets.effects)
        effects_[effect.name].reset(load(assets, effect, read_wav));
    music_.reset(load(assets, assets.music, stream_wav));
}

void MixerAudio::play(Sound sound, int priority, Repeat repeat) {
    if (!device_.is_open())
        return;
    const int loops = repeat == Repeat::looped ? -1 : 0;
    if (is_music(sound)) {
        Mix_PlayMusic(music_.get(), loops);
    } else if (const auto voice = voice_for(priority)) {
        // Kept after the sound ends, which does no harm: priorities are compared only when no
        // voice is idle.
        priorities_[*voice] = priority;
        Mix_PlayChannel(*voice, effects_.at(sound.name).get(), loops);
    }
}

void MixerAudio::stop(Sound sound) {
    if (!device_.is_open())
        return;
    if (is_music(sound))
        Mix_HaltMusic();
    else
        for (int voice = 0; voice < voices; ++voice)
            if (plays(voice, sound))
                Mix_HaltChannel(voice);
}

bool MixerAudio::is_playing(Sound sound) const {
    if (!device_.is_open())
        return false;
    if (is_music(sound))
        return Mix_PlayingMusic() != 0;
    for (int voice = 0; voice < voices; ++voice)
        if (plays(voice, sound))
            return true;
    return false;
}

bool MixerAudio::plays(int voice, Sound sound) const {
    // A voice can still name its last chunk after falling silent, so it must also be playing.
    return Mix_Playing(voice) != 0 && Mix_GetChunk(voice) == effects_.at(sound.name).get();
}

std::optional<int> MixerAudio::voice_for(int priority) const {
    if (const int idle = Mix_GroupAvailable(-1); idle >= 0)
        return idle;
    // With voice 3 at priority 2 and the rest at 5, a new sound of priority 2 takes over voice 3,
    // and one of priority 1 is dropped. Among equals the lowest voice goes first.
    const auto humblest = std::ranges::min_element(priorities_);
    if (*humblest > priority)
        return std::nullopt;
    return static_cast<int>(humblest - priorities_.begin());
}

} // namespace velquist::desktop
