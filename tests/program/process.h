#pragma once

#include <csignal>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace velquist::test {

/// A shell command that runs beside the test, and no longer than it.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string script = "exec " + command;
        if (pid_ = fork(); pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            signal(SIGHUP, SIG_DFL); // The tests may run under nohup.
            execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
            _exit(127);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { stop(); }

    /// Its exit code, or -1 if it did not end by itself.
    int wait() {
        int status = 0;
        const bool exited = pid_ > 0 && waitpid(std::exchange(pid_, 0), &status, 0) > 0 && WIFEXITED(status);
        return exited ? WEXITSTATUS(status) : -1;
    }

    /// To the game, SIGTERM is the same as closing its window.
    int stop(int signal = SIGTERM) {
        if (pid_ > 0)
            kill(pid_, signal);
        return wait();
    }

private:
    pid_t pid_ = 0;
};

} // namespace velquist::test
