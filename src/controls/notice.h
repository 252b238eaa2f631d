#pragma once

// The notice box: a band across the screen with one line of text and a Cancel button.

#include "game/game.h"

namespace velquist {

/// Opens it with the text of a notice.
void scr_msgnotify(Game& game, Notice msgdet);
/// Opens it with any text, which must outlive it.
void open_notice(Game& game, std::string_view msg);
/// Closes every notice, and the unlock offer.
void close_notices(Game& game);

} // namespace velquist
