#include "platform/desktop/stage.h"

#include <csignal>
#include <thread>
#include <utility>

namespace velquist::desktop {
namespace {

constexpr std::chrono::milliseconds dialog_tick{16};
constexpr std::chrono::seconds hold_period{1}; ///< Between the game's turns while a dialog holds it.

FrameClock::Time now() {
    return std::chrono::steady_clock::now();
}

// SDL turns SIGTERM into a request to close. A hang-up that is being ignored, as under nohup, stays ignored.
void close_on_hang_up() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}

} // namespace

// Elsewhere than under X, SDL would give its own idea back, which is what is out of date.
std::optional<PixelPoint> pointer_in_window(Uint32 window_id) {
    SDL_Window* const window = SDL_GetWindowFromID(window_id);
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (!window || !driver || driver != std::string_view("x11"))
        return std::nullopt;
    PixelPoint on_screen;
    PixelPoint corner;
    SDL_GetGlobalMouseState(&on_screen.x, &on_screen.y);
    SDL_GetWindowPosition(window, &corner.x, &corner.y);
    return PixelPoint{on_screen.x - corner.x, on_screen.y - corner.y};
}

Stage::Stage(Window& window, Typesetter& typesetter, const Assets& assets, PointerPlace pointer_place)
    : window_(window), typesetter_(typesetter), style_(assets.dialog_style), pointer_place_(std::move(pointer_place)) {
    scene_.add(assets.pictures.front(), whole_screen.centre());
    close_on_hang_up();
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); // For what SDL does not tell of the window.
}

void Stage::run(engine::World& world) {
    playing_ = &world;
    clock_.restart(now());
    for (take_events(); !closed_ && !world.ended(); take_events()) {
        if (std::exchange(covered_, false))
            world.cover_all();
        run_due_frames(world);
        show();
        std::this_thread::sleep_until(clock_.next_frame());
    }
    world.end();
    playing_ = nullptr;
}

void Stage::message(std::string_view text) {
    Dialog dialog(style_, typesetter_, text);
    block_on(dialog);
}

void Stage::message_async(std::string_view text) {
    input_.interrupt();
    notices_.emplace_back(style_, typesetter_, text);
}

std::optional<std::string> Stage::prompt(std::string_view caption, std::string_view default_text) {
    Dialog dialog(style_, typesetter_, caption, TextField(default_text));
    SDL_StartTextInput();
    const Shutdown<SDL_StopTextInput> typing;
    block_on(dialog);
    if (dialog.outcome() != Dialog::Outcome::accepted)
        return std::nullopt;
    return dialog.field()->text();
}

// The time is read once, so that on a machine too slow for the game there is still a picture now and then.
void Stage::run_due_frames(engine::World& world) {
    for (const auto time = now(); !closed_ && clock_.take_frame(time, world.frames_per_second());) {
        for (const Input& input : input_.take())
            world.post(input);
        world.run_frame();
        scene_ = world.display_list();
    }
}

void Stage::block_on(Dialog& dialog) {
    input_.interrupt();
    blocking_ = &dialog;
    auto next_hold = now() + hold_period;
    for (take_events(); blocking_ && !closed_; take_events()) {
        if (playing_ && now() >= next_hold) {
            playing_->on_held();
            next_hold = now() + hold_period;
        }
        show();
        std::this_thread::sleep_for(dialog_tick);
    }
    blocking_ = nullptr;
    clock_.restart(now());
}

// Stops when a blocking dialog closes: what follows may be meant for the next one.
void Stage::take_events() {
    const Dialog* const blocking = blocking_;
    for (SDL_Event event; blocking == blocking_ && SDL_PollEvent(&event);) {
        closed_ |= event.type == SDL_QUIT;
        if (event.type == SDL_WINDOWEVENT)
            window_.handle(event.window);
        note_cover(event);
        place_pointer(event);
        for (const Event& translated : translate(event, Viewport(window_.size())))
            route(translated);
    }
    covered_ |= std::exchange(entered_, false);
}

// With a compositor, another program's window that closes over ours may leave no word at all. The pointer that comes
// back in from over it is a sign too, unless a touch brought the pointer: the touch's own press then comes with it.
void Stage::note_cover(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        entered_ |= event.window.event == SDL_WINDOWEVENT_ENTER;
        covered_ |= may_have_been_covered(event.window);
    } else if (event.type == SDL_SYSWMEVENT) {
        entered_ |= holds_.ended_a_hold(*event.syswm.msg);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.which == SDL_TOUCH_MOUSEID) {
        entered_ = false;
    }
}

// A window that moves under a pointer at rest hears nothing from the pointer, and SDL places a click where the pointer
// last moved in it. Until it moves again, a click is placed where the window system says the pointer is. A touch is
// placed where it touched.
void Stage::place_pointer(SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        pointer_unsure_ |= may_have_been_covered(event.window);
    } else if (event.type == SDL_MOUSEMOTION) {
        pointer_unsure_ = false;
    } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) && pointer_unsure_ &&
               event.button.which != SDL_TOUCH_MOUSEID) {
        if (const auto at = pointer_place_(event.button.windowID)) {
            event.button.x = at->x;
            event.button.y = at->y;
        }
    }
}

void Stage::route(const Event& event) {
    Dialog* const dialog = front_dialog();
    if (!dialog)
        return input_.handle(event);
    dialog->handle(event);
    if (dialog->outcome() == Dialog::Outcome::open)
        return;
    if (dialog == blocking_) {
        blocking_ = nullptr;
    } else {
        notices_.pop_front();
        covered_ = true;
    }
}

Dialog* Stage::front_dialog() {
    return blocking_ || notices_.empty() ? blocking_ : &notices_.front();
}

void Stage::show() {
    if (const Dialog* dialog = front_dialog())
        window_.show(scene_, dialog->display_list());
    else
        window_.show(scene_, {});
}

} // namespace velquist::desktop
