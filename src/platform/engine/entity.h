#pragma once

#include "platform/engine/display_list.h"
#include "platform/engine/input.h"

#include <array>
#include <cstdint>

namespace velquist {

// The engine only compares these; the game gives them their names.
enum class Kind : std::uint8_t;
enum class Layer : std::uint8_t;
enum class Screen : std::uint8_t;

namespace engine {

class World;

/// A thing on a screen. The handlers are listed in the order of its life and of one frame.
class Entity {
public:
    Entity(Kind kind, Layer layer, const Picture* picture);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    virtual void on_create() {}
    virtual void on_game_start() {}
    virtual void on_screen_start() {}

    virtual void on_begin_frame() {}
    virtual void on_timer(int /*timer*/) {}
    virtual void on_enter() {}
    virtual void on_leave() {}
    virtual void on_press() {}
    virtual void on_release() {}
    virtual void on_key(Key) {}
    virtual void on_step() {}
    virtual void on_end_frame() {}
    /// Shows the picture, if there is one.
    virtual void on_draw(DisplayList& out) const;

    virtual void on_destroy() {}
    /// Comes in place of on_destroy, and to deactivated entities too.
    virtual void on_screen_end() {}

    /// The tap area: the picture as it is drawn.
    virtual bool covers(Point point) const { return Rect::around(at, size, scale).contains(point); }

    Kind kind() const { return kind_; }
    /// Where it was created, which is where a slide brings it to rest.
    Point home() const { return home_; }
    /// Only a live entity is drawn, gets events, counts its timers down and is found by its kind.
    bool live() const { return active_ && !frozen_ && !destroyed_; }
    /// The pointer went down on it and has not come up since, so a release now ends a tap that began here.
    bool pressed() const { return pressed_; }
    /// The press came when it had stood for a second as it stands now: still, on the screen and uncovered.
    bool meant() const { return pressed_ && meant_; }

    /// The handler that calls this runs on to its end.
    void destroy();
    void deactivate() { active_ = false; }
    void set_layer(Layer layer);

    /// Calls on_timer(timer) that many frames from now, in place of any call that was due.
    void set_timer(int timer, int frames) { timers_.at(timer) = frames; }
    bool timer_running(int timer) const { return timers_.at(timer) != idle; }

    Point at;
    double hspeed = 0; ///< Units to the right per frame.
    const Picture* picture;
    Size size;   ///< At rest; the picture's own unless it is set.
    Scale scale; ///< Pulses, flips and grow-ins.
    double alpha = 1;
    bool keeps_taps = false; ///< A tap goes to everything under it, front to back, until it meets one of these.
    bool persistent = false; ///< Outlives its screen.
    /// It spends or erases, so it hears only the release of a press that was meant(): a double click on what stood
    /// over it, or a press that slid here, does nothing.
    bool spends = false;
    bool veils = false; ///< Hides all that is behind it, as a dimmer does, though taps pass through.

protected:
    World& world() const { return *world_; }

private:
    friend World;
    static constexpr int idle = -1;

    World* world_ = nullptr;
    Kind kind_;
    Layer layer_;
    Point home_;
    std::array<int, 3> timers_{idle, idle, idle};
    bool active_ = true;
    bool frozen_ = false;
    bool destroyed_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
    bool meant_ = false;
    int steady_frames_ = 0; ///< Frames drawn in a row as it is drawn now; counted only for what spends.
    Point steady_at_;
    Scale steady_scale_;
};

} // namespace engine
} // namespace velquist
