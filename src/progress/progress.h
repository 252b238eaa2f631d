#pragma once

// Between the State and the settings file. A save takes what the State holds now; the frame's end puts it on disk.
// A load leaves a value as it is when the file has nothing for it, unless it says otherwise.
// Those that concern the current level or difficulty do nothing when there is no such level or difficulty.

#include "game/game.h"

namespace velquist {

// The current level's record
void scr_load(Game& game);        ///< Its hints, which are unbought unless stored, and its solved flag.
void scr_loadsuccess(Game& game); ///< Its solved flag.
void scr_loadattempt(Game& game); ///< Its tries left.
void scr_save(Game& game);        ///< All of it; after a first solve with the hints cleared and the tries refilled.
void scr_savehint(Game& game);
void scr_saveattempt(Game& game);   ///< Its tries left and the difficulty's wrong answers.
void scr_savesuccess(Game& game);   ///< Its solved flag and the next level's lock, after a first solve.
void scr_savesuccessm2(Game& game); ///< That lock alone.

// All levels of the current difficulty, which are unsolved and locked unless stored
void scr_loadsuc(Game& game);        ///< The solved flags and their count.
void scr_levelunlocload(Game& game); ///< The locks.
void scr_savecoinulok(Game& game);   ///< The locks, after one was bought.

// Wallet and scores
void scr_loadcoins(Game& game);
void scr_loaddiamond(Game& game);
void scr_savecoins(Game& game);
void scr_savediamond(Game& game);
void scr_loaddiffstat(Game& game); ///< Every score and every count of wrong answers.
void scr_savescore(Game& game);    ///< The total and the current difficulty's score.
void reset_scores(Game& game);     ///< Each difficulty's, but not the total.

// Achievements
void scr_loadblazer1(Game& game);      ///< The counts of first solves.
void scr_saveblazer1(Game& game);      ///< The current difficulty's count.
void scr_loadblazer(Game& game);       ///< Which of those counts were announced, and the daily streak.
void scr_savetimeblazer(Game& game);   ///< Counts one play-time mark that was reached.
void scr_savesocialblazer(Game& game); ///< Awards the achievement for sharing.
void award_first_solve(Game& game);
void award_dedicated(Game& game, Difficulty diffid);
void award_purchase(Game& game);
void load_awards(Game& game); ///< First solve, sharing, purchase and play time.
void save_streak(Game& game);

// The shop
void load_tasks(Game& game);  ///< The free-coin tasks and their gift, which are not done unless stored.
void scr_savegmc(Game& game); ///< The same six values.
void set_credit_checked(Game& game, bool checked);

// The player and their settings
void load_player_id(Game& game);
void scr_savecipher(Game& game); ///< The player id.
void load_name(Game& game);      ///< Nobody, unless stored.
void set_name(Game& game, std::string name);
void load_player_seen(Game& game);
void set_player_seen(Game& game, bool seen);
void load_sound(Game& game);
void load_music(Game& game);
void set_sound(Game& game, Switch sound);
void set_music(Game& game, Switch music);

// Where the player was
/// Easy and no level, unless stored and open. Loads the solves and locks of its difficulty, to see.
void load_resume(Game& game);
void scr_saveresume(Game& game);
void load_getroom(Game& game); ///< None, unless stored.
void set_getroom(Game& game, std::optional<Screen> side_screen);

/// Takes every entry above that holds a value the game could have written.
Ini::Filter own_entries();
/// Names them to the file, which lets all else give way when it would grow too large to be read back.
void keep_own_entries(Game& game);

} // namespace velquist
