#pragma once

// The small services, each a few calls to the operating system.

#include "platform/desktop/window.h"
#include "platform/services/services.h"

#include <filesystem>

namespace velquist::desktop {

/// What ships with the game, found from where the program lies.
std::filesystem::path data_folder();
/// The player's own, made if need be; empty if that cannot be done.
std::filesystem::path save_folder();

/// Opens a link and logs a failure. It may not return until the browser is closed.
void run_browser(std::string url, Log& log);

struct BrowserLinks final : Links {
    void open(const std::string& url) override;
    void share(const std::string&, std::string_view, std::string_view) override {}
};

struct SystemClock final : Clock {
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
    int weekday() const override;
    std::string date_text() const override;
};

struct ConsoleLog final : Log {
    void debug(std::string_view line) override;
    void error(std::string_view line) override;
};

class Computer final : public Device {
public:
    Computer(const Window& window, const std::string& server);

    bool connected() override;
    int window_width() const override { return window_.size().width; }
    Size display_size() const override;

private:
    const Window& window_;
    bool needs_network_;
    bool network_up_ = false;
    std::chrono::steady_clock::time_point next_look_;
};

} // namespace velquist::desktop
