#pragma once

#include "game/game.h"

namespace velquist {

/// Notes which tile stands in each pool cell. An empty cell keeps its note, which is how a tile finds its way home.
void scr_letfind(Game& game);
/// Notes which tile stands in the last answer slot. An empty slot keeps its note.
void scr_ansletfind(Game& game);
/// Whether the tiles that stand in the slots spell the current riddle's answer.
bool answer_is_right(const Game& game);

struct obj_letfind : Entity {
    obj_letfind() : Entity(Kind::obj_letfind) {}
    void on_step() override { scr_letfind(game()); }
};

struct obj_ansletfind : Entity {
    obj_ansletfind() : Entity(Kind::obj_ansletfind) {}
    void on_step() override { scr_ansletfind(game()); }
};

} // namespace velquist
