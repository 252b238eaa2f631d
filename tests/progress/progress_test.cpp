/*
 * Checks what the game writes to its saved file and what it accepts when reading it back. Most
 * tests play through a Player whose disk can be told to fail, and compare the file, the dialogs
 * and the error log. The tables of entries test single values, both as read and as written, at the
 * edges of their ranges. What holds them together is that a value the game writes must be one it
 * can read, and that text it cannot use is copied to a .damaged file before it is replaced.
 */
#include "progress/keys.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace testing;

TEST(Progress, AFirstSolveReachesTheDiskInOneSaveUnderItsKeys) {
    // The figures below follow from these: the solve adds 1200 to both scores, and the wallet goes
    // 100 - 50 for the letter + 100 for the solve = 150. The four wrong answers stay four.
    auto player = Player::on_level(medium, 37, {.saved = "[scores]\nscore=1000\nmscore=10\n[difficulty]\nmedium=4"});
    player.buy_hint("Reveal a Letter");
    player.answer_rightly();
    // Taken before the verdict falls, so whatever the solve changes has to reach the disk in the
    // single rename counted below.
    const int saves = player.disk.renames;
    player.wait(200);
    EXPECT_EQ(player.disk.renames, saves + 1);
    const std::tuple<const char*, const char*, const char*> entries[] = {
        {"medium", "lev37suc", "1"},    {"medium", "lev37rev", "0"},  {"medium", "lev37rem", "0"},
        {"medium", "lev37revans", "0"}, {"attempt", "lev37med", "4"}, {"levulocm2m", "level38", "unlkd"},
        {"difficulty", "medium", "4"},  {"scores", "score", "2200"},  {"scores", "mscore", "1210"},
        {"coins", "totcoins", "150"},   {"blazer", "mblazer", "1"},   {"blazer", "babyblazer", "1"},
        {"resume", "difficulty", "2"},  {"resume", "level", "37"},
    };
    for (const auto& [section, key, value] : entries)
        EXPECT_EQ(player.saved_text(section, key), value) << key;
}

TEST(Progress, ALevelIsAsItWasLeftAfterARelaunch) {
    auto player = Player::on_level(hard, 100);
    player.buy_hint("Remove Letters");
    player.buy_hint("Reveal Answer");
    player.wait(5);
    player.tap("Close");
    // Read after letters were removed, so the same text after the relaunch shows that the removal
    // was kept.
    const std::string pool = player.pool();
    player.answer_wrongly();
    player.wait(10);
    player.relaunch_and_resume();
    EXPECT_EQ(player.pool(), pool);
    // Remove Letters took the 100 coins, Reveal Answer one of the 2 diamonds, and the wrong answer
    // one of the 6 tries.
    EXPECT_THAT(player.texts(), IsSupersetOf({"Riddle 100", "0", "1", "5"})) << "coins, diamonds and tries";
    EXPECT_EQ(player.saved("difficulty", "hard"), 1);
}

TEST(Progress, ASolveIsKeptIfTheWindowClosesBeforeItsBoxOpens) {
    auto player = Player::on_level(easy, 1);
    player.answer_rightly();
    // No frame is waited for after the last tile, so the verdict is still pending when the game
    // ends, and ending has to settle it.
    player.game().end();
    EXPECT_EQ(player.saved("easy", "lev1suc"), 1);
    EXPECT_EQ(player.saved("coins", "totcoins"), 200);
}

