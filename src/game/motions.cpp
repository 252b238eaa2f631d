/*
 * Moves positions, offsets and scales by fixed steps, landing on the exact target so that callers
 * can compare with ==. Controls are reached by kind through the game and changed in place.
 * TextSlide and the pulses rely on approach for the landing, while slide_in lets one leader decide
 * for a whole group.
 */
#include "game/motions.h"

#include <cmath>

namespace velquist {

bool approach(double& value, double target, double step) {
    // Nine steps of 0.1 leave a gap a hair above 0.1; without this the tenth would stop just short
    // of 1.
    constexpr double tolerance = 1e-9;
    const double gap = target - value;
    value = std::abs(gap) <= step + tolerance ? target : value + std::copysign(step, gap);
    return value == target;
}

void slide_in(Game& game, std::span<const Kind> controls, const engine::Entity& leader) {
    const double gap = leader.home().x - leader.at.x;
    if (gap == 0)
        return;
    // Settled before the loop, because moving the controls may move the leader too.
    const bool arriving = std::abs(gap) <= slide_speed;
    for (const Kind kind : controls)
        game.each(kind, [&](engine::Entity& control) {
            control.at.x = arriving ? control.home().x : control.at.x + std::copysign(slide_speed, gap);
        });
}

void place_to_the_right(Game& game, std::span<const Kind> controls) {
    for (const Kind kind : controls)
        game.each(kind, [](engine::Entity& control) { control.at.x = screen_width + control.home().x; });
}

void remove_beyond(Game& game, std::span<const Kind> controls, Slide slide, double line) {
    for (const Kind kind : controls)
        game.each(kind, [&](engine::Entity& control) {
            if (slide == Slide::to_left ? control.at.x <= line : control.at.x >= line)
                control.destroy();
        });
}

void TextSlide::start(Slide slide, double from_left) {
    // A slide that leaves, or none, starts with the texts at rest.
    offset_ = slide == Slide::from_right ? screen_width : slide == Slide::from_left ? from_left : 0;
}

void TextSlide::step(Slide slide) {
    if (entering(slide))
        approach(offset_, 0, slide_speed);
    else
        offset_ += leaving_speed(slide);
}

void Pulse::grow(Scale& scale) {
    if (phase == Phase::growing && approach(scale.x, 1, step))
        phase = Phase::shrinking;
    scale.y = scale.x;
}

void Pulse::shrink(Scale& scale) {
    if (phase == Phase::shrinking && approach(scale.x, low, step))
        phase = Phase::growing;
    scale.y = scale.x;
}

void HoverPulse::step(engine::Entity& button, const Pointer& pointer) {
    if (pointer.at && button.covers(*pointer.at)) {
        // Shrinking from 1 takes 13 frames; in the 13th, grow already lifts 0.948 to 0.952.
        pulse_.shrink(button.scale);
        pulse_.grow(button.scale);
    }
    if (!pointer.at || !button.covers(*pointer.at + Point{10, 10})) {
        button.scale = {};
        pulse_.phase = Pulse::Phase::shrinking;
    }
}

std::string_view LoadingDots::text() const {
    std::string_view text = "Loading....";
    // Counts 0 and 1 show no dot, 5 shows four and 6 none again.
    text.remove_suffix(4 - std::max(count_ - 1, 0) % 5);
    return text;
}

} // namespace velquist
