/*
 * Opens and closes the name keyboard. The obj_keyboard entity clears the typed text and creates
 * the keys at once; its timer then adds the strip and the field, and the field's own timer adds
 * the save button. Typed text lives in State::tempmem until saving hands it to set_name.
 */
#include "keyboard/keyboard.h"

#include "controls/banners.h"
#include "keyboard/keyboard_keys.h"
#include "progress/progress.h"

namespace velquist {
namespace {

/// The top edge of the rising pad, on which the strip and the field ride.
double pad_line(const Game& game) {
    // The keypad must exist: create_keys makes it before any caller here is created, and
    // scr_delkeyboard destroys them together.
    return game.first(Kind::obj_keypad)->at.y;
}

struct obj_drawsavetext : Entity {
    obj_drawsavetext() : Entity(Kind::obj_drawsavetext, Layer::keys) {}
    void on_draw(DisplayList& out) const override { out.add("save", at, key_label); }
};

struct obj_savetext : Entity {
    obj_savetext() : Entity(Kind::obj_savetext, Layer::keys, art("save")) {}

    void on_create() override { game().create<obj_drawsavetext>(at + Point{0, -2}); }
    void on_release() override {
        set_name(game(), state().tempmem);
        play_key_sound(game());
        // This button is among the entities destroyed, so this stays the last step.
        scr_delkeyboard(game());
    }
};

struct obj_drawblack : Entity {
    obj_drawblack() : Entity(Kind::obj_drawblack, Layer::keypad) {}

    void on_draw(DisplayList& out) const override {
        out.add(Box{{0, pad_line(game()) - 60, screen_width, pad_line(game())}, colours::black});
    }
};

struct obj_drawwhite : Entity {
    obj_drawwhite() : Entity(Kind::obj_drawwhite, Layer::keypad) {}

    void on_create() override { set_timer(0, 15); }
    // The line is read once, so the button stays at the height the pad has by now, while the strip
    // and field follow it every frame.
    void on_timer(int) override { game().create<obj_savetext>({screen_width / 1.4, pad_line(game()) - 36}); }
    void on_draw(DisplayList& out) const override {
        const double line = pad_line(game());
        out.add(Box{{screen_width / 5, line - 50, screen_width / 1.6, line - 10}, colours::white});
    }
};

// Owns the state that every key and the pad hold by reference, so it must not go before they do.
class obj_keyboard : public Entity {
public:
    obj_keyboard() : Entity(Kind::obj_keyboard, Layer::keys) {}

    void on_create() override {
        state().tempmem.clear();
        set_timer(0, 20);
        create_keys(game(), keyboard_);
    }

    void on_timer(int) override {
        game().create<obj_drawblack>();
        game().create<obj_drawwhite>();
    }

    // Counts how long the pointer is held anywhere, not on one key, so sliding to another key does
    // not restart it.
    void on_begin_frame() override { keyboard_.holdTimer = game().pointer().held ? keyboard_.holdTimer + 1 : 0; }

    void on_draw(DisplayList& out) const override {
        constexpr TextStyle typed = on_one_line(within(530, centred(fnt_font1, 1, colours::black)));
        out.add(state().tempmem, {screen_width / 2.5, pad_line(game()) - 30}, typed);
    }

private:
    KeyboardState keyboard_;
};

} // namespace

void open_keyboard(Game& game) {
    // A second obj_keyboard would wipe the typed text and lay a second set of keys over the first.
    if (!game.exists(Kind::obj_keyboard))
        game.create<obj_keyboard>();
    hide_banners(game);
}

void scr_delkeyboard(Game& game) {
    using enum Kind;
    game.destroy({obj_keyboard, obj_key, obj_capslock, obj_altlock, obj_delete, obj_newline, obj_space, obj_drawblack,
                  obj_drawwhite, obj_savetext, obj_drawsavetext, obj_keypad});
    show_top_right_banner(game);
}

} // namespace velquist