// A spell of failures is told once, however many saves fail in it, and the next spell once more.
TEST(Progress, EachSpellOfFailuresToSaveIsShownOnce) {
    auto player = Player::on_level(easy, 1);
    for (const bool full : {false, true, false, true}) {
        // Zero makes the next disk step fail, and no value lets the disk work. The good rounds end
        // the spell, which is why the second full disk is told again.
        player.disk.steps_until_failure = full ? std::optional(0) : std::nullopt;
        player.solve();
        player.go_on();
        // Compared in each round, so a dialog that came a round late would be noticed.
        EXPECT_EQ(player.dialogs.async_messages.size(), player.log.errors.size());
    }
    EXPECT_THAT(player.log.errors, SizeIs(2));

    player.disk.steps_until_failure.reset();
    player.game().end();
    const std::string file = player.disk.contents(save_file);
    player.disk.unreadable.insert(save_file);
    player.relaunch();
    // The third notice follows from a saved file that cannot be read: it is not replaced, since
    // its contents would be lost.
    EXPECT_THAT(player.dialogs.async_messages, AllOf(SizeIs(3), Each(HasSubstr("cannot be saved"))));
    EXPECT_EQ(player.disk.contents(save_file), file);

    const std::string record = player.disk.contents("iap_data.dat");
    // The assignment replaces the whole set, so the saved file is readable again and just the
    // purchase record fails.
    player.disk.unreadable = {"iap_data.dat"};
    player.relaunch();
    player.wait(100);
    EXPECT_THAT(player.dialogs.async_messages, AllOf(SizeIs(4), Each(HasSubstr("cannot be saved"))));
    player.open(rm_buycoins);
    // This gives the game something new to save, yet the notice for the record has been shown and
    // must not come again.
    player.store.report_purchase("2000_coins");
    player.wait(100);
    EXPECT_THAT(player.dialogs.async_messages, SizeIs(4)) << "the record is still unsaved, whatever else lands";
    EXPECT_EQ(player.disk.contents("iap_data.dat"), record);
}

// A save that lands behind a dialog ends a spell too, so that a failure after it is told.
TEST(Progress, ASaveThatLandsBehindADialogEndsASpellOfFailures) {
    auto player = Player::on_level(easy, 1);
    player.disk.steps_until_failure = 0;
    player.solve();
    ASSERT_THAT(player.dialogs.async_messages, SizeIs(1));
    bool held = false;
    // Runs while a dialog is on the screen; on_held() stands for the work the game goes on doing
    // meanwhile.
    player.dialogs.while_one_shows = [&] {
        // The credit below may open a dialog of its own and lead back here, so the steps are taken
        // once.
        if (std::exchange(held, true))
            return;
        // The disk works for one on_held(), in which the pending save lands and ends the first
        // spell. It then fails again, and the credit gives the game something to save, so a second
        // notice is due.
        player.disk.steps_until_failure.reset();
        player.game().on_held();
        player.disk.steps_until_failure = 0;
        player.http.reply("purchasechk", "2000t5");
        player.game().on_held();
    };
    // Being offline makes Continue raise the dialog during which the steps above run.
    player.device.online = false;
    player.tap("Continue");
    player.wait(2);
    EXPECT_THAT(player.dialogs.async_messages, SizeIs(2));
}

TEST(Progress, WhatCameWhileTheDiskWasFullReachesItWithinASecondOfThereBeingRoom) {
    auto player = Player::on_level(easy, 1);
    const std::string before = player.disk.contents(save_file);
    player.disk.steps_until_failure = 0;
    player.http.reply("purchasechk", "2000t5");
    player.solve();
    player.wait(100);
    EXPECT_EQ(player.disk.contents(save_file), before);
    player.disk.steps_until_failure.reset();
    // Nothing is played after the disk has room again, so the game must retry by itself.
    player.look();
    // 100 coins to begin with, 2000 from the reply and 100 for the solve; the diamonds likewise
    // are 2 + 5.
    EXPECT_EQ(player.saved("coins", "totcoins"), 2200) << "with nothing new to save";
    EXPECT_EQ(player.saved("diamond", "totdiamond"), 7);
    EXPECT_EQ(player.saved("easy", "lev1suc"), 1);
    EXPECT_THAT(player.dialogs.async_messages, SizeIs(1));
}

