/*
 * Answers the game's questions to the operating system: where its folders are, what day it is,
 * whether there is a network, and how to open a link or write a log line. Links open on a thread
 * of their own, since waiting for the opener may last as long as the browser does. The network
 * answer is kept for a second, so asking often costs little.
 */
#include "platform/desktop/system.h"

#include "platform/desktop/http.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace velquist::desktop {
namespace {

constexpr std::chrono::seconds between_network_looks{1};

// Takes over a string that SDL allocated. The path is copied out before `owner` frees it, and a
// null becomes an empty path.
std::filesystem::path adopt_path(char* path) {
    const Handle<char, SDL_free> owner(path);
    return path ? path : "";
}

std::tm local_time(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

bool any_interface_up() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // Not being told is no reason to turn the player away.
    const Handle<ifaddrs, freeifaddrs> owner(first);
    // Loopback is in the mask but not in the wanted value, so it never counts as a network. An
    // interface that is up but not running, such as one without a cable, does not count either.
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if ((link->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING))
            return true;
    return false;
}

} // namespace

std::filesystem::path data_folder() {
    // A program in /usr/bin/ gives /usr/bin/../share/velquist, which becomes /usr/share/velquist
    // without a look at the disk.
    return (adopt_path(SDL_GetBasePath()) / "../share/velquist").lexically_normal();
}

std::filesystem::path save_folder() {
    // An empty or relative setting is to be ignored, but SDL would take it at its word.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home != '/')
        unsetenv("XDG_DATA_HOME");
    return adopt_path(SDL_GetPrefPath("Brennova", "Velquist"));
}

// SDL_OpenURL starts the same program, but reports success even where there is none.
void run_browser(std::string url, Log& log) {
    char opener[] = "xdg-open";
    char* const arguments[] = {opener, url.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The opener gets the link as one argument with no shell between, so "&" needs no quoting.
    // Waiting also reaps the child, and any status but 0 is a failure.
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0 ||
        (waitpid(child, &status, 0) == child && status != 0))
        log.error("cannot open " + url.substr(0, url.find('?')) + " with " + opener); // A query may hold the player id.
}

void BrowserLinks::open(const std::string& url) {
    if (url.empty())
        return;
    // The thread may outlive the caller, so it has its own copy of the link and its own log.
    std::thread([url] {
        ConsoleLog log;
        run_browser(url, log);
    }).detach();
}

int SystemClock::weekday() const {
    return local_time(now()).tm_wday;
}

std::string SystemClock::date_text() const {
    const std::tm today = local_time(now());
    std::array<char, 64> text;
    return {text.data(), std::strftime(text.data(), text.size(), "%F", &today)};
}

void ConsoleLog::debug(std::string_view line) {
    // A string_view need not end in a null, hence the copy. The "%s" keeps a percent sign in the
    // line from being read as a format.
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
}

void ConsoleLog::error(std::string_view line) {
    std::fprintf(stderr, "velquist: %s\n", std::string(line).c_str());
}

Computer::Computer(const Window& window, const std::string& server)
    : window_(window), needs_network_(!server.empty() && !is_loopback(server)) {}

bool Computer::connected() {
    if (!needs_network_)
        return true;
    // `next_look_` starts at the clock's zero, so the first call looks. After a look at 10 s, a
    // call at 10.5 s gets the kept answer and one at 11 s looks again.
    if (const auto now = std::chrono::steady_clock::now(); now >= next_look_) {
        network_up_ = any_interface_up();
        next_look_ = now + between_network_looks;
    }
    return network_up_;
}

Size Computer::display_size() const {
    const auto [width, height] = window_.display_size();
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace velquist::desktop
