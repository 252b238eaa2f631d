/*
 * Shows the row of four counters and the riddle's number, with one table behind icons, numbers and
 * captions alike. create_counters makes an icon from each row of the table, and draw_status_texts
 * reads the matching numbers from the state whenever it is called. While the pointer is on an
 * icon, a caption plate made from the same row stands below it.
 */
#include "play/status_bar.h"

namespace velquist {
namespace {

constexpr double bar_y = 35;

struct Counter {
    Kind kind;
    const Picture* icon;
    double x;
    // Names the field and not its value, so the number is looked up at each drawing: for the
    // coins, state.*value is state.coins.
    int State::*value;
    std::string_view caption;
    double caption_x;
    double caption_scale;
};

constexpr auto counters = std::to_array<Counter>({
    {Kind::obj_coins, art("counter_coins"), 235, &State::coins, "Coins", 220, 0.8},
    {Kind::obj_diamond, art("counter_diamonds"), 445, &State::diamond, "Diamond", 415, 0.6},
    {Kind::obj_attempt, art("counter_tries"), 655, &State::attempt, "Attempts #Remaining", 630, 0.5},
    {Kind::obj_score, art("counter_score"), 865, &State::scores, "Score", 850, 0.8},
});

class obj_descbox : public Entity {
public:
    explicit obj_descbox(const Counter& drawpad)
        : Entity(Kind::obj_descbox, Layer::captions, art("caption_plate")), drawpad_(drawpad) {}

    void on_draw(DisplayList& out) const override {
        Entity::on_draw(out);
        out.add(drawpad_.caption, {drawpad_.caption_x, 95}, left_aligned(fnt_prociono, drawpad_.caption_scale));
    }

private:
    // Refers into the static table, which outlives the entities.
    const Counter& drawpad_; ///< Whose caption it is.
};

class CounterIcon : public Entity {
public:
    explicit CounterIcon(const Counter& counter)
        : Entity(counter.kind, Layer::controls, counter.icon), counter_(counter) {}

    void on_enter() override { game().create<obj_descbox>({counter_.x + 25, 90}, counter_); }
    void on_leave() override { game().destroy(Kind::obj_descbox); }
    void on_draw(DisplayList& out) const override {
        out.add(*art("counter_plate"), at + Point{85, 0});
        Entity::on_draw(out);
    }

private:
    const Counter& counter_;
};

} // namespace

void create_counters(Game& game) {
    for (const Counter& counter : counters)
        game.create<CounterIcon>({counter.x, bar_y}, counter);
}

void draw_status_texts(DisplayList& out, const State& state, const TextSlide& slide) {
    // The numbers are not entities, so `slide` has to give them their place while the icons move.
    for (const Counter& counter : counters)
        out.add(std::to_string(state.*counter.value), slide({counter.x + 45, bar_y}),
                within(108, left_aligned(fnt_prociono, 0.7)));
    // A third digit makes the text wider, so from riddle 100 on it starts 10 further left.
    out.add("Riddle " + std::to_string(state.levid), slide({state.levid < 100 ? 580.0 : 570.0, 100}),
            within(146, left_aligned(fnt_prociono, 0.8, colours::white)));
}

} // namespace velquist
