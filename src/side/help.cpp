/*
 * Shows the help screen, a sheet with fixed lines of instructions, an optional mail address and
 * the publisher's credit line. obj_crhelp sets everything up when it is created and draws nothing
 * of its own. The sheet and the text are separate entities: one draws the background, the other
 * writes the lines over it from a constant table.
 */
#include "controls/navigation.h"
#include "controls/toggles.h"
#include "side/screens.h"

namespace velquist {
namespace {

// Carries its own position, so headings, indented points and wider gaps need no layout code.
// Moving or adding a line means shifting the ones below it by hand.
struct Line {
    Point at;
    std::string_view text;
};

// clang-format off
constexpr auto lines = std::to_array<Line>({
    {{180,  60}, "Gameplay"},
    {{180,  90}, "* The objective of the game is to find answer for the riddles."},
    {{180, 120}, "* There are three kinds of difficulties -Easy,Medium & Hard."},
    {{180, 150}, "* Use the hints with available coins to help yourself."},
    {{180, 180}, "* Available hints include :"},
    {{240, 210}, "->Reveal a Letter-reveals a letter from answer"},
    {{240, 240}, "->Remove Letters-remove unnecessary letters that hasbeen provided."},
    {{240, 270}, "->Reveal Answer-Will show the answer for the riddle."},
    {{180, 300}, "* There are also different difficulty bonuses based on how complicated the riddle was."},
    {{180, 330}, "* After every game,you can check your highscore to see how fare you are against other players from all over the world."},
    {{180, 360}, "* You can also share your highscore on twitter and facebook to challenge your friends."},
    {{180, 390}, "* Unlock achievements by meeting the requirements provided."},
    {{180, 440}, "Submitting Scores Online"},
    {{180, 470}, "* If you choose to opt-in to the online score system, just check the Submit Scores Online box in the game over screen."},
    {{180, 500}, "* Your scores will then be listed on the global leaderboards."},
    {{180, 530}, "* We do not sell your data to third parties, and you may review our privacy policy online at any time."},
    {{180, 560}, "* You may also change your mind about submitting your high scores at any time by simply unchecking the box."},
});
// clang-format on

struct obj_recta : Entity {
    // Sits in the panels layer and brings its own picture, which the base class draws.
    obj_recta() : Entity(Kind::obj_recta, Layer::panels, art("help_sheet")) {}

    void on_draw(DisplayList& out) const override {
        // The picture goes first, so that the tinted box lies over it.
        Entity::on_draw(out);
        out.add(tint({160, 40, 1344, 700}));
    }
};

struct obj_wrhelp : Entity {
    obj_wrhelp() : Entity(Kind::obj_wrhelp) {}

    void on_draw(DisplayList& out) const override {
        // A line longer than 1150 is wrapped, but the table's rows stand mostly 30 apart, so a
        // wrapped line needs room left below it.
        constexpr TextStyle style = within(1150, left_aligned(fnt_prociono3, 0.7));
        const Publisher& publisher = game().publisher;
        for (const Line& line : lines)
            out.add(line.text, line.at, style);
        // Continues the table's spacing, 30 below its last line at 560. Without an address the row
        // stays empty and the credit line does not move up.
        if (!publisher.help_mail.empty())
            out.add("* Please email: " + publisher.help_mail + " with any questions and feedback.", {180, 590}, style);
        // Centred on 683 and at most 1000 wide, so it spans 183 to 1183 at the widest.
        out.add(publisher.credit_line, {683, 620}, within(1000, centred(fnt_prociono3, 0.7)));
    }
};

struct obj_crhelp : Entity {
    obj_crhelp() : Entity(Kind::obj_crhelp) {}

    // The screen is entered before its controls and contents are created. The sheet's place is its
    // centre, while the text entity needs no place because its lines have their own.
    void on_create() override {
        enter_side_screen(game());
        create_corner_toggles(game());
        game().create<obj_back>(obj_back::corner);
        game().create<obj_recta>({752, 370});
        game().create<obj_wrhelp>();
    }
};

} // namespace

void build_help(Game& game) {
    game.create<obj_crhelp>();
}

} // namespace velquist
