/*
 * Tests of what is kept in files and of the text decoding beneath it, run on a fake disk that can
 * fail at a chosen step, lose power or refuse to be read. An IniFile gathers writes in memory
 * until flush() puts them on the disk, and the tests then compare the whole file, byte for byte.
 * Where a save would drop or replace something it could not make sense of, they also expect the
 * file as it was found under the name "file.damaged". The last tests cover the protected map, the
 * publisher's settings and UTF-8.
 */
#include "platform/services/data_file.h"
#include "platform/services/ini_file.h"
#include "platform/services/protected_map.h"
#include "platform/services/publisher.h"
#include "platform/services/text.h"
#include "support/fakes.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using namespace std::literals;
using namespace testing;

// `file` is declared last because it is built from the disk and the log, and members are
// constructed in the order of their declaration.
struct SettingsFile : Test {
    FakeDisk disk;
    FakeLog log;
    IniFile file{disk, log, "file"};
};

TEST_F(SettingsFile, ValuesAreReadAfterAByteOrderMarkAndWithoutTheirSpacesQuotesAndCarriageReturns) {
    const std::pair<std::string, std::string> cases[] = {
        {"12", "12"},
        {" \"12.000000\" ", "12.000000"},
        {"12x", "12x"},
        {"", ""},
    };
    for (const auto& [text, value] : cases) {
        disk.put("file", "\xEF\xBB\xBF[s]\r\nk =" + text + "\r\n");
        EXPECT_EQ(file.find("s", "k"), value) << text;
        // One IniFile serves all the cases, so it has to be flushed before the next find() can see
        // the text newly put on the disk.
        file.flush();
    }
}

TEST_F(SettingsFile, AnyTextComesBackUnchangedAndAddsNoKey) {
    // The third from last would add a section and a coin count if its line breaks were written as
    // they are. The last holds a zero byte, which the `s` suffix keeps, and bytes that are not
    // UTF-8.
    for (const auto& name :
         {"Zoë = [x]"s, ""s, " edge "s, "\"quoted\""s, "a\n[coins]\r\ntotcoins=9"s, "\"\\x41\\"s, "nul\0\xFF\xC3"s}) {
        file.write_string("signin", "username", name);
        file.flush();
        const std::string text = disk.contents("file");
        // Two lines are the header and the one entry, so nothing in the name has broken out of its
        // value.
        EXPECT_EQ(split_lines(text).size(), 2) << text;
        // Holds only if the file is well-formed UTF-8, since decoding replaces any ill-formed byte
        // and encoding would not bring it back.
        EXPECT_EQ(encode_utf8(decode_utf8(text)), text);
        // A new IniFile has to read the disk, whereas `file` could answer from memory.
        EXPECT_EQ(IniFile(disk, log, "file").find("signin", "username"), name);
    }
    file.write_string("signin", "username", "Zoë = [x]");
    file.flush();
    EXPECT_EQ(disk.contents("file"), "[signin]\nusername=Zoë = [x]\n") << "quoted only when it must be";
}

// A file left under the draft's name may be another's, and stays as it is.
TEST(Saving, AFailureOrAPowerCutAtAnyStepLeavesTheOldFileOrTheNewAndNothingElseOfTheGamesOwn) {
    const std::string before = "[s]\na=1\nb=1\n";
    const std::string after = "[s]\na=2\nb=2\n";
    for (const std::string leftover : {"", "another's"}) {
        for (const bool folder_survives : {false, true}) {
            bool saved = false;
            // Moves the failure one step further each time, on a fresh disk, until a save gets
            // through before reaching it. This visits every step without the test knowing how many
            // there are.
            for (int steps = 0; !saved; ++steps) {
                FakeDisk disk;
                FakeLog log;
                disk.put("file", before);
                if (!leftover.empty())
                    disk.put("file.new", leftover);
                disk.steps_until_failure = steps;
                IniFile file(disk, log, "file");
                file.write_number("s", "a", 2);
                file.write_number("s", "b", 2);
                saved = file.flush();
                EXPECT_EQ(log.errors.size(), saved ? 0 : 1);
                EXPECT_THAT(disk.contents("file"), AnyOf(before, after)) << steps;
                EXPECT_EQ(disk.contents("file.new"), leftover) << steps;
                // The draft is "file.new", or "file.new2" when another's file has the first name.
                // No stamp means that no such file exists, whether the save succeeded or failed.
                EXPECT_FALSE(disk.stamp(leftover.empty() ? "file.new" : "file.new2")) << steps;
                disk.lose_power(folder_survives);
                // Once flush() has reported success, even a power cut must not bring the old text
                // back; after a failure either text will do, but not a mixture.
                EXPECT_THAT(disk.contents("file"), AnyOf(saved ? after : before, after)) << steps;
                EXPECT_EQ(disk.contents("file.new"), leftover) << steps;
            }
        }
    }
}

