#include "play/play_screen.h"

#include "board/laying.h"
#include "board/scan.h"
#include "board/slots.h"
#include "board/tiles.h"
#include "catalogue/catalogue.h"
#include "controls/banners.h"
#include "controls/navigation.h"
#include "controls/toggles.h"
#include "online/server.h"
#include "play/ask_friend.h"
#include "play/hints.h"
#include "play/judge.h"
#include "play/status_bar.h"
#include "progress/progress.h"
#include "shop/shortcuts.h"

#include <utility>

namespace velquist {
namespace {

/// What slides in. The tiles and the slot markers wait unseen at their places, and only slide out.
constexpr std::array controls{
    Kind::obj_letback, Kind::obj_coins,   Kind::obj_diamond, Kind::obj_attempt,  Kind::obj_score,
    Kind::obj_back,    Kind::obj_oaudio,  Kind::obj_omute,   Kind::obj_bkgaudio, Kind::obj_bkgmute,
    Kind::obj_hints,   Kind::obj_quespad, Kind::obj_riddno,  Kind::obj_reset,
};

class obj_rmeff3 : public Entity {
public:
    obj_rmeff3() : Entity(Kind::obj_rmeff3) {}

    void on_step() override {
        if (state().effect2 == Slide::from_right)
            slide_in(game(), controls, *game().first(Kind::obj_coins));
        else if (state().effect2 == Slide::to_right)
            slide_out();
    }

private:
    static constexpr double edge = screen_width + 10;

    // The speeds are set in every frame, because taps go on creating tiles.
    void slide_out() {
        for (const Kind kind : controls)
            push_out(kind);
        push_out(Kind::obj_alpha);
        game().set_speed(Kind::obj_use, slide_speed);
        remove_beyond(game(), std::array{Kind::obj_use}, Slide::to_right, edge);
    }

    /// All of a kind go when its oldest has passed the edge. The pad stays, to change the screen.
    void push_out(Kind kind) {
        game().set_speed(kind, slide_speed);
        const auto* oldest = game().first(kind);
        if (oldest && oldest->at.x >= edge && kind != Kind::obj_quespad && kind != Kind::obj_riddno)
            game().destroy(kind);
    }
};

struct obj_quespad : Entity {
    obj_quespad() : Entity(Kind::obj_quespad, Layer::panels, art("question_pad")) {}

    void on_step() override {
        if (state().effect2 == Slide::to_right && at.x >= screen_width + 500)
            game().go_to(Screen::rm_level);
    }
};

class obj_crplay : public Entity {
public:
    obj_crplay() : Entity(Kind::obj_crplay) {}

    void on_create() override {
        state().buyad = true;
        create_corner_toggles(game());
        game().create<obj_coinchk>();
        load_level();
        create_controls();
        lay_board();
        if (state().effect2 == Slide::from_right)
            place_to_the_right(game(), controls);
        texts_.start(state().effect2);
    }

    void on_timer(int) override {
        if (!game().exists(Kind::obj_crsuccess))
            game().create<obj_askfriend>({630, 395});
    }

    void on_step() override {
        if (state().attempt <= 0 && at_rest() && !std::exchange(tim1_, true))
            set_timer(0, frames_until_ask_friend);
        texts_.step(state().effect2);
        watch_funds();
    }

    void on_draw(DisplayList& out) const override { draw_status_texts(out, state(), texts_); }

private:
    static constexpr int frames_until_ask_friend = 80;
    static constexpr int enough_coins = 100;
    static constexpr int enough_diamonds = 2;

    // Resume comes here without the level select, so all that a solve adds to is loaded here too.
    void load_level() {
        load_tasks(game());
        scr_saveresume(game());
        state().success = Solved::no;
        scr_loadsuccess(game());
        state().attempt = full_tries(state().diffid);
        scr_loadattempt(game());
        scr_loadblazer1(game());
        scr_loaddiffstat(game());
    }

    void create_controls() {
        create_counters(game());
        game().create<obj_back>(obj_back::corner);
        game().create<obj_quespad>({630, 231});
        game().create<Entity>({628, 104}, Kind::obj_riddno, Layer::controls, art("number_plate"));
        game().create<obj_hints>(hint_button_point);
        game().create<obj_reset>({268, 623});
        for (int cell = 1; cell <= cell_count; ++cell)
            game().create<Entity>(cell_point(cell), Kind::obj_letback, Layer::controls, art("pool_cell"));
    }

    void lay_board() {
        const Riddle* riddle = game().catalogue.current(state());
        scr_alphareset(game());
        scr_reset(game());
        scr_poscr(game(), riddle ? riddle->length() : 0);
    }

    bool at_rest() const {
        const auto* counter = game().first(Kind::obj_coins);
        return counter && counter->at == counter->home();
    }

    void watch_funds() {
        if (state().coins >= enough_coins && state().diamond >= enough_diamonds)
            remove_low_funds_shortcuts(game());
        else if (state().buyad && at_rest() && !game().exists(Kind::obj_crsuccess))
            offer_low_funds_shortcuts(game());
    }

    TextSlide texts_;
    bool tim1_ = false; ///< The ask-friend button has been sent for; it comes once on a screen.
};

} // namespace

void build_play_screen(Game& game) {
    game.create<obj_rmeff3>(); // First, so that all the others see the screen at rest in the frame in which it arrives.
    game.create<obj_crplay>();
    game.create<obj_createuse>();
    game.create<obj_letfind>();
    game.create<obj_ansletfind>();
    show_top_right_banner(game);
}

} // namespace velquist
