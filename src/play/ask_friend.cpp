/*
 * Moves the button into place, adds its caption, and on release hands the riddle's question to the
 * share pane on Windows 8 or the share page on Windows Phone. Elsewhere a release does nothing.
 */
#include "play/ask_friend.h"

#include "catalogue/catalogue.h"
#include "controls/links.h"

namespace velquist {
namespace {

struct obj_askfriend1 : Entity {
    obj_askfriend1() : Entity(Kind::obj_askfriend1) {}

    void on_draw(DisplayList& out) const override {
        out.add(tint({190, 374, 1066, 407}));
        out.add("Ask friend", {610, 394}, centred(fnt_prociono, 0.5));
    }
};

} // namespace

// It settles into place, and only then gets its caption.
void obj_askfriend::on_step() {
    // Once the button is at home the first test fails, so no second caption is created.
    if (at != home() && approach(at.y, home().y, 0.1))
        game().create<obj_askfriend1>(at);
}

void obj_askfriend::on_release() {
    const Riddle* riddle = game().catalogue.current(state());
    if (!riddle)
        return;
    std::string ques = riddle->question;
    std::ranges::replace(ques, '#', ' ');
    if (game().on(Platform::windows8))
        open_share_pane(game(), "Can you tell me the answer", ques);
    else if (game().on(Platform::windows_phone))
        open_share_page(game(), url_encode(ques));
}

} // namespace velquist
