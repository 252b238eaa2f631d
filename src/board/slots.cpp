#include "board/slots.h"

namespace velquist {
namespace {

/// Shows an answer slot, and frees it on the tap that sends its tile home.
class obj_use : public BoardPiece {
public:
    explicit obj_use(int slot) : BoardPiece(Kind::obj_use, Layer::controls, art("slot")), slot_(slot) {}

    void on_create() override { free_slot(); }
    void on_release() override {
        if (!game().exists(Kind::obj_hintbox))
            free_slot();
    }

private:
    /// A revealed slot stays revealed.
    void free_slot() { state().use[slot_].placed.reset(); }

    int slot_;
};

} // namespace

void scr_poscr(Game& game, int length) {
    game.state.nouse = length;
    for (int slot = 1; slot <= length; ++slot)
        game.create<obj_use>(slot_point(length, slot), slot);
}

const BoardPiece* marker_at(const Game& game, Point point) {
    return game.find<BoardPiece>(Kind::obj_use, [&](const BoardPiece& marker) { return marker.stands_on(point); });
}

std::optional<int> first_empty_slot(const State& state) {
    for (int slot = 1; slot <= state.nouse; ++slot)
        if (state.use[slot].empty())
            return slot;
    return std::nullopt;
}

} // namespace velquist
