#pragma once

// Every picture and its size, which is also its tap area. A test holds the art in data/art/ to these sizes.

#include "platform/engine/display_list.h"

#include <algorithm>
#include <array>

namespace velquist::pictures {

/// Roughly in the order in which a player meets them, which is the order in which a window prepares them.
inline constexpr auto all = std::to_array<Picture>({
    // The loading screen and the main menu
    {"backdrop", {1366, 768}},
    {"book_cover", {760, 460}},
    {"title_plate", {620, 128}},
    {"menu_play", {236, 150}},
    {"menu_resume", {236, 150}},
    {"menu_highscore", {484, 150}},
    {"menu_shop", {484, 150}},
    {"help", {92, 92}},
    {"trophy", {92, 92}},
    {"settings", {92, 92}},
    {"sound_on", {92, 92}},
    {"sound_off", {92, 92}},
    {"available", {52, 52}},
    {"badge_mobile", {230, 92}},
    {"badge_phone", {230, 92}},
    {"badge_pc", {230, 92}},
    // Shared controls
    {"back", {96, 64}},
    {"corner_sound_on", {56, 56}},
    {"corner_sound_off", {56, 56}},
    {"corner_music_on", {56, 56}},
    {"corner_music_off", {56, 56}},
    {"ok", {150, 72}},
    {"cancel", {150, 72}},
    {"toast", {400, 92}},
    {"dialog_panel", {720, 300}},
    // The level select
    {"level_panel", {1346, 420}},
    {"tab_strip", {570, 116}},
    {"statistics_panel", {570, 184}},
    {"tab", {172, 84}},
    {"tab_chosen", {172, 84}},
    {"level_button", {116, 116}},
    {"arrow_previous", {96, 96}},
    {"arrow_next", {96, 96}},
    {"more_games", {120, 92}},
    // The play screen
    {"counter_coins", {52, 52}},
    {"counter_diamonds", {52, 52}},
    {"counter_tries", {52, 52}},
    {"counter_score", {52, 52}},
    {"counter_plate", {160, 42}},
    {"caption_plate", {136, 82}},
    {"question_pad", {880, 262}},
    {"number_plate", {210, 60}},
    {"hint", {84, 84}},
    {"reset", {84, 84}},
    {"pool_cell", {72, 72}},
    {"slot", {70, 70}},
    {"tile", {70, 70}},
    {"wrong", {150, 150}},
    {"ask_friend", {876, 36}},
    {"shortcut_free", {150, 92}},
    {"shortcut_buy", {150, 92}},
    // Its boxes
    {"box", {920, 640}},
    {"offer", {680, 116}},
    {"coin", {56, 56}},
    {"diamond", {56, 56}},
    {"close", {260, 84}},
    {"name_row", {400, 64}},
    {"value_frame", {400, 64}},
    {"pencil", {44, 44}},
    {"tick_on", {56, 56}},
    {"tick_off", {56, 56}},
    {"continue", {250, 68}},
    {"advert_frame", {890, 270}},
    {"advert_1", {270, 230}},
    {"advert_2", {270, 230}},
    {"advert_3", {270, 230}},
    // The side screens
    {"shop_panel", {500, 620}},
    {"pack_coins", {430, 92}},
    {"pack_diamonds", {430, 92}},
    {"task", {430, 92}},
    {"shop_arrow", {160, 160}},
    {"score_table", {620, 580}},
    {"period_mark", {560, 130}},
    {"period_tab", {100, 100}},
    {"page_step", {80, 80}},
    {"page_end", {80, 80}},
    {"reload", {110, 110}},
    {"settings_sheet", {1346, 420}},
    {"music_on", {92, 92}},
    {"music_off", {92, 92}},
    {"score_reset", {92, 92}},
    {"help_sheet", {1210, 690}},
    {"trophy_case", {1204, 710}},
    {"achievement", {220, 330}},
    // The on-screen keyboard
    {"key", {126, 92}},
    {"key_down", {126, 92}},
    {"wide_key", {178, 92}},
    {"wide_key_down", {178, 92}},
    {"space_key", {519, 92}},
    {"space_key_down", {519, 92}},
    {"spr_capslock_icon", {208, 92}},
    {"spr_capslock_icon_on", {208, 92}},
    {"spr_delete_icon", {156, 92}},
    {"spr_delete_icon_down", {156, 92}},
    {"spr_newline_icon", {156, 92}},
    {"spr_newline_icon_down", {156, 92}},
    {"spr_hint", {161, 144}},
    {"save", {85, 34}},
});

} // namespace velquist::pictures

namespace velquist {

/// The picture of that name. A name that the table lacks does not compile.
consteval const Picture* art(std::string_view name) {
    return &pictures::all.at(std::ranges::find(pictures::all, name, &Picture::name) - pictures::all.begin());
}

} // namespace velquist
