/*
 * Chooses the banners for a screen when it starts, by platform. Windows 8 and Windows Phone put
 * slot 0 in the top right corner, while Android follows a table of its own with a position for
 * each screen. The table also decides for the other platforms whether a screen is touched at all.
 */
#include "controls/banners.h"

namespace velquist {
namespace {

struct AndroidBanner {
    Screen screen;
    bool with_slot_0;
    int size_code;
    Point corner; ///< A negative coordinate counts from the display's right or bottom edge.
    std::array<int, 2> slots_off;
};

/// The screens that show a banner, on any platform.
constexpr auto android_banners = std::to_array<AndroidBanner>({
    {Screen::rm_main, true, 2, {-350, 0}, {1, 2}},
    {Screen::rm_level, false, 3, {0, -100}, {0, 2}},
    {Screen::rm_play, false, 1, {0, -70}, {1, 0}},
    {Screen::rm_score, false, 3, {0, -100}, {1, 0}},
    {Screen::rm_settings, true, 3, {0, -100}, {1, 2}},
});

void show_slot_0_top_right(Game& game) {
    Banners& banners = game.services.banners;
    banners.enable(0, {0, 0});
    // The left edge goes one banner width in from the right: 300 wide on a display of 480 gives x
    // 180.
    banners.move(0, {game.services.device.display_size().width - banners.width(0), 0});
}

void show_android_banner(Game& game, const AndroidBanner& banner) {
    Banners& banners = game.services.banners;
    const Size display = game.services.device.display_size();
    // An offset of -100 on a length of 800 gives 700, while 0 stays at the left or top edge.
    const auto along = [](double offset, double length) { return offset < 0 ? length + offset : offset; };
    if (banner.with_slot_0)
        banners.enable(0, {0, 0});
    banners.add_android(game.publisher.advertising_unit, banner.size_code);
    banners.move_android({along(banner.corner.x, display.width), along(banner.corner.y, display.height)});
    // Each row without slot 0 lists 0 here, which clears what an earlier screen showed there. A
    // slot in neither place keeps its state, as slot 1 does on `rm_level`.
    for (const int slot : banner.slots_off)
        banners.disable(slot);
}

} // namespace

void show_top_right_banner(Game& game) {
    show_slot_0_top_right(game);
    game.services.banners.disable(1);
}

void hide_banners(Game& game) {
    game.services.banners.disable(0);
    game.services.banners.disable(1);
}

void ads::on_screen_start() {
    // Comes before the lookup because this screen has no row, and would otherwise keep the
    // previous screen's banners.
    if (game().screen() == Screen::rm_buycoins)
        return hide_banners(game());
    const auto banner = std::ranges::find(android_banners, game().screen(), &AndroidBanner::screen);
    if (banner == android_banners.end())
        return;
    if (game().on(Platform::windows8))
        show_top_right_banner(game());
    else if (game().on(Platform::windows_phone))
        show_slot_0_top_right(game());
    else if (game().on(Platform::android))
        show_android_banner(game(), *banner);
}

} // namespace velquist
