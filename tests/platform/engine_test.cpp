/*
 * Tests of the engine's frame loop, using entities that only report. Every callback of a probe
 * appends "name.event" to one string, to which the world adds its own entries, so an expected
 * string proves both what ran and in which order. A test adds probes, posts input or sets timers
 * between frames, then calls frame(), which runs one frame and hands over what was written. A
 * reaction tied to an event lets a test act in the middle of a frame.
 */
#include "game/kinds.h"
#include "platform/engine/world.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace velquist::test {
namespace {

constexpr Picture square{"square", {100, 100}};
constexpr Point middle{200, 200};

/// A world of probes, which write what happens to them into one diary.
struct Probes : engine::World {
    struct Probe : engine::Entity {
        Probe(Probes& probes, std::string name, Kind kind, Layer layer)
            : Entity(kind, layer, &square), probes(probes), name(std::move(name)) {}

        // Writes the entry first and runs the reaction after it, so whatever the reaction causes
        // is written later. The match is on the whole event: a reaction to drawing would need
        // "draw@200", not "draw".
        void note(const std::string& event) const {
            probes.diary += name + '.' + event + ' ';
            if (event == trigger)
                reaction();
        }
        void on_begin_frame() override { note("begin"); }
        void on_timer(int) override { note("timer"); }
        void on_release() override { note("release"); }
        void on_step() override { note("step"); }
        // Cut to a whole number to keep the entry short: 200 moved once by an hspeed of 20 reads
        // "draw@220".
        void on_draw(DisplayList&) const override { note("draw@" + std::to_string(static_cast<int>(at.x))); }
        void on_screen_end() override { note("end"); }
        // A probe holds one trigger and one reaction, so a second call replaces the first. The
        // reaction runs later, and what it captures by reference must still exist then.
        void when(std::string event, std::function<void()> then) {
            trigger = std::move(event), reaction = std::move(then);
        }

        Probes& probes;
        std::string name;
        std::string trigger;
        std::function<void()> reaction;
    };

    // The reference is taken before ownership passes to the world, which leaves the probe where it
    // is on the heap; it holds until the entity is destroyed. Probes all start at `middle`, so one
    // tap there is over every one of them.
    Probe& add(std::string name, Kind kind = Kind::obj_alpha, Layer layer = Layer::controls) {
        auto owned = std::make_unique<Probe>(*this, std::move(name), kind, layer);
        Probe& probe = *owned;
        adopt(std::move(owned), middle);
        return probe;
    }

    /// The entries of the next frame that hold `part`.
    std::string frame(std::string_view part = "") {
        run_frame();
        // Taking the diary also empties it, so no entry shows up in a later frame. Entries are
        // split at spaces, so a probe's name must not contain one. `part` may match anywhere: "a."
        // would also find a probe named "extra".
        std::istringstream entries(std::exchange(diary, {}));
        std::string kept;
        for (std::string entry; entries >> entry;)
            if (entry.find(part) != entry.npos)
                kept += (kept.empty() ? "" : " ") + entry;
        return kept;
    }

    // Makes a second 100 frames long, on which the frame numbers in the tests of `spends` rest.
    int frames_per_second() const override { return 100; }
    void build(Screen) override { diary += "build "; }
    void deliver_events() override { diary += "events "; }
    void commit() override { diary += "commit "; }

