/*
 * Runs PosixDisk against a real file system, because the cases that matter are made of links,
 * pipes, folders and sizes. Tests set the scene with std::filesystem and streams in a scratch
 * folder, act through the disk, or through replace_file and IniFile on top of it, and then look at
 * what stands there. The SaveFolder tests open two disks with a folder in common, to see when the
 * second waits and when it is refused. An empty path means that there is no save area, and the
 * last test shows when save_folder gives one.
 */
#include "platform/desktop/disk.h"
#include "platform/desktop/shipped.h"
#include "platform/desktop/system.h"
#include "platform/services/ini_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <thread>

namespace velquist::desktop {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class RealDisk : public testing::Test {
protected:
    // Declared before the disk, so that the folder exists when the disk opens it and is removed
    // only after the disk has closed.
    ScratchFolder folder;
    PosixDisk disk{folder.path()};
};

/// What stands at a path and within it, as text, without following links.
std::string what_stands_at(const fs::path& path) {
    std::string text;
    const auto note = [&](const fs::path& at) {
        const auto status = fs::symlink_status(at);
        // Only a regular file is opened, since opening a pipe would wait for a writer. For
        // anything else the empty path fails to open and adds no contents.
        std::ifstream file(fs::is_regular_file(status) ? at : fs::path());
        text += at.string() + ' ' + std::to_string(static_cast<int>(status.type())) + ' ' +
                (fs::is_symlink(status) ? fs::read_symlink(at).string() : "") +
                std::string(std::istreambuf_iterator<char>(file), {}) + '\n';
    };
    note(path);
    // A link to a folder is noted as a link and not entered, so its target's contents do not count
    // as part of what stands here.
    if (fs::is_directory(fs::symlink_status(path)))
        for (const auto& entry : fs::recursive_directory_iterator(path))
            note(entry.path());
    return text;
}

// Each leftover takes the name save.new, and the last takes save.new2 as well, so the draft has to
// find a free name and leave the taken ones as they are.
TEST_F(RealDisk, AReplacedFileIsWholeAndItsOwnersAloneAndSoIsWhatHasTheDraftsName) {
    const fs::path draft = folder.path() / "save.new";
    const fs::path other = folder.path() / "other";
    fs::create_directories(other / "inside");
    std::ofstream(other / "inside/file") << "another file";
    // What a crash, or anything else, may have left under the draft's name.
    const std::function<void()> leftovers[] = {
        [&] { std::ofstream(draft) << "a longer draft, left by a crash and readable by all"; },
        [&] { fs::create_symlink(other / "inside/file", draft); },
        [&] { fs::create_hard_link(other / "inside/file", draft); },
        [&] { fs::create_symlink("nowhere", draft); },
        [&] { fs::copy(other, draft, fs::copy_options::recursive); },
        [&] { fs::create_symlink(other, draft); },
        [&] { mkfifo(draft.c_str(), 0600); },
        [&] {
            // The second name becomes a folder that is not empty, so it can be neither opened for
            // writing nor simply renamed over.
            fs::create_directories(draft.string() + "2/inside");
            std::ofstream(draft) << "two taken";
        },
    };
    // Zero bytes, a line end of two characters and a byte that is not valid UTF-8: 10,003 bytes
    // that come back equal only if nothing treats them as text.
    const std::string bytes = std::string(10'000, '\0') + "\r\n\xFF";
    for (const auto& leave : leftovers) {
        leave();
        const std::string left = what_stands_at(draft) + what_stands_at(draft.string() + "2");
        // The empty contents come last, over the long ones, so that any remainder of the older
        // file would show.
        for (const std::string& contents : {std::string("short"), bytes, std::string()}) {
            ASSERT_TRUE(replace_file(disk, "save", contents));
            EXPECT_EQ(disk.read("save"), contents);
            EXPECT_EQ(fs::status(folder.path() / "save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(what_stands_at(draft) + what_stands_at(draft.string() + "2"), left);
            EXPECT_EQ(disk.read("other/inside/file"), "another file") << "nothing is written through the draft";
        }
        // Removes a link itself and not what it leads to, so "other" is still whole for the next
        // leftover.
        fs::remove_all(draft);
        fs::remove_all(draft.string() + "2");
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, UnorderedElementsAre("other", "save")) << "no draft of the game's own is left";
}

TEST_F(RealDisk, ALinkStaysAndItsTargetIsReplaced) {
    const fs::path target = folder.path() / "elsewhere/target";
    fs::create_directory(target.parent_path());
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory of the test.
    fs::create_symlink("elsewhere/target", folder.path() / "save");
    EXPECT_TRUE(disk.stamp("save")) << "dangling, it is unreadable and not absent";
    EXPECT_FALSE(disk.read("save"));
    EXPECT_FALSE(replace_file(disk, "save", "defaults"));

    std::ofstream(target) << "old";
    // A second name for the old file. Writing into the target in place would change what is read
    // here too; putting a new file under the target's name leaves it alone.
    fs::create_hard_link(target, folder.path() / "old");
    // Takes the draft's name beside the target, with a folder that is not empty.
    fs::create_directories(folder.path() / "elsewhere/target.new/inside");
    std::ofstream(folder.path() / "elsewhere/target.new/notes") << "another's";
    const std::string left = what_stands_at(folder.path() / "elsewhere/target.new");
    EXPECT_TRUE(replace_file(disk, "save", "new"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "save"));
    EXPECT_EQ(disk.read("elsewhere/target"), "new");
    EXPECT_EQ(disk.read("old"), "old") << "replaced whole, and not written over";
    EXPECT_EQ(what_stands_at(folder.path() / "elsewhere/target.new"), left);
}

// However many copies stand aside already, the next gets a name of its own, and never goes through another's.
TEST_F(RealDisk, ADamagedFileIsCopiedAsideUnderANameThatNothingHas) {
    // The number ends in two capital letters O instead of zeros, so it does not read as a number.
    const std::string damaged = "[coins]\ntotcoins=5OO\n";
    std::ofstream(folder.path() / "save") << damaged;
    std::ofstream(folder.path() / "another") << "another's";
    // The first copy has no number in its name and the others count from 2, so this fills
    // save.damaged, save.damaged2 and so on up to save.damaged99, each holding its own number.
    for (int number = 1; number < 100; ++number)
        std::ofstream(folder.path() / ("save.damaged" + (number == 1 ? "" : std::to_string(number)))) << number;
    // Takes the hundredth name with a link. A copy written through it would land in "another", so
    // the first name that is really free is save.damaged101.
    fs::create_symlink("another", folder.path() / "save.damaged100");
    ConsoleLog log;
    IniFile file(disk, log, "save");
    file.write_number("coins", "totcoins", 500);
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(disk.read("another"), "another's");
    EXPECT_EQ(disk.read("save.damaged99"), "99");
    EXPECT_EQ(disk.read("save.damaged101"), damaged);
    EXPECT_EQ(disk.read("save"), "[coins]\ntotcoins=500\n");
}

TEST_F(RealDisk, TheStampChangesWithTheFileAndOnlyThen) {
    EXPECT_FALSE(disk.stamp("save"));
    replace_file(disk, "save", "one");
    const auto first = disk.stamp("save");
    disk.read("save");
    EXPECT_EQ(disk.stamp("save"), first);
    // As long as the contents before, so the size alone could not tell the two files apart.
    replace_file(disk, "save", "two");
    const auto second = disk.stamp("save");
    EXPECT_NE(second, first);
    // Appends in place: the file remains the same one, and its stamp must change all the same.
    std::ofstream(folder.path() / "save", std::ios::app) << "more";
    EXPECT_NE(disk.stamp("save"), second);
}

TEST_F(RealDisk, ALinkToSomethingThatIsNoFileReplacesNothing) {
    // Opening a pipe that nobody holds at the other end normally waits, so a disk that tried it
    // could hang instead of failing.
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", folder.path() / "save");
    EXPECT_FALSE(replace_file(disk, "save", "bytes"));
    EXPECT_TRUE(fs::is_fifo(folder.path() / "save"));
}

// File modes would not stop a test that runs as root; these do. Nor could the game ever have written any of them.
TEST_F(RealDisk, WhatCannotBeReadIsNotTakenForAbsentOrEmpty) {
    constexpr std::size_t mebibyte = 1 << 20;
    fs::create_directory(folder.path() / "folder");
    // A link to itself, which no amount of following resolves.
    fs::create_symlink("loop", folder.path() / "loop");
    ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.path() / "endless");
    std::ofstream(folder.path() / "huge");
    // 4 GiB, which is 2 to the power of 32: a size cut to 32 bits would come out as 0 and pass for
    // an empty file. Growing a file this way writes no data.
    fs::resize_file(folder.path() / "huge", 4 * mebibyte * 1024);
    std::ofstream(folder.path() / "large") << std::string(mebibyte + 1, 'x');
    for (const char* name : {"folder", "loop", "pipe", "endless", "huge", "large"}) {
        EXPECT_TRUE(disk.stamp(name)) << name;
        EXPECT_FALSE(disk.read(name)) << name;
    }
    for (const char* name : {"folder", "loop"})
        EXPECT_EQ(disk.write(name, ""), Disk::Written::taken) << name;
    // Exactly at the limit, where "large" is one byte past it. Both reading and replacing must
    // accept this size.
    std::ofstream(folder.path() / "largest") << std::string(mebibyte, 'x');
    EXPECT_THAT(disk.read("largest"), Optional(SizeIs(mebibyte)));
    EXPECT_FALSE(replace_file(disk, "largest", std::string(mebibyte + 1, 'y'))) << "it could not be read back";
    EXPECT_FALSE(disk.stamp("largest.new"));
    EXPECT_TRUE(replace_file(disk, "largest", std::string(mebibyte, 'z')));
}

TEST(SaveFolder, IsWaitedForWhileAnotherCopyCloses) {
    const ScratchFolder folder;
    // Optional, so that the other thread can close the disk at a moment of its choosing.
    std::optional<PosixDisk> first(folder.path());
    // Declared after the disk, so it is joined before the disk's own destruction and the two never
    // touch it at once.
    const std::jthread closing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        first.reset();
    });
    EXPECT_NO_THROW(PosixDisk{folder.path()});
}

// Each row names the files of the first copy, and of the second, that are links into the other's folder. The first
// copy reaches one folder twice, and must not wait for itself.
TEST(SaveFolder, IsHeldToWhereverALinkLeadsOneOfTheFilesThatTheGameWrites) {
    constexpr std::array<const char*, 2> files = {"velqst.ini", "iap_data.dat"};
    const std::pair<std::vector<const char*>, std::vector<const char*>> rows[] = {
        {{}, {"velqst.ini"}},
        {{"iap_data.dat"}, {}},
        {{"velqst.ini", "iap_data.dat"}, {}},
    };
    for (const auto& [of_first, of_second] : rows) {
        const ScratchFolder first;
        const ScratchFolder second;
        const auto link = [](const char* name, const fs::path& from, const fs::path& into) {
            // For example, velqst.ini in one folder leads to velqst.ini.elsewhere in the other.
            // The target is created first, so the link does not dangle.
            const fs::path target = into / (std::string(name) + ".elsewhere");
            std::ofstream{target};
            fs::create_symlink(target, from / name);
        };
        for (const char* name : of_first)
            link(name, first.path(), second.path());
        for (const char* name : of_second)
            link(name, second.path(), first.path());
        // Stays open until the end of the row, so here waiting cannot help and the second disk has
        // to give up. The sizes in the message tell the rows apart: 01, 10 and 20.
        const PosixDisk running(first.path(), files);
        EXPECT_THROW(PosixDisk(second.path(), files), std::runtime_error) << of_first.size() << of_second.size();
    }
}

TEST(NoSaveArea, HoldsNothingAndTakesNothing) {
    PosixDisk disk("");
    EXPECT_FALSE(replace_file(disk, "save", "bytes"));
    EXPECT_FALSE(disk.stamp("save"));
    EXPECT_FALSE(disk.read("save"));
    EXPECT_FALSE(disk.sync_folder("save"));
}

TEST_F(RealDisk, TheSaveFolderFollowsTheEnvironmentUnlessThatIsNonsense) {
    setenv("HOME", folder.path().c_str(), true);
    // An empty or relative XDG_DATA_HOME falls back to the folder under HOME. The last one is
    // absolute but cannot be created, since /dev/null is no folder, and gives the empty path.
    const std::pair<std::string, fs::path> cases[] = {
        {folder.path() / "data", folder.path() / "data/Brennova/Velquist/"},
        {"", folder.path() / ".local/share/Brennova/Velquist/"},
        {"relative", folder.path() / ".local/share/Brennova/Velquist/"},
        {"/dev/null/impossible", ""},
    };
    for (const auto& [data_home, expected] : cases) {
        setenv("XDG_DATA_HOME", data_home.c_str(), true);
        EXPECT_EQ(save_folder(), expected);
    }
}

} // namespace
} // namespace velquist::desktop
