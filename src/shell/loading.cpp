#include "shell/loading.h"

#include "game/motions.h"
#include "online/server.h"
#include "progress/progress.h"
#include "shop/purchases.h"

namespace velquist {
namespace {

/// Lays the stored values over those with which a State begins.
struct obj_init : Entity {
    obj_init() : Entity(Kind::obj_init) {}

    void on_create() override {
        load_awards(game());
        scr_loaddiamond(game());
        scr_loadcoins(game());
    }
};

void scr_Help(Game& game) {
    game.go_to(Screen::rm_help);
}

void scr_Contactus(Game& game) {
    game.open_link("mailto:", game.publisher.contact_mail,
                   "?Subject=Thanks for Playing Velquist &Body= Write your Feedback");
}

struct ads_settings_charms : Entity {
    ads_settings_charms() : Entity(Kind::ads_settings_charms) {}

    void on_game_start() override {
        Game& game = this->game();
        game.services.charm.add_routine("Help", [&game] { scr_Help(game); });
        game.services.charm.add_routine("Contact-us", [&game] { scr_Contactus(game); });
        game.services.charm.add_link("Privacy Statement", game.publisher.privacy_statement);
    }
};

/// Ten letters and digits, with white space around them at most. Anything else, such as an error page or a
/// network's sign-in, is a failed request, so that no two players share what it holds and the next launch asks again.
std::string player_id_in(const Http::Reply& reply) {
    const std::string_view id = trimmed(reply_text(reply));
    return std::string(is_player_id(id) ? id : State::failed_request);
}

class obj_crloaddup2 : public Entity {
public:
    obj_crloaddup2() : Entity(Kind::obj_crloaddup2) {}

    void on_create() override {
        set_credit_checked(game(), false);
        state().today = game().services.clock.weekday();
        load_name(game());
        load_player_id(game());
        if (!state().has_player_id() && game().require_connection())
            scr_getcipher();
        set_timer(tick, 1);
    }

    void on_game_start() override {
        state().effect = Slide::from_right;
        load_sound(game());
        load_music(game());
        if (state().bkgaudio != Switch::off)
            game().start_music();
        set_getroom(game(), std::nullopt);
        game().random.seed(game().services.clock.now().time_since_epoch().count());
        set_player_seen(game(), false);
        state().levsuc[1] = state().levelc[1] = true;
        open_store(game());
    }

    void on_timer(int timer) override {
        if (timer == offline_notice)
            return game().show_message(connection_required_capital_c);
        dots_.tick();
        set_timer(tick, LoadingDots::tick_frames);
    }

    void on_reply(const Http::Reply& reply) override {
        if (reply.id != request_)
            return;
        request_.reset();
        if (!game().connected())
            return;
        state().cipher = player_id_in(reply);
        scr_savecipher(game());
    }

    void on_step() override {
        if (!game().connected() && !timer_running(offline_notice))
            set_timer(offline_notice, 20);
        if (dots_.count() >= 10 && gohome())
            game().go_to(Screen::rm_main);
    }

    void on_draw(DisplayList& out) const override {
        out.add(*art("book_cover"), {683, 330});
        out.add("Velquist", {683, 315}, centred(fnt_schoolbooknew, 1));
        out.add("Brennova's", {550, 205}, centred(fnt_prociono, 0.8));
        out.add(dots_.text(), {623, 420}, left_aligned(fnt_prociono, 0.8));
    }

private:
    enum Timer { tick, offline_notice };

    /// The player id is settled, for better or worse.
    bool gohome() const { return !request_; }

    /// Asks the score server for a new player id.
    void scr_getcipher() {
        constexpr std::string_view phpgameid = "4"; // This game's number on the server.
        const std::string os = std::to_string(static_cast<int>(game().publisher.identity));
        request_ = game().request_to_keep(Http::Method::get, "/game/uniquecustomerid/cipwithos.php",
                                          {{"os", os}, {"gamename", phpgameid}});
    }

    LoadingDots dots_;
    std::optional<Http::RequestId> request_;
};

} // namespace

void build_loading_screen(Game& game) {
    game.create<obj_init>();
    game.create<obj_crloaddup2>();
    game.create<ads_settings_charms>();
}

} // namespace velquist
