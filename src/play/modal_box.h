#pragma once

#include "game/game.h"

namespace velquist {

/// The dimmer and the empty card on which the hint box and the success box are built.
inline void open_modal_box(Game& game) {
    game.create<Dimmer>({683, 384}, Kind::obj_blackbk1, Layer::box);
    game.create<Entity>({625, 388}, Kind::obj_hintbox, Layer::box, art("box"));
}

inline void close_modal_box(Game& game) {
    game.destroy({Kind::obj_blackbk1, Kind::obj_hintbox});
}

} // namespace velquist
