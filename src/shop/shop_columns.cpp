/*
 * Builds, draws and clears the shop's columns of five buttons at an x that the caller chooses.
 * unfold_column creates the top button alone; once a button has grown to full height it creates
 * the one below it, down to the last row. The texts do not belong to the buttons:
 * draw_column_texts writes them from the same tables and the same row positions, so a change to
 * either side must be matched on the other. A tap on a pack goes to buy, while a tap on a task
 * pays coins into the game's State and saves them before the message about them is shown.
 */
#include "shop/shop_columns.h"

#include "game/motions.h"
#include "progress/progress.h"
#include "shop/purchases.h"

namespace velquist {
namespace {

constexpr int rows = 5;
constexpr int reward_delay = 100; ///< Frames, in which the player goes to look at the page.

// Gives the centre of a row, shared by buttons, coins and texts: row 0 lies at 150, row 4 at 150 +
// 4 * 117 = 618.
constexpr double row_y(int row) {
    return 150 + 117 * row;
}

// The comparison is exact, so a button at 1495 does not yet count as being at the back place of
// 1496.
constexpr bool at_the_back(double x) {
    return x == column_places.back();
}

// The coin packs come first in packs and the diamond packs follow, so row 2 is index 2 or index 7.
// The tasks column would also fall into the second half, so callers must sort it out before they
// ask.
const Pack& pack_in(Column column, int row) {
    return packs.at(column == Column::coin_packs ? row : rows + row);
}

// Opens one link at most. On a platform not listed here, or on Android with an empty package name,
// it does nothing.
void open_review_page(Game& game) {
    const Publisher& publisher = game.publisher;
    if (game.on(Platform::windows8))
        game.open_link("ms-windows-store:REVIEW?PFN=", publisher.windows8_package);
    else if (game.on(Platform::windows_phone))
        game.open_link("zune:reviewapp?appid=", publisher.windows_phone_app_id);
    else if (game.on(Platform::android) && !publisher.android_package.empty())
        game.open_link({}, publisher.android_store, "/store/apps/details?id=" + url_encode(publisher.android_package));
}

// One row of the tasks column. The done member points into State rather than holding a value, so
// the table stays constant and the progress lives with the game.
struct Task {
    Kind kind;
    std::string_view text;
    int reward;
    bool State::*done;
    void (*open_page)(Game&) = nullptr;
    std::string_view offline_message = connection_required;
    double text_rise = 2; ///< Above the button's centre.
    double text_scale = 0.63;
};

// The index is the row on the page. The last entry rewards finishing the four above it, which pay
// 300 + 300 + 100 + 500 = 1200 coins together. The entries without an open_page must be handled by
// kind in TaskButton::on_release, because visit_page calls the pointer without a test.
constexpr std::array<Task, rows> tasks{{
    {Kind::obj_fb, "Like us on facebook", 300, &State::fb,
     [](Game& game) { game.open_link(game.publisher.facebook_page); }},
    {Kind::obj_twt, "Follow us on twitter", 300, &State::twt,
     [](Game& game) { game.open_link(game.publisher.twitter_page); }, connection_required_title_case},
    {Kind::obj_subs, "Subscribe now", 100, &State::subs},
    {Kind::obj_rate, "Rate app", 500, &State::rate, open_review_page, connection_required, 3, 0.6},
    {Kind::obj_gift, "Complete all", 1000, &State::gift},
}};

// Declared ahead because ColumnButton calls it, while its body needs the button classes derived
// from ColumnButton.
void create_button(Game& game, Column column, int row, double x);

/// Unfolds over ten frames, then starts the button below it.
class ColumnButton : public Entity {
public:
    ColumnButton(Kind kind, const Picture* picture, Column column, int row)
        : Entity(kind, Layer::controls, picture), column_(column), row_(row) {
        scale.y = 0;
    }

    void on_step() override {
        // The test for less than 1 keeps a fully grown button from creating its neighbour again on
        // later steps, and the row test ends the chain at row 4. The next button takes the x that
        // this one has at that moment.
        if (scale.y < 1 && approach(scale.y, 1, 0.1) && row_ + 1 < rows)
            create_button(game(), column_, row_ + 1, at.x);
    }

protected:
    Column column_;
    int row_;
};

struct PackButton : ColumnButton {
    PackButton(Kind kind, const Picture* picture, Column column, int row) : ColumnButton(kind, picture, column, row) {
        spends = true;
    }

    // At the back its offer cannot be read, and the tap turns the carousel.
    void on_release() override {
        if (!at_the_back(at.x))
            buy(game(), pack_in(column_, row_));
    }
};

// A button for one entry of the task table. Timer 0 stands for a reward that is paid but not yet
// announced; visit_page is where it gets set.
class TaskButton : public ColumnButton {
public:
    explicit TaskButton(int row) : ColumnButton(tasks[row].kind, art("task"), Column::tasks, row) {}

