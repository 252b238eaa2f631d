#include "platform/desktop/shipped.h"
#include "platform/desktop/stage.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include <SDL_syswm.h> // Last, since the window system's own header defines many short words.

namespace velquist::desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr PixelPoint message_ok{683, 459};
constexpr PixelPoint prompt_ok{583, 459};
constexpr PixelPoint prompt_cancel{783, 459};
constexpr PixelPoint elsewhere{100, 100};

void push(SDL_Event event) {
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0), 1);
}

void button(Uint32 type, PixelPoint at, Uint32 device = 0, Uint8 which = SDL_BUTTON_LEFT) {
    push({.button = {.type = type, .which = device, .button = which, .x = at.x, .y = at.y}});
}

void tap(PixelPoint at, Uint32 device = 0, Uint8 which = SDL_BUTTON_LEFT) {
    button(SDL_MOUSEBUTTONDOWN, at, device, which);
    button(SDL_MOUSEBUTTONUP, at, device, which);
}

void key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    push({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
}

void strike(SDL_Keycode code, int repeats = 0) {
    for (int press = 0; press <= repeats; ++press)
        key(SDL_KEYDOWN, code, press > 0);
    key(SDL_KEYUP, code);
}

void type(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    push(event);
}

/// A game of one entity, as large as the screen, that notes what reaches it and takes one step of a script a frame.
class ScriptedGame final : public engine::World {
public:
    using Script = std::vector<std::function<void()>>;

    explicit ScriptedGame(Script script, bool spends = false) : script_(std::move(script)), spends_(spends) {
        start(Screen{});
    }
    int frames_per_second() const override { return 1000; }
    void on_held() override { ++held; }

    std::vector<std::string> heard;
    std::vector<Point> places; ///< Where each press and release reached the game.
    std::atomic<int> held = 0; ///< Turns while a dialog held the game.

private:
    struct Listener : engine::Entity {
        explicit Listener(ScriptedGame& game) : Entity(Kind{}, Layer{}, nullptr), game(game) {}
        bool covers(Point) const override { return true; }
        void on_press() override { heard("press"); }
        void on_release() override { heard("release"); }
        void on_key(Key key) override { game.heard.emplace_back(key == Key::back ? "back" : "r"); }
        void on_step() override { game.step(); }
        void heard(const char* what) {
            game.heard.emplace_back(what);
            game.places.push_back(*game.pointer().at);
        }

        ScriptedGame& game;
    };

    void build(Screen) override {
        auto listener = std::make_unique<Listener>(*this);
        listener->spends = spends_;
        adopt(std::move(listener), whole_screen.centre());
    }

    // Each step waits out frames enough for all that the one before has sent.
    void step() {
        if (++frame_ % 20 != 0)
            return;
        if (next_ < script_.size())
            script_[next_++]();
        else
            quit();
    }

    Script script_;
    bool spends_;
    std::size_t next_ = 0;
    int frame_ = 0;
};

class OnStage : public testing::Test {
protected:
    // The dummy display is too small for the window to open at its full size.
    OnStage() { SDL_SetWindowSize(SDL_GetWindowFromID(1), design_size.width, design_size.height); }

    /// What reaches the game while it runs the script.
    std::vector<std::string> play(ScriptedGame::Script script, bool spends = false) {
        ScriptedGame game(std::move(script), spends);
        stage.run(game);
        EXPECT_TRUE(game.ended());
        hovering = game.pointer().at.has_value();
        places = game.places;
        return game.heard;
    }

    bool hovering = false;
    std::vector<Point> places;
    std::optional<PixelPoint> real_pointer; ///< Where the window system says that the pointer is in the window.
    Shutdown<SDL_Quit> sdl;
    SDL_bool no_display = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Assets assets = shipped_assets();
    Painter painter{assets};
    Window window{painter, assets.folder / "icon.svg"};
    Stage stage{window, painter.typesetter(), assets, [this](Uint32) { return real_pointer; }};
};

TEST_F(OnStage, TheGameHearsTheLeftButtonAndItsOwnKeys) {
    const auto heard = play({[] {
        tap(elsewhere, 0, SDL_BUTTON_RIGHT);
        tap(elsewhere);
        for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_x, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_r})
            strike(code, 2);
    }});
    EXPECT_THAT(heard, ElementsAre("press", "release", "back", "back", "back", "r"));
    EXPECT_TRUE(hovering);
}

