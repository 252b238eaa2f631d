#include "online/score_list.h"

#include "controls/navigation.h"
#include "controls/toggles.h"
#include "game/motions.h"
#include "online/server.h"

#include <utility>

namespace velquist {
namespace {

constexpr int page_rows = 10;

/// The page that shows or is on its way. The builder owns it, and the screen's other entities share it.
struct Page {
    int start = 0;          ///< How many rows of the list come before it.
    int temp = page_rows;   ///< How many rows its reply holds.
    int highscorecount = 0; ///< How many the whole list has.
    Numbered<std::string, page_rows> name;
    Numbered<std::string, page_rows> listscores;
    bool tocontinue = false; ///< It has been read, so the page buttons work.
};

/// What a row has room for, with nothing in it that cannot be drawn.
std::string shortened(std::string_view field) {
    constexpr std::size_t longest = 10;
    std::u32string characters = decode_utf8(field);
    if (characters.size() > longest)
        characters.replace(longest, characters.npos, U"..");
    std::ranges::replace_if(characters, is_control, U' ');
    return encode_utf8(characters);
}

/// Takes the text up to the next "*". Where there is none, every further field is empty.
std::string_view take_field(std::string_view& text) {
    const auto star = text.find('*');
    if (star == text.npos)
        return {};
    return std::exchange(text, text.substr(star + 1)).substr(0, star);
}

/// A reply is a field that we skip, the page's names and scores, and the length of the list.
/// Tells whether that length can be believed.
bool read_reply(Page& page, std::string_view text) {
    take_field(text);
    for (int row = 1; row <= page.temp; ++row) {
        page.name[row] = shortened(take_field(text));
        page.listscores[row] = shortened(take_field(text));
    }
    const std::string total = letters_and_digits(take_field(text));
    page.highscorecount = to_number<int>(total).value_or(0);
    return total.size() <= most_digits || !std::ranges::all_of(total, is_digit);
}

void load_page(Game& game, Page& page);

class obj_hreload : public Entity {
public:
    explicit obj_hreload(Page& page) : Entity(Kind::obj_hreload, Layer::controls, art("reload")), page_(page) {}

    void on_release() override {
        if (game().require_connection(connection_required_capital_c))
            load_page(game(), page_);
    }

private:
    Page& page_;
};

class obj_hdrawscore : public Entity {
public:
    explicit obj_hdrawscore(Page& page) : Entity(Kind::obj_hdrawscore), page_(page) {}

    void on_create() override { set_timer(0, 1); }
    void on_timer(int) override {
        dots_.tick();
        set_timer(0, LoadingDots::tick_frames);
    }

    void on_step() override {
        if (page_.tocontinue && page_.name[1].empty() && !game().exists(Kind::obj_hreload))
            game().create<obj_hreload>({920, 333}, page_);
    }

    void on_draw(DisplayList& out) const override {
        constexpr TextStyle heading = centred(fnt_prociono, 0.8);
        out.add("Rank", {755, 75}, heading);
        out.add("Score", {937, 75}, heading);
        out.add("Player", {1156, 75}, heading);
        out.add("All Time", {275, 375}, left_aligned(fnt_prociono, 1));
        if (!page_.tocontinue)
            out.add(dots_.text(), {850, 333}, left_aligned(fnt_prociono, 0.8));
        else if (!page_.name[1].empty())
            draw_rows(out);
    }

private:
    void draw_rows(DisplayList& out) const {
        for (int row = 1; row <= page_rows; ++row) {
            const double y = 89 + 49.2 * row;
            out.add(std::to_string(page_.start + row), {750, y}, within(130, centred(fnt_prociono3, 1)));
            out.add(page_.listscores[row], {940, y}, on_one_line(within(210, centred(fnt_prociono3, 1))));
            out.add(page_.name[row], {1070, y}, on_one_line(within(180, left_aligned(fnt_prociono3, 1))));
        }
    }

    Page& page_;
    LoadingDots dots_;
};

/// Lives for one page, so a reply to an earlier one finds nobody waiting.
class obj_hloadscore : public Entity {
public:
    explicit obj_hloadscore(Page& page) : Entity(Kind::obj_hloadscore), page_(page) {}

    void on_create() override {
        page_.name.fill("nobody");
        page_.listscores.fill("0");
        page_.tocontinue = false;
        if (game().require_connection(connection_required_capital_c))
            ask();
    }

