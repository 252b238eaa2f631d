/*
 * Carries the player's coins, scores, awards, streak and free-coin tasks between the state and the
 * settings file. The entries in keys decide where a value stands and how it is spelled, while the
 * functions here choose which fields go together. Most loads leave a field as it is when the file
 * has nothing readable for it, but load_tasks puts a fixed default there. Saves write what the
 * state holds, so a total has to be loaded before it is added to and saved.
 */
#include "progress/keys.h"
#include "progress/progress.h"

namespace velquist {

void scr_loadcoins(Game& game) {
    keys::coins.load(game, game.state.coins);
}

void scr_loaddiamond(Game& game) {
    keys::diamond.load(game, game.state.diamond);
}

void scr_savecoins(Game& game) {
    keys::coins.save(game, game.state.coins);
}

void scr_savediamond(Game& game) {
    keys::diamond.save(game, game.state.diamond);
}

void scr_loaddiffstat(Game& game) {
    keys::total_score.load(game, game.state.scores);
    for (const Difficulty diffid : difficulties) {
        // These counts are saved elsewhere, by scr_saveattempt, along with the tries.
        keys::of[diffid].wrong_answers.load(game, game.state.tally[diffid].attempt);
        keys::of[diffid].score.load(game, game.state.tally[diffid].score);
    }
}

void scr_savescore(Game& game) {
    const State& state = game.state;
    keys::total_score.save(game, state.scores);
    // The check guards the index into keys::of and the tally; without a chosen difficulty just the
    // total is written.
    if (is_difficulty(state.diffid))
        keys::of[state.diffid].score.save(game, state.tally[state.diffid].score);
}

void reset_scores(Game& game) {
    for (const Difficulty diffid : difficulties)
        keys::of[diffid].score.set(game, game.state.tally[diffid].score, 0);
}

void scr_loadblazer1(Game& game) {
    for (const Difficulty diffid : difficulties)
        keys::of[diffid].first_solves.load(game, game.state.tally[diffid].blazer);
}

void scr_saveblazer1(Game& game) {
    if (const Difficulty diffid = game.state.diffid; is_difficulty(diffid))
        keys::of[diffid].first_solves.save(game, game.state.tally[diffid].blazer);
}

void scr_loadblazer(Game& game) {
    State& state = game.state;
    for (const Difficulty diffid : difficulties)
        keys::of[diffid].dedicated.load(game, state.tally[diffid].achblazer);
    keys::yesterday.load(game, state.yesterday);
    keys::daycount.load(game, state.daycount);
    keys::streaks.load(game, state.dayblazcol);
}

void scr_savetimeblazer(Game& game) {
    auto& marks = game.state.play_time;
    // Takes the first mark that has been reached and not yet counted. One call counts one mark, so
    // two reached marks need two calls.
    const auto mark = std::ranges::find(marks, PlayTime::Progress::reached, &PlayTime::minblz);
    if (mark == marks.end())
        return;
    // The saved count is the one to add to: with 4 in the file, the state takes 4, goes to 5, and
    // 5 is written back.
    keys::play_time(*mark).load(game, mark->orgminblz);
    add(mark->orgminblz, 1);
    keys::play_time(*mark).save(game, mark->orgminblz);
    // Without this the next call would find the same mark and count it twice.
    mark->minblz = PlayTime::Progress::counted;
}

void scr_savesocialblazer(Game& game) {
    keys::shared.set(game, game.state.socialblz, true);
}

void award_first_solve(Game& game) {
    keys::first_solve.set(game, game.state.babyblazer, true);
}

void award_dedicated(Game& game, Difficulty diffid) {
    keys::of[diffid].dedicated.set(game, game.state.tally[diffid].achblazer, true);
}

void award_purchase(Game& game) {
    keys::purchased.set(game, game.state.purchaseblz, true);
}

void load_awards(Game& game) {
    State& state = game.state;
    keys::first_solve.load(game, state.babyblazer);
    keys::shared.load(game, state.socialblz);
    keys::purchased.load(game, state.purchaseblz);
    // The key comes from the mark's minutes, so a mark of 30 is kept under "30min".
    for (PlayTime& mark : state.play_time)
        keys::play_time(mark).load(game, mark.orgminblz);
}

void save_streak(Game& game) {
    const State& state = game.state;
    keys::daycount.save(game, state.daycount);
    // Today's weekday is stored as yesterday, ready for the next scr_loadblazer to compare
    // against; state.yesterday itself is not changed.
    keys::yesterday.save(game, state.today);
    // A streak count of 0 is not written, so an earlier count stays in the file.
    if (state.dayblazcol > 0)
        keys::streaks.save(game, state.dayblazcol);
}

void load_tasks(Game& game) {
    State& state = game.state;
    // Tasks are spelled 2 for yes and 1 for no. A 0 or a missing entry is unreadable here and
    // gives false, whatever the state held before.
    state.fb = keys::liked.load_or(game, false);
    state.twt = keys::followed.load_or(game, false);
    state.subs = keys::subscribed.load_or(game, false);
    state.rate = keys::rated.load_or(game, false);
    state.compl_ = keys::tasks_done.load_or(game, 0);
    state.gift = keys::gift.load_or(game, false);
}

// Writes all six fields, so load_tasks has to come first, or a save after one task would overwrite
// the others with unloaded values.
void scr_savegmc(Game& game) {
    const State& state = game.state;
    keys::liked.save(game, state.fb);
    keys::followed.save(game, state.twt);
    keys::subscribed.save(game, state.subs);
    keys::rated.save(game, state.rate);
    keys::tasks_done.save(game, state.compl_);
    keys::gift.save(game, state.gift);
}

void set_credit_checked(Game& game, bool checked) {
    keys::credit_checked.set(game, game.state.purchasestatus, checked);
}

} // namespace velquist
