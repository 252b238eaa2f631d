/*
 * Loads and saves what is kept for single levels: hints, tries, solves and locks. Each function
 * first asks for the keys of the current difficulty or level and leaves the entries alone when
 * there is none. After a solve, scr_save resets the hints and tries in the state, writes them, and
 * ends by recording the solve and opening the next level.
 */
#include "progress/keys.h"
#include "progress/progress.h"

namespace velquist {
namespace {

// Enough for work on a whole difficulty, where levid does not matter; level_keys also requires a
// valid level.
const keys::OfDifficulty* difficulty_keys(const State& state) {
    return is_difficulty(state.diffid) ? &keys::of[state.diffid] : nullptr;
}

const keys::OfDifficulty* level_keys(const State& state) {
    return is_level(state.diffid, state.levid) ? &keys::of[state.diffid] : nullptr;
}

} // namespace

void scr_load(Game& game) {
    State& state = game.state;
    if (const auto* keys = level_keys(state)) {
        // The fallback is false and not the present value, so hints bought on another level are
        // not carried over to this one.
        state.reveal = keys->reveal(state.levid).load_or(game, false);
        state.remove = keys->remove(state.levid).load_or(game, false);
        state.revans = keys->revans(state.levid).load_or(game, false);
    }
    scr_loadsuccess(game);
}

void scr_loadsuccess(Game& game) {
    State& state = game.state;
    // Sets yes but never no, so the caller has to set Solved::no first, as the play screen does.
    if (const auto* keys = level_keys(state); keys && keys->solved(state.levid).load_or(game, false))
        state.success = Solved::yes;
}

void scr_loadattempt(Game& game) {
    // With no readable entry the field keeps its value, so the play screen puts the full tries
    // there beforehand.
    if (const auto* keys = level_keys(game.state))
        keys->tries(game.state.levid).load(game, game.state.attempt);
}

void scr_save(Game& game) {
    State& state = game.state;
    // A solved level is stored as if untouched, with no hints and full tries, ready for a replay.
    // This must come before the saves, which write these fields.
    if (state.success == Solved::yes) {
        state.reveal = state.remove = state.revans = false;
        state.attempt = full_tries(state.diffid);
    }
    scr_savehint(game);
    scr_saveattempt(game);
    scr_savesuccess(game);
}

void scr_savehint(Game& game) {
    const State& state = game.state;
    if (const auto* keys = level_keys(state)) {
        keys->reveal(state.levid).save(game, state.reveal);
        keys->remove(state.levid).save(game, state.remove);
        keys->revans(state.levid).save(game, state.revans);
    }
}

void scr_saveattempt(Game& game) {
    const State& state = game.state;
    // Wrong answers are counted by difficulty, so they are saved even when levid is not a level.
    if (const auto* keys = difficulty_keys(state))
        keys->wrong_answers.save(game, state.tally[state.diffid].attempt);
    if (const auto* keys = level_keys(state))
        keys->tries(state.levid).save(game, state.attempt);
}

void scr_savesuccess(Game& game) {
    // Writes nothing but a yes, so an unsolved replay cannot take back an earlier solve.
    if (const auto* keys = level_keys(game.state); keys && game.state.success == Solved::yes)
        keys->solved(game.state.levid).save(game, true);
    scr_savesuccessm2(game);
}

void scr_savesuccessm2(Game& game) {
    const State& state = game.state;
    // Solving level 5 opens level 6; the last level has none after it to open.
    if (const auto* keys = level_keys(state); keys && state.success == Solved::yes && state.levid < level_count)
        keys->lock(state.levid + 1).save(game, true);
}

void scr_loadsuc(Game& game) {
    State& state = game.state;
    if (const auto* keys = difficulty_keys(state))
        for (int level = 1; level <= level_count; ++level)
            state.levsuc[level] = keys->solved(level).load_or(game, false);
    // Counts the whole array, so the loop must have refilled it for this difficulty first.
    state.levcomp = static_cast<int>(std::ranges::count(state.levsuc, true));
}

// Level 1 is always open and has no entry.
void scr_levelunlocload(Game& game) {
    if (const auto* keys = difficulty_keys(game.state))
        for (int level = 2; level <= level_count; ++level)
            game.state.levelc[level] = keys->lock(level).load_or(game, false);
}

// Writes the locks of all levels from 2 on, so levelc must hold this difficulty's locks, or opened
// levels would be saved as locked.
void scr_savecoinulok(Game& game) {
    if (const auto* keys = difficulty_keys(game.state))
        for (int level = 2; level <= level_count; ++level)
            keys->lock(level).save(game, game.state.levelc[level]);
}

} // namespace velquist
