#include "platform/engine/world.h"

#include <algorithm>
#include <utility>

namespace velquist::engine {

void World::start(Screen first) {
    screen_ = first;
    build(first);
    each_live([](Entity& entity) { entity.on_game_start(); });
    each_live([](Entity& entity) { entity.on_screen_start(); });
    commit();
}

void World::run_frame() {
    if (ended_)
        return;
    each_live([](Entity& entity) { entity.on_begin_frame(); });
    fire_timers();
    deliver_input();
    deliver_events();
    each_live([](Entity& entity) { entity.on_step(); });
    each_live([](Entity& entity) { entity.at.x += entity.hspeed; });
    each_live([](Entity& entity) { entity.on_end_frame(); });
    time_what_spends();
    draw();
    sweep();
    if (quitting_)
        return end();
    if (const auto next = std::exchange(next_screen_, std::nullopt))
        change_screen(*next);
    commit();
}

void World::end() {
    if (std::exchange(ended_, true))
        return;
    thaw();
    deliver_events(); // What has arrived would otherwise be lost.
    end_screen();
    commit();
}

void World::deliver_late_events() {
    deliver_events();
    commit();
}

void World::destroy(Kind kind) {
    each(kind, [](Entity& entity) { entity.destroy(); });
}

void World::destroy(std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds)
        destroy(kind);
}

void World::deactivate(Kind kind) {
    each(kind, [](Entity& entity) { entity.deactivate(); });
}

void World::activate(Kind kind) {
    for (const auto& entity : entities_)
        if (entity->kind_ == kind)
            entity->active_ = true;
}

void World::set_speed(Kind kind, double hspeed) {
    each(kind, [=](Entity& entity) { entity.hspeed = hspeed; });
}

void World::cover_all() {
    for (const auto& entity : entities_)
        entity->steady_frames_ = 0;
}

void World::freeze_all_but(const Entity& keeper) {
    for (const auto& entity : entities_)
        entity->frozen_ = entity.get() != &keeper;
}

void World::thaw() {
    for (const auto& entity : entities_)
        entity->frozen_ = false;
}

void World::adopt(std::unique_ptr<Entity> owned, Point at) {
    Entity& entity = *entities_.emplace_back(std::move(owned));
    entity.world_ = this;
    entity.at = entity.home_ = entity.steady_at_ = at;
    restack(entity);
    entity.on_create();
}

// All timers count before any fires, so one that a handler sets loses no frame, whoever owns it.
void World::fire_timers() {
    each_live([](Entity& entity) {
        for (int& frames_left : entity.timers_)
            if (frames_left > 0)
                --frames_left;
    });
    each_live([](Entity& entity) {
        for (int timer = 0; timer < std::ssize(entity.timers_); ++timer)
            if (entity.timers_[timer] == 0 && entity.live()) {
                entity.timers_[timer] = Entity::idle;
                entity.on_timer(timer);
            }
    });
}

void World::deliver_input() {
    pointer_.released_at.reset();
    while (!input_.empty()) {
        const Input input = input_.front();
        input_.pop_front();
        std::visit([this](auto event) { handle(event); }, input);
        if (std::holds_alternative<PointerReleased>(input) || std::holds_alternative<KeyReleased>(input))
            break;
    }
    update_hover(); // Things also move under a pointer that rests.
}

void World::handle(PointerMoved moved) {
    pointer_.at = moved.at;
    update_hover();
}

void World::handle(PointerPressed pressed) {
    pointer_.held = true;
    handle(PointerMoved{pressed.at});
    forget_press();
    for (Entity* entity : entities_under(pressed.at)) {
        // A button that shrinks away from its press must get a leave, and so grow back in time for the release.
        set_hovered(*entity, true);
        entity->pressed_ = true;
        entity->meant_ = entity->steady_frames_ >= frames_per_second();
        entity->on_press();
    }
}

void World::handle(PointerReleased released) {
    pointer_.held = false;
    pointer_.released_at = released.at;
    handle(PointerMoved{released.at});
    for (Entity* entity : entities_under(released.at))
        if (entity->live() && (!entity->spends || entity->meant()))
            entity->on_release();
    forget_press();
}