    void on_reply(const Http::Reply& reply) override {
        if (!asked_ || reply.id != asked_->id || !game().connected())
            return;
        if (asked_->start != page_.start)
            return ask();
        text_ = reply_text(reply);
        set_timer(0, frames_until_read);
    }

    void on_timer(int) override {
        if (!read_reply(page_, text_))
            read_reply(page_, State::failed_request);
        page_.tocontinue = true;
    }

private:
    static constexpr int frames_until_read = 25;

    /// However often the list is opened, reloaded or turned, one request for it is out at most. The page takes the
    /// reply of one that asks for it, and waits for that of any other before it asks.
    void ask() {
        std::optional<State::ListRequest>& latest = state().list_request;
        if (!latest || !game().is_out(latest->id))
            latest = {
                game().request(Http::Method::get, "/game/velquist/list.php", {{"start", std::to_string(page_.start)}}),
                page_.start};
        asked_ = latest;
    }

    Page& page_;
    std::optional<State::ListRequest> asked_;
    std::string text_;
};

void load_page(Game& game, Page& page) {
    game.destroy({Kind::obj_hloadscore, Kind::obj_hdrawscore, Kind::obj_hreload});
    game.create<obj_hloadscore>({}, page);
    game.create<obj_hdrawscore>({}, page);
}

struct PageTurn {
    Kind kind;
    double x;
    const Picture* picture;
    double scale;
    bool forwards;
    int (*start)(const Page&);
};

constexpr auto page_turns = std::to_array<PageTurn>({
    {Kind::obj_hatprev, 765, art("page_end"), 1, false, [](const Page&) { return 0; }},
    {Kind::obj_hprev, 865, art("page_step"), 0.8, false, [](const Page& page) { return page.start - page_rows; }},
    {Kind::obj_hnext, 1065, art("page_step"), 0.8, true, [](const Page& page) { return page.start + page_rows; }},
    {Kind::obj_hatlast, 1165, art("page_end"), 1, true,
     [](const Page& page) { return (page.highscorecount - 1) / page_rows * page_rows; }},
});

bool leads_somewhere(const PageTurn& turn, const Page& page) {
    return turn.forwards ? page.start < page.highscorecount - page_rows : page.start > 0;
}

class PageButton : public Entity {
public:
    PageButton(const PageTurn& turn, Page& page)
        : Entity(turn.kind, Layer::controls, turn.picture), turn_(turn), page_(page) {
        size = size * turn.scale;
        scale = Scale::both(turn.forwards ? 1 : -1); // The pictures point right.
    }

    void on_release() override {
        game().tap_sound(sounds::menuback);
        // In the frame in which a page is read, a button that is about to be hidden still stands.
        if (!page_.tocontinue || !leads_somewhere(turn_, page_) ||
            !game().require_connection(connection_required_capital_c))
            return;
        page_.start = turn_.start(page_);
        page_.temp = turn_.forwards ? std::min(page_rows, page_.highscorecount - page_.start) : page_rows;
        load_page(game(), page_);
    }

private:
    const PageTurn& turn_;
    Page& page_;
};

class obj_crscore : public Entity {
public:
    obj_crscore() : Entity(Kind::obj_crscore) {}

    void on_create() override {
        enter_side_screen(game());
        load_page(game(), page_);
        game().create<Entity>({965, 333}, Kind::obj_scrtab, Layer::panels, art("score_table"));
        for (const PageTurn& turn : page_turns)
            game().create<PageButton>({turn.x, 705}, turn, page_);
        game().create<Entity>({197, 377}, Kind::obj_scrsel, Layer::panels, art("period_mark"));
        game().create<Entity>({200, 380}, Kind::obj_alltime, Layer::controls, art("period_tab"));
        create_corner_toggles(game());
        game().create<obj_back>(obj_back::corner);
    }

    void on_step() override {
        for (const PageTurn& turn : page_turns)
            if (leads_somewhere(turn, page_))
                game().activate(turn.kind);
            else
                game().deactivate(turn.kind);
    }

    void on_key(Key key) override {
        if (key == Key::r)
            game().go_to(Screen::rm_score);
    }

private:
    Page page_;
};

} // namespace

void build_score_list(Game& game) {
    game.create<obj_crscore>();
}

} // namespace velquist