TEST(Progress, ASaveThatWouldBeTooLargeToReadBackKeepsOnlyTheGamesOwnEntries) {
    const std::string rest = "[gmc]\nfb=2\n[coins]\ntotcoins=700\n[hard]\nlev9suc=1\n";
    const std::string own = "[signin]\nusername=Zoë\n" + rest;
    std::string near_the_limit = own + "[notes]\n";
    // Stops less than 100 bytes below the limit, so the file is still accepted as it stands but
    // has no room for what a solve adds.
    while (near_the_limit.size() < Disk::largest_file - 100)
        near_the_limit += "; a comment that the game adds nothing to\n";
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {own + "[notes]\nblob=" + std::string(300'000, '\x01') + "\n", "Zoë"},
        {near_the_limit, "Zoë"},
        {"[signin]\nusername=" + std::string(300'000, '\x01') + "\n" + rest, std::nullopt}, // Not a name it could take.
    };
    for (const auto& [saved, name] : cases) {
        auto player = Player::on_level(easy, 1, {.saved = saved});
        player.solve();
        player.go_on();
        EXPECT_LE(player.disk.contents(save_file).size(), 4000);
        // The text that is dropped from the saved file must survive in the copy, which may hold
        // more after it.
        EXPECT_THAT(player.disk.contents(save_file + std::string(".damaged")), StartsWith(saved));
        // 700 coins were saved and the solve earns 100, so the count is carried over and not
        // started again.
        EXPECT_EQ(player.saved("coins", "totcoins"), 800);
        EXPECT_EQ(player.saved("hard", "lev9suc"), 1);
        EXPECT_EQ(player.saved("gmc", "fb"), 2);
        EXPECT_EQ(player.saved_text("signin", "username"), name);
        EXPECT_EQ(player.saved_text("cipher", "secret"), "ABCDE12345");
        // The shortened file has to work as a saved file in its own right: it resumes, takes
        // another solve and raises no complaint.
        player.relaunch_and_resume();
        player.solve();
        EXPECT_THAT(player.dialogs.async_messages, IsEmpty());
        EXPECT_THAT(player.log.errors, IsEmpty());
    }
}

TEST(Progress, ACountAtItsTopStaysThereAndReadsBack) {
    const std::tuple<std::string_view, std::string_view, int> tops[] = {
        {"coins", "totcoins", 999'999'999},  {"scores", "score", 999'999'999},   {"scores", "escore", 999'999'999},
        {"difficulty", "easy", 999'999'999}, {"blazer", "eblazer", level_count},
    };
    for (const auto& [section, key, top] : tops) {
        const std::string entry = "[" + std::string(section) + "]\n" + std::string(key) + "=" + std::to_string(top);
        auto player = Player::on_level(easy, 1, {.saved = entry});
        // Two levels with a wrong answer and a solve each push at the coins, scores, wrong answers
        // and first solves alike, so one course of play serves the whole table.
        for (int level = 1; level <= 2; ++level) {
            player.answer_wrongly();
            player.wait(40);
            player.tap(Kind::obj_reset);
            player.solve();
            player.go_on();
            // The relaunch makes the game read the value back; one step above the top would be
            // refused and replaced by the default.
            player.relaunch_and_resume();
        }
        EXPECT_EQ(player.saved(section, key), top) << entry;
        // A copy would mean that the game had found one of its own values unreadable.
        EXPECT_FALSE(player.disk.stamp(std::string(save_file) + ".damaged")) << entry;
    }
}

/// The values that the game could have written under an entry, and some that it could not have.
struct Written {
    std::string_view section;
    std::string key;
    // Hides the type of the entry's value, so that entries of different types fit into one array.
    std::function<bool(Game&)> reads;
    std::vector<std::string> readable;
    std::vector<std::string> unreadable;
};

template <class Spelling>
Written written(const keys::Entry<Spelling>& entry, std::vector<std::string> readable,
                std::vector<std::string> unreadable) {
    // The entry is captured by value because some, such as the one from play_time(), are
    // temporaries that are gone before the test reads them.
    return {entry.section, entry.key, [entry](Game& game) { return entry.read(game).has_value(); }, std::move(readable),
            std::move(unreadable)};
}

TEST(Progress, AValueThatTheGameCouldNotHaveWrittenIsAsUnreadableAsOneThatIsNoNumber) {
    // Unfit for a plain count: below zero, one above the top of 999999999, an exponent, a fraction
    // and trailing text.
    const std::vector<std::string> whole{"-1", "1000000000", "1e40", "2.5", "7 coins"};
    const std::vector<std::string> counts{"0", "999999999"};
    const std::vector<std::string> flags{"0", "1"};
    const std::vector<std::string> tasks{"1", "2"};
    const keys::OfDifficulty& easy_keys = keys::of[easy];
    const keys::OfDifficulty& hard_keys = keys::of[hard];
    // The values sit on both sides of a limit where there is one: tries end at 2, 4 and 6 by
    // difficulty, levels run from 1 to 100, and a name may have 80 letters but not 81. Five é make
    // ten bytes of UTF-8, which will do for a name but not for a player id of ten plain
    // characters.
    const Written entries[] = {
        written(keys::coins, counts, whole),
        written(keys::diamond, counts, whole),
        written(keys::total_score, counts, whole),
        written(easy_keys.score, counts, whole),
        written(easy_keys.wrong_answers, counts, whole),
        written(keys::streaks, counts, whole),
        written(keys::play_time({.minutes = 5}), counts, whole),
        written(easy_keys.first_solves, {"0", "100"}, {"-1", "101"}),
        written(keys::resume_difficulty, {"1", "3"}, {"0", "4", "7"}),
        written(keys::resume_level, {"1", "100"}, {"0", "101", "500"}),
        written(easy_keys.tries(1), {"0", "2"}, {"-1", "3"}),
        written(keys::of[medium].tries(50), {"0", "4"}, {"5"}),
        written(hard_keys.tries(100), {"0", "6"}, {"7", "999999999"}),
        written(keys::yesterday, {"0", "6"}, {"-1", "7"}),
        written(keys::daycount, {"0", "4"}, {"-1", "5"}),
        written(keys::tasks_done, {"0", "4"}, {"-1", "5"}),
        written(keys::liked, tasks, {"0", "3"}),
        written(keys::gift, tasks, {"0", "3"}),
        written(keys::sound, tasks, {"0", "3"}),
        written(keys::music, tasks, {"0", "3"}),
        written(keys::first_solve, flags, {"-1", "2"}),
        written(keys::player_seen, flags, {"2"}),
        written(easy_keys.dedicated, flags, {"2"}),
        written(hard_keys.solved(100), flags, {"2", "yes"}),
        written(hard_keys.revans(100), flags, {"2"}),
        written(hard_keys.lock(100), {"unlkd", "lkd"}, {"unlocked", "1", ""}),
        written(keys::getroom, {"no", "buycoins", "achieve"}, {"yes", "rm_help", ""}),
        written(keys::player_id, {"ABCDE12345", "0123456789"},
                {"\u00e9\u00e9\u00e9\u00e9\u00e9", "ABCDE1234", "ABCDE123456", "ABCD-12345", "a", "null"}),
        written(keys::player_name, {"guest", "\u00e9\u00e9\u00e9\u00e9\u00e9", "a", std::string(80, 'n')},
                {std::string(81, 'n'), std::string(300'000, '\x01'), "Ann\tBob", "Ann\x7F"}),
    };
    auto player = Player::on_menu();
    for (const Written& entry : entries)
        for (const bool readable : {true, false})
            for (const std::string& value : readable ? entry.readable : entry.unreadable) {
                // Replaces the whole file under the running game, so the reading that follows must
                // take its value from what is on the disk now.
                player.disk.put(save_file, "[" + std::string(entry.section) + "]\n" + entry.key + "=" + value);
                EXPECT_EQ(entry.reads(player.game()), readable) << entry.key << "=" << value;
                player.wait(1);
            }
}

/// A save of a value under an entry, and what the file then holds there.
struct Saved {
    std::string_view section;
    std::string key;
    // Like the reading above, it hides the value's type; the value to save is bound into it.
    std::function<void(Game&)> save;
    std::string holds;
};

template <class Spelling>
Saved saved(const keys::Entry<Spelling>& entry, typename Spelling::Value value, std::string holds) {
    // Both are captured by value, since the save runs long after the arguments are gone.
    return {entry.section, entry.key, [entry, value](Game& game) { entry.save(game, value); }, std::move(holds)};
}

TEST(Progress, WhatAnEntryWritesItsReadingTakes) {
    const keys::OfDifficulty& easy_keys = keys::of[easy];
    // Numbers out of range are moved to the nearest limit, so 7 tries on hard become 6 and -5
    // coins become 0. Text has no nearest value, so an unfit id or name leaves the earlier one in
    // place. The order matters for these: the refused ones come before the one that is accepted
    // and replaces what they are compared with.
    const Saved saves[] = {
        saved(easy_keys.first_solves, level_count + 1, "100"),
        saved(easy_keys.first_solves, -1, "0"),
        saved(keys::of[hard].tries(100), 7, "6"),
        saved(keys::daycount, streak_days, "4"),
        saved(keys::yesterday, 7, "6"),
        saved(keys::resume_level, 0, "1"),
        saved(keys::resume_difficulty, Difficulty::none, "1"),
        saved(keys::coins, -5, "0"),
        saved(keys::player_id, std::string(State::failed_request), "ABCDE12345"),
        saved(keys::player_id, std::string(State::nobody), "ABCDE12345"),
        saved(keys::player_id, "NEWID12345", "NEWID12345"),
        saved(keys::player_name, std::string(longest_name + 1, 'n'), "Zo\u00eb"),
        saved(keys::player_name, "Ann\nBob", "Zo\u00eb"),
        saved(keys::player_name, "Ann & Bob", "Ann & Bob"),
    };
    // Gives the refused names an earlier one to leave in place.
    auto player = Player::on_menu({.saved = "[signin]\nusername=Zo\u00eb"});
    for (const Saved& save : saves) {
        save.save(player.game());
        player.wait(1);
        EXPECT_EQ(player.saved_text(save.section, save.key), save.holds) << save.key << " " << save.holds;
    }
    // Reading everything back at a launch must find nothing to set aside.
    player.relaunch();
    EXPECT_FALSE(player.disk.stamp(std::string(save_file) + ".damaged"));
}

TEST(Progress, AnUnreadableValueGivesWayToTheDefaultAndIsCopiedAsideBeforeItIsReplaced) {
    // Each is a proper number outside its range: one coin too many, diamonds below zero, more than
    // 6 tries, and a score at the top of a 32-bit int.
    const std::string damaged[] = {"[coins]\ntotcoins=1000000000", "[diamond]\ntotdiamond=-5",
                                   "[attempt]\nlev100hard=999999999", "[scores]\nscore=2147483647"};
    auto player =
        Player::on_level(hard, 100, {.saved = damaged[0] + "\n" + damaged[1] + "\n" + damaged[2] + "\n" + damaged[3]});
    EXPECT_THAT(player.texts(), IsSupersetOf({"Riddle 100", "100", "2", "6"})) << "coins, diamonds and tries";
    player.solve();
    // A single solve replaces several of these entries, so the copy must have been made before the
    // first of them was overwritten.
    for (const std::string& line : damaged)
        EXPECT_THAT(player.disk.contents(std::string(save_file) + ".damaged"), HasSubstr(line));
    EXPECT_EQ(player.saved("coins", "totcoins"), 200);
    EXPECT_EQ(player.saved("attempt", "lev100hard"), 6);
    // The damaged score counts as zero, so what remains is the riddle's own score and the bonus
    // for hard.
    EXPECT_EQ(player.saved("scores", "score"), player.riddle().score + 600);
}

TEST(Progress, ResumeOpensOnlyALevelThatIsOpen) {
    const std::string nothing;
    // Level 80 opens either by its own unlkd entry or because level 79 is solved, whereas level 1
    // is open without an entry. Numbers outside the ranges open no level.
    const std::tuple<std::string, std::string> cases[] = {
        {"difficulty=7\nlevel=500", nothing},
        {"difficulty=0\nlevel=5", nothing},
        {"difficulty=2\nlevel=80", nothing},
        {"difficulty=1\nlevel=101", nothing},
        {"difficulty=1\nlevel=-3", nothing},
        {"difficulty=2\nlevel=80\n[levulocm2m]\nlevel80=unlkd", "Riddle 80"},
        {"difficulty=2\nlevel=80\n[medium]\nlev79suc=1", "Riddle 80"},
        {"difficulty=3\nlevel=1", "Riddle 1"},
    };
    for (const auto& [saved, riddle] : cases) {
        auto player = Player::on_menu({.saved = "[resume]\n" + saved});
        // A Resume that leads nowhere is drawn faded, and the tap below must then leave the menu
        // where it is.
        EXPECT_EQ(player.text("Resume")->style.alpha, riddle == nothing ? 0.6 : 1) << saved;
        player.tap("Resume");
        player.wait(100);
        EXPECT_EQ(player.game().screen(), riddle == nothing ? rm_main : rm_play) << saved;
        // The riddle is looked for just in the cases that are meant to open one.
        EXPECT_TRUE(riddle == nothing || player.sees(riddle)) << saved;
    }
}

} // namespace
} // namespace velquist::test