void World::handle(PointerGone) {
    pointer_ = {};
    forget_press();
}

void World::forget_press() {
    for (const auto& entity : entities_)
        entity->pressed_ = false;
}

void World::handle(KeyReleased released) {
    each_live([&](Entity& entity) { entity.on_key(released.key); });
}

// Leaves come before enters, so going straight from one thing to the next ends with the next one's hover.
void World::update_hover() {
    const auto under_pointer = [this](const Entity& entity) { return pointer_.at && entity.covers(*pointer_.at); };
    each_live([&](Entity& entity) {
        if (entity.hovered_ && !under_pointer(entity))
            set_hovered(entity, false);
    });
    each_live([&](Entity& entity) {
        if (under_pointer(entity))
            set_hovered(entity, true);
    });
}

// A tap on what spends is meant only if it stood a second before the press, as the player saw it: drawn still and
// whole, and on the screen, with nothing over it that takes taps or hides it. A double click, however slow, then
// cannot reach it through something that went away under the first click: a notice, a box, a dialog, another screen.
void World::time_what_spends() {
    for (std::size_t place = 0; place < stack_.size(); ++place) {
        Entity& entity = *stack_[place];
        if (!entity.spends)
            continue;
        const bool steady = entity.live() && entity.at == entity.steady_at_ && entity.scale == entity.steady_scale_ &&
                            whole_screen.contains(entity.at) && !covered(place);
        entity.steady_frames_ = steady ? entity.steady_frames_ + 1 : 0;
        entity.steady_at_ = entity.at;
        entity.steady_scale_ = entity.scale;
    }
}

// Looks at points across its tap area, since what covers it may have a shape of its own.
bool World::covered(std::size_t place_in_stack) const {
    const Entity& entity = *stack_[place_in_stack];
    const Rect area = Rect::around(entity.at, entity.size, entity.scale);
    constexpr double across[] = {0.05, 0.5, 0.95};
    for (std::size_t place = place_in_stack + 1; place < stack_.size(); ++place) {
        const Entity& over = *stack_[place];
        if (!over.live() || !(over.veils || over.keeps_taps))
            continue;
        if (over.veils)
            return true;
        for (const double x : across)
            for (const double y : across)
                if (over.covers({area.left + x * (area.right - area.left), area.top + y * (area.bottom - area.top)}))
                    return true;
    }
    return false;
}

void World::set_hovered(Entity& entity, bool hovered) {
    if (std::exchange(entity.hovered_, hovered) == hovered)
        return;
    if (hovered)
        entity.on_enter();
    else
        entity.on_leave();
}

// Settled before any handler runs, so what a tap creates or uncovers does not get that tap.
std::vector<Entity*> World::entities_under(Point point) const {
    std::vector<Entity*> found;
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (!(*it)->live() || !(*it)->covers(point))
            continue;
        found.push_back(*it);
        if ((*it)->keeps_taps)
            break;
    }
    return found;
}

void World::draw() {
    display_list_.clear();
    for (const Entity* entity : stack_)
        if (entity->live())
            entity->on_draw(display_list_);
}

void World::change_screen(Screen screen) {
    end_screen();
    screen_ = screen;
    build(screen);
    each_live([](Entity& entity) { entity.on_screen_start(); });
}

void World::end_screen() {
    for (std::size_t i = 0; i < entities_.size(); ++i) // By index, because a handler may create entities.
        if (Entity& entity = *entities_[i]; !entity.persistent && !entity.destroyed_)
            entity.on_screen_end();
    for (const auto& entity : entities_)
        entity->destroyed_ |= !entity->persistent;
    sweep();
}

// Puts an entity in front of all others of its layer.
void World::restack(Entity& entity) {
    std::erase(stack_, &entity);
    stack_.insert(std::ranges::upper_bound(stack_, entity.layer_, {}, &Entity::layer_), &entity);
}

void World::sweep() {
    std::erase_if(stack_, [](const Entity* entity) { return entity->destroyed_; });
    std::erase_if(entities_, [](const auto& entity) { return entity->destroyed_; });
}

} // namespace velquist::engine