TEST_F(OnStage, ATouchCountsOnceAndLeavesNoHover) {
    const auto heard = play({[] {
        push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5, .y = 0.5}});
        tap(elsewhere, SDL_TOUCH_MOUSEID);
        push({.tfinger = {.type = SDL_FINGERUP, .x = 0.5, .y = 0.5}});
    }});
    EXPECT_THAT(heard, ElementsAre("press", "release"));
    EXPECT_FALSE(hovering);
}

TEST_F(OnStage, WhatClosesAMessageNeverReachesTheGame) {
    const std::function<void()> closers[] = {[] { tap(message_ok); }, [] { strike(SDLK_ESCAPE, 3); },
                                             [] { strike(SDLK_BACKSPACE, 3); }, [] { strike(SDLK_RETURN); }};
    for (const auto& close : closers) {
        const auto blocking = [&] {
            tap(elsewhere);
            close();
            stage.message("Blocking");
        };
        const auto asynchronous = [&] {
            stage.message_async("Asynchronous");
            tap(elsewhere);
        };
        EXPECT_THAT(play({blocking, asynchronous, close, [] { strike(SDLK_r); }}), ElementsAre("r"));
    }
}

// A blocking dialog ends when the game's own call returns, which the game knows; a notice ends in its own time.
TEST_F(OnStage, WhatSpendsWaitsASecondAgainAfterANoticeOverItCloses) {
    constexpr int second = 1000 / 20; // Steps of the script, at its rate.
    ScriptedGame::Script script(second + 5, [] {});
    script.emplace_back([&] { stage.message_async("Asynchronous"); });
    script.emplace_back([] {
        tap(message_ok);
        tap(elsewhere); // The second click of a double click on the notice's OK.
    });
    script.insert(script.end(), second + 5, [] {});
    script.emplace_back([] { tap(elsewhere); });
    EXPECT_THAT(play(script, true), ElementsAre("press", "press", "release"));
}

void window_event(SDL_WindowEventID id) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
}

/// The window system's word that another program took the pointer, and how many milliseconds later gave it back.
void pointer_held(std::uint32_t milliseconds) {
    SDL_SysWMmsg message{.subsystem = SDL_SYSWM_X11};
    XCrossingEvent& crossing = message.msg.x11.event.xcrossing;
    for (const auto& [type, mode, time] :
         {std::tuple(LeaveNotify, NotifyGrab, 1000u), std::tuple(EnterNotify, NotifyUngrab, 1000u + milliseconds)}) {
        crossing.type = type;
        crossing.mode = mode;
        crossing.time = time;
        push({.syswm = {.type = SDL_SYSWMEVENT, .msg = &message}}); // SDL keeps a copy.
    }
}

// Another program's window may have lain over the game's, or the window changed under the pointer. The pointer that
// comes back in is such a sign too, but not where a touch brings it along with its own press.
TEST_F(OnStage, WhatSpendsWaitsASecondAgainAfterAnythingMayHaveLainOverTheWindow) {
    constexpr int second = 1000 / 20;
    const std::function<void()> signs[] = {
        [] { window_event(SDL_WINDOWEVENT_SHOWN); },
        [] { window_event(SDL_WINDOWEVENT_EXPOSED); },
        [] { window_event(SDL_WINDOWEVENT_RESTORED); },
        [] { window_event(SDL_WINDOWEVENT_MAXIMIZED); },
        [] { window_event(SDL_WINDOWEVENT_RESIZED); },
        [] { window_event(SDL_WINDOWEVENT_SIZE_CHANGED); },
        [] { window_event(SDL_WINDOWEVENT_FOCUS_GAINED); },
        [] { window_event(SDL_WINDOWEVENT_MOVED); },
        [] {
            window_event(SDL_WINDOWEVENT_LEAVE);
            window_event(SDL_WINDOWEVENT_ENTER);
        },
        [] {
            window_event(SDL_WINDOWEVENT_ENTER);
            push({.motion = {.type = SDL_MOUSEMOTION, .x = elsewhere.x, .y = elsewhere.y}});
        },
        [] { pointer_held(2000); }, // By a pop-up menu, say.
    };
    // Each sign comes with a tap, and a second later another.
    ScriptedGame::Script script(second + 5, [] {});
    std::vector<std::string> meant;
    for (const auto& sign : signs) {
        script.emplace_back([&] {
            sign();
            tap(elsewhere);
        });
        script.insert(script.end(), second + 5, [] {});
        script.emplace_back([] { tap(elsewhere); });
        meant.insert(meant.end(), {"press", "press", "release"});
    }
    // Not signs: a touch that brings the pointer along, and a window manager that holds each click for a moment.
    script.emplace_back([] {
        window_event(SDL_WINDOWEVENT_ENTER);
        tap(elsewhere, SDL_TOUCH_MOUSEID);
    });
    script.emplace_back([] {
        pointer_held(0);
        tap(elsewhere);
    });
    meant.insert(meant.end(), {"press", "release", "press", "release"});
    EXPECT_EQ(play(script, true), meant);
}

