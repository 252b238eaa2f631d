#pragma once

// A tile never travels: a move destroys it and creates one of the same code, `char_`, at the other end.

#include "board/piece.h"

namespace velquist {

/// A letter tile, in the pool or in an answer slot.
class obj_alpha : public BoardPiece {
public:
    explicit obj_alpha(TileCode code) : BoardPiece(Kind::obj_alpha, Layer::tiles, art("tile")), code(code) {}

    bool covers(Point point) const override;
    void on_release() override;
    void on_draw(DisplayList& out) const override;

    const TileCode code;

private:
    void scr_nouse();
};

/// The oldest tile that stands on a point, or null.
obj_alpha* tile_at(const Game& game, Point point);

/// Puts the moving tile into the first empty answer slot, if there is one.
void scr_selpos(Game& game);
/// Puts the moving tile back into the pool.
void scr_return(Game& game);
/// Takes the moving tile out of the last answer slot. Tells whether it stood there.
bool scr_dellastlet(Game& game);
/// Forgets which letter was revealed.
void scr_alphareset(Game& game);

} // namespace velquist
