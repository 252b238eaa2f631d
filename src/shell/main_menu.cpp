/*
 * Builds the main menu and runs its slides in and out. obj_rmeff1 moves the controls, while
 * obj_crmain loads the menu's values, creates the controls and draws the texts over them. They
 * work together through the State: a released button stores its target in respress and sets effect
 * to Slide::to_left, upon which controls and texts slide out. obj_settings then goes to respress
 * once it has passed the left edge.
 */
#include "shell/main_menu.h"

#include "controls/links.h"
#include "controls/navigation.h"
#include "controls/toggles.h"
#include "progress/progress.h"
#include "side/clock.h"

namespace velquist {
namespace {

struct MenuEntry {
    Kind kind;
    Point at;
    const Picture* picture;
    Screen leads_to;
    bool pulses;
};

constexpr MenuEntry play{Kind::obj_play, {559, 225}, art("menu_play"), Screen::rm_level, true};
constexpr MenuEntry resume{Kind::obj_resume, {807, 225}, art("menu_resume"), Screen::rm_play, true};
constexpr MenuEntry settings{Kind::obj_settings, {868, 710}, art("settings"), Screen::rm_settings, false};
constexpr auto plain_entries = std::to_array<MenuEntry>({
    {Kind::obj_highscore, {683, 396}, art("menu_highscore"), Screen::rm_score, true},
    {Kind::obj_buycoins, {683, 567}, art("menu_shop"), Screen::rm_buycoins, true},
    {Kind::obj_help, {498, 710}, art("help"), Screen::rm_help, false},
    {Kind::obj_achieve, {621, 710}, art("trophy"), Screen::rm_achieve, false},
});

// Shared by the resume button and its text, which are drawn apart but have to fade alike.
constexpr double dimmed = 0.6;

class MenuButton : public Entity {
public:
    explicit MenuButton(const MenuEntry& entry) : Entity(entry.kind, Layer::controls, entry.picture), entry_(entry) {}

    void on_release() override {
        game().tap_sound(sounds::menutap);
        leave_menu();
    }

    void on_step() override {
        if (entry_.pulses)
            pulse_.step(*this, game().pointer());
    }

protected:
    void leave_menu() {
        state().respress = entry_.leads_to;
        state().effect = Slide::to_left;
        scr_effect(game());
    }

private:
    // Only a reference is kept, so an entry must outlive its button. Those above do, being
    // constants at namespace scope.
    const MenuEntry& entry_;
    HoverPulse pulse_;
};

struct obj_play : MenuButton {
    obj_play() : MenuButton(play) {}

    void on_release() override {
        state().effect1 = Slide::from_right;
        MenuButton::on_release();
    }

    void on_step() override {
        MenuButton::on_step();
        // Asked in every frame: the first two tests hold it back while the button is away or
        // moving, and exists() keeps it to one.
        if (at == home() && hspeed == 0 && !game().exists(Kind::obj_available))
            game().create<obj_available>({30, 740});
    }
};

/// Dimmed and dead until a level has been entered.
struct obj_resume : MenuButton {
    obj_resume() : MenuButton(resume) {}

    void on_create() override {
        // Settles levid before the next line reads it. obj_crmain dims the text by the same levid.
        load_resume(game());
        alpha = has_resume_point() ? 1 : dimmed;
    }

    void on_release() override {
        if (!has_resume_point())
            return;
        state().effect2 = Slide::from_right;
        // Calls leave_menu directly instead of the base on_release, so there is no tap sound here.
        leave_menu();
    }

    void on_step() override {
        // Without the base step a dead button does not pulse under the pointer.
        if (has_resume_point())
            MenuButton::on_step();
    }

    bool has_resume_point() const { return state().levid != 0; }
};

/// The last control to leave the screen, so it is the one that changes it.
struct obj_settings : MenuButton {
    obj_settings() : MenuButton(settings) {}

    void on_step() override {
        // The target may come from any button, not just this one. Its home at x 868 is the
        // furthest right of the controls, so the others are ahead of it on the way out.
        if (state().effect == Slide::to_left && at.x <= -30)
            game().go_to(state().respress);
    }
};

void create_controls(Game& game) {
    game.create<obj_play>(play.at);
    game.create<obj_resume>(resume.at);
    for (const MenuEntry& entry : plain_entries)
        game.create<MenuButton>(entry.at, entry);
    create_sound_toggle(game, {744, 710});
    game.create<obj_settings>(settings.at);
}

class obj_rmeff1 : public Entity {
public:
    obj_rmeff1() : Entity(Kind::obj_rmeff1) {}

