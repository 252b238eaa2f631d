/*
 * Plays the game one frame at a time. Taps, drags and keys are posted as events and take effect
 * when `wait` runs a frame; what the player sees is then read from the display list, and what was
 * saved from the fake disk. The board helpers build on both, reading letters off the drawn tiles
 * and tapping the places where they stand. The game exists only after `launch`, so everything that
 * touches it has to come later. A helper that cannot go on throws, which ends the test there.
 */
#include "support/player.h"

#include "board/places.h"
#include "platform/services/data_file.h"

namespace velquist::test {
namespace {

constexpr int grow_frames = 10;

// `detail` is joined on without a gap, so `what` ends in a space where one is needed: "cannot see
// " and "Continue" give "cannot see Continue".
void expect(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds)
        throw std::runtime_error(std::string(what).append(detail));
}

} // namespace

const Catalogue& shipped_catalogue() {
    // Loaded at the first call and shared from then on, so riddles found in it can be compared by
    // address.
    static const Catalogue catalogue = load_data_file(VELQUIST_DATA_DIR "/riddles.tsv", Catalogue::parse);
    return catalogue;
}

Publisher test_publisher(Platform platform) {
    Publisher publisher = Publisher::parse(R"(
        [server]
        address=http://server/
        [windows8]
        page=http://windows8/page
        package=windows8.package
        [windows_phone]
        page=http://phone/page
        app_id=phone-id
        [android]
        page=http://android/page
        store=http://android
        package=android.package
        [adverts]
        unit=unit
        game1=first.game
        game2=second.game
        game3=third.game
        [social]
        facebook=http://like
        twitter=http://follow
        share=http://social
        [maker]
        privacy=http://privacy
        contact_mail=contact@maker
        help_mail=help@maker
        credit=The credit line
    )");
    // The text above has settings for several platforms and does not say which one is running.
    publisher.identity = platform;
    return publisher;
}

Player::Player(const Setup& setup) : publisher(test_publisher(setup.platform)) {
    // The id goes in a section of its own after a line break, so `saved` need not end in one. With
    // no id and nothing saved, no file is made at all, and the game starts as if newly installed.
    if (const std::string file = setup.saved + (setup.has_id ? "\n[cipher]\nsecret=ABCDE12345\n" : ""); !file.empty())
        disk.put(save_file, file);
}

Player::Player(const Setup& setup, Screen screen) : Player(setup) {
    relaunch();
    // `relaunch` already ends on the main menu, for which `open` has no button.
    if (screen != rm_main)
        open(screen);
}

// Resume opens only a level that the file has unlocked.
Player Player::on_level(Difficulty diffid, int levid, Setup setup) {
    // Numbers run from 1 to 3 and pick a letter of "emh": number 2 with level 5 writes
    // level5=unlkd under [levulocm2m]. Level 1 gets no such entry.
    const int number = static_cast<int>(diffid);
    setup.saved += "\n[resume]\ndifficulty=" + std::to_string(number) + "\nlevel=" + std::to_string(levid);
    if (is_level(diffid, levid) && levid > 1)
        setup.saved +=
            "\n[levulocm2" + std::string(1, "emh"[number - 1]) + "]\nlevel" + std::to_string(levid) + "=unlkd";
    // Builds the player in the caller's storage. A named local could not be returned, because
    // moving is deleted.
    return {setup, rm_play};
}

void Player::launch() {
    // The old game has to end first: the assignment below destroys it only after the new one has
    // been built.
    if (game_)
        game_->end();
    // Sounds, replies and events still under way belong to the old run. Recorded requests and the
    // disk's files stay, so request ids keep rising across launches.
    audio.looping.clear();
    http.replies.clear();
    store.events.clear();
    game_ = std::make_unique<App>(services(), publisher, shipped_catalogue());
    game_->launch();
}

void Player::relaunch(std::string_view new_id) {
    // Requests of earlier launches are still in the list, so only a higher count shows that this
    // launch asked for an id.
    const std::size_t asked_before = http.sent("cipwithos").size();
    launch();
    wait(1);
    if (http.sent("cipwithos").size() > asked_before)
        http.reply("cipwithos", std::string(new_id), new_id.empty() ? Http::Reply::failed : 200);
    wait_for(rm_main);
    settle();
}

void Player::relaunch_and_resume() {
    relaunch();
    open(rm_play);
}

void Player::wait(int frames) {
    while (frames-- > 0)
        game_->run_frame();
}

int Player::wait_until(const std::function<bool()>& done) {
    int frames = 0;
    // `done` is asked before any frame runs, so a condition that already holds gives 0. It may
    // come true after the 1000th frame at the latest.
    for (; !done(); ++frames) {
        expect(frames < 1000, "waited in vain");
        wait(1);
    }
    return frames;
}

int Player::wait_for(Screen screen) {
    return wait_until([&] { return game_->screen() == screen; });
}

void Player::tap(Point point) {
    // All three events are posted before the frame runs, so the game meets the whole tap in one
    // frame.
    game_->post(PointerPressed{point});
    game_->post(PointerReleased{point});
    game_->post(PointerGone{});
    wait(1);
}

void Player::tap(std::string_view text) {
    const Text* found = this->text(text);
    expect(found, "cannot see ", text);
    // Aims slightly to the right of the text's own point. `found` points into the display list, so
    // it is read before the tap runs a frame.
    tap(found->at + Point{5, 0});
}

void Player::tap(Kind kind) {
    const auto* entity = game_->first(kind);
    expect(entity, "there is no entity of kind ", std::to_string(static_cast<int>(kind)));
    tap(entity->at);
}

