/*
 * Sells hints for the current riddle from a box over the board, and resets the board. One table,
 * hints, drives the offers, their labels and their removal. An Offer pays through buy(), which
 * saves both the wallet and the hint; the letter hints then rebuild the board and close the box,
 * while the answer hint replaces the offers with the answer. hintshow records which of these two
 * pages is up, and obj_drawhint labels the box to match.
 */
#include "play/hints.h"

#include "board/laying.h"
#include "catalogue/catalogue.h"
#include "controls/notice.h"
#include "play/modal_box.h"
#include "progress/progress.h"

namespace velquist {
namespace {

/// What a hint is paid in.
struct Currency {
    // Pointing at a member of State lets buy() charge either wallet with the same code.
    int State::*wallet;
    void (*save)(Game&);
    Notice shortage;
    Kind icon_kind;
    const Picture* icon;
};

constexpr Currency in_coins{&State::coins, scr_savecoins, Notice::insufficient_coins, Kind::obj_hintdollar,
                            art("coin")};
constexpr Currency in_diamonds{&State::diamond, scr_savediamond, Notice::insufficient_diamonds, Kind::obj_hintdiamond,
                               art("diamond")};

struct Hint {
    Kind kind;
    double y;
    std::string_view label;
    bool State::*bought;
    const Currency& currency;
    // price is what is charged and price_text is what is drawn, so the two must be changed
    // together.
    int price;
    std::string_view price_text;
};

constexpr auto hints = std::to_array<Hint>({
    {Kind::obj_rev, 170, "Reveal a Letter", &State::reveal, in_coins, 50, "50"},
    {Kind::obj_rem, 310, "Remove Letters", &State::remove, in_coins, 100, "100"},
    {Kind::obj_revans, 450, "Reveal Answer", &State::revans, in_diamonds, 1, "  1"},
});

constexpr double text_scale = 0.6;
constexpr int frames_until_close_works = 15;

void remove_offers(Game& game) {
    for (const Hint& hint : hints)
        game.destroy({hint.kind, hint.currency.icon_kind});
}

void close_hint_box(Game& game) {
    remove_offers(game);
    // Covers both pages of the box: obj_revansshow exists only once the answer is shown, and by
    // then the offers are gone.
    game.destroy({Kind::obj_close, Kind::obj_drawhint, Kind::obj_revansshow});
    close_modal_box(game);
}

struct obj_revansshow : Entity {
    obj_revansshow() : Entity(Kind::obj_revansshow, Layer::box_labels) {}

    void on_create() override {
        remove_offers(game());
        // Stops obj_drawhint from labelling the offers that were just removed.
        state().hintshow = HintPage::answer;
    }

    void on_draw(DisplayList& out) const override {
        constexpr TextStyle style = hanging(centred(fnt_prociono2, text_scale));
        constexpr double x = screen_width / 2 - 70;
        out.add("Answer for the Riddle", {x, 150}, style);
        // Relies on obj_hints, which opens the box only when there is a current riddle.
        out.add(game().catalogue.current(state())->answer, {x, 300}, style);
    }
};

class Offer : public Button {
public:
    explicit Offer(const Hint& hint) : Button(hint.kind, Layer::box_controls, art("offer")), hint_(hint) {
        spends = true;
    }

    // A hint that is already bought comes up dimmed.
    void on_create() override { alpha = bought() ? 0.5 : 1; }

    void on_release() override {
        game().tap_sound(sounds::snd_other);
        if (game().exists(Kind::obj_ulkmsg)) // "Reveal a Letter" stands beside a notice, and waits for it.
            return;
        if (kind() == Kind::obj_revans) {
            if (bought() || buy()) // An answer that is paid for can be seen again.
                game().create<obj_revansshow>();
        } else if (!bought() && buy()) {
            // buy() has set the hint's flag by now, so the rebuilt board can take it into account.
            rebuild_board(game());
            close_hint_box(game());
        }
    }

private:
    // A reference into the state, so that buy() can set the flag through it.
    bool& bought() const { return state().*hint_.bought; }

    bool buy() {
        int& wallet = state().*hint_.currency.wallet;
        // A wallet that holds exactly the price is enough: 50 coins buy a letter and leave 0,
        // while 49 bring up the notice and nothing is taken.
        if (wallet < hint_.price) {
            scr_msgnotify(game(), hint_.currency.shortage);
            return false;
        }
        wallet -= hint_.price;
        hint_.currency.save(game());
        bought() = true;
        scr_savehint(game());
        return true;
    }

    // Refers to a row of hints, which lives as long as the program. A temporary Hint would leave
    // it dangling.
    const Hint& hint_;
};

struct obj_close : Button {
    obj_close() : Button(Kind::obj_close, Layer::box_controls, art("close")) {}

    // Until this timer has run out, a release makes its sound but leaves the box open.
    void on_create() override { set_timer(0, frames_until_close_works); }
    void on_release() override {
        game().tap_sound(sounds::snd_other);
        if (!timer_running(0))
            close_hint_box(game());
    }
};

struct obj_drawhint : Entity {
    obj_drawhint() : Entity(Kind::obj_drawhint, Layer::box_labels) {}

    void on_draw(DisplayList& out) const override {
        constexpr TextStyle style = left_aligned(fnt_prociono2, text_scale);
        // Only the offers page has labels and prices; "Close" is drawn on the answer page too.
        if (state().hintshow == HintPage::offers)
            for (const Hint& hint : hints) {
                out.add(hint.label, {330, hint.y - 5}, style);
                out.add(hint.price_text, {830, hint.y - 5}, style);
            }
        out.add("Close", {550, 585}, style);
    }
};

void open_hint_box(Game& game) {
    open_modal_box(game);
    for (const Hint& hint : hints) {
        game.create<Offer>({625, hint.y}, hint);
        game.create<Entity>({750, hint.y}, hint.currency.icon_kind, Layer::box_labels, hint.currency.icon);
    }
    game.create<obj_close>({625, 590});
    game.create<obj_drawhint>();
    // Set on every opening, because showing the answer leaves it at HintPage::answer.
    game.state.hintshow = HintPage::offers;
}

} // namespace

// No hint is sold for a riddle that is answered, or for one that does not exist.
void obj_hints::on_release() {
    if (game().exists(Kind::obj_hintbox) || !state().forchk || !game().catalogue.current(state()))
        return;
    game().tap_sound(sounds::snd_hint);
    open_hint_box(game());
}

void obj_reset::on_release() {
    // While obj_hintbox exists the board is not rebuilt: a release then only calls scr_reveal, and
    // only if the letter hint is bought.
    if (!game().exists(Kind::obj_hintbox)) {
        game().tap_sound(sounds::snd_hint);
        rebuild_board(game());
    } else if (state().reveal) {
        scr_reveal(game());
    }
}

} // namespace velquist
