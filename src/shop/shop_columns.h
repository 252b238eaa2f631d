#pragma once

// The shop's three columns of five buttons.

#include "game/game.h"

namespace velquist {

enum class Column { tasks, coin_packs, diamond_packs };
inline constexpr std::array columns{Column::tasks, Column::coin_packs, Column::diamond_packs};

/// The x of the carousel's front, middle and back place. Of the back place only the left edge is on the screen.
inline constexpr std::array<double, 3> column_places{394, 945, 1496};

/// Creates a column's top button, from which the others unfold.
void unfold_column(Game& game, Column column, double x);
void remove_columns(Game& game);

/// Puts a coin beside each task's reward.
void place_reward_marks(Game& game, double x);
void draw_column_texts(DisplayList& out, Column column, double x);

} // namespace velquist
