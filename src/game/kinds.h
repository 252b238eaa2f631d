#pragma once

#include "platform/engine/entity.h"

namespace velquist {

enum class Screen : std::uint8_t {
    rm_load,
    rm_main,
    rm_level,
    rm_play,
    rm_buycoins,
    rm_score,
    rm_settings,
    rm_help,
    rm_achieve,
};

/// Back to front. Within a layer the newer entity is in front.
enum class Layer : std::uint8_t {
    backdrop,
    panels,
    print, ///< What is written or tinted on a panel.
    controls,
    tiles,
    labels,
    captions,
    box,
    box_controls,
    box_labels,
    notice,
    toast,
    keypad,
    keys,
    pressed_key,
    cover,
};

/// Every kind of entity. One screen acts on another's entities by these names, and so need not know their classes.
enum class Kind : std::uint8_t {
    // On every screen
    backdrop,
    obj_clock,        ///< The play-time clock.
    obj_ctrlsnapview, ///< The cover of a snapped window.

    // On many screens
    obj_back,
    obj_audio,     ///< The large all-sounds toggle while sound is on...
    obj_mute,      ///< ...and while it is off.
    obj_oaudio,    ///< The all-sounds toggle in the corner, on...
    obj_omute,     ///< ...and off.
    obj_bkgaudio1, ///< The large music toggle, on...
    obj_bkgmute1,  ///< ...and off.
    obj_bkgaudio,  ///< The music toggle in the corner, on...
    obj_bkgmute,   ///< ...and off.
    obj_bkgmusic1, ///< Keeps the music in step with the sound setting. No screen has one.
    obj_notify,    ///< The achievement toast.
    ads,           ///< Any screen's banner set-up.

    // The notice box
    obj_ulkmsg,  ///< Its band.
    obj_cmndraw, ///< Its text.
    obj_cancel,
    obj_ok,      ///< Buys the level of an unlock offer.
    obj_blackbk, ///< The dimmer behind an unlock offer.
    obj_forhint, ///< Stands for a moment after a notice was closed.
    obj_chkanim, ///< A marker that the previous-page arrow clears. Nothing creates one.

    // The loading screen
    obj_init,       ///< Loads the launch values.
    obj_crloaddup2, ///< The screen's builder.
    ads_settings_charms,

    // The main menu
    obj_crmain, ///< The screen's builder.
    obj_rmeff1, ///< Slides the controls.
    obj_test,   ///< A bare set of the menu's controls. No screen has one.
    obj_play,
    obj_resume,
    obj_highscore,
    obj_buycoins,
    obj_help,
    obj_achieve,
    obj_settings,
    obj_available, ///< The tab that opens the store badges.
    obj_androph,   ///< The badge of the Android store.
    obj_winph,     ///< The badge of the Windows Phone store.
    obj_winstr,    ///< The badge of the Windows 8 store.

    // The level select
    obj_crlevel,     ///< The screen's builder.
    obj_rmeff2,      ///< Slides the controls.
    obj_levpad,      ///< The panel of level buttons.
    obj_toplevpad1,  ///< The strip of tabs.
    obj_toplevpad2,  ///< The statistics panel.
    obj_levbox,      ///< Any of the 25 level buttons.
    obj_dellock,     ///< Dims the locked levels.
    obj_chkprevnext, ///< Shows and hides the arrows, and numbers the buttons.
    obj_alarm,       ///< Brings the numbers back when a hidden arrow cannot.
    obj_prev,
    obj_next,
    obj_easy,
    obj_medium,
    obj_hard,
    obj_moregames,
    obj_mcipupdate, ///< Tells the score server that the player was seen.

