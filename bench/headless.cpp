// The real game against fake services, and the real painter on pixels in memory.

#include "platform/desktop/paint/painter.h"
#include "platform/desktop/shipped.h"
#include "support/player.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <limits>
#include <ranges>

namespace velquist::test {
namespace {

using namespace std::chrono_literals;

class Easel {
public:
    explicit Easel(int scale = 1)
        : size_{desktop::design_size.width * scale, desktop::design_size.height * scale},
          pixels_(size_.width * size_.height) {}

    void paint(const DisplayList& list) { painter_.paint({pixels_.data(), size_, size_.width}, list); }

private:
    desktop::PixelSize size_;
    std::vector<desktop::Pixel> pixels_;
    desktop::Painter painter_{desktop::shipped_assets()};
};

/// The frames in which a screen slides in, from when the middle of its largest panel shows.
std::vector<DisplayList> record_slide(Kind button, Screen screen, Kind panel) {
    auto player = Player::on_level(easy, 1);
    player.relaunch();
    player.tap(button);
    player.wait_for(screen);
    const engine::Entity& leader = *player.game().first(panel);
    player.wait_until([&] { return leader.at.x < screen_width; });
    std::vector<DisplayList> frames;
    for (; leader.at != leader.home(); player.wait(1))
        frames.push_back(player.game().display_list());
    return frames;
}

void paint_a_slide(benchmark::State& state, Kind button, Screen screen, Kind panel) {
    const auto frames = record_slide(button, screen, panel);
    Easel easel(static_cast<int>(state.range()));
    easel.paint(frames.back());
    std::size_t next = 0;
    for (auto _ : state)
        easel.paint(frames[next++ % frames.size()]);
}
BENCHMARK_CAPTURE(paint_a_slide, level_select, Kind::obj_play, rm_level, Kind::obj_levpad)
    ->DenseRange(1, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_a_slide, board, Kind::obj_resume, rm_play, Kind::obj_quespad)
    ->DenseRange(1, 2)
    ->Unit(benchmark::kMillisecond);

int level_with_longest_answer(Difficulty difficulty) {
    const auto length = [=](int level) { return shipped_catalogue().find(difficulty, level)->length(); };
    return std::ranges::max(std::views::iota(1, level_count + 1), {}, length);
}

/// With every slot but the last filled, and the mouse over the pool.
void run_a_frame(benchmark::State& state) {
    auto player = Player::on_level(hard, level_with_longest_answer(hard));
    player.spell(player.riddle().letters.substr(0, player.riddle().length() - 1));
    player.hover({630, 600});
    for (auto _ : state)
        player.game().run_frame();
}
BENCHMARK(run_a_frame)->Unit(benchmark::kMicrosecond);

/// Plays at the game's own pace, because what counts is how far the preparing of pictures has got by then.
class TimedPlayer {
public:
    TimedPlayer() {
        player_.launch();
        player_.wait(1);
        easel_.paint(player_.game().display_list());
        play_until_settled_on(rm_main);
    }

    void tap(Kind kind, Screen leads_to) {
        player_.tap(kind);
        play_until_settled_on(leads_to);
    }

    double longest_frame_ms() const { return longest_.count(); }

private:
    void play_until_settled_on(Screen screen) {
        while (player_.game().screen() != screen)
            play_frame();
        for (int frame = 0; frame < player_.game().frames_per_second() / 2; ++frame)
            play_frame();
    }

    void play_frame() {
        const auto start = std::chrono::steady_clock::now();
        player_.wait(1);
        easel_.paint(player_.game().display_list());
        longest_ = std::max<decltype(longest_)>(longest_, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_until(start + 1000ms / player_.game().frames_per_second());
    }

    Player player_;
    Easel easel_;
    std::chrono::duration<double, std::milli> longest_{};
};

void enter_every_screen(benchmark::State& state) {
    constexpr std::pair<Kind, Screen> side_screens[] = {{Kind::obj_help, rm_help},
                                                        {Kind::obj_achieve, rm_achieve},
                                                        {Kind::obj_settings, rm_settings},
                                                        {Kind::obj_highscore, rm_score},
                                                        {Kind::obj_buycoins, rm_buycoins}};
    for (auto _ : state) {
        TimedPlayer player;
        for (const auto& [button, screen] : side_screens) {
            player.tap(button, screen);
            player.tap(Kind::obj_back, rm_main);
        }
        player.tap(Kind::obj_play, rm_level);
        player.tap(Kind::obj_levbox, rm_play);
        state.counters["longest_ms"] = player.longest_frame_ms();
    }
}
BENCHMARK(enter_every_screen)->Iterations(1)->Repetitions(3);

/// A save of many short keys, as damage or another program could leave one: nearly 1 MiB, the most that the game
/// reads, with a line that cannot be read.
std::string large_save(int keys_a_section) {
    constexpr std::size_t longest_step = 64; // A header and a key.
    std::string text = "damaged\n";
    for (int key = 0; text.size() + longest_step <= 1024 * 1024; ++key) {
        if (key % keys_a_section == 0)
            text += "[section" + std::to_string(key) + "]\n";
        text += "key" + std::to_string(key) + "=1\n";
    }
    return text;
}

/// To the first frame, and on through the save when the game ends, which also copies the damaged file aside.
void launch_on_a_large_save(benchmark::State& state, int keys_a_section) {
    const std::string saved = large_save(keys_a_section);
    for (auto _ : state) {
        Player player({.saved = saved});
        player.launch();
        player.wait(1);
        player.game().end();
    }
}
BENCHMARK_CAPTURE(launch_on_a_large_save, one_section, std::numeric_limits<int>::max())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(launch_on_a_large_save, one_key_sections, 1)->Unit(benchmark::kMillisecond);

double heap_mebibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// What the fakes remember is no part of the game's memory.
void forget_calls(Fakes& fakes) {
    fakes.audio.played = fakes.http.requests = fakes.links.opened = fakes.log.debug_lines = {};
    fakes.banners.calls.clear();
}

/// From the level select and back to it. Gives the most heap that was in use after any level.
double play_100_levels(Player& player, Easel& easel, std::string_view tab) {
    player.tap(tab);
    player.settle();
    player.tap(Kind::obj_levbox);
    player.wait_for(rm_play);
    player.settle();
    double peak = 0;
    while (player.game().screen() == rm_play) {
        easel.paint(player.game().display_list());
        player.solve();
        easel.paint(player.game().display_list());
        player.go_on();
        forget_calls(player);
        peak = std::max(peak, heap_mebibytes());
    }
    return peak;
}

DisplayList every_picture() {
    DisplayList list;
    for (const Picture& picture : pictures::all)
        list.add(picture, whole_screen.centre());
    return list;
}

void play_300_levels(benchmark::State& state) {
    for (auto _ : state) {
        Easel easel;
        easel.paint(every_picture()); // Or preparing them would swell the first figure, and hide any growth.
        auto player = Player::on_screen(rm_level);
        state.counters["first_100_MiB"] = play_100_levels(player, easel, "Easy");
        play_100_levels(player, easel, "Medium");
        state.counters["last_100_MiB"] = play_100_levels(player, easel, "Hard");
    }
}
BENCHMARK(play_300_levels)->Iterations(1)->Repetitions(2);

} // namespace
} // namespace velquist::test
