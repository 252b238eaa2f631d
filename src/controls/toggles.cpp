/*
 * Switches sound and music through pairs of entities that share one place, with one half active at
 * a time. A tap starts a short timer, whose handler changes the setting and the playback and then
 * matches all four pairs to the settings.
 */
#include "controls/toggles.h"

#include "progress/progress.h"

#include <utility>

namespace velquist {
namespace {

struct Half {
    Kind kind;
    const Picture* picture;
};

// Two pairs point at each setting, so the large and the corner toggle follow the same value.
struct Pair {
    Switch State::*setting;
    Half on;
    Half off;

    const Half& half(Switch value) const { return value == Switch::on ? on : off; }
};

constexpr Pair large_sound{&State::sound, {Kind::obj_audio, art("sound_on")}, {Kind::obj_mute, art("sound_off")}};
constexpr Pair large_music{
    &State::bkgaudio, {Kind::obj_bkgaudio1, art("music_on")}, {Kind::obj_bkgmute1, art("music_off")}};
constexpr Pair corner_sound{
    &State::sound, {Kind::obj_oaudio, art("corner_sound_on")}, {Kind::obj_omute, art("corner_sound_off")}};
constexpr Pair corner_music{
    &State::bkgaudio, {Kind::obj_bkgaudio, art("corner_music_on")}, {Kind::obj_bkgmute, art("corner_music_off")}};

constexpr Switch opposite(Switch value) {
    return value == Switch::on ? Switch::off : Switch::on;
}

/// In a slide the half that comes takes over the place and speed of the one that goes, which waits at home.
void match_setting(Game& game, const Pair& pair) {
    const Switch value = game.state.*pair.setting;
    engine::Entity* going = game.first(pair.half(opposite(value)).kind);
    // Pairs that are not on the current screen end here, which lets match_toggles_to_settings go
    // through all four anywhere.
    if (!going)
        return;
    going->deactivate();
    game.activate(pair.half(value).kind);
    game.each(pair.half(value).kind, [&](engine::Entity& coming) {
        // Each exchange hands over the old value and resets the going half, so it lies at home
        // with speed 0 until it is wanted again.
        coming.at = std::exchange(going->at, going->home());
        coming.hspeed = std::exchange(going->hspeed, 0);
    });
}

/// The half of a pair that shows `shown`.
class Toggle : public Entity {
public:
    Toggle(const Pair& pair, Switch shown)
        : Entity(pair.half(shown).kind, Layer::controls, pair.half(shown).picture), pair_(pair), shown_(shown) {}

    void on_release() override { set_timer(0, 1); }

    // Switching all sounds takes the music along; the music can also be switched alone.
    void on_timer(int) override {
        const Switch value = opposite(shown_);
        // Comes before set_sound because tap_sound reads the current setting: switching off is
        // still heard, switching on is not.
        if (&pair_ == &large_sound)
            game().tap_sound(sounds::menutap);
        if (pair_.setting == &State::sound)
            set_sound(game(), value);
        set_music(game(), value);
        if (value == Switch::on)
            game().start_music();
        else
            game().services.audio.stop(sounds::snd_bkg);
        match_toggles_to_settings(game());
    }

    // A tap whose timer is still running when the screen ends takes effect now instead of being
    // lost.
    void on_screen_end() override {
        if (timer_running(0))
            on_timer(0);
    }

private:
    // Compared by address in on_timer, so it must refer to one of the constants above, not a copy.
    const Pair& pair_;
    Switch shown_;
};

// Both halves are created first, then match_setting deactivates the one that contradicts the
// setting.
void create_pair(Game& game, const Pair& pair, Point at) {
    game.create<Toggle>(at, pair, Switch::on);
    game.create<Toggle>(at, pair, Switch::off);
    match_setting(game, pair);
}

} // namespace

void create_sound_toggle(Game& game, Point at) {
    create_pair(game, large_sound, at);
}

void create_music_toggle(Game& game, Point at) {
    create_pair(game, large_music, at);
}

void create_corner_toggles(Game& game) {
    create_pair(game, corner_sound, {40, 115});
    create_pair(game, corner_music, {110, 115});
}

void match_toggles_to_settings(Game& game) {
    for (const Pair* pair : {&large_sound, &large_music, &corner_sound, &corner_music})
        match_setting(game, *pair);
}

// Music that already plays carries on without a restart, since start_music checks for it.
void obj_bkgmusic1::on_create() {
    if (state().sound == Switch::off)
        game().services.audio.stop(sounds::snd_bkg);
    else
        game().start_music();
}

void obj_bkgmusic1::on_step() {
    if (state().sound == Switch::off)
        game().services.audio.stop(sounds::alpha);
}

} // namespace velquist
