#include "board/tiles.h"

#include "board/slots.h"

namespace velquist {
namespace {

/// The first free cell that last held this code. Failing that any free cell, so that no tile is ever lost.
std::optional<int> home_cell(const Game& game, TileCode code) {
    std::optional<int> spare;
    for (int cell = 1; cell <= cell_count; ++cell) {
        if (tile_at(game, cell_point(cell)))
            continue;
        if (game.state.retchar[cell] == code)
            return cell;
        spare = spare.value_or(cell);
    }
    return spare;
}

} // namespace

// In a slot the marker's area counts, so a tap reaches both or neither even while the tile is still growing.
bool obj_alpha::covers(Point point) const {
    if (!stands_on(point))
        return false;
    const BoardPiece* marker = marker_at(game(), at);
    return marker ? marker->covers(point) : BoardPiece::covers(point);
}

void obj_alpha::on_release() {
    game().tap_sound(sounds::alpha);
    if (game().exists(Kind::obj_hintbox))
        return;
    state().char_ = code;
    if (!marker_at(game(), at)) {
        scr_nouse();
        scr_selpos(game());
    } else if (!state().revealed[code.index()]) {
        destroy();
        scr_return(game());
    }
}

void obj_alpha::on_draw(DisplayList& out) const {
    const char capital = to_upper(code.face());
    draw_lettered(out, {&capital, 1}, {0, -3}, centred(fnt_schoolbooknew, 0.46, colours::ink));
}

// A pool tile leaves exactly when a slot is there to take it.
void obj_alpha::scr_nouse() {
    if (first_empty_slot(state()))
        destroy();
}

obj_alpha* tile_at(const Game& game, Point point) {
    return game.find<obj_alpha>(Kind::obj_alpha, [&](const obj_alpha& tile) { return tile.stands_on(point); });
}

void scr_selpos(Game& game) {
    State& state = game.state;
    if (const auto slot = first_empty_slot(state); slot && state.char_) {
        game.create<obj_alpha>(slot_point(state.nouse, *slot), *state.char_);
        state.use[*slot].placed = state.char_;
    }
}

void scr_return(Game& game) {
    if (const auto code = game.state.char_)
        if (const auto cell = home_cell(game, *code))
            game.create<obj_alpha>(cell_point(*cell), *code);
}

bool scr_dellastlet(Game& game) {
    obj_alpha* tile = tile_at(game, slot_point(game.state.nouse, game.state.nouse));
    if (!tile || tile->code != game.state.char_)
        return false;
    tile->destroy();
    return true;
}

void scr_alphareset(Game& game) {
    game.state.revealed.reset();
}

} // namespace velquist