TEST_F(SettingsFile, AFailedSaveIsTriedAgainWithTheNextWriteAndAtExit) {
    disk.steps_until_failure = 0;
    file.write_number("s", "a", 1);
    file.flush();
    disk.steps_until_failure.reset();
    file.flush();
    EXPECT_EQ(disk.contents("file"), "") << "a frame without a write must not touch the disk";

    // Another program's change between two saves: the next save must add both the failed a=1 and
    // the new b=2 to it instead of writing over it.
    disk.put("file", "[s]\noutside=5\n");
    file.write_number("s", "b", 2);
    file.flush();
    EXPECT_EQ(disk.contents("file"), "[s]\noutside=5\na=1\nb=2\n");

    disk.steps_until_failure = 0;
    file.write_number("s", "b", 3);
    file.flush();
    disk.steps_until_failure.reset();
    // No write precedes this, so it is flush_all() that must try the failed b=3 again.
    EXPECT_TRUE(file.flush_all());
    EXPECT_THAT(disk.contents("file"), HasSubstr("b=3"));
}

TEST_F(SettingsFile, ADamagedFileKeepsWhatIsReadableAndIsCopiedAsideOnce) {
    const std::string damaged =
        "; mine\n[easy]\nstrange=kept\n\x01\x02garbage\n[medi\nlev1suc=1\n[coins]\ntotcoins=7\n";
    disk.put("file", damaged);
    EXPECT_FALSE(file.find("easy", "lev1suc")) << "it belongs to the section whose header is torn";
    disk.steps_until_failure = 2; // The copy is made, but its folder cannot be synced.
    for (const int coins : {8, 9}) {
        file.write_number("coins", "totcoins", coins);
        // The first save, with 8 coins, stops at the failed copy; the second goes through with 9.
        // It must not make a second copy, although the first attempt already left one.
        EXPECT_EQ(file.flush(), coins == 9);
        disk.steps_until_failure.reset();
    }
    EXPECT_EQ(disk.contents("file"),
              "; mine\n\n[easy]\nstrange=kept\n\n[unreadable]\nlev1suc=1\n\n[coins]\ntotcoins=9\n");
    EXPECT_EQ(disk.contents("file.damaged"), damaged);
    EXPECT_FALSE(disk.stamp("file.damaged2"));
}