// A window that moves under a pointer at rest hears nothing from the pointer, and SDL places a click where the pointer
// last moved in it. Whatever changes the window may have moved it so.
TEST_F(OnStage, AClickAfterTheWindowChangedUnderThePointerIsPlacedWhereThePointerIs) {
    constexpr PixelPoint there{300, 200};
    const auto changed = [](SDL_WindowEventID id) { return [id] { window_event(id); }; };
    const struct {
        std::function<void()> before;
        std::optional<PixelPoint> real_pointer;
        Uint32 device = 0;
        PixelPoint placed;
    } cases[] = {
        {changed(SDL_WINDOWEVENT_MOVED), there, 0, there},
        {changed(SDL_WINDOWEVENT_SHOWN), there, 0, there},
        {changed(SDL_WINDOWEVENT_RESIZED), there, 0, there},
        {changed(SDL_WINDOWEVENT_SIZE_CHANGED), there, 0, there},
        {changed(SDL_WINDOWEVENT_MAXIMIZED), there, 0, there},
        {changed(SDL_WINDOWEVENT_RESTORED), there, 0, there},
        {changed(SDL_WINDOWEVENT_DISPLAY_CHANGED), there, 0, there},
        // Without a change, or once the pointer moves, SDL knows; a touch is where it touched; elsewhere than under X
        // nobody knows.
        {[] {}, there, 0, elsewhere},
        {[] {
             window_event(SDL_WINDOWEVENT_MOVED);
             push({.motion = {.type = SDL_MOUSEMOTION, .x = elsewhere.x, .y = elsewhere.y}});
         },
         there, 0, elsewhere},
        {changed(SDL_WINDOWEVENT_MOVED), there, SDL_TOUCH_MOUSEID, elsewhere},
        {changed(SDL_WINDOWEVENT_MOVED), std::nullopt, 0, elsewhere},
    };
    for (const auto& [before, real, device, placed] : cases) {
        real_pointer = real;
        EXPECT_THAT(play({[&] {
                        push({.motion = {.type = SDL_MOUSEMOTION, .x = elsewhere.x, .y = elsewhere.y}});
                        before();
                        tap(elsewhere, device);
                    }}),
                    ElementsAre("press", "release"));
        const Point at = Viewport(design_size).to_units(placed);
        EXPECT_THAT(places, ElementsAre(at, at));
    }
}

// Behind a blocking dialog no frames run, but what the game could not save still tries again.
TEST_F(OnStage, ABlockingDialogGivesTheGameATurnAboutOnceASecond) {
    ScriptedGame game({[&] {
        std::thread player([&] {
            for (int tick = 0; tick < 500 && game.held == 0; ++tick)
                std::this_thread::sleep_for(10ms);
            tap(message_ok);
        });
        stage.message("Blocking");
        player.join();
    }});
    stage.run(game);
    EXPECT_EQ(game.held, 1);
}

