/*
 * Turns the pages of level buttons and times what reappears afterwards. A tap on an arrow replaces
 * the buttons, clears press to hide their numbers, and leaves a flag in fromnext or fromprev. In
 * its next step obj_chkprevnext takes the flag, hides an arrow that has no page to lead to, and
 * starts the count that brings the opposite one back.
 */
#include "levels/pages.h"

#include "levels/buttons.h"
#include "levels/header.h"

#include <utility>

namespace velquist {
namespace {

// Whole division, so only full pages of 25 count, and levels left over would have no page.
constexpr int last_page = level_count / levels_per_page;
constexpr int frames_without_numbers = 30;
constexpr int frames_without_arrow = 20;

/// Does the count of an arrow that its own tap has hidden, since a hidden entity's timers stand still.
struct obj_alarm : Entity {
    obj_alarm() : Entity(Kind::obj_alarm) {}

    void on_create() override { set_timer(0, frames_without_numbers); }
    void on_timer(int) override {
        state().press = true;
        destroy();
    }
};

class Arrow : public Entity {
public:
    Arrow(Kind kind, const Picture* picture, int step) : Entity(kind, Layer::controls, picture), step_(step) {}

    // A new page's buttons stand at home, which in a slide would leave the rest of the screen stranded.
    void on_release() override {
        const int page = state().next + step_;
        // An arrow is hidden only when obj_chkprevnext steps, so a tap can still ask for a page
        // out of range.
        if (sliding() || page < 1 || page > last_page)
            return;
        game().tap_sound(sounds::menuback);
        state().press = false;
        set_timer(0, frames_without_numbers);
        // On these pages the tapped arrow is about to be hidden and its own timer with it. On the
        // pages between, that timer is enough.
        if (page == 1 || page == last_page)
            game().create<obj_alarm>();
        turn_to(page);
    }

    void on_timer(int) override { state().press = true; }

private:
    // A slide still counts as entering once it has arrived, so only the arrow's place tells
    // whether it is over.
    bool sliding() const { return !entering(state().effect1) || at != home(); }

    void turn_to(int page) {
        // Set before the buttons are created, as they compute their levels from it: on page 2,
        // button 3 is level 25 * 1 + 3 = 28.
        state().next = page;
        game().destroy(Kind::obj_levbox);
        scr_crlevel(game());
        show_locks(game());
        (step_ > 0 ? state().fromnext : state().fromprev) = true;
        if (step_ < 0)
            game().destroy(Kind::obj_chkanim);
    }

    int step_;
};

} // namespace

void create_arrows(Game& game) {
    game.create<Arrow>({151, bottom_row_y}, Kind::obj_prev, art("arrow_previous"), -1);
    game.create<Arrow>({1209, bottom_row_y}, Kind::obj_next, art("arrow_next"), +1);
}

void obj_chkprevnext::on_create() {
    state().press = false;
    set_timer(numbers_show, frames_without_numbers);
    numbers_.start(state().effect1, offset_on_the_left);
}

void obj_chkprevnext::on_timer(int timer) {
    if (timer == numbers_show)
        state().press = true;
    else
        game().activate(timer == next_returns ? Kind::obj_next : Kind::obj_prev);
}

// Each flag is cleared as it is read, so a turn starts its count once and not in every frame.
// After a turn from page 1 to 2, the previous arrow returns 20 frames later.
void obj_chkprevnext::on_step() {
    if (state().next == last_page)
        game().deactivate(Kind::obj_next);
    else if (std::exchange(state().fromprev, false))
        set_timer(next_returns, frames_without_arrow);

    if (state().next == 1)
        game().deactivate(Kind::obj_prev);
    else if (std::exchange(state().fromnext, false))
        set_timer(previous_returns, frames_without_arrow);

    // This only measures the slide. The numbers are drawn at the buttons' own positions.
    numbers_.step(state().effect1);
    if (state().effect1 == Slide::to_right &&
        numbers_({930, 0}).x >= screen_width + 500) // The last number is long gone.
        destroy();
}

void obj_chkprevnext::on_draw(DisplayList& out) const {
    if (state().press)
        draw_level_numbers(out, game());
}

} // namespace velquist