    std::string diary;
};

TEST(Engine, AFrameRunsInOrderAndTheScreenChangesOnlyAtItsEnd) {
    Probes world;
    auto& probe = world.add("a");
    probe.set_timer(0, 1);
    probe.hspeed = 20;
    // The new screen is asked for in the middle of the frame, yet "a" still steps and is drawn
    // before its end comes.
    probe.when("release", [&] { world.go_to(Screen::rm_help); });
    world.add("kept").persistent = true;
    world.post(PointerReleased{middle});
    EXPECT_EQ(world.frame(), "a.begin kept.begin a.timer kept.release a.release events a.step kept.step "
                             "a.draw@220 kept.draw@200 a.end build commit");
    EXPECT_EQ(world.screen(), Screen::rm_help);
    EXPECT_EQ(world.frame("step"), "kept.step");
}

TEST(Engine, ATimerSetByAnotherTimerLosesNoFrame) {
    Probes world;
    auto& first = world.add("first");
    auto& second = world.add("second");
    first.set_timer(0, 1);
    // This timer is set while timers are being run. With a count of 1 it must go off in the next
    // frame, neither in this one nor a frame late.
    first.when("timer", [&] { second.set_timer(0, 1); });
    EXPECT_EQ(world.frame("timer"), "first.timer");
    EXPECT_EQ(world.frame("timer"), "second.timer");
}

TEST(Engine, ADeactivatedEntityIsAbsentAndItsTimersWait) {
    Probes world;
    // Of these two frames the first call of frame() uses one and the absence uses none, so the
    // timer goes off in the first frame after activate().
    world.add("a").set_timer(0, 2);
    world.frame();
    world.deactivate(Kind::obj_alpha);
    // If this reached the absent entity, activate() would have nothing to bring back.
    world.destroy(Kind::obj_alpha);
    world.post(PointerReleased{middle});
    EXPECT_EQ(world.frame("a."), "");
    EXPECT_FALSE(world.exists(Kind::obj_alpha));

    world.freeze_all_but(world.add("cover", Kind::obj_ctrlsnapview));
    world.thaw();
    EXPECT_EQ(world.frame("a."), "") << "a thaw must not wake it";
    world.activate(Kind::obj_alpha);
    EXPECT_EQ(world.frame("timer"), "a.timer");
}

TEST(Engine, ATapGoesFrontToBackUntilItIsKeptAndNeverToWhatItCreates) {
    Probes world;
    // "front" does not keep the tap, so it passes on to "keeper", which stops it before "under".
    // "new" appears at the same point while the tap is on its way and must not hear it.
    world.add("front", Kind::obj_ok, Layer::notice).when("release", [&] {
        world.add("new", Kind::obj_ok, Layer::cover);
    });
    world.add("keeper", Kind::obj_close, Layer::box).keeps_taps = true;
    world.add("under");
    world.post(PointerReleased{middle});
    EXPECT_EQ(world.frame("release"), "front.release keeper.release");
}

TEST(Engine, TwoTapsWithinOneFrameAreTakenOneAFrame) {
    Probes world;
    world.add("a");
    for (int tap = 0; tap < 2; ++tap) {
        world.post(PointerPressed{middle});
        world.post(PointerReleased{middle});
    }
    EXPECT_EQ(world.frame("release"), "a.release");
    EXPECT_EQ(world.frame("release"), "a.release");
    EXPECT_EQ(world.frame("release"), "");
}

TEST(Engine, AReleaseTellsWhetherThePressWentToTheSameEntity) {
    Probes world;
    auto& probe = world.add("a");
    std::vector<bool> pressed;
    // Read inside the release, because pressed() is false again once the frame is over.
    probe.when("release", [&] { pressed.push_back(probe.pressed()); });
    constexpr Point elsewhere{400, 400};
    // In turn: a press on the probe, a press elsewhere that slides onto it, and a press cut off by
    // PointerGone. All three releases are heard, but only the first follows a press that still
    // counts.
    const std::vector<Input> taps[] = {
        {PointerPressed{middle}, PointerReleased{middle}},
        {PointerPressed{elsewhere}, PointerMoved{middle}, PointerReleased{middle}},
        {PointerPressed{middle}, PointerGone{}, PointerReleased{middle}},
    };
    for (const auto& tap : taps) {
        for (const Input& input : tap)
            world.post(input);
        world.frame();
        EXPECT_FALSE(probe.pressed()) << "the release ends it";
    }
    EXPECT_THAT(pressed, testing::ElementsAre(true, false, false));
}

/// What spends hears a tap only if the press came a second after it stood as it stands, still and uncovered.
TEST(Engine, WhatSpendsHearsOnlyATapThatCameASecondAfterItStoodUncovered) {
    using Change = std::function<void(Probes&, engine::Entity&)>;
    // Both pictures are 100 wide and high, so a shift of 90 leaves an overlap of 10 by 10. Set
    // before frame 41, the timer goes off in frame 50, which already counts as uncovered: frames
    // 50 to 149 make up the second and 150 is the first to hear.
    const auto cover = [](Probes& world, engine::Entity&, std::string name, auto set) {
        auto& over = world.add(std::move(name), Kind::obj_ulkmsg, Layer::notice);
        over.at = over.at + Point{90, 90}; // Over one corner only.
        set(over);
        over.set_timer(0, 10);
        over.when("timer", [&] { over.destroy(); });
    };
    // Left alone, a spender stands through frames 1 to 100 and hears a press in 101. A move or a
    // new scale before frame 41 costs that frame, so 42 to 141 count and 142 hears. A dialog
    // restarts the count at once: 41 to 140 count and 141 hears.
    const struct {
        const char* what;
        Change after_40_frames;
        int heard_from; ///< The first frame whose press it hears.
    } cases[] = {
        {"nothing", [](Probes&, engine::Entity&) {}, 101},
        {"a move", [](Probes&, engine::Entity& spender) { spender.at.x += 1; }, 142},
        {"a grow-in", [](Probes&, engine::Entity& spender) { spender.scale = Scale::both(0.5); }, 142},
        {"a box that keeps taps, for ten frames",
         [&](Probes& world, engine::Entity& spender) {
             cover(world, spender, "box", [](engine::Entity& box) { box.keeps_taps = true; });
         },
         150},
        {"a dimmer, for ten frames",
         [&](Probes& world, engine::Entity& spender) {
             cover(world, spender, "dimmer", [](engine::Entity& dimmer) { dimmer.veils = true; });
         },
         150},
        {"a dialog", [](Probes& world, engine::Entity&) { world.cover_all(); }, 141},
    };
    // Each case runs in a fresh world for the last deaf frame and for the first hearing one, so a
    // wait that is one frame too long fails just like one that is too short.
    for (const auto& [what, change, heard_from] : cases)
        for (const int press_frame : {heard_from - 1, heard_from}) {
            Probes world;
            auto& spender = world.add("spender");
            spender.spends = true;
            for (int frame = 1; frame < press_frame; ++frame) {
                if (frame == 41)
                    change(world, spender);
                world.frame();
            }
            world.post(PointerPressed{spender.at});
            world.post(PointerReleased{spender.at});
            EXPECT_EQ(world.frame("spender.release"), press_frame < heard_from ? "" : "spender.release")
                << "after " << what << ", in frame " << press_frame;
        }
}

TEST(Engine, WhatSpendsHearsNoReleaseOfAPressThatCameTooSoonOrElsewhere) {
    Probes world;
    auto& spender = world.add("spender");
    spender.spends = true;
    spender.at.x = screen_width + 10;
    for (int frame = 1; frame < 200; ++frame)
        world.frame();
    world.post(PointerPressed{spender.at});
    world.post(PointerReleased{spender.at});
    EXPECT_EQ(world.frame("spender.release"), "") << "off the screen";
    spender.at = middle;
    // The move uses up the first of these frames, so a press would be heard from the 102nd on.
    // This one comes in the 101st; its release comes in the 103rd and is still refused, because
    // the time of the press decides.
    for (int frame = 1; frame < 101; ++frame)
        world.frame();
    world.post(PointerPressed{middle});
    world.frame();
    world.frame();
    world.post(PointerReleased{middle});
    EXPECT_EQ(world.frame("spender.release"), "") << "a press held past the second";
    world.post(PointerPressed{{400, 400}});
    world.post(PointerMoved{middle});
    world.post(PointerReleased{middle});
    EXPECT_EQ(world.frame("spender.release"), "") << "a press that slid here";
    // A plain tap is heard at last, which shows that the spender was ready when the sliding press
    // was refused.
    world.post(PointerPressed{middle});
    world.post(PointerReleased{middle});
    EXPECT_EQ(world.frame("spender.release"), "spender.release");
}

} // namespace
} // namespace velquist::test