TEST_F(OnStage, WhatWasAlreadyDownNeitherClosesNorEditsAPrompt) {
    const auto hold = [] {
        button(SDL_MOUSEBUTTONDOWN, prompt_cancel);
        key(SDL_KEYDOWN, SDLK_ESCAPE);
        key(SDL_KEYDOWN, SDLK_BACKSPACE);
    };
    const auto ask = [&] {
        key(SDL_KEYDOWN, SDLK_ESCAPE, true);
        key(SDL_KEYDOWN, SDLK_BACKSPACE, true);
        key(SDL_KEYUP, SDLK_ESCAPE);
        button(SDL_MOUSEBUTTONUP, prompt_cancel);
        tap(prompt_ok);
        key(SDL_KEYUP, SDLK_BACKSPACE);
        EXPECT_EQ(stage.prompt("Name", "guest"), "guest");
    };
    EXPECT_THAT(play({hold, ask}), ElementsAre("press"));
    EXPECT_FALSE(hovering);
}

TEST_F(OnStage, APromptReplacesItsDefaultAndErasesByCharacters) {
    type("Zo");
    type("ë#\t€😀");
    strike(SDLK_BACKSPACE, 1);
    strike(SDLK_RETURN);
    EXPECT_EQ(stage.prompt("Name", "guest"), "Zoë#");

    strike(SDLK_BACKSPACE, 2);
    strike(SDLK_KP_ENTER);
    EXPECT_EQ(stage.prompt("Name", "guest"), "");

    strike(SDLK_END);
    type("s");
    tap(prompt_ok);
    EXPECT_EQ(stage.prompt("Name", "guest"), "guests");
    EXPECT_THAT(play({}), IsEmpty());
}

TEST(Prompt, ShowsWhatIsTypedAsItStands) {
    const Assets assets = shipped_assets();
    Typesetter typesetter(assets.folder / "fonts", assets.fonts, *assets.fallback_font);
    Dialog prompt(assets.dialog_style, typesetter, "Enter your name", TextField("guest"));
    prompt.handle(Typed{"Ann#Bob#Cy"});
    const DisplayList& shown = prompt.display_list();
    const auto field = std::ranges::find_if(shown.items(), [&](const DisplayList::Item& item) {
        const Text* text = std::get_if<Text>(&item);
        return text && shown.chars(*text) == "Ann#Bob#Cy";
    });
    ASSERT_NE(field, shown.items().end());
    EXPECT_FALSE(std::get<Text>(*field).style.breaks_lines);
}

TEST_F(OnStage, APromptIsCancelledByItsButtonOrEscape) {
    tap(prompt_cancel);
    strike(SDLK_ESCAPE);
    EXPECT_EQ(stage.prompt("Name", "guest"), std::nullopt);
    EXPECT_EQ(stage.prompt("Name", "guest"), std::nullopt);
}

TEST_F(OnStage, ClosingTheWindowEndsEveryDialogAndTheGame) {
    const auto close_under_dialogs = [&] {
        push({.type = SDL_QUIT});
        stage.message("First");
        EXPECT_EQ(stage.prompt("Second", "guest"), std::nullopt);
    };
    play({close_under_dialogs, [] { ADD_FAILURE() << "The game ran on."; }});
    stage.message("From the game's end");
}

TEST(Pointing, IsInDesignUnitsAndEndsAtTheScreensEdge) {
    const Viewport tall({2732, 2000});
    const auto at_pixel = [&](int x, int y) {
        return translate({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}, tall).at(0);
    };
    EXPECT_EQ(std::get<PointerMoved>(at_pixel(200, 232)).at, (Point{100.25, 0.25}));
    EXPECT_TRUE(std::holds_alternative<PointerGone>(at_pixel(200, 231)));
    const SDL_Event left{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}};
    EXPECT_TRUE(std::holds_alternative<PointerGone>(translate(left, tall).at(0)));
}

TEST(FrameClock, KeepsTheRateAndCatchesUpOnlyAFewFrames) {
    FrameClock clock;
    const auto frames_due_at = [&](std::chrono::milliseconds time) {
        int frames = 0;
        while (clock.take_frame(FrameClock::Time(time), 100))
            ++frames;
        return frames;
    };
    EXPECT_EQ(frames_due_at(0ms), 1);
    EXPECT_EQ(frames_due_at(9ms), 0);
    EXPECT_EQ(frames_due_at(35ms), 3);
    EXPECT_EQ(frames_due_at(40ms), 1);
    EXPECT_EQ(frames_due_at(5s), 5);
}

} // namespace
} // namespace velquist::desktop
