/*
 * Builds the box that follows a right answer and, in its full form, books what the level has
 * earned. One entity, obj_crsuccess, does it all: on_create clears the play screen's offers,
 * settles the name and the network, and then builds one of two forms. state.success chooses the
 * form, both when the entities are created and at each drawing, so it must not change while the
 * box is open.
 */
#include "play/success_box.h"

#include "catalogue/catalogue.h"
#include "controls/toast.h"
#include "keyboard/keyboard.h"
#include "play/continue.h"
#include "play/modal_box.h"
#include "progress/progress.h"
#include "shop/shortcuts.h"

namespace velquist {
namespace {

/// Any try left earns the whole bonus.
void scr_levscore(Game& game) {
    // On hard, a riddle worth 100 that is solved with one try left adds 100 + 600 = 700 to both
    // totals; with no try left it adds 100.
    constexpr PerDifficulty<int> bonuses{{200, 400, 600}};
    State& state = game.state;
    state.levscore = game.catalogue.current(state)->score;
    state.bonus = state.attempt > 0 ? bonuses[state.diffid] : 0;
    // Both totals must already hold the saved values, which the play screen loads through
    // scr_loaddiffstat, because scr_savescore writes the sums over the old entries.
    add(state.tally[state.diffid].score, state.levscore + state.bonus);
    add(state.scores, state.levscore + state.bonus);
    scr_savescore(game);
}

struct obj_name : Button {
    obj_name() : Button(Kind::obj_name, Layer::box_controls, art("name_row")) {}

    void on_release() override {
        // A prompt that returns nothing leaves the name as it was.
        if (game().on(Platform::windows8))
            open_keyboard(game());
        else if (auto name = game().prompt("Enter your name", "guest"))
            set_name(game(), std::move(*name));
    }
};

/// A tap shrinks it away, and only then does its partner take its place.
class TickBox : public Button {
public:
    TickBox(Kind kind, Kind partner)
        : Button(kind, Layer::box_controls,
                 kind == Kind::obj_tick || kind == Kind::obj_tick2 ? art("tick_on") : art("tick_off")),
          partner_(partner) {}

    // The |= keeps a shrink going once it has begun, even if a later tap comes while the keyboard
    // is open. Until then, taps under an open keyboard do nothing.
    void on_release() override { flipping_ |= !game().exists(Kind::obj_keyboard); }

    void on_step() override {
        if (flipping_ && approach(scale.x, 0, 0.1)) {
            // Kind and partner change places, so obj_tick gives way to obj_emptick, whose own
            // partner is obj_tick, and the next tap flips it back.
            game().create<TickBox>(at, partner_, kind());
            destroy();
        }
        scale.y = scale.x;
    }

private:
    Kind partner_;
    bool flipping_ = false;
};

class obj_ownads : public Button {
public:
    obj_ownads(const Picture* picture, const std::string& package)
        : Button(Kind::obj_ownads, Layer::box_controls, picture), package_(package) {}

    void on_release() override { game().open_link("ms-windows-store:PDP?PFN=", package_); }

private:
    // Refers to an entry of the publisher's list, which has to outlive the button.
    const std::string& package_;
};

class obj_crsuccess : public Entity {
public:
    obj_crsuccess() : Entity(Kind::obj_crsuccess, Layer::box_labels) {}

