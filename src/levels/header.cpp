#include "levels/header.h"

#include "controls/notice.h"
#include "levels/buttons.h"

namespace velquist {
namespace {

struct TabLook {
    Kind kind;
    std::string_view name;
    double x;
    double caption_scale;
    double label_scale; ///< Of the name beside the statistics, at rest.
};

constexpr PerDifficulty<TabLook> tabs{{{
    {Kind::obj_easy, "Easy", 270, 0.4, 0.5},
    {Kind::obj_medium, "Medium", 455, 0.31, 0.38},
    {Kind::obj_hard, "Hard", 640, 0.4, 0.45},
}}};

/// The slanted name of a difficulty. It grows a little too large, and springs back.
class Label {
public:
    explicit Label(const TabLook& look) : look_(&look) {}

    void grow() {
        if (settled_)
            return;
        scale_ += 0.008;
        settled_ = scale_ >= look_->label_scale + 0.05;
    }

    void draw(DisplayList& out) const {
        TextStyle style = centred(fnt_schoolbooknew, look_->label_scale);
        style.angle = 45;
        style.zoom = settled_ ? 1 : scale_ / look_->label_scale;
        out.add(look_->name, {860, 110}, style);
    }

private:
    const TabLook* look_;
    double scale_ = 0;
    bool settled_ = false;
};

class Tab : public Entity {
public:
    explicit Tab(Difficulty diffid) : Entity(tabs[diffid].kind, Layer::controls, art("tab")), diffid_(diffid) {}

    void on_release() override {
        if (!entering(state().effect1)) // The chosen level must open in the difficulty in which it was chosen.
            return;
        game().tap_sound(sounds::level);
        if (game().exists(Kind::obj_ok)) // An offer holds only for the difficulty in which it was made.
            close_notices(game());
        state().diffid = diffid_;
        label_ = Label(tabs[diffid_]);
        pulse_.phase = Pulse::Phase::shrinking;
        show_locks(game());
    }

    void on_step() override {
        if (!chosen()) {
            scale = {};
        } else if (reach_) {
            pulse_.grow(scale);
            pulse_.shrink(scale);
        }
        reach_ |= at_rest();
        if (at_rest())
            label_.grow();
    }

    void on_draw(DisplayList& out) const override {
        out.add(Sprite{chosen() ? art("tab_chosen") : picture, at, size, scale});
        if (chosen() && at_rest())
            label_.draw(out);
    }

private:
    bool chosen() const { return state().diffid == diffid_; }
    bool at_rest() const { return at == home() && hspeed == 0; }

    Difficulty diffid_;
    Label label_{tabs[diffid_]};
    Pulse pulse_{0.95, 0.005, Pulse::Phase::shrinking};
    bool reach_ = diffid_ != Difficulty::easy; ///< It may pulse. Easy is chosen from the start, and waits to arrive.
};

} // namespace

void create_tabs(Game& game) {
    for (const Difficulty diffid : difficulties)
        game.create<Tab>({tabs[diffid].x, 111}, diffid);
}

void draw_header_texts(DisplayList& out, const State& state, const TextSlide& slide) {
    for (const TabLook& tab : tabs)
        out.add(tab.name, slide({tab.x, 110}), centred(fnt_schoolbooknew, tab.caption_scale));
    if (!slide.at_rest())
        return;
    const auto line = [&](std::string text, int number, double y) {
        out.add(text += std::to_string(number), {950, y}, within(355, left_aligned(fnt_prociono, 0.7)));
    };
    line("Levels Completed  :", state.levcomp, 56);
    line("Score Earned   :", state.tally[state.diffid].score, 99);
    line("Attempts Made  :", state.tally[state.diffid].attempt, 147);
}

} // namespace velquist
