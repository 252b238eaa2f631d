/*
 * Opens store pages and share pages from taps. One table drives the store badges: it gives their
 * order, looks and addresses, and the same kinds serve to find out whether badges are open and to
 * destroy them. Badges are entities apart from the button that opens them, so whoever removes the
 * button must remove them too. The store taps ask for a connection before any link opens.
 */
#include "controls/links.h"

namespace velquist {
namespace {

struct StorePage {
    Platform platform;
    Kind kind;
    const Picture* picture;
    std::string_view lettering;
    // A pointer to member, so that the constant table can name an address that is read from the
    // game's publisher only at the tap.
    std::string Publisher::*address;
};

/// In the order of the badges, from the top.
constexpr auto store_pages = std::to_array<StorePage>({
    {Platform::android, Kind::obj_androph, art("badge_mobile"), "Mobile#store", &Publisher::android_page},
    {Platform::windows8, Kind::obj_winstr, art("badge_pc"), "PC#store", &Publisher::windows8_page},
    {Platform::windows_phone, Kind::obj_winph, art("badge_phone"), "Phone#store", &Publisher::windows_phone_page},
});

constexpr TextStyle lettering_style = centred(fnt_prociono3, 0.8, colours::ink);

class StoreBadge : public Entity {
public:
    explicit StoreBadge(const StorePage& page) : Entity(page.kind, Layer::controls, page.picture), page_(page) {}

    // Starts mirrored beyond the left edge and slides in: from x -133 to 133, at 5 a step, takes
    // 54 steps.
    void on_create() override { at.x = -home().x; }
    void on_step() override { approach(at.x, home().x, 5); }
    void on_release() override {
        if (game().require_connection())
            game().open_link(game().publisher.*page_.address);
    }
    void on_draw(DisplayList& out) const override { draw_lettered(out, page_.lettering, {36, -5}, lettering_style); }

private:
    // May be a reference because `store_pages` lasts as long as the program; a page from a
    // temporary would dangle.
    const StorePage& page_;
};

void close_badges(Game& game) {
    for (const StorePage& page : store_pages)
        game.destroy(page.kind);
}

} // namespace

// A platform that has a store shows the other two.
void obj_available::open_badges() {
    if (std::ranges::find(store_pages, game().publisher.identity, &StorePage::platform) == store_pages.end())
        return;
    Point place{133, 430};
    for (const StorePage& page : store_pages)
        if (!game().on(page.platform)) {
            game().create<StoreBadge>(place, page);
            // Moves down only after a badge is made, so the platform's own store leaves no gap:
            // two badges stand at y 430 and 540.
            place.y += 110;
        }
}

void obj_available::on_release() {
    // A single badge left on screen counts as open, so the tap then closes rather than adding a
    // second set.
    if (std::ranges::any_of(store_pages, [&](const StorePage& page) { return game().exists(page.kind); }))
        close_badges(game());
    else
        open_badges();
    game().tap_sound(sounds::menutap);
}

void scr_delavailable(Game& game) {
    game.destroy(Kind::obj_available);
    close_badges(game);
}

void obj_moregames::on_release() {
    // Without a connection no link opens, but the tap still sounds, since the sound is outside
    // this test.
    if (game().require_connection(connection_required_capital_c)) {
        if (game().on(Platform::windows8))
            game().open_link("ms-windows-store:Publisher?name=Brennova");
        else if (game().on(Platform::windows_phone))
            game().open_link("zune:search?publisher=Brennova");
        else if (game().on(Platform::android))
            game().open_link(game().publisher.android_page);
    }
    game().tap_sound(sounds::menutap);
}

void obj_moregames::on_draw(DisplayList& out) const {
    draw_lettered(out, "More#games", {0, -6}, lettering_style);
}

void open_share_page(Game& game, std::string_view encoded_text) {
    // The text is appended as it stands, so the caller must have encoded it for a URL; a bare "&"
    // would end the parameter.
    game.open_link({}, game.publisher.share_site, std::string("/share?text=").append(encoded_text));
}

void open_share_pane(Game& game, std::string_view title, std::string_view description) {
    // Shares the Windows 8 page whatever the platform, so the choice between pane and page is the
    // caller's.
    game.services.links.share(game.publisher.windows8_page, title, description);
}

} // namespace velquist