    // The play screen
    obj_crplay,    ///< The screen's builder.
    obj_createuse, ///< The level controller.
    obj_rmeff3,    ///< Slides the controls.
    obj_coins,
    obj_diamond,
    obj_attempt,
    obj_score,
    obj_descbox, ///< The caption of a counter.
    obj_quespad, ///< The pad under the question.
    obj_riddno,  ///< The plate under the riddle's number.
    obj_hints,
    obj_reset,
    obj_wrong, ///< The mark of a wrong answer.
    obj_askfriend,
    obj_askfriend1,    ///< Its band and caption.
    obj_coinchk,       ///< Asks the score server for what was bought on the web.
    obj_freecoinsdiam, ///< The low-funds shortcut to the shop.
    obj_buycoinsdiam,  ///< The low-funds shortcut to the web purchase page.
    obj_popdraw,       ///< The labels of both.

    // The board
    obj_alpha,      ///< Any letter tile.
    obj_use,        ///< Any answer slot's marker.
    obj_letback,    ///< The background of a pool cell.
    obj_letfind,    ///< Scans the pool cells.
    obj_ansletfind, ///< Reads the last answer slot.

    // The hint box and the success box
    obj_blackbk1, ///< The dimmer behind either.
    obj_hintbox,  ///< The frame of either; while it stands the board is shut.
    obj_rev,      ///< The offer "Reveal a Letter".
    obj_rem,      ///< The offer "Remove Letters".
    obj_revans,   ///< The offer "Reveal Answer".
    obj_hintdollar,
    obj_hintdiamond,
    obj_close,
    obj_drawhint,   ///< The hint box's texts.
    obj_revansshow, ///< The revealed answer.
    obj_crsuccess,  ///< The success box's builder.
    obj_name,
    obj_writename, ///< The pencil in the name row.
    obj_txtbox,    ///< The frame of a value.
    obj_tick,      ///< "Submit scores online", ticked...
    obj_emptick,   ///< ...and not.
    obj_tick2,     ///< The share box, ticked...
    obj_emptick2,  ///< ...and not.
    obj_continue,
    obj_adsborder, ///< The frame of the adverts for the maker's other games.
    obj_ownads,    ///< Any of those adverts.

    // The on-screen keyboard
    obj_keyboard,
    obj_key, ///< Any key that types a character.
    obj_capslock,
    obj_altlock, ///< The key between letters and symbols.
    obj_delete,
    obj_space,
    obj_newline,   ///< Types a "#", which in a name is drawn as it stands.
    obj_keypad,    ///< The keys' background.
    obj_drawblack, ///< The strip above the keys.
    obj_drawwhite, ///< The field in that strip.
    obj_savetext,
    obj_drawsavetext, ///< The word on it.

    // The shop
    obj_crbuycoins,   ///< The screen's builder.
    obj_ctrlpurchase, ///< Listens to the store.
    obj_buycoinsbk,   ///< Turns the carousel.
    obj_shoppanel,    ///< Any of the carousel's three panels.
    obj_buycoinsdraw, ///< The columns' texts.
    obj_buydollar,    ///< The coin beside a task's reward.
    obj_nextarrw,
    obj_dollar,      ///< Any coin pack.
    obj_diamondpack, ///< Any diamond pack.
    obj_fb,
    obj_twt,
    obj_subs,
    obj_rate,
    obj_gift,

    // The score list
    obj_crscore,    ///< The screen's builder.
    obj_hloadscore, ///< Fetches one page.
    obj_hdrawscore, ///< Shows it.
    obj_hatprev,    ///< To the first page.
    obj_hprev,
    obj_hnext,
    obj_hatlast, ///< To the last page.
    obj_hreload,
    obj_scrtab, ///< The panel under the rows.
    obj_scrsel, ///< The mark of the chosen period.
    obj_alltime,

    // Settings, help and achievements
    obj_crsettings, ///< The settings screen's builder.
    obj_scrreset,   ///< Resets the scores.
    obj_crhelp,     ///< The help screen's builder.
    obj_recta,      ///< The panel under the help.
    obj_wrhelp,     ///< The help's lines.
    obj_crachieve,  ///< The achievements screen's builder.
    obj_achiever,   ///< Any achievement's tile.
    obj_drawachieve,
};

} // namespace velquist
