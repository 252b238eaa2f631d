// The real program, copied to another place, on a display of its own and with a score server on the loopback.
// The test sees only the saved file and the server's log, and repeats each tap until one of them shows its effect.

#include "board/places.h"
#include "program/process.h"
#include "support/player.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace velquist::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

// A file that does not exist yet reads as empty text, which lets the callers poll for it.
std::string contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Throws if a minute of attempts does not bring it about.
void until(
    const std::function<bool()>& done, const std::function<void()>& attempt = [] {}) {
    // The condition is tested before the first attempt, so nothing is tapped if it already holds.
    // The deadline is looked at between rounds, so a slow attempt can run past it.
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; !done();) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the program did not get there");
        attempt();
        // 25 looks of 20 ms give an attempt about half a second to take effect before it is
        // repeated.
        for (int look = 0; look < 25 && !done(); ++look)
            std::this_thread::sleep_for(20ms);
    }
}

// Answers on a free loopback port from a thread of its own and logs what was asked. The handlers
// run on the server's threads, so the log is read and written under the mutex.
class ScoreServer {
public:
    /// `credit` makes the reply to every request but that for a player id.
    explicit ScoreServer(const std::function<std::string()>& credit = [] { return "0t0"; }) {
        // The handler outlives the constructor's argument, so it holds its own copy of credit.
        const auto answer = [this, credit](const httplib::Request& request, httplib::Response& response) {
            // The id is sent with a line end, which must not turn up in the customer_id of later
            // requests. The reply is made before the lock is taken, so a credit that blocks does
            // not hold up log().
            response.set_content(request.path.ends_with("cipwithos.php") ? "ABCDE12345\n" : credit(), "text/plain");
            const std::lock_guard lock(mutex_);
            log_.push_back(request.method + ' ' + request.target + request.body);
        };
        server_.Get(".*", answer).Post(".*", answer);
        // Binding comes before listening so that the port is known and can go into publisher.ini
        // before the game starts.
        address = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        until([this] { return server_.is_running(); });
    }
    // Stopping makes the listening call return; otherwise the join of the thread that follows
    // would never end.
    ~ScoreServer() { server_.stop(); }

    Lines log() {
        const std::lock_guard lock(mutex_);
        return log_;
    }

    std::string address;

private:
    std::mutex mutex_;
    Lines log_;
    httplib::Server server_;
    // Declared last and so joined first, while the server, the log and the mutex still exist.
    std::jthread listener_;
};

// Gives each test an installation in a temporary directory and a display of its own. Tests write
// their settings and saved file first, then launch, and from then on act through xdotool and watch
// the saved file.
class RealProgram : public Test {
protected:
    RealProgram() {
        fs::create_directories(root / "bin");
        fs::create_directories(data);
        fs::copy(VELQUIST_PROGRAM, root / "bin");
        fs::copy(VELQUIST_DATA_DIR, data, fs::copy_options::recursive);
        // Xvfb picks a free display number and writes it to its output, here a file. Without
        // -noreset it would reset whenever its last client left, as happens between two launches.
        xvfb.emplace("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1366x768x24 >'" + (root / "display").string() +
                     "' 2>/dev/null");
        // The line end shows that the whole number has been written; a part of it would name
        // another display.
        until([&] { return contents(root / "display").ends_with('\n'); });
        display = "env DISPLAY=:" + std::to_string(std::stoi(contents(root / "display"))) + ' ';
    }
    ~RealProgram() override {
        // The game must be gone before its directory is removed, and its errors are printed while
        // the file still exists.
        game.reset();
        std::cerr << contents(root / "errors");
        fs::remove_all(root);
    }

    std::string launch_command() const {
        // The root is passed as $0, which spares it a second round of quoting. Starting from /
        // shows that the data is not found through the working directory. With exec the game
        // replaces the shell, so signals reach it directly, and the errors file starts afresh at
        // each launch.
        return display +
               "sh -c 'cd /; export XDG_DATA_HOME=\"$0\" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none; "
               "exec \"$0/bin/velquist\" 2>\"$0/errors\"' '" +
               root.string() + "'";
    }
    // A game still held here is stopped and waited for before the new one starts.
    void launch() { game.emplace(launch_command()); }
    /// Gives its exit code, and does not wait for ever if the game starts after all.
    int refused_launch() const { return Process("timeout 30 " + launch_command()).wait(); }

    void xdotool(const std::string& actions) { ASSERT_EQ(Process(display + "xdotool " + actions).wait(), 0); }
    static std::string click(Point at) {
        return "mousemove " + std::to_string(static_cast<int>(at.x)) + ' ' + std::to_string(static_cast<int>(at.y)) +
               " click 1 ";
    }
    void tap_until(Point at, const std::function<bool()>& done) {
        until(done, [&] { xdotool(click(at)); });
    }

    // Looks for a substring, so level=1 would also match level=10; callers add the line ends where
    // that matters.
    std::function<bool()> saved(const std::string& line) const {
        return [this, line] { return contents(save_path).find(line) != std::string::npos; };
    }

