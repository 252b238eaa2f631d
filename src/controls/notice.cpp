#include "controls/notice.h"

namespace velquist {
namespace {

/// The text, and on the level select the Cancel, wait this long.
constexpr int opening_frames = 15;
/// Longer than a double click: the level buttons under a notice wait this long after its Cancel.
constexpr int guard_frames = 50;

constexpr Numbered<std::string_view, 11, Notice> notice_texts{{
    "Insufficient Coins",
    "Unlock previous level first",
    "Enter valid details",
    "Valid Code",
    "Invalid Code",
    "2000 Coins Claimed",
    "4000 Coins Claimed",
    "8000 Coins Claimed",
    "16000 Coins Claimed",
    "32000 Coins Claimed",
    "Insufficient Diamonds",
}};

/// Keeps the level buttons from taking a second tap that was meant for the notice above them. What spends waits longer,
/// by a rule of its own.
struct obj_forhint : Entity {
    obj_forhint() : Entity(Kind::obj_forhint) {}
    void on_create() override { set_timer(0, guard_frames); }
    void on_timer(int) override { destroy(); }
};

struct obj_ulkmsg : Button {
    static constexpr Rect band{0, 250, screen_width, 450};

    obj_ulkmsg() : Button(Kind::obj_ulkmsg, Layer::notice, nullptr) {}

    bool covers(Point point) const override { return band.contains(point); }
    void on_create() override {
        state().work = false;
        game().each(Kind::obj_levbox, [](engine::Entity& button) { button.scale = {}; });
    }
    void on_draw(DisplayList& out) const override { out.add(Box{band, {222, 179, 112}}); }
    void on_destroy() override { state().work = true; }
    void on_screen_end() override { on_destroy(); }
};

struct obj_cmndraw : Entity {
    obj_cmndraw() : Entity(Kind::obj_cmndraw, Layer::notice) {}

    void on_create() override { set_timer(0, opening_frames); }
    void on_draw(DisplayList& out) const override {
        out.add(Box{{340, 270, 940, 340}, colours::paper, 1, 12}); // The band itself is too dark for the brown.
        if (!timer_running(0))
            out.add(state().msg, {640, 280}, hanging(centred(fnt_prociono, 1)));
    }
};

struct obj_cancel : Button {
    obj_cancel() : Button(Kind::obj_cancel, Layer::notice, art("cancel")) {}

    void on_create() override { set_timer(0, opening_frames); }
    void on_timer(int) override { cancelpress = true; }
    void on_release() override {
        if (game().screen() != Screen::rm_play && !cancelpress)
            return;
        game().create<obj_forhint>(at);
        close_notices(game());
    }

    bool cancelpress = false; ///< It answers on the level select.
};

} // namespace

void scr_msgnotify(Game& game, Notice msgdet) {
    open_notice(game, notice_texts[msgdet]);
}

void open_notice(Game& game, std::string_view msg) {
    game.state.msg = msg;
    game.create<obj_ulkmsg>({683, 405});
    game.create<obj_cancel>({900, 400});
    game.create<obj_cmndraw>();
}

void close_notices(Game& game) {
    game.destroy({Kind::obj_ok, Kind::obj_blackbk, Kind::obj_cancel, Kind::obj_cmndraw, Kind::obj_ulkmsg});
}

} // namespace velquist