    void on_create() override {
        // Removing the offers once is enough, since obj_crplay makes no new ones while an
        // obj_crsuccess exists.
        game().destroy({Kind::obj_askfriend, Kind::obj_askfriend1});
        remove_low_funds_shortcuts(game());
        // Drawn once and kept in the state, because the share line is drawn again and again and
        // must go on naming the same network.
        state().social = game().random_below(2) == 0 ? Network::facebook : Network::twitter;
        load_name(game());
        // A player without a saved name becomes guest0 to guest99999. The name is set in the state
        // here and not saved.
        if (state().username == State::nobody)
            state().username = "guest" + std::to_string(game().random_below(100'000));
        open_modal_box(game());
        if (full_form())
            open_full_form();
        else
            open_short_form();
        game().tap_sound(sounds::snd_success);
    }

    // A tap above the name row puts the keyboard away.
    void on_step() override {
        const auto& tap = game().pointer().released_at;
        // On a screen 768 high the limit is 256 - 60 = 196, so a tap at the name row's own height,
        // 230, does not close the keyboard.
        if (tap && tap->y > 0 && tap->y < screen_height / 3 - 60 && game().exists(Kind::obj_keyboard))
            scr_delkeyboard(game());
    }

    void on_draw(DisplayList& out) const override {
        out.add("Success !", {625, 140}, centred(fnt_prociono2, 1));
        if (full_form())
            draw_full_form(out);
        out.add("Continue", {535, continue_point().y}, label);
    }

private:
    static constexpr TextStyle label = left_aligned(fnt_prociono, 0.8);

    bool full_form() const { return state().success == Solved::yes; }
    // Places both the button and its label, so the two cannot drift apart: below the rows of the
    // full form, or above the adverts at 510.
    Point continue_point() const { return {610, full_form() ? 650.0 : 300.0}; }

    void open_full_form() {
        // The awards must be loaded before babyblazer is tested, or a player who already has the
        // award would be given it and its notice again.
        load_awards(game());
        if (!state().babyblazer) {
            award_first_solve(game());
            game().create<obj_notify>();
        }
        game().create<obj_name>({850, 230});
        for (const double y : {314, 398, 482})
            game().create<Entity>({850, y}, Kind::obj_txtbox, Layer::box_controls, art("value_frame"));
        // Each box stands to the left of its caption: submitting scores starts ticked, sharing
        // starts unticked.
        game().create<TickBox>({250, 570}, Kind::obj_tick, Kind::obj_emptick);
        game().create<TickBox>({700, 570}, Kind::obj_emptick2, Kind::obj_tick2);
        game().create<obj_continue>(continue_point());
        game().create<Entity>({1022, 230}, Kind::obj_writename, Layer::box_controls, art("pencil"));
        // Scoring is part of building the full form, so it happens once for each such box, and the
        // rows drawn afterwards show the new totals.
        scr_levscore(game());
    }

    void open_short_form() {
        constexpr std::array adverts{art("advert_1"), art("advert_2"), art("advert_3")};
        game().create<Entity>({622, 510}, Kind::obj_adsborder, Layer::box_controls, art("advert_frame"));
        game().create<obj_continue>(continue_point());
        // Picture and package are paired by index, so the publisher's list needs an entry for each
        // of the three adverts. They stand at x = 323, 623 and 923.
        for (std::size_t i = 0; i < adverts.size(); ++i)
            game().create<obj_ownads>({323.0 + 300 * i, 510}, adverts[i], game().publisher.advertised_packages[i]);
    }

    void draw_full_form(DisplayList& out) const {
        const auto row = [&](double y, std::string_view caption, std::string_view value) {
            out.add(caption, {215, y}, label);
            out.add(value, {860, y}, on_one_line(within(275, centred(fnt_prociono, 0.8))));
        };
        row(227, "Name", state().username);
        out.add("(Tap to change)", {340, 227}, label);
        row(311, "Score+Bonus", std::to_string(state().scores));
        row(395, "Coins Earned", std::to_string(state().coins));
        row(479, "Bonus", std::to_string(state().bonus));
        out.add("Submit scores online", {290, 555}, left_aligned(fnt_prociono, 0.7));
        out.add("Privacy policy available in help section", {290, 585}, left_aligned(fnt_prociono, 0.4));
        out.add(state().social == Network::facebook ? "Share on Facebook" : "Share on Twitter", {740, 570},
                left_aligned(fnt_prociono, 0.7));
    }
};

} // namespace

void open_success_box(Game& game) {
    game.create<obj_crsuccess>();
}

} // namespace velquist
