#pragma once

#include "game/motions.h"

namespace velquist {

/// The main menu's tab, which opens and closes the badges of the other platforms' stores.
class obj_available : public Entity {
public:
    obj_available() : Entity(Kind::obj_available, Layer::controls, art("available")) {}

    void on_create() override { open_badges(); }
    void on_release() override;
    void on_step() override { pulse_.step(*this, game().pointer()); }

private:
    void open_badges();

    HoverPulse pulse_;
};

/// Removes the tab and its badges.
void scr_delavailable(Game& game);

/// The level select's link to the maker's other games.
struct obj_moregames : Entity {
    obj_moregames() : Entity(Kind::obj_moregames, Layer::controls, art("more_games")) {}

    void on_release() override;
    void on_draw(DisplayList& out) const override;
};

/// Opens the share page with a text that is already URL-encoded.
void open_share_page(Game& game, std::string_view encoded_text);
/// Opens the Windows 8 share pane on the game's store page.
void open_share_pane(Game& game, std::string_view title, std::string_view description);

} // namespace velquist
