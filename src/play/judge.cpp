#include "play/judge.h"

#include "board/scan.h"
#include "board/slots.h"
#include "board/tiles.h"
#include "catalogue/catalogue.h"
#include "controls/toast.h"
#include "play/success_box.h"
#include "progress/progress.h"

#include <utility>

namespace velquist {
namespace {

/// From a verdict to its consequences: the time that the last tile takes to grow in.
constexpr int verdict_frames = 10;
constexpr int wrong_mark_frames = 30;
constexpr int first_solve_coins = 100;

/// Comes unseen, shows and takes a try, then sends the last tile back. A right board destroys it at any stage.
class obj_wrong : public Entity {
public:
    obj_wrong() : Entity(Kind::obj_wrong, Layer::captions) {}

    void on_create() override { set_timer(show, verdict_frames); }
    void on_timer(int timer) override {
        if (timer == show)
            take_try();
        else
            scr_wrong();
    }

private:
    enum Timer { show, finish };

    void take_try() {
        picture = art("wrong");
        size = picture->size;
        if (state().attempt > 0 && --state().attempt == 0)
            game().tap_sound(sounds::mnattempt);
        if (state().success == Solved::no)
            add(state().tally[state().diffid].attempt, 1);
        scr_saveattempt(game());
        set_timer(finish, wrong_mark_frames);
    }

    void scr_wrong() {
        const int last = state().nouse;
        state().char_ = std::exchange(state().anschar[last], std::nullopt);
        if (scr_dellastlet(game()))
            scr_return(game());
        state().use[last] = {};
        state().wrngchk = true;
        destroy();
    }
};

/// Raises the wrong mark if the row is full.
void scr_wronggen(Game& game) {
    if (game.state.nouse == 0 || first_empty_slot(game.state))
        return;
    game.create<obj_wrong>({610, 290});
    game.state.wrngchk = false;
}

/// Counts a first solve, and announces each difficulty that has just enough of them.
void scr_blazer1(Game& game) {
    add(game.state.tally[game.state.diffid].blazer, 1);
    scr_saveblazer1(game);
    for (const Difficulty diffid : difficulties)
        if (const Tally& tally = game.state.tally[diffid]; tally.blazer == dedicated_solves && !tally.achblazer) {
            game.create<obj_notify>();
            award_dedicated(game, diffid);
        }
}

/// Marks the level as solved, for now in memory alone.
void scr_run(State& state) {
    state.success = Solved::yes;
}

void reward_first_solve(Game& game) {
    open_success_box(game); // It scores the level, which must come before the save refills the tries.
    scr_blazer1(game);
    add(game.state.coins, first_solve_coins);
    scr_savecoins(game);
    scr_save(game);
}

} // namespace

void obj_createuse::on_create() {
    state().forchk = true;
    state().wrngchk = true;
    texts_.start(state().effect2);
}

void obj_createuse::on_step() {
    texts_.step(state().effect2);
    if (!state().forchk)
        return;
    if (answer_is_right(game()))
        scr_anschkcom();
    else if (state().wrngchk && texts_.at_rest()) // In a slide the tiles have left their slots, right or not.
        scr_wronggen(game());
}

// The right verdict.
void obj_createuse::scr_anschkcom() {
    game().destroy(Kind::obj_wrong);
    set_timer(state().success == Solved::no ? first_solve : replay, verdict_frames);
    scr_run(state());
    state().forchk = false;
}

void obj_createuse::on_timer(int timer) {
    if (timer == first_solve) {
        reward_first_solve(game());
    } else {
        state().success = Solved::replayed;
        open_success_box(game());
    }
}

// A level that was judged right stays solved, even if the window closes before its box opens.
void obj_createuse::on_screen_end() {
    if (timer_running(first_solve))
        reward_first_solve(game());
}

void obj_createuse::on_draw(DisplayList& out) const {
    const Point left = texts_({190, 5});
    const Point right = texts_({1066, 65});
    out.add(tint({left.x, left.y, right.x, right.y}));
    if (const Riddle* riddle = game().catalogue.current(state()))
        out.add(riddle->question, texts_({220, 240}), left_aligned(fnt_prociono, riddle->scale, colours::dark_brown));
}

} // namespace velquist