    void on_release() override {
        if (at_the_back(at.x))
            return;
        // The gift is dealt with ahead of the connection test, so it can be claimed offline. The
        // other tasks stop here with the message of their own row.
        if (kind() == Kind::obj_gift)
            return claim_gift();
        if (!game().require_connection(task().offline_message))
            return;
        if (kind() == Kind::obj_subs)
            subscribe();
        else
            visit_page();
    }

    void on_timer(int) override { announce(); }
    // Word of a reward must not go with the button.
    void on_destroy() override {
        // Without this test a button would announce its reward whenever it was removed, even if
        // nothing had been paid.
        if (timer_running(0))
            announce();
    }
    void on_screen_end() override { on_destroy(); }

private:
    const Task& task() const { return tasks[row_]; }
    // Returns a reference into the game's State, so pay can set the flag through it.
    bool& done() const { return state().*task().done; }

    // The page opens on later taps too, but the reward is paid just for the first. The message
    // follows 100 frames later.
    void visit_page() {
        task().open_page(game());
        if (!done()) {
            complete();
            set_timer(0, reward_delay);
        }
    }

    // There is no page to look at here, so the message comes at once instead of after
    // reward_delay.
    void subscribe() {
        if (done())
            return game().show_message("You are subscribed already");
        complete();
        announce();
    }

    // The count must be exactly 4, that is, the other four tasks. This calls pay and not complete,
    // so claiming the gift does not raise the count itself, and a second claim is refused with the
    // same message as an early one.
    void claim_gift() {
        if (done() || state().compl_ != rows - 1)
            return game().show_message("Complete above Rewards");
        pay();
        announce();
    }

    void complete() {
        // The count goes up before pay, because pay does the saving.
        add(state().compl_, 1);
        pay();
    }

    // The task and its coins reach the disk together. The shop shows no wallet, so only the message need wait.
    void pay() {
        done() = true;
        add(state().coins, task().reward);
        scr_savegmc(game());
        scr_savecoins(game());
    }

    void announce() { game().show_message("Received " + std::to_string(task().reward) + " coins"); }
};

// Coin and diamond packs share one class and differ in kind and picture; the column passed along
// lets the button find its pack again in pack_in.
void create_button(Game& game, Column column, int row, double x) {
    const Point at{x, row_y(row)};
    if (column == Column::tasks)
        game.create<TaskButton>(at, row);
    else if (column == Column::coin_packs)
        game.create<PackButton>(at, Kind::obj_dollar, art("pack_coins"), column, row);
    else
        game.create<PackButton>(at, Kind::obj_diamondpack, art("pack_diamonds"), column, row);
}

/// At the back the texts start where their first letters still show.
constexpr double back_text_x = 1346;

// At the front place, x 394, the text starts at 215 and the reward at 520. At the back both have
// fixed places instead.
void draw_task(DisplayList& out, int row, double x) {
    const Task& task = tasks[row];
    const double y = row_y(row) - task.text_rise;
    const TextStyle style = left_aligned(fnt_prociono, task.text_scale);
    out.add(task.text, {at_the_back(x) ? back_text_x : x - 179, y}, style);
    out.add(std::to_string(task.reward), {at_the_back(x) ? 1806 : x + 126, y}, style);
}

// A centred text would have its beginning cut off where just the left edge of the column shows, so
// there it is left aligned.
void draw_offer(DisplayList& out, const Pack& pack, int row, double x) {
    if (at_the_back(x))
        out.add(pack.offer, {back_text_x, row_y(row) - 2}, left_aligned(fnt_prociono, 0.7));
    else
        out.add(pack.offer, {x + 5, row_y(row) - 2}, centred(fnt_prociono, 0.7));
}

} // namespace

void unfold_column(Game& game, Column column, double x) {
    create_button(game, column, 0, x);
}

// Works by kind and not by column, so it clears whatever columns stand, together with the coins
// from place_reward_marks.
void remove_columns(Game& game) {
    game.destroy({Kind::obj_dollar, Kind::obj_diamondpack, Kind::obj_buydollar});
    for (const Task& task : tasks)
        game.destroy(task.kind);
}

// The coin's centre lies 25 to the left of where draw_task starts the number, for example 495 and
// 520 at the front place. The back place gets no coins.
void place_reward_marks(Game& game, double x) {
    if (at_the_back(x))
        return;
    for (int row = 0; row < rows; ++row) {
        Entity& mark = game.create<Entity>({x + 101, row_y(row) - 2}, Kind::obj_buydollar, Layer::labels, art("coin"));
        mark.size = mark.size * 0.8;
    }
}

void draw_column_texts(DisplayList& out, Column column, double x) {
    for (int row = 0; row < rows; ++row)
        if (column == Column::tasks)
            draw_task(out, row, x);
        else
            draw_offer(out, pack_in(column, row), row, x);
}

} // namespace velquist
