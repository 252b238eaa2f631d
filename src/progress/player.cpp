/*
 * Passes the player's id, name, switches and last whereabouts between the State and their keys.
 * Apart from the two for the resume point, each function is a single call on one key: a save
 * writes what the State holds, while a set is handed both the State's field and the new value.
 */
#include "progress/keys.h"
#include "progress/progress.h"

namespace velquist {

void load_player_id(Game& game) {
    keys::player_id.load(game, game.state.cipher);
}

void scr_savecipher(Game& game) {
    keys::player_id.save(game, game.state.cipher);
}

void load_name(Game& game) {
    game.state.username = keys::player_name.load_or(game, std::string(State::nobody));
}

void set_name(Game& game, std::string name) {
    keys::player_name.set(game, game.state.username, std::move(name));
}

void load_player_seen(Game& game) {
    keys::player_seen.load(game, game.state.gameopen);
}

void set_player_seen(Game& game, bool seen) {
    keys::player_seen.set(game, game.state.gameopen, seen);
}

void load_sound(Game& game) {
    keys::sound.load(game, game.state.sound);
}

void load_music(Game& game) {
    keys::music.load(game, game.state.bkgaudio);
}

void set_sound(Game& game, Switch sound) {
    keys::sound.set(game, game.state.sound, sound);
}

void set_music(Game& game, Switch music) {
    keys::music.set(game, game.state.bkgaudio, music);
}

// The game saves a resume point only on entering a level, which is open.
void load_resume(Game& game) {
    State& state = game.state;
    // The difficulty comes first because scr_loadsuc and scr_levelunlocload work on the current
    // one, and the check of the level below relies on what they load.
    state.diffid = keys::resume_difficulty.load_or(game, Difficulty::easy);
    state.levid = keys::resume_level.load_or(game, 0);
    scr_loadsuc(game);
    scr_levelunlocload(game);
    // A stored level 7 that is not open becomes 0, which stands for no level and leaves the menu's
    // resume button dimmed.
    if (state.levid != 0 && !state.is_open(state.levid))
        state.levid = 0;
}

void scr_saveresume(Game& game) {
    keys::resume_difficulty.save(game, game.state.diffid);
    keys::resume_level.save(game, game.state.levid);
}

void load_getroom(Game& game) {
    game.state.getroom = keys::getroom.load_or(game, std::nullopt);
}

void set_getroom(Game& game, std::optional<Screen> side_screen) {
    keys::getroom.set(game, game.state.getroom, side_screen);
}

} // namespace velquist
