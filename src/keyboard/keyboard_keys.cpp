/*
 * Creates the pad and the keys, which work together through one KeyboardState: the rise offset,
 * the caps and symbol switches and the hold count. In each step a key moves, compares itself with
 * the pointer, chooses its face and, on a release over it, strikes: act changes the text or the
 * switches, then the sound plays. The caller's KeyboardState must outlive all the pieces.
 */
#include "keyboard/keyboard_keys.h"

#include "keyboard/keyboard.h"

namespace velquist {
namespace {

constexpr Point keyboard_corner{0, screen_height - keyboardHeight};

constexpr Point from_grid(double x, double y) {
    return keyboard_corner + Point{scr_adjust_x(x), scr_adjust_y(y)};
}

/// Adds to the name that is being typed, which stays one that the settings file takes back.
void type(State& state, std::string_view text) {
    // The whole result is checked before anything is added, so a character beyond the 80th is
    // dropped and the name stays as it was.
    if (is_player_name(state.tempmem + std::string(text)))
        state.tempmem += text;
}

/// Two pictures for one thing: as it is, and pressed or switched on.
struct Faces {
    const Picture* plain;
    const Picture* lit;

    const Picture& operator()(bool is_lit) const { return *(is_lit ? lit : plain); }
};

constexpr Faces small_key{art("key"), art("key_down")};
constexpr Faces wide_key{art("wide_key"), art("wide_key_down")};
constexpr Faces space_key{art("space_key"), art("space_key_down")};
// A picture's size is also its tap area, so these stop the build when the art and the grid drift
// apart.
static_assert(small_key.plain->size == Size{scr_adjust_x(74), scr_adjust_y(54)});
static_assert(wide_key.plain->size == Size{scr_adjust_x(104), scr_adjust_y(54)});
static_assert(space_key.plain->size == Size{scr_adjust_x(304), scr_adjust_y(54)});

class Piece : public Entity {
public:
    Piece(Kind kind, Layer layer, const Picture* picture, KeyboardState& keyboard)
        : Entity(kind, layer, picture), keyboard_(keyboard) {}

    void on_step() override { kb_up(); }

protected:
    KeyboardState& keyboard_;

private:
    // Every piece moves the shared offset on, so they rise in a slight wave, and ever more slowly.
    void kb_up() {
        // There are 34 pieces, 33 keys and the pad, so one frame takes up to 34 × 0.0007, about
        // 0.024, off the speed. The limit near 0.1 keeps the rise from stalling.
        if (keyboard_.dec > 0.1)
            keyboard_.dec -= 0.0007;
        // The last move takes the offset just below zero, where it stays, so all pieces come to
        // rest the same fraction above their homes.
        if (keyboard_.kbd >= 0)
            keyboard_.kbd -= keyboard_.dec;
        at.y = home().y + keyboard_.kbd;
    }
};

/// Its place is its top left corner.
struct obj_keypad : Piece {
    explicit obj_keypad(KeyboardState& keyboard) : Piece(Kind::obj_keypad, Layer::keypad, nullptr, keyboard) {}

    void on_draw(DisplayList& out) const override {
        // Reaches down to the screen's bottom edge wherever the pad is, so no gap shows beneath it
        // during the rise.
        out.add(Box{{0, at.y, screen_width, screen_height}, {46, 30, 18}});
    }
};

/// A key follows the pointer by itself: only where a press ends counts, not where it began.
class KeyPiece : public Piece {
public:
    KeyPiece(Kind kind, Faces faces, KeyboardState& keyboard)
        : Piece(kind, Layer::keys, faces.plain, keyboard), faces_(faces) {}

    void on_step() override {
        // The move comes first, so that the pointer is compared with the key's place in this
        // frame.
        Piece::on_step();
        const Pointer& pointer = game().pointer();
        pressed_ = pointer.held && pointer.at && covers(*pointer.at);
        picture = &faces_(looks_pressed());
        set_layer(pressed_ ? Layer::pressed_key : Layer::keys);
        if (pointer.released_at && covers(*pointer.released_at))
            strike();
    }

protected:
    // obj_delete calls this for its repeats too, so each of them also sounds.
    void strike() {
        act();
        play_key_sound(game());
    }