void Player::drag(Point from, Point to) {
    game_->post(PointerPressed{from});
    // Gives the press a frame of its own, so that the game sees it held before it moves.
    wait(1);
    game_->post(PointerMoved{to});
    game_->post(PointerReleased{to});
    game_->post(PointerGone{});
    wait(1);
}

void Player::hover(Point point) {
    game_->post(PointerMoved{point});
    wait(1);
}

void Player::press_key(Key key) {
    game_->post(KeyReleased{key});
    wait(1);
}

void Player::open(Screen screen) {
    static const std::map<Screen, Kind> buttons{{rm_level, Kind::obj_play},       {rm_play, Kind::obj_resume},
                                                {rm_score, Kind::obj_highscore},  {rm_buycoins, Kind::obj_buycoins},
                                                {rm_help, Kind::obj_help},        {rm_achieve, Kind::obj_achieve},
                                                {rm_settings, Kind::obj_settings}};
    // A screen without an entry throws std::out_of_range, and a button that is not there makes
    // `tap` throw.
    tap(buttons.at(screen));
    wait_for(screen);
    settle();
}

Lines Player::texts() const {
    Lines found;
    const DisplayList& list = game_->display_list();
    for (const auto& item : list.items())
        if (const auto* text = std::get_if<Text>(&item))
            found.emplace_back(list.chars(*text));
    return found;
}

// The result points into the display list: use it before running another frame.
const Text* Player::text(std::string_view wanted) const {
    const DisplayList& list = game_->display_list();
    for (const auto& item : list.items())
        if (const auto* text = std::get_if<Text>(&item); text && list.chars(*text) == wanted)
            return text;
    return nullptr;
}

std::vector<Sprite> Player::sprites(std::string_view picture) const {
    std::vector<Sprite> found;
    for (const auto& item : game_->display_list().items())
        if (const auto* sprite = std::get_if<Sprite>(&item); sprite && sprite->picture->name == picture)
            found.push_back(*sprite);
    return found;
}

std::optional<std::string> Player::saved_text(std::string_view section, std::string_view key) const {
    // Parsed afresh at each call, so a change that the game has not yet saved is not seen.
    const Ini file = Ini::parse(disk.contents(save_file));
    const std::string* value = file.find(section, key);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> Player::saved(std::string_view section, std::string_view key) const {
    return to_number<int>(saved_text(section, key).value_or(""));
}

// A tile's letter is drawn right after the tile.
char Player::letter_at(Point point) const {
    const DisplayList& list = game_->display_list();
    const auto items = list.items();
    // The centre must match exactly, so a tile still on its way counts as absent. Letters are
    // lowered to compare with the riddle's.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const auto* tile = std::get_if<Sprite>(&items[i]);
            tile && tile->picture == art("tile") && tile->centre == point)
            return to_lower(list.chars(std::get<Text>(items[i + 1])).front());
    return '_';
}

std::string Player::answer_row() const {
    // Slots count from 1 and characters from 0, so slot 3 is row[2].
    std::string row;
    for (int slot = 1; slot <= state().nouse; ++slot)
        row += letter_at(slot_point(state().nouse, slot));
    return row;
}

std::string Player::pool() const {
    std::string cells;
    for (int cell = 1; cell <= cell_count; ++cell)
        cells += letter_at(cell_point(cell));
    return cells;
}

void Player::tap_cell(int cell) {
    tap(cell_point(cell));
}

void Player::tap_slot(int slot) {
    tap(slot_point(state().nouse, slot));
}

void Player::spell(std::string_view letters) {
    for (const char letter : letters) {
        // Read again for each letter, because the tap before has taken a tile out of the pool.
        const auto index = pool().find(letter);
        expect(index != std::string::npos, "the pool lacks a letter of ", letters);
        tap_cell(static_cast<int>(index) + 1);
    }
}

void Player::answer_wrongly() {
    // Each round aims at the first empty slot, and the row is read again because the last tile
    // filled one.
    for (auto slot = answer_row().find('_'); slot != std::string::npos; slot = answer_row().find('_')) {
        const std::string cells = pool();
        // Looks for a tile that is neither missing nor right for this slot. For the answer "cat"
        // with slot 0 empty and the pool "ca_t", it skips 'c' and takes 'a'. If only right letters
        // are left, any tile will do.
        const auto wrong = cells.find_first_not_of({'_', riddle().letters[slot]});
        spell(cells.substr(wrong != cells.npos ? wrong : cells.find_first_not_of('_'), 1));
    }
}

void Player::answer_rightly() {
    // Read once, before the taps. With "_a_" for "cat" it taps 'c' and then 't'; letters already
    // in the row are trusted to be right.
    const std::string row = answer_row();
    for (std::size_t slot = 0; slot < row.size(); ++slot)
        if (row[slot] == '_')
            spell(riddle().letters.substr(slot, 1));
}

void Player::solve() {
    answer_rightly();
    wait_until([&] { return sees("Success !"); });
}

void Player::buy_hint(std::string_view offer) {
    tap(Kind::obj_hints);
    // The offer has only just appeared, and a tap on it would not count yet.
    look();
    tap(offer);
    wait(grow_frames);
}

void Player::go_on() {
    tap("Continue");
    // This slide leads back to the level select, whose arrival must be awaited. Otherwise the next
    // level comes up without a change of screen to wait for.
    if (state().effect2 == Slide::to_right)
        wait_for(rm_level);
    settle();
}

} // namespace velquist::test
