/*
 * Shows ten achievements as tiles in two rows of five, bright when won and faint when not. The
 * list is worked out afresh from State for each step and each drawing, so a change in State shows
 * without any notice being sent. One entity owns the setup and the brightness of the tiles,
 * another writes the texts over them. Both match achievements to tiles by index, so the list,
 * tile_point and achievement_count must stay in step.
 */
#include "controls/navigation.h"
#include "controls/toggles.h"
#include "progress/progress.h"
#include "side/screens.h"

namespace velquist {
namespace {

// What one tile shows. The later members have defaults, so a plain achievement needs just a title,
// a description and whether it is won.
struct Achievement {
    std::string_view title;
    std::string description;
    bool won;
    double description_drop = 0; ///< Below the tile's centre.
    std::string count = {};      ///< How often it was collected, for those that can be won again.
    double description_scale = 0.75;

    // Used for the tile and its texts alike, so that both fade together.
    double alpha() const { return won ? 1 : 0.4; }
};

constexpr int achievement_count = 10;

// The wording follows the result: the description says what to do until the solves reach
// dedicated_solves, and then what was done.
Achievement dedicated(const Tally& tally, const std::string& difficulty) {
    const bool won = tally.blazer >= dedicated_solves;
    return {"Dedicated", (won ? "Unlocked #25 levels #in " : "Unlock #25 levels #in ") + difficulty, won, 5};
}

// Counts as won from the first collection on. The negative drop lifts the description by 25, and
// the count is written below it.
Achievement time_spent(const PlayTime& mark) {
    const int times = mark.orgminblz;
    return {"Time Spent", std::to_string(mark.minutes) + " minutes", times != 0, -25,
            "Collected" + std::to_string(times) + (times == 1 ? "time" : "times")};
}

// Uses a smaller scale than the default 0.75 for its description.
Achievement days_spent(int times) {
    return {
        "Days Spent ", "Continuously #played #5days", times != 0, -25, "Collected #" + std::to_string(times) + " times",
        0.65};
}

/// In two rows of five.
std::array<Achievement, achievement_count> achievements(const State& state) {
    return {{
        {"Baby", "First time #success", state.babyblazer},
        {"Socialist", "Facebook & #twitter share", state.socialblz},
        dedicated(state.tally[Difficulty::easy], "easy"),
        dedicated(state.tally[Difficulty::medium], "medium"),
        dedicated(state.tally[Difficulty::hard], "hard"),
        time_spent(state.play_time[0]),
        time_spent(state.play_time[1]),
        time_spent(state.play_time[2]),
        days_spent(state.dayblazcol),
        {"Purchase", "Buy coins or # diamonds", state.purchaseblz, -5},
    }};
}

// Index 0 lies at (275, 200). Index 7 is the third tile of the lower row: 275 + 225 * 2 = 725, so
// (725, 530).
constexpr Point tile_point(int index) {
    return {275.0 + 225 * (index % 5), index < 5 ? 200.0 : 530.0};
}

struct obj_drawachieve : Entity {
    obj_drawachieve() : Entity(Kind::obj_drawachieve) {}

    void on_draw(DisplayList& out) const override {
        // The array is a temporary that the loop keeps alive until it ends, so the references and
        // the string views into it hold for the whole body.
        for (int index = 0; const Achievement& achievement : achievements(state())) {
            const Point tile = tile_point(index++);
            const auto write = [&](std::string_view text, double drop, double text_scale) {
                // Texts are kept within 180, less than the 225 between two tiles, so neighbours do
                // not run into each other.
                const TextStyle style = within(180, centred(fnt_prociono3, text_scale, colours::white));
                out.add(text, tile + Point{0, drop}, faded(achievement.alpha(), style));
            };
            write(achievement.title, -95, 1);
            write(achievement.description, achievement.description_drop, achievement.description_scale);
            // Needs both tests: the repeatable achievements have a count text even at 0, when they
            // are not yet won.
            if (achievement.won && !achievement.count.empty())
                write(achievement.count, 75, 0.75);
        }
    }
};

/// The case that the tiles stand in. Its back is dark, so that the white texts of an unlit tile can still be read.
class obj_crachieve : public Entity {
public:
    obj_crachieve() : Entity(Kind::obj_crachieve, Layer::panels) {}

    // The awards are loaded before anything that shows them is created. The tile pointers must all
    // be filled here, since on_step uses them without a test for null.
    void on_create() override {
        enter_side_screen(game());
        load_awards(game());
        create_corner_toggles(game());
        game().create<obj_back>(obj_back::corner);
        for (int index = 0; index < achievement_count; ++index)
            achiever_[index] =
                &game().create<Entity>(tile_point(index), Kind::obj_achiever, Layer::controls, art("achievement"));
        game().create<obj_drawachieve>();
    }

    // Play time goes on counting while the screen shows.
    void on_step() override {
        for (int index = 0; const Achievement& achievement : achievements(state()))
            achiever_[index++]->alpha = achievement.alpha();
    }

    // The order is from back to front: the dark box, the tinted panel of the same shape, then the
    // picture of the case.
    void on_draw(DisplayList& out) const override {
        constexpr Box panel = tint({140, 35, 1330, 720});
        out.add(Box{panel.rect, {6, 2, 8}, 1, panel.radius});
        out.add(panel);
        out.add(*art("trophy_case"), {740, 381});
    }

private:
    std::array<Entity*, achievement_count> achiever_{}; ///< The tiles.
};

} // namespace

void build_achievements(Game& game) {
    game.create<obj_crachieve>();
}

} // namespace velquist
