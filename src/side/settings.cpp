/*
 * Shows the settings screen with a sound toggle, a music toggle and a button that resets the
 * scores. A single entity loads the sound and music settings, creates the controls and draws the
 * labels beside them. The positions of controls and labels are separate numbers, so moving one
 * means moving the other.
 */
#include "controls/navigation.h"
#include "controls/toggles.h"
#include "progress/progress.h"
#include "side/screens.h"

namespace velquist {
namespace {

struct obj_scrreset : Entity {
    obj_scrreset() : Entity(Kind::obj_scrreset, Layer::controls, art("score_reset")) { spends = true; }

    // The tap resets at once, with no question asked here; the message merely reports it
    // afterwards.
    void on_release() override {
        reset_scores(game());
        game().show_message("Score Resetted");
    }
};

struct obj_crsettings : Entity {
    obj_crsettings() : Entity(Kind::obj_crsettings, Layer::print) {}

    void on_create() override {
        enter_side_screen(game());
        game().create<obj_back>({75, 75});
        // Both settings are loaded before the toggles that stand for them are created.
        load_sound(game());
        load_music(game());
        create_sound_toggle(game(), {260, 270});
        create_music_toggle(game(), {860, 270});
        game().create<obj_scrreset>({260, 465});
    }

    void on_draw(DisplayList& out) const override {
        // Shared by the labels below, which differ in text, place and scale. Those beside the
        // toggles start 75 to the right of the toggle's centre and 25 above it.
        const auto label = [&](std::string_view text, Point point, double text_scale) {
            out.add(text, point, hanging(left_aligned(fnt_prociono, text_scale)));
        };
        out.add(*art("settings_sheet"), {683, 340});
        label("Sound settings", {35, 150}, 0.8);
        label("Click to mute or unmute #all sounds", {335, 245}, 0.6);
        label("Click to mute or unmute #Background music", {935, 245}, 0.6);
        label("Reset Score settings", {35, 345}, 0.8);
        label("Click to reset the score earned in each difficulty", {335, 450}, 0.65);
    }
};

} // namespace

void build_settings(Game& game) {
    game.create<obj_crsettings>();
}

} // namespace velquist