    // The controls do not exist yet, because obj_crmain creates them after this entity. One frame
    // later they can be placed.
    void on_create() override { set_timer(0, 1); }

    void on_timer(int) override {
        if (state().effect == Slide::from_right)
            place_to_the_right(game(), menu_controls);
        if (state().effect == Slide::from_left)
            for (const Kind kind : menu_controls)
                game().each(kind, place_to_the_left);
    }

    void on_step() override {
        // While the way back from the shop is still recorded, the controls stay where they are.
        // The timer of obj_crmain clears getroom after 10 frames.
        if (state().getroom == Screen::rm_buycoins)
            return;
        if (entering(state().effect))
            slide_in(game(), menu_controls, *game().first(Kind::obj_highscore));
        if (state().effect == Slide::to_left) {
            static_assert(menu_controls.back() == Kind::obj_settings, "it must stay, to change the screen");
            scr_delavailable(game());
            remove_beyond(game(), std::span(menu_controls).first(menu_controls.size() - 1), Slide::to_left, -40);
        }
    }

private:
    static void place_to_the_left(engine::Entity& control) {
        const bool toggle = control.kind() == Kind::obj_audio || control.kind() == Kind::obj_mute;
        // The toggle's home is x 744, and 744 - 1365 = -621, the same shift with which pair_texts_
        // starts. The other controls move by a full screen width.
        control.at.x = toggle ? -621 : control.home().x - screen_width;
    }
};

class obj_crmain : public Entity {
public:
    obj_crmain() : Entity(Kind::obj_crmain) {}

    void on_create() override {
        // Comes before scr_chkdayblazer so that the daily streak has been reset and read again by
        // then.
        load_achievements();
        scr_chkdayblazer(game());
        load_getroom(game());
        // Loading leaves the switch alone when nothing is stored, so this makes sound on the
        // default. It has to be settled before create_controls makes the sound toggle.
        state().sound = Switch::on;
        load_sound(game());
        create_controls(game());
        texts_.start(state().effect);
        pair_texts_.start(state().effect, -1365);
        if (state().getroom)
            set_timer(0, 10);
    }

    void on_timer(int) override { set_getroom(game(), std::nullopt); }

    void on_key(Key key) override {
        if (key == Key::back)
            game().quit();
    }

    void on_step() override {
        texts_.step(state().effect);
        pair_texts_.step(state().effect);
        // The title starts from x 683 and is out of sight by -200, so nothing is left to draw.
        if (state().effect == Slide::to_left && texts_(title).x <= -200)
            destroy();
    }

    void on_draw(DisplayList& out) const override {
        // With a side screen recorded, a fresh TextSlide takes the place of the running one until
        // the timer clears getroom.
        const TextSlide slide = state().getroom ? TextSlide() : texts_;
        const TextSlide pair_slide = state().getroom ? TextSlide() : pair_texts_;
        out.add(*art("title_plate"), slide(title) + Point{0, 6});
        out.add("Velquist", slide(title), centred(fnt_schoolbooknew, 1));
        out.add("Play", pair_slide({560, 220}), centred(fnt_schoolbooknew, 0.7));
        out.add("Resume", pair_slide({805, 225}),
                faded(state().levid == 0 ? dimmed : 1, centred(fnt_schoolbooknew, 0.42)));
        out.add("Highscore", slide({683, game().on(Platform::windows8) ? 389.0 : 370.0}),
                centred(fnt_schoolbooknew, 0.6));
        out.add("Buy Coins", slide({683, 570}), centred(fnt_schoolbooknew, 0.6));
    }

private:
    static constexpr Point title{683, 70};

    void load_achievements() {
        for (Tally& tally : state().tally) {
            // The loads below skip what is not stored, so without this reset the counts and flags
            // from an earlier visit would remain.
            tally.blazer = 0;
            tally.achblazer = false;
        }
        state().daycount = state().yesterday = state().dayblazcol = 0;
        scr_loadblazer1(game());
        scr_loadblazer(game());
    }

    TextSlide texts_;
    TextSlide pair_texts_; ///< "Play" and "Resume", which start a unit nearer on the left.
};

} // namespace

void build_main_menu(Game& game) {
    game.create<obj_rmeff1>(); // First, so that all the others see the screen at rest in the frame in which it arrives.
    game.create<obj_crmain>();
}

void obj_test::on_create() {
    create_controls(game());
    game().activate(Kind::obj_audio);
    game().activate(Kind::obj_mute);
}

} // namespace velquist