// Escaped, a value of control bytes takes four times its size; a file near the limit grows past it with a new key.
TEST_F(SettingsFile, WhatTheGameDoesNotKnowGivesWaySoThatTheFileCanBeReadBack) {
    const std::string own = "; mine\n[coins]\ntotcoins=7\nother=kept\n";
    std::string near_the_limit = own + "[notes]\n";
    // Fills up to within 100 bytes of the limit; the comment line then brings the size to exactly
    // one byte below it, so that the line "added=8" is already too much.
    for (int key = 0; near_the_limit.size() < Disk::largest_file - 100; ++key)
        near_the_limit += "key" + std::to_string(key) + "=1\n";
    near_the_limit += "; " + std::string(Disk::largest_file - near_the_limit.size() - 4, '.') + "\n";
    for (const std::string& found : {own + "[notes]\nblob=" + std::string(300'000, '\x01') + "\n", near_the_limit}) {
        disk.put("file", found);
        IniFile stubborn(disk, log, "file");
        stubborn.write_number("coins", "added", 8);
        EXPECT_FALSE(stubborn.flush()) << "without names of its own, nothing gives way and nothing is saved";
        EXPECT_EQ(disk.contents("file"), found);

        IniFile file(disk, log, "file");
        // What this function accepts stays. It accepts the whole section, so "other" survives
        // though nothing wrote to it, while the notes and the leading comment go.
        file.keep_when_full(
            [](std::string_view section, std::string_view, std::string_view) { return section == "coins"; });
        file.write_number("coins", "totcoins", 9);
        file.write_number("coins", "added", 9);
        ASSERT_TRUE(file.flush());
        EXPECT_EQ(disk.contents("file"), "[coins]\ntotcoins=9\nother=kept\nadded=9\n");
        EXPECT_EQ(disk.contents("file.damaged"), found);
        // Frees the name, so that the second text's copy is again called "file.damaged".
        disk.remove("file.damaged");
    }
}

TEST_F(SettingsFile, ARepeatedHeaderJoinsTheFirstAndARepeatedKeyIsLeftOut) {
    const std::string repeated = "[s]\n; a\na=1\n[t]\nb=1\n[s]\n; c\na=2\nc=3\n";
    disk.put("file", repeated);
    EXPECT_EQ(file.find("s", "a"), "1");
    file.write_number("s", "a", 4);
    file.write_number("s", "c", 5);
    file.write_number("s", "d", 6);
    file.flush();
    // The first value of a repeated key counts, and each comment stays with the key below it. A
    // new key goes to the end of its own section, not of the file.
    EXPECT_EQ(disk.contents("file"), "[s]\n; a\na=4\n; c\nc=5\nd=6\n\n[t]\nb=1\n");
    EXPECT_EQ(disk.contents("file.damaged"), repeated);
}

TEST_F(SettingsFile, GarbledNumbersAreCopiedAsideOnceAsTheFileWasFound) {
    const std::string found = "[coins]\ntotcoins=32O00\n[diamond]\ntotdiamond=9x\n[blazer]\nyesterday=abc\n";
    disk.put("file", found);
    // The first entry is not in the file and replaces nothing garbled, but its save already
    // changes the file. The copy must nevertheless show the text from before that save.
    const std::pair<const char*, const char*> entries[] = {
        {"purchase", "chkstatus"}, {"coins", "totcoins"}, {"diamond", "totdiamond"}, {"blazer", "yesterday"}};
    for (const auto& [section, key] : entries) {
        file.write_number(section, key, 50);
        file.flush();
    }
    EXPECT_EQ(disk.contents("file.damaged"), found);
    EXPECT_FALSE(disk.stamp("file.damaged2"));
}

TEST_F(SettingsFile, AFileThatCouldNotBeReadAtLaunchIsNeverOverwritten) {
    disk.put("file", "[coins]\ntotcoins=5000\n");
    disk.unreadable.insert("file");
    EXPECT_FALSE(file.find("coins", "totcoins"));
    file.write_number("coins", "totcoins", 101);
    file.flush();
    disk.unreadable.clear();
    EXPECT_EQ(file.find("coins", "totcoins"), "101") << "the launch goes on in memory";
    EXPECT_FALSE(file.flush_all());
    EXPECT_EQ(disk.contents("file"), "[coins]\ntotcoins=5000\n");
    // Both flush() and flush_all() failed to save, yet the log holds one error.
    EXPECT_THAT(log.errors, SizeIs(1));
}

TEST(ProtectedMap, LoadsAsSavedAndNotAfterAnyByteHasChanged) {
    FakeDisk disk;
    const ProtectedMap map{{"2000_coins", 1}, {"odd \"key\"\n", 0}};
    ASSERT_TRUE(save_protected_map(disk, "map", map));
    EXPECT_EQ(load_protected_map(disk, "map"), map);
    const std::string saved = disk.contents("map");
    for (std::size_t i = 0; i < saved.size(); ++i) {
        std::string changed = saved;
        // Flipping the lowest bit always gives a different byte, so no round tests the unchanged
        // file.
        changed[i] ^= 1;
        disk.put("map", changed);
        EXPECT_FALSE(load_protected_map(disk, "map")) << i;
    }
}

TEST(PublisherSettings, TheShippedOnesReachNoServerAndFaultyOnesAreRefused) {
    const Publisher shipped = load_data_file(VELQUIST_DATA_DIR "/publisher.ini", Publisher::parse);
    EXPECT_EQ(shipped.identity, Platform::other);
    EXPECT_EQ(shipped.server, "");
    // An unknown platform, an address that is not a web server's, and a key without an equals
    // sign.
    for (const char* faulty : {"[platform]\nidentity=toaster", "[server]\naddress=file:///etc", "[server]\naddress"})
        EXPECT_THROW(Publisher::parse(faulty), DataError) << faulty;
}

TEST(Utf8, IllFormedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(decode_utf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(encode_utf8(U"aé€😀"), "aé€😀");
    // A stray continuation byte, an overlong form, a character cut short, a surrogate, a value
    // above U+10FFFF and a byte that UTF-8 never uses. Each byte gives one replacement, so the
    // four of "\xF4\x90\x80\x80" give four.
    for (const std::string_view bytes : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(decode_utf8(bytes), std::u32string(bytes.size(), replacement_character));
}

} // namespace
} // namespace velquist::test