    /// An icon reaches 10 units beyond the key's left edge and 20 beyond its right.
    void draw_with_icon(DisplayList& out, const Picture& icon) const {
        Entity::on_draw(out);
        // Each icon is 30 wider than its key, 156 against 126 or 208 against 178. Centred and
        // moved by 5, it overhangs by 15 - 5 and 15 + 5.
        out.add(icon, at + Point{5, 0});
    }

    bool pressed_ = false;

private:
    virtual void act() = 0;
    virtual bool looks_pressed() const { return pressed_; }

    Faces faces_;
};

/// What one key types among the letters and on the two pages of symbols.
struct Characters {
    char32_t letter;
    char32_t alt1;
    char32_t alt2;
};

class obj_key : public KeyPiece {
public:
    obj_key(Characters characters, KeyboardState& keyboard)
        : KeyPiece(Kind::obj_key, small_key, keyboard), characters_(characters) {}

    void on_draw(DisplayList& out) const override {
        draw_lettered(out, currentKey(), {}, key_label);
        if (pressed_ && keyboard_.holdTimer >= frames_until_preview)
            draw_preview(out);
    }

private:
    static constexpr int frames_until_preview = 30;

    std::string currentKey() const {
        // The letters in the table are plain ASCII, so one char holds them; the symbols go through
        // encode_utf8 instead.
        const auto letter = static_cast<char>(characters_.letter);
        if (!keyboard_.altLock)
            return {keyboard_.capsLock ? to_upper(letter) : letter};
        // On the symbol pages capsLock means the second page. The braces make a view of a single
        // character.
        return encode_utf8({keyboard_.capsLock ? &characters_.alt2 : &characters_.alt1, 1});
    }

    void act() override {
        type(state(), currentKey());
        // Among the letters caps lasts for one key; a symbol page stays until it is switched.
        if (!keyboard_.altLock)
            keyboard_.capsLock = false;
    }

    void draw_preview(DisplayList& out) const {
        const Picture& bubble = *art("spr_hint");
        // Puts the bubble's top two key heights above the key's centre: with heights 144 and 92
        // its centre is at 72 - 184 = -112, and its lower edge at -40 just overlaps the key.
        out.add(bubble, at + Point{0, bubble.size.height / 2 - 2 * size.height});
        out.add(currentKey(), at + Point{0, -1.5 * size.height}, centred(fnt_font1, 1.5, colours::white));
    }

    Characters characters_;
};

struct obj_capslock : KeyPiece {
    explicit obj_capslock(KeyboardState& keyboard) : KeyPiece(Kind::obj_capslock, wide_key, keyboard) {}

    void act() override { keyboard_.capsLock = !keyboard_.capsLock; }
    // Pressing inverts the look: a key with caps on goes plain under the pointer, as it will be
    // after the tap. It never lights on the symbol pages.
    bool looks_pressed() const override { return !keyboard_.altLock && pressed_ != keyboard_.capsLock; }
    void on_draw(DisplayList& out) const override {
        constexpr Faces icon{art("spr_capslock_icon"), art("spr_capslock_icon_on")};
        // The label names the page that a tap leads to, not the one shown.
        if (keyboard_.altLock)
            draw_lettered(out, keyboard_.capsLock ? "?123" : "=\\<", {}, key_label);
        else
            draw_with_icon(out, icon(keyboard_.capsLock));
    }
};

struct obj_altlock : KeyPiece {
    explicit obj_altlock(KeyboardState& keyboard) : KeyPiece(Kind::obj_altlock, wide_key, keyboard) {}

    void act() override {
        keyboard_.altLock = !keyboard_.altLock;
        // The flag means capitals in one mode and the second page in the other, so each mode
        // starts without it.
        keyboard_.capsLock = false;
    }
    void on_draw(DisplayList& out) const override {
        draw_lettered(out, keyboard_.altLock ? "ABC" : "?123", {}, key_label);
    }
};

class obj_delete : public KeyPiece {
public:
    explicit obj_delete(KeyboardState& keyboard) : KeyPiece(Kind::obj_delete, small_key, keyboard) {}

