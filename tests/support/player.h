#pragma once

#include "catalogue/catalogue.h"
#include "shell/app.h"
#include "support/fakes.h"

#include <memory>

namespace velquist::test {

using enum Difficulty;
using enum Screen;

inline constexpr const char* save_file = "velqst.ini";

const Catalogue& shipped_catalogue();
/// Has every setting filled in; its score server is "http://server".
Publisher test_publisher(Platform platform);

/// How a launch finds things.
struct Setup {
    Platform platform = Platform::other;
    std::string saved = {}; ///< The settings file.
    bool has_id = true;     ///< The file also holds the player id "ABCDE12345".
};

/// Plays the real game against fake services, by taps and keys, and sees what a player would see.
/// Whatever waits for something throws if it does not come.
class Player : public Fakes {
public:
    /// Has not launched the game yet.
    explicit Player(const Setup& setup = {});
    /// These have launched it and gone somewhere, and the screen there is at rest.
    static Player on_menu(const Setup& setup = {}) { return {setup, rm_main}; }
    static Player on_screen(Screen screen, const Setup& setup = {}) { return {setup, screen}; }
    static Player on_level(Difficulty diffid, int levid, Setup setup = {});
    Player(Player&&) = delete; // The game holds on to the fakes.

    // Launching

    /// Closes the game if it runs, and launches it. No frame has run when this returns.
    void launch();
    /// Then waits for the menu. An id request that the launch makes gets `new_id`, or fails if that is empty.
    void relaunch(std::string_view new_id = {});
    void relaunch_and_resume();
    App& game() const { return *game_; }
    const State& state() const { return game_->state; }

    // Time

    void wait(int frames);
    /// Runs frames until `done`; gives their number.
    int wait_until(const std::function<bool()>& done);
    int wait_for(Screen screen);
    /// Long enough for any screen to slide in and fill.
    void settle() { wait(80); }
    /// A second: what spends takes a tap only once it has stood that long as it is, uncovered.
    void look() { wait(game_->frames_per_second()); }

    // Hands. A tap or a key takes one frame.

    void tap(Point point);
    /// On the text, which must show.
    void tap(std::string_view text);
    /// On the oldest entity of a kind, wherever it is now.
    void tap(Kind kind);
    /// Presses at one point, and a frame later lets go at another.
    void drag(Point from, Point to);
    void hover(Point point);
    void press_key(Key key);
    void back() { press_key(Key::back); }
    /// From the main menu.
    void open(Screen screen);

    // Eyes

    Lines texts() const;
    /// The first drawing of exactly this text, or null.
    const Text* text(std::string_view text) const;
    bool sees(std::string_view text) const { return this->text(text) != nullptr; }
    /// The drawings of a picture, back to front.
    std::vector<Sprite> sprites(std::string_view picture) const;
    bool sees_picture(std::string_view picture) const { return !sprites(picture).empty(); }

    // The settings file, as it is on disk

    std::optional<std::string> saved_text(std::string_view section, std::string_view key) const;
    std::optional<int> saved(std::string_view section, std::string_view key) const;

    // The board

    const Riddle& riddle() const { return *shipped_catalogue().current(state()); }
    /// The letters that show in the slots and in the pool's cells, with "_" where there is none.
    std::string answer_row() const;
    std::string pool() const;
    void tap_cell(int cell);
    void tap_slot(int slot);
    /// Taps the first pool tile with each letter.
    void spell(std::string_view letters);
    /// Fills the row so that it is wrong. The last tile is placed in the last frame run.
    void answer_wrongly();
    /// Fills the empty slots so that it is right; the verdict falls in the last frame run.
    void answer_rightly();
    /// Answers rightly and waits for the success box.
    void solve();
    /// Opens the hint box, taps the offer and lets the board grow.
    void buy_hint(std::string_view offer);
    /// Taps Continue and waits for the next screen to rest.
    void go_on();

    Publisher publisher;

private:
    Player(const Setup& setup, Screen screen);
    char letter_at(Point point) const;

    std::unique_ptr<App> game_;
};

} // namespace velquist::test
