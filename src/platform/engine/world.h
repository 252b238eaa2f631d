#pragma once

#include "platform/engine/entity.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace velquist::engine {

/// The entities of the screen that shows, and the order of things within a frame.
class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World() = default;

    // For whoever runs the game: a window, or a test.

    /// Builds the first screen. Its first frame is the next one run.
    void start(Screen first);
    /// Queues input. A frame takes one release or key at most, so every tap sees what the one before it did.
    void post(const Input& input) { input_.push_back(input); }
    void run_frame();
    /// Ends the screen in the ordinary way, and the game with it.
    void end();
    /// Hands what has arrived since the end to the entities that outlive their screens.
    void deliver_late_events();
    bool ended() const { return ended_; }
    const DisplayList& display_list() const { return display_list_; }
    virtual int frames_per_second() const = 0;
    /// About once a second while a dialog holds the game, so that no frames run: what must be kept is taken in, and
    /// what could not be saved tries again.
    virtual void on_held() {}

    // For the entities.

    Screen screen() const { return screen_; }
    /// Takes effect when the frame ends, and the first to ask wins. Going to the screen that shows builds it anew.
    void go_to(Screen screen) { next_screen_ = next_screen_.value_or(screen); }
    /// Ends the game when the frame ends.
    void quit() { quitting_ = true; }
    /// The game has ended, or will with this frame.
    bool closing() const { return quitting_ || ended_; }
    const Pointer& pointer() const { return pointer_; }

    /// Visits the live entities of a kind, oldest first; not those that the visits create.
    /// `T`, here and below, is for a kind whose entities are all of that one class.
    template <class T = Entity, class Visit>
    void each(Kind kind, Visit visit) const {
        each_live([&](Entity& entity) {
            if (entity.kind_ == kind)
                visit(static_cast<T&>(entity));
        });
    }

    /// The oldest live entity of a kind that passes a test, or null.
    template <class T = Entity, class Test>
    T* find(Kind kind, Test test) const {
        for (const auto& entity : entities_)
            if (entity->kind_ == kind && entity->live() && test(static_cast<const T&>(*entity)))
                return static_cast<T*>(entity.get());
        return nullptr;
    }

    template <class T = Entity>
    T* first(Kind kind) const {
        return find<T>(kind, [](const T&) { return true; });
    }

    bool exists(Kind kind) const { return first(kind) != nullptr; }
    void destroy(Kind kind);
    void destroy(std::initializer_list<Kind> kinds);
    void deactivate(Kind kind);
    void activate(Kind kind);
    void set_speed(Kind kind, double hspeed);

    /// Something outside the world, a dialog say, lay over all of it: what spends waits a second again.
    void cover_all();

    /// Holds everything else still and hidden until thaw, which wakes nothing that was deactivated.
    void freeze_all_but(const Entity& keeper);
    void thaw();

protected:
    /// Takes a new entity in and runs its creation handler.
    void adopt(std::unique_ptr<Entity> entity, Point at);

    template <class Visit>
    void each_live(Visit visit) const {
        each_existing([&](Entity& entity) {
            if (entity.live())
                visit(entity);
        });
    }

    /// As each_live, and frozen or deactivated ones too: for what must reach its entity whatever holds it still.
    template <class Visit>
    void each_existing(Visit visit) const {
        // By index, because a visit may create entities.
        for (std::size_t i = 0, count = entities_.size(); i < count; ++i)
            if (!entities_[i]->destroyed_)
                visit(*entities_[i]);
    }

    /// Creates what stands on a screen.
    virtual void build(Screen screen) = 0;
    /// Hands on what has arrived from outside: between a frame's input and its steps, and at the end.
    virtual void deliver_events() {}
    /// Comes last in every frame, and after the game's start and end.
    virtual void commit() {}

private:
    friend Entity;

    void fire_timers();
    void deliver_input();
    void handle(PointerMoved moved);
    void handle(PointerPressed pressed);
    void handle(PointerReleased released);
    void handle(PointerGone);
    void handle(KeyReleased released);
    void forget_press();
    void update_hover();
    void time_what_spends();
    bool covered(std::size_t place_in_stack) const;
    static void set_hovered(Entity& entity, bool hovered);
    std::vector<Entity*> entities_under(Point point) const;
    void draw();
    void change_screen(Screen screen);
    void end_screen();
    void restack(Entity& entity);
    void sweep();

    std::vector<std::unique_ptr<Entity>> entities_; ///< Oldest first: the order of the handlers.
    std::vector<Entity*> stack_;                    ///< Back to front: the order of drawing.
    std::deque<Input> input_;
    Pointer pointer_;
    DisplayList display_list_;
    Screen screen_{};
    std::optional<Screen> next_screen_;
    bool quitting_ = false;
    bool ended_ = false;
};

} // namespace velquist::engine