    void on_step() override {
        KeyPiece::on_step();
        held_frames_ = pressed_ ? held_frames_ + 1 : 0;
        // The first repeat comes in the 41st held frame; the count falls back to 31, so the next
        // ones come in the 51st and 61st. Letting go over the key strikes once more.
        if (held_frames_ > frames_until_repeat) {
            held_frames_ -= frames_between_repeats;
            strike();
        }
    }

    // Handled here because the keyboard has exactly one delete key, so Back closes it once.
    void on_key(Key key) override {
        if (key == Key::back)
            scr_delkeyboard(game());
    }

    void on_draw(DisplayList& out) const override {
        draw_with_icon(out, Faces{art("spr_delete_icon"), art("spr_delete_icon_down")}(pressed_));
    }

private:
    static constexpr int frames_until_repeat = 40;
    static constexpr int frames_between_repeats = 10;

    void act() override { pop_character(state().tempmem); }

    int held_frames_ = 0;
};

struct obj_space : KeyPiece {
    explicit obj_space(KeyboardState& keyboard) : KeyPiece(Kind::obj_space, space_key, keyboard) {}
    void act() override { type(state(), " "); }
};

struct obj_newline : KeyPiece {
    explicit obj_newline(KeyboardState& keyboard) : KeyPiece(Kind::obj_newline, small_key, keyboard) {}

    // A line break is a control character, which type would refuse.
    void act() override { type(state(), "#"); }
    void on_draw(DisplayList& out) const override {
        draw_with_icon(out, Faces{art("spr_newline_icon"), art("spr_newline_icon_down")}(pressed_));
    }
};

// The three strings must be equally long, since one index reads them all without a check.
struct Row {
    double first_x;
    std::u32string_view letters;
    std::u32string_view alt1;
    std::u32string_view alt2;
};

constexpr auto rows = std::to_array<Row>({
    {70, U"qwertyuiop", U"1234567890", U"~`|•√π÷×{}"},
    {108, U"asdfghjkl", U"@$%&*-+()", U"£¢€°^_=[]"},
    {180, U"zxcvbnm", U"!\"':;/?", U"™®©¶\\<>"},
});

void create_letter_keys(Game& game, KeyboardState& keyboard) {
    // Rows are 55 grid units apart, so they lie at 35, 90 and 145; the last shares its line with
    // caps and delete, and the bottom row follows at 200.
    for (double below = 0; const Row& row : rows) {
        for (std::size_t i = 0; i < row.letters.size(); ++i)
            game.create<obj_key>(from_grid(row.first_x, 35) + Point{i * scr_adjust_x(73), below},
                                 Characters{row.letters[i], row.alt1[i], row.alt2[i]}, keyboard);
        below += scr_adjust_y(55);
    }
}

} // namespace

void create_keys(Game& game, KeyboardState& keyboard) {
    create_letter_keys(game, keyboard);
    game.create<obj_capslock>(from_grid(90, 145), keyboard);
    game.create<obj_delete>(from_grid(693, 145), keyboard);
    game.create<obj_space>(from_grid(400, 200), keyboard);
    game.create<obj_altlock>(from_grid(120, 200), keyboard);
    game.create<obj_newline>(from_grid(665, 200), keyboard);
    // The pad has to be made in this call, as the strip and the field look it up once the timer of
    // obj_keyboard creates them.
    game.create<obj_keypad>(from_grid(0, 0), keyboard);
    // The same character on all three pages, so the comma and full stop can be typed in any mode.
    game.create<obj_key>(from_grid(210, 200), Characters{',', ',', ','}, keyboard);
    game.create<obj_key>(from_grid(590, 200), Characters{'.', '.', '.'}, keyboard);
}

void play_key_sound(Game& game) {
    game.services.audio.play(sounds::snd_type, 1, Audio::Repeat::once);
}

} // namespace velquist
