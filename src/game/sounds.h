#pragma once

#include "platform/services/services.h"

#include <array>

namespace velquist::sounds {

inline constexpr Sound alpha{"alpha"};             ///< A letter tile.
inline constexpr Sound level{"level"};             ///< A level button or a difficulty tab.
inline constexpr Sound menutap{"menutap"};         ///< A button of the main menu.
inline constexpr Sound menuback{"menuback"};       ///< Back, and the arrows that turn pages.
inline constexpr Sound mnattempt{"mnattempt"};     ///< The last try is gone.
inline constexpr Sound snd_hint{"snd_hint"};       ///< The hint and reset buttons.
inline constexpr Sound snd_other{"snd_other"};     ///< A button in a box.
inline constexpr Sound snd_success{"snd_success"}; ///< The success box opens.
inline constexpr Sound snd_type{"snd_type"};       ///< A key of the on-screen keyboard.
inline constexpr Sound snd_bkg{"snd_bkg"};         ///< The music.

inline constexpr std::array effects{alpha,    level,     menutap,     menuback, mnattempt,
                                    snd_hint, snd_other, snd_success, snd_type};

} // namespace velquist::sounds
