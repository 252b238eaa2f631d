#include "levels/buttons.h"

#include "controls/navigation.h"
#include "controls/notice.h"
#include "game/motions.h"
#include "progress/progress.h"

namespace velquist {
namespace {

constexpr int unlock_price = 100;

/// The ways in which five of the buttons differ from the rest.
enum class Quirk {
    none,
    leads_to_menu, ///< It changes the screen at the end of the slide to the right...
    leads_to_play, ///< ...and of the slide to the left.
    presses_under_notice,
    moves_under_notice,
    no_centre_hold,
};

struct ButtonTraits {
    double pop_in_from; ///< A scale; from a negative one it first shrinks to nothing, upside down.
    Quirk quirk = Quirk::none;
};

// clang-format off
constexpr Numbered<ButtonTraits, levels_per_page> traits{{{
    {0, Quirk::leads_to_menu}, {-0.1}, {-0.3, Quirk::presses_under_notice}, {-0.6}, {-1},
    {-0.5}, {-1.1, Quirk::moves_under_notice}, {-0.7}, {-0.9}, {-1.4},
    {-0.4}, {-0.51}, {-0.63}, {-0.76}, {-0.9},
    {-1.05}, {-1.21, Quirk::no_centre_hold}, {-1.38}, {-1.56}, {-0.19, Quirk::leads_to_play},
    {-0.39}, {-0.6}, {-0.22}, {-0.45}, {-0.69},
}}};
// clang-format on

/// Two rows of ten and one of five.
constexpr Point button_point(int button) {
    const int row = (button - 1) / 10;
    return {(row < 2 ? 95.0 : 410.0) + 130 * ((button - 1) % 10), bottom_row_y - 125 * (2 - row)};
}

/// Slides out to the play screen.
void scr_levanim(Game& game) {
    game.state.effect1 = Slide::to_left;
    game.state.effect2 = Slide::from_right;
    scr_effect(game);
}

/// Opens under the pointer, over levels 15 and 16, and spends, so it waits out a double click on them.
struct obj_ok : Button {
    obj_ok() : Button(Kind::obj_ok, Layer::notice, art("ok")) { spends = true; }

    void on_release() override {
        state().levid = state().level2ulk;
        state().levelc[state().levid] = true;
        state().coins -= unlock_price;
        scr_savecoinulok(game());
        scr_savecoins(game());
        close_notices(game());
        game().go_to(Screen::rm_play);
    }
};

/// Opens the unlock offer.
void scr_delnotify(Game& game) {
    game.create<Dimmer>({683, 384}, Kind::obj_blackbk, Layer::box);
    open_notice(game, "Unlock with 100 coins");
    game.create<obj_ok>({660, 400});
}

void choose_level(Game& game, int level) {
    State& state = game.state;
    if (state.is_open(level)) {
        state.levid = level;
        scr_levanim(game);
    } else if (!state.levelc[level - 1]) {
        scr_msgnotify(game, Notice::previous_level_locked);
    } else if (state.coins < unlock_price) {
        scr_msgnotify(game, Notice::insufficient_coins);
    } else {
        state.level2ulk = level;
        scr_delnotify(game);
    }
}

class obj_level : public Entity {
public:
    explicit obj_level(int button) : Entity(Kind::obj_levbox, Layer::controls, art("level_button")), button_(button) {}

    int level() const { return levels_per_page * (state().next - 1) + button_; }

    void on_create() override {
        roomstart_ = state().animalarm;
        if (roomstart_)
            scale = Scale::both(traits[button_].pop_in_from);
    }

    void on_enter() override {
        if (state().work)
            pulse_.phase = Pulse::Phase::shrinking;
    }

    void on_leave() override {
        pulse_.phase = Pulse::Phase::still;
        scale = {};
    }

    void on_press() override {
        if (state().work || has(Quirk::presses_under_notice)) {
            scale = Scale::both(0.9);
            leftpress_ = true;
        }
    }

    void on_release() override {
        if (!can_reach_play_screen())
            return;
        game().tap_sound(sounds::level);
        if (state().work || !has(Quirk::presses_under_notice)) {
            scale = {};
            leftpress_ = false;
        }
        if (state().work && !game().exists(Kind::obj_forhint)) // A double click on a notice's Cancel opens nothing.
            choose_level(game(), level());
    }

    void on_step() override {
        end_slide_out();
        if (state().work || has(Quirk::moves_under_notice))
            animate();
        if (!has(Quirk::no_centre_hold) && pointer_on_centre())
            scale = {};
    }

private:
    bool has(Quirk quirk) const { return traits[button_].quirk == quirk; }

    /// Late in the slide to the main menu the button that would change the screen is gone.
    bool can_reach_play_screen() const {
        return game().find<obj_level>(Kind::obj_levbox,
                                      [](const obj_level& button) { return button.has(Quirk::leads_to_play); });
    }

    void end_slide_out() {
        if (has(Quirk::leads_to_play) && state().effect1 == Slide::to_left && at.x <= -50)
            game().go_to(Screen::rm_play);
        if (has(Quirk::leads_to_menu) && state().effect1 == Slide::to_right && at.x >= screen_width + 100)
            game().go_to(Screen::rm_main);
    }

    void animate() {
        if (roomstart_ && !leftpress_)
            pop_in();
        if (game().pointer().released_at)
            leftpress_ = false;
        if (!roomstart_ && !leftpress_) {
            pulse_.grow(scale);
            pulse_.shrink(scale);
        }
    }

    void pop_in() {
        constexpr double nearly_there = 0.96;
        if (scale.x > nearly_there)
            return;
        scale.x += 0.05;
        roomstart_ = scale.x <= nearly_there;
        scale = Scale::both(roomstart_ ? scale.x : 1);
    }

    bool pointer_on_centre() const {
        const auto& pointer = game().pointer().at;
        return pointer && covers(*pointer + Point{-55, -55}) && covers(*pointer + Point{55, 55});
    }

    int button_;
    bool roomstart_ = false; ///< It is popping in.
    bool leftpress_ = false; ///< It is held down.
    Pulse pulse_{0.9, 0.01};
};

struct obj_dellock : Entity {
    obj_dellock() : Entity(Kind::obj_dellock) {}

    void on_create() override {
        scr_loadsuc(game());
        scr_levelunlocload(game());
        game().each<obj_level>(Kind::obj_levbox,
                               [&](obj_level& button) { button.alpha = state().is_open(button.level()) ? 1 : 0.5; });
    }
};

} // namespace

void scr_crlevel(Game& game) {
    for (int button = 1; button <= levels_per_page; ++button)
        game.create<obj_level>(button_point(button), button);
}

void scr_defunloc(State& state) {
    state.levelc.fill(false);
    state.levelc[1] = true;
}

void show_locks(Game& game) {
    game.destroy(Kind::obj_dellock);
    game.create<obj_dellock>();
}

void draw_level_numbers(DisplayList& out, const Game& game) {
    game.each<obj_level>(Kind::obj_levbox, [&](const obj_level& button) {
        const int level = button.level();
        out.add(std::to_string(level), button.at + Point{0, -10}, centred(fnt_prociono, level < 100 ? 1 : 0.9));
    });
}

} // namespace velquist
