/*
 * Offers a player two shortcuts at the left edge, one to the screen rm_buycoins and one to a web
 * page for purchases. offer_low_funds_shortcuts creates whichever is missing, and each then slides
 * in by itself. The purchase shortcut also starts the entity that draws the captions for both, and
 * that entity ends itself once the purchase shortcut is gone.
 */
#include "shop/shortcuts.h"

#include "game/motions.h"
#include "online/server.h"

namespace velquist {
namespace {

constexpr Point free_coins_point{88, 240};
constexpr Point buy_more_point{88, 344};

class Shortcut : public Entity {
public:
    Shortcut(Kind kind, const Picture* picture) : Entity(kind, Layer::controls, picture) {}

    // Starts beyond the left edge. The way to x 88 is 156 long, which at 3 a step takes 52 steps.
    void on_create() override { at.x = -68; }
    void on_step() override { approach(at.x, home().x, 3); }
    void on_release() override {
        // Taps do nothing while an obj_blackbk1 exists.
        if (!game().exists(Kind::obj_blackbk1))
            follow();
    }

private:
    virtual void follow() = 0;
};

struct obj_popdraw : Entity {
    obj_popdraw() : Entity(Kind::obj_popdraw) {}

    // The captions live as long as the purchase shortcut, so remove_low_funds_shortcuts need not
    // name them.
    void on_step() override {
        if (!game().exists(Kind::obj_buycoinsdiam))
            destroy();
    }

    void on_draw(DisplayList& out) const override {
        constexpr TextStyle style = centred(fnt_prociono3, 0.6, colours::dark_brown);
        // Tested separately, since the free shortcut may be absent while the other one stands.
        if (game().exists(Kind::obj_freecoinsdiam))
            out.add("Get free #coins #& diamonds", free_coins_point, style);
        if (game().exists(Kind::obj_buycoinsdiam))
            out.add("Buy more #coins #& diamonds", buy_more_point, style);
    }
};

struct obj_freecoinsdiam : Shortcut {
    obj_freecoinsdiam() : Shortcut(Kind::obj_freecoinsdiam, art("shortcut_free")) {}
    void follow() override { game().go_to(Screen::rm_buycoins); }
};

struct obj_buycoinsdiam : Shortcut {
    obj_buycoinsdiam() : Shortcut(Kind::obj_buycoinsdiam, art("shortcut_buy")) { spends = true; }

    void on_create() override {
        // The base version moves the shortcut off the screen; without this call it would appear in
        // place and not slide.
        Shortcut::on_create();
        // The captions stay put, so they wait until the slide of 52 steps is nearly over.
        set_timer(0, 50);
    }
    void on_timer(int) override { game().create<obj_popdraw>(at); }
    void follow() override { open_web_purchase_page(game()); }
};

} // namespace

// May be called repeatedly, as an existing shortcut is not created twice. The free one is left out
// once the flag that the shop's last task sets is true.
void offer_low_funds_shortcuts(Game& game) {
    if (!game.state.gift && !game.exists(Kind::obj_freecoinsdiam))
        game.create<obj_freecoinsdiam>(free_coins_point);
    if (!game.exists(Kind::obj_buycoinsdiam))
        game.create<obj_buycoinsdiam>(buy_more_point);
}

void remove_low_funds_shortcuts(Game& game) {
    game.destroy({Kind::obj_freecoinsdiam, Kind::obj_buycoinsdiam});
}

} // namespace velquist
