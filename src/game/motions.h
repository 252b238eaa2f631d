#pragma once

// The few movements that all screens are made of. Each call is one frame's worth.

#include "game/game.h"

#include <span>

namespace velquist {

/// Units per frame, in every slide of every screen.
inline constexpr double slide_speed = 20;

/// Moves `value` a step towards `target` and never past it; tells whether it is there.
/// Ten steps of 0.1 arrive at exactly 1.
bool approach(double& value, double target, double step);

/// The speed of a screen's controls: 0 unless it is leaving.
constexpr double leaving_speed(Slide slide) {
    return slide == Slide::to_left ? -slide_speed : slide == Slide::to_right ? slide_speed : 0;
}

constexpr bool entering(Slide slide) {
    return slide == Slide::from_left || slide == Slide::from_right;
}

/// Moves a screen's controls in. In the frame in which `leader` gets home, all of them are put home.
void slide_in(Game& game, std::span<const Kind> controls, const engine::Entity& leader);
/// Puts controls a screen's width to the right of their homes.
void place_to_the_right(Game& game, std::span<const Kind> controls);
/// Destroys the controls that have reached `line` on their way out.
void remove_beyond(Game& game, std::span<const Kind> controls, Slide slide, double line);

/// Carries the texts that a builder draws along with its screen's controls.
class TextSlide {
public:
    /// `from_left` is the offset from which the texts enter on that side.
    void start(Slide slide, double from_left = -screen_width);
    void step(Slide slide);

    /// Where a text that rests at `rest` is now.
    Point operator()(Point rest) const { return {rest.x + offset_, rest.y}; }
    bool at_rest() const { return offset_ == 0; }

private:
    double offset_ = 0;
};

/// Swings a scale between 1 and `low`. Whichever half runs second in a frame takes over from the first at once.
struct Pulse {
    enum class Phase { still, growing, shrinking };

    double low;
    double step;
    Phase phase = Phase::still;

    void grow(Scale& scale);
    void shrink(Scale& scale);
};

/// The pulse of a main-menu button while the pointer rests on it.
class HoverPulse {
public:
    void step(engine::Entity& button, const Pointer& pointer);

private:
    Pulse pulse_{0.948, 0.004, Pulse::Phase::shrinking};
};

/// "Loading" with a dot more at each tick, and none again after four.
class LoadingDots {
public:
    static constexpr int tick_frames = 10;

    void tick() { ++count_; }
    int count() const { return count_; }
    std::string_view text() const;

private:
    int count_ = 0;
};

} // namespace velquist
