/*
 * Builds the level select and carries it through its slides in and out. Its entities work together
 * through the game state: one moves the controls each frame as effect1 directs, one resets the
 * choice and creates the controls, and one looks after the arrows and the level numbers. The
 * choice has to be reset before the controls are created, because each level button reads
 * animalarm as it is made and works out its level from the page in next.
 */
#include "levels/level_select.h"

#include "controls/links.h"
#include "controls/navigation.h"
#include "controls/toggles.h"
#include "levels/buttons.h"
#include "levels/header.h"
#include "levels/pages.h"
#include "online/server.h"
#include "progress/progress.h"

namespace velquist {
namespace {

struct obj_rmeff2 : Entity {
    obj_rmeff2() : Entity(Kind::obj_rmeff2) {}

    void on_step() override {
        // The first level button is dereferenced below, so one must exist for as long as the slide
        // counts as entering, which it still does at rest.
        const Slide slide = state().effect1;
        if (entering(slide))
            slide_in(game(), level_select_controls, *game().first(Kind::obj_levbox));
        // Level buttons change the screen themselves, at -50 on the left or 100 past the right
        // edge. The limits of 550 lie beyond both, so that those buttons are still there to do it.
        if (slide == Slide::to_left)
            remove_beyond(game(), level_select_controls, slide, -550);
        if (slide == Slide::to_right) {
            // Repeated in each frame of this slide, since a page turned just before may have left
            // a timer running that activates the arrow again.
            game().deactivate(Kind::obj_prev);
            remove_beyond(game(), level_select_controls, slide, screen_width + 550);
        }
    }
};

/// The panel starts a little farther out than the rest, and the third row of buttons a little nearer.
double start_on_the_left(const engine::Entity& control) {
    if (control.kind() == Kind::obj_levpad)
        return control.home().x - screen_width;
    // These are buttons 21 to 25. The first has its home at 410, so it starts at 410 - 1360 +
    // slide_speed.
    const bool third_row = control.kind() == Kind::obj_levbox && control.home().y == bottom_row_y;
    return control.home().x + offset_on_the_left + (third_row ? slide_speed : 0);
}

class obj_crlevel : public Entity {
public:
    obj_crlevel() : Entity(Kind::obj_crlevel) {}

    void on_create() override {
        // The first page's buttons are created before this runs out and stand at full size. Those
        // of pages turned to later find animalarm set, and pop in.
        set_timer(built, 2);
        set_timer(more_games, 50);
        load_player_seen(game());
        game().create<obj_mcipupdate>();
        reset_choice();
        scr_loaddiffstat(game());
        create_controls();
        place_for_slide_in();
    }

    void on_timer(int timer) override {
        if (timer == built)
            state().animalarm = true;
        else
            game().create<obj_moregames>({1297, 710});
    }

    void on_step() override {
        texts_.step(state().effect1);
        // Easy's caption rests at 270, so the texts have moved 770 to the left by then.
        if (state().effect1 == Slide::to_left && texts_({270, 0}).x <= -500) // The first caption is long gone.
            destroy();
    }

    void on_draw(DisplayList& out) const override { draw_header_texts(out, state(), texts_); }

private:
    enum Timer { built, more_games };

    void reset_choice() {
        state().levid = 0;
        state().diffid = Difficulty::easy;
        state().next = 1;
        state().effect2 = Slide::from_right;
        state().animalarm = false;
        scr_defunloc(state());
    }

    void create_controls() {
        create_corner_toggles(game());
        create_arrows(game());
        game().create<obj_back>(obj_back::corner);
        game().create<Entity>({683, 418}, Kind::obj_levpad, Layer::panels, art("level_panel"));
        game().create<Entity>({457, 111}, Kind::obj_toplevpad1, Layer::panels, art("tab_strip"));
        game().create<Entity>({1058, 111}, Kind::obj_toplevpad2, Layer::panels, art("statistics_panel"));
        create_tabs(game());
        scr_crlevel(game());
        // Comes after the buttons, because it dims the ones that exist when it is called.
        show_locks(game());
    }

    void place_for_slide_in() {
        texts_.start(state().effect1, offset_on_the_left);
        game().deactivate(Kind::obj_prev); // It has no place on the first page, and waits at home.
        if (state().effect1 == Slide::from_right)
            place_to_the_right(game(), level_select_controls);
        if (state().effect1 == Slide::from_left)
            for (const Kind kind : level_select_controls)
                game().each(kind, [](engine::Entity& control) { control.at.x = start_on_the_left(control); });
    }

    TextSlide texts_;
};

} // namespace

void build_level_select(Game& game) {
    game.create<obj_rmeff2>(); // First, so that all the others see the screen at rest in the frame in which it arrives.
    game.create<obj_crlevel>();
    game.create<obj_chkprevnext>();
}

} // namespace velquist
