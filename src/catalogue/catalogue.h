#pragma once

#include "game/state.h"

#include <vector>

namespace velquist {

/// What is laid in one pool cell.
struct PoolTile {
    TileCode code;
    bool answer = false; ///< Otherwise it is a distractor.
};

struct Riddle {
    std::string question; ///< "#" breaks the line.
    double scale = 0;     ///< Of the question's text.
    std::string answer;   ///< As "Reveal Answer" shows it.
    std::string letters;  ///< The answer as the slots spell it: small letters only.
    int score = 0;
    int reveal_slot = 0;        ///< The slot that "Reveal a Letter" fills, from 1.
    std::vector<PoolTile> pool; ///< In the order of the cells.

    int length() const { return static_cast<int>(letters.size()); }
    char letter(int slot) const { return letters.at(slot - 1); }
    /// A letter that the answer has c times may be any of its first c copies, in any of its slots.
    bool accepts(int slot, TileCode code) const;
};

/// All 300 riddles.
class Catalogue {
public:
    /// Reads `riddles.tsv`. Throws a DataError that names the first faulty line and the reason.
    static Catalogue parse(std::string_view text);

    /// Null for a level that does not exist.
    const Riddle* find(Difficulty diffid, int levid) const;
    const Riddle* current(const State& state) const { return find(state.diffid, state.levid); }

private:
    std::vector<Riddle> riddles_;
};

} // namespace velquist
