/*
 * Builds the shop as a carousel of panels on fixed places. A tap removes the texts and columns and
 * destroys the front panel, then the others slide up by one place. When they arrive, a new panel
 * fills the last place, the columns unfold on their new panels, and a timer brings the texts back.
 * The count in turns_ decides which column stands where.
 */
#include "shop/shop.h"

#include "controls/navigation.h"
#include "controls/toggles.h"
#include "game/motions.h"
#include "progress/progress.h"
#include "shop/purchases.h"
#include "shop/shop_columns.h"

namespace velquist {
namespace {

constexpr double panel_y = 394;
constexpr Point arrow_point{1300, 706};
constexpr int frames_until_texts = 60;

/// With every turn each column moves one place to the right, though the panels slide left.
double column_x(Column column, int turns) {
    // The remainder wraps the index: column 0 stands at place 0 before the first turn and at place
    // 1 after it, and one step past the last place is place 0 again.
    return column_places[(static_cast<int>(column) + turns) % column_places.size()];
}

void create_panel(Game& game, double x) {
    game.create<Entity>({x, panel_y}, Kind::obj_shoppanel, Layer::panels, art("shop_panel"));
}

class obj_buycoinsdraw : public Entity {
public:
    explicit obj_buycoinsdraw(int turns) : Entity(Kind::obj_buycoinsdraw), turns_(turns) {}

    void on_create() override { place_reward_marks(game(), column_x(Column::tasks, turns_)); }
    void on_draw(DisplayList& out) const override {
        for (const Column column : columns)
            draw_column_texts(out, column, column_x(column, turns_));
    }

private:
    int turns_;
};

/// The carousel. It has no picture: a tap on the back panel or on the arrow turns it.
class obj_buycoinsbk : public Entity {
public:
    // With no picture to take a size from, the size is set by hand so that the base covers() has
    // an area to test.
    obj_buycoinsbk() : Entity(Kind::obj_buycoinsbk, Layer::panels) { size = art("shop_panel")->size; }

    void on_create() override {
        for (const double x : column_places)
            create_panel(game(), x);
        scr_buyeff();
    }

    bool covers(Point point) const override {
        return Entity::covers(point) || game().first(Kind::obj_nextarrw)->covers(point);
    }

    void on_release() override {
        // The texts exist only while the shop is at rest, so a tap during a turn or before they
        // appear is ignored and turns cannot overlap.
        if (!game().exists(Kind::obj_buycoinsdraw))
            return;
        game().destroy(Kind::obj_buycoinsdraw);
        remove_columns(game());
        game().first(Kind::obj_shoppanel)->destroy(); // The oldest is the one in front.
        buyeff_ = true;
    }

    void on_step() override {
        if (!buyeff_ || !slide_panels())
            return;
        buyeff_ = false;
        // Changed before scr_buyeff, which places the columns by it.
        turns_ = (turns_ + 1) % std::ssize(column_places);
        create_panel(game(), column_places.back());
        scr_buyeff();
    }

    void on_timer(int) override { game().create<obj_buycoinsdraw>({}, turns_); }

private:
    /// Tells whether they have arrived.
    bool slide_panels() {
        bool arrived = false;
        // Panels are paired with places from the oldest on. As the front one is gone, the former
        // second heads for the first place, and the last stays free for the new panel.
        auto place = column_places.begin();
        game().each(Kind::obj_shoppanel,
                    [&](engine::Entity& panel) { arrived = approach(panel.at.x, *place++, slide_speed); });
        return arrived;
    }

    /// Fills the panels.
    void scr_buyeff() {
        for (const Column column : columns)
            unfold_column(game(), column, column_x(column, turns_));
        set_timer(0, frames_until_texts);
    }

    int turns_ = 0;
    bool buyeff_ = false; ///< A turn is under way.
};

struct obj_crbuycoins : Entity {
    obj_crbuycoins() : Entity(Kind::obj_crbuycoins) {}

    void on_create() override {
        Entity& arrow = game().create<Entity>(arrow_point, Kind::obj_nextarrw, Layer::labels, art("shop_arrow"));
        arrow.size = arrow.size * 0.5;
        game().create<obj_ctrlpurchase>();
        enter_side_screen(game());
        // The tasks must be loaded before the carousel is created, since its on_create already
        // unfolds the tasks column. The arrow must exist by then too, as covers() uses it
        // unchecked.
        load_tasks(game());
        game().create<obj_back>(obj_back::corner);
        create_corner_toggles(game());
        game().create<obj_buycoinsbk>({column_places.back(), panel_y});
    }
};

} // namespace

void build_shop(Game& game) {
    game.create<obj_crbuycoins>();
}

} // namespace velquist
