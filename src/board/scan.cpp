/*
 * Reads the board by position: a tile counts for a cell or slot when it stands on that place's
 * centre. The two scans write notes into the game state, and `home_cell` reads the cell notes when
 * a tile goes back to the pool. The answer check looks at the tiles themselves, so an old note
 * cannot pass for a letter.
 */
#include "board/scan.h"

#include "board/tiles.h"
#include "catalogue/catalogue.h"

#include <utility>

namespace velquist {
namespace {

/// Of two tiles on one cell the later copy group is noted, and within a group the earlier code.
bool outranks(TileCode code, TileCode other) {
    return code.copy_group() != other.copy_group() ? code.copy_group() > other.copy_group() : code < other;
}

} // namespace

void scr_letfind(Game& game) {
    Numbered<bool, cell_count> seen{};
    game.each<obj_alpha>(Kind::obj_alpha, [&](const obj_alpha& tile) {
        for (int cell = 1; cell <= cell_count; ++cell) {
            auto& memory = game.state.retchar[cell];
            // The first tile met on a cell replaces the older note outright. Only a further tile
            // in the same pass must outrank it, so `*memory` is set by the time it is read.
            if (tile.stands_on(cell_point(cell)) && (!std::exchange(seen[cell], true) || outranks(tile.code, *memory)))
                memory = tile.code;
        }
    });
}

void scr_ansletfind(Game& game) {
    const int length = game.state.nouse;
    std::optional<TileCode> found;
    game.each<obj_alpha>(Kind::obj_alpha, [&](const obj_alpha& tile) {
        // Of several tiles on the slot the smallest code wins; the first is compared with itself.
        if (tile.stands_on(slot_point(length, length)))
            found = std::min(tile.code, found.value_or(tile.code));
    });
    if (found)
        game.state.anschar[length] = found;
}

bool answer_is_right(const Game& game) {
    const Riddle* riddle = game.catalogue.current(game.state);
    if (!riddle)
        return false;
    for (int slot = 1; slot <= riddle->length(); ++slot) {
        const auto fits = [&](const obj_alpha& tile) {
            return tile.stands_on(slot_point(riddle->length(), slot)) && riddle->accepts(slot, tile.code);
        };
        if (!game.find<obj_alpha>(Kind::obj_alpha, fits))
            return false;
    }
    return true;
}

} // namespace velquist