    void solve(int levid) {
        const Riddle& riddle = *shipped_catalogue().find(easy, levid);
        std::string taps = click({268, 623}); // The reset button, since an earlier attempt may have begun too soon.
        std::vector<PoolTile> pool = riddle.pool;
        for (const char letter : riddle.letters) {
            // A tile that has been used loses its answer mark in this copy, so a repeated letter
            // goes on to the next tile. Cells are numbered from 1, hence the + 1 below.
            const auto tile =
                std::ranges::find_if(pool, [&](const PoolTile& t) { return t.answer && t.code.face() == letter; });
            tile->answer = false;
            taps += click(cell_point(static_cast<int>(tile - pool.begin()) + 1));
        }
        until(saved("lev" + std::to_string(levid) + "suc=1"), [&] { xdotool(taps); });
    }

    // The process id keeps test programs that run at the same time apart.
    const fs::path root = fs::temp_directory_path() / ("velquist-test-" + std::to_string(getpid()));
    const fs::path data = root / "share/velquist";
    const fs::path save_path = root / "Brennova/Velquist" / save_file;
    std::string display; ///< The start of a command that runs on it.
    // Declared before the game, so the display outlasts it when the members are destroyed.
    std::optional<Process> xvfb;
    std::optional<Process> game;
};

TEST_F(RealProgram, IsPlayedFromAFreshInstallAndResumedAndMakesItsFiveRequests) {
    ScoreServer server;
    std::ofstream(data / "publisher.ini") << "[server]\naddress=" << server.address << '\n';
    launch();
    until(saved("daycount="));
    tap_until({559, 225}, saved("gamestatus=1")); // Play
    tap_until({95, 293}, saved("\nlevel=1\n"));   // Level 1
    solve(1);
    tap_until({610, 622}, saved("\nlevel=2\n")); // Continue, between the rows of the pool
    EXPECT_EQ(game->stop(), 0);

    launch();
    until(saved("gamestatus=0"));
    tap_until({683, 396}, saved("getroom=score")); // Highscore, from which the menu comes back at rest
    xdotool("key Escape");
    until(saved("getroom=no"));
    tap_until({807, 225}, saved("chkstatus=1")); // Resume
    solve(2);
    EXPECT_EQ(game->stop(SIGHUP), 0);

    // 100 coins to begin with and 100 for each of the two solves.
    EXPECT_TRUE(saved("totcoins=300")());
    // Asked for in both runs, so it stands twice in the expected log, whose order matters too.
    const std::string credit = "GET /game/velquist/tovanel/purchasechk.php?customer_id=ABCDE12345";
    EXPECT_THAT(
        server.log(),
        ElementsAre(
            "GET /game/uniquecustomerid/cipwithos.php?os=8&gamename=4",
            "POST /game/uniquecustomerid/cipupdate.php?customer_id=ABCDE12345", credit,
            MatchesRegex(
                R"(POST /game/velquist/tovanel/nativescore\.php\?customer_id=ABCDE12345&name=guest[0-9]+&score=400)"),
            "GET /game/velquist/list.php?start=0", credit));
}

TEST_F(RealProgram, SavesAWebCreditThatArrivesAfterItsWindowHasGone) {
    ScoreServer server([&] {
        // Holds the reply back for as long as a visible window of the game is found.
        Process(display + "sh -c 'while xdotool search --onlyvisible --name Velquist >/dev/null; do :; done'").wait();
        return "2000t5";
    });
    std::ofstream(data / "publisher.ini") << "[server]\naddress=" << server.address << '\n';
    fs::create_directories(save_path.parent_path());
    std::ofstream(save_path) << "[resume]\nlevel=1\n";
    launch();
    until(saved("daycount="));
    tap_until({807, 225}, saved("difficulty=1")); // Resume
    EXPECT_EQ(game->stop(), 0);
    // 100 coins to begin with and 2000 from the reply; the process has ended by now, so it must
    // have waited for the credit and saved it.
    EXPECT_TRUE(saved("totcoins=2100")());
}

TEST_F(RealProgram, ASecondCopyIsTurnedAwayUntilTheFirstIsGone) {
    launch();
    until(saved("daycount="));
    EXPECT_EQ(refused_launch(), 1);
    EXPECT_THAT(split_lines(contents(root / "errors")), ElementsAre(HasSubstr("already running")));

    // SIGKILL leaves the game no chance to tidy up, so whatever marks it as running must end with
    // the process.
    game->stop(SIGKILL);
    // Otherwise the daycount of the first run would satisfy the wait below at once.
    fs::remove(save_path);
    launch();
    until(saved("daycount="));
}

TEST_F(RealProgram, NamesAFaultyDataFileInOneLineAndFails) {
    for (const char* name :
         {"riddles.tsv", "publisher.ini", "art/tile.svg", "fonts/Prociono.otf", "sounds/alpha.wav"}) {
        for (const bool missing : {true, false}) {
            fs::rename(data / name, root / "aside");
            if (!missing)
                std::ofstream(data / name) << "nonsense\n";
            // Had the game started after all, timeout would end it and the code would be 124.
            EXPECT_EQ(refused_launch(), 1) << name;
            EXPECT_THAT(split_lines(contents(root / "errors")), ElementsAre(HasSubstr(name)));
            // The rename also replaces the nonsense file, so the next round starts from good data.
            fs::rename(root / "aside", data / name);
        }
    }
}

} // namespace
} // namespace velquist::test
