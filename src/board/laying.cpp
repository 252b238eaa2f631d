#include "board/laying.h"

#include "board/tiles.h"
#include "catalogue/catalogue.h"
#include "progress/progress.h"

namespace velquist {
namespace {

void lay_tiles(Game& game, bool answer) {
    if (const Riddle* riddle = game.catalogue.current(game.state))
        for (int cell = 1; cell <= cell_count; ++cell)
            if (const PoolTile& tile = riddle->pool[cell - 1]; tile.answer == answer)
                game.create<obj_alpha>(cell_point(cell), tile.code);
}

void scr_answer(Game& game) {
    lay_tiles(game, true);
}

/// Empty slots and the answer tiles alone.
void scr_reset1(Game& game) {
    game.state.use.fill({});
    game.destroy(Kind::obj_alpha);
    scr_answer(game);
}

/// Empty slots and the full pool.
void scr_comreset(Game& game) {
    scr_reset1(game);
    lay_tiles(game, false);
}

/// The full pool, and the revealed letter if it is bought.
void scr_revealreset(Game& game) {
    scr_comreset(game);
    if (game.state.reveal)
        scr_reveal(game);
}

/// The answer tiles alone, and the revealed letter if it is bought.
void scr_remove(Game& game) {
    scr_reset1(game);
    if (game.state.reveal)
        scr_reveal(game);
}

/// Makes way for the revealed tile. Its twin goes too, because a revealed kind cannot be taken back from any slot.
void scr_revealsub(Game& game) {
    const TileCode code(game.state.object);
    game.each<obj_alpha>(Kind::obj_alpha, [&](obj_alpha& tile) {
        if (tile.code == code)
            tile.destroy();
    });
    game.state.revealed.set(code.index());
}

} // namespace

void scr_reset(Game& game) {
    scr_load(game);
    rebuild_board(game);
}

void rebuild_board(Game& game) {
    if (game.state.remove)
        scr_remove(game);
    else
        scr_revealreset(game);
}

void scr_reveal(Game& game) {
    const Riddle* riddle = game.catalogue.current(game.state);
    if (!riddle)
        return;
    game.state.object = riddle->letter(riddle->reveal_slot);
    scr_revealsub(game);
    game.create<obj_alpha>(slot_point(riddle->length(), riddle->reveal_slot), TileCode(game.state.object));
    game.state.use[riddle->reveal_slot] = {.revealed = true};
}

} // namespace velquist
