/*
 * Runs a modal message or prompt as a small state machine. The constructor places the buttons and
 * text; after that each event goes through `handle`, which picks the matching `on` overload and
 * then rebuilds the display list from the new state. The overloads change only the hovered and
 * pressed buttons, the field and the outcome, and the owner reads `outcome()` to learn when the
 * dialog is over. Positions are worked out from the panel's size, so drawing and hit testing
 * agree.
 */
#include "platform/desktop/dialog.h"

#include "platform/services/text.h"

#include <utility>

namespace velquist::desktop {
namespace {

constexpr Box shade{whole_screen, {34, 20, 8}, 0.55};
constexpr double text_size = 34;
constexpr double side_margin = 56;
constexpr double message_height = 140;
constexpr Size field_size{520, 58};
constexpr double button_spread = 100;
constexpr double hovered_size = 1.05;
constexpr double pressed_size = 0.95;

// How far down the panel things stand.
constexpr double message_row = 0.37;
constexpr double caption_row = 0.21;
constexpr double field_row = 0.44;
constexpr double button_row = 0.75;

// Scales any font to the same size: one of size 17 gets a scale of 2.
TextStyle lettering(const DialogStyle& style) {
    return {.font = style.font, .colour = style.colour, .scale = text_size / style.font->size, .align = Align::centre};
}

/// Breaks lines between words, where they would be wider than `room`.
std::string wrap(std::string_view text, double room, const TextStyle& style, Typesetter& typesetter) {
    std::string lines;
    for (const std::string_view word : split(text, ' ')) {
        // `#` is the line break. Without one, rfind gives npos, and npos + 1 wraps to 0, which
        // takes the whole text.
        const std::string last_line = lines.substr(lines.rfind('#') + 1);
        // A word may hold a break of its own, and only the part before it lands on this line:
        // after "Your", the word "a#b" is measured as "Your a".
        const std::string longer = last_line + ' ' + std::string(word.substr(0, word.find('#')));
        // An empty line takes its word unmeasured, so a single word wider than the room overruns
        // and is not split.
        if (!last_line.empty())
            lines += typesetter.width(longer, style) > room ? '#' : ' ';
        lines += word;
    }
    return lines;
}

double height_of(std::string_view lines, const TextStyle& style) {
    return static_cast<double>(std::ranges::count(lines, '#') + 1) * style.font->size * style.scale * style.line_height;
}

} // namespace

Dialog::Dialog(const DialogStyle& style, Typesetter& typesetter, std::string_view text, std::optional<TextField> field)
    : style_(style), typesetter_(typesetter), field_(std::move(field)), lines_(text), text_style_(lettering(style)) {
    const double room = style.panel->size.width - 2 * side_margin;
    // A lone OK stands in the middle; with a field it moves left to make room for Cancel.
    buttons_.push_back({style.ok, place(field_ ? -button_spread : 0, button_row), Outcome::accepted});
    if (field_)
        buttons_.push_back({style.cancel, place(button_spread, button_row), Outcome::cancelled});
    else
        fit(text, room);
    // A field's caption is not wrapped by `fit`, so this limit is all that it gets.
    text_style_.max_width = room;
    draw();
}

void Dialog::handle(const Event& event) {
    std::visit([this](const auto& what) { on(what); }, event);
    draw();
}

void Dialog::on(PointerPressed pressed) {
    // Sets the hover too, because a tap may come with no move before it, and `draw` shrinks a
    // pressed button only while it is hovered.
    hovered_ = pressed_ = button_at(pressed.at);
    if (field_ && field_frame().contains(pressed.at))
        field_->deselect();
}

void Dialog::on(PointerReleased released) {
    // The exchange forgets the press wherever the release falls, so a button counts only if both
    // happened on it.
    if (const Outcome button = button_at(released.at); std::exchange(pressed_, Outcome::open) == button)
        outcome_ = button;
}

void Dialog::on(KeyDown down) {
    const bool enter = down.key == SDLK_RETURN || down.key == SDLK_KP_ENTER;
    // With a field, Backspace is left for editing and does not cancel.
    const bool back = is_back_key(down.key) && !(field_ && down.key == SDLK_BACKSPACE);
    if ((enter || back) && !down.repeat)
        outcome_ = enter ? Outcome::accepted : Outcome::cancelled;
    else if (field_)
        edit(down);
}

void Dialog::on(const Typed& typed) {
    if (field_)
        field_->type(typed.text);
}

void Dialog::edit(KeyDown down) {
    // Repeats from a key held since before the dialog opened erase nothing until Backspace is
    // pressed afresh.
    erasing_ |= down.key == SDLK_BACKSPACE && !down.repeat;
    if (down.key == SDLK_BACKSPACE && erasing_)
        field_->erase();
    else if (down.key == SDLK_RIGHT || down.key == SDLK_END)
        field_->deselect();
}

Dialog::Outcome Dialog::button_at(Point point) const {
    // Tests the picture's own size, not the drawn one, so a button's target does not change as it
    // grows or shrinks.
    for (const Button& button : buttons_)
        if (Rect::around(button.centre, button.picture->size).contains(point))
            return button.outcome;
    return Outcome::open;
}

Point Dialog::place(double right_of_middle, double part_of_height) const {
    // Parts count from the panel's top, so 0.5 is its middle: on a panel 400 high, 0.75 lies 100
    // below the centre.
    return whole_screen.centre() + Point{right_of_middle, (part_of_height - 0.5) * style_.panel->size.height};
}

Rect Dialog::field_frame() const {
    return Rect::around(place(0, field_row), field_size);
}

// Wraps a message, in ever smaller type until it clears the button.
void Dialog::fit(std::string_view text, double room) {
    lines_ = wrap(text, room, text_style_, typesetter_);
    // At a line height of 1, five lines of size 34 are 170 high. If they stay five, two steps
    // bring them to 137.7, which fits. Each step wraps again, since smaller letters may need fewer
    // lines.
    while (height_of(lines_, text_style_) > message_height) {
        text_style_.scale *= 0.9;
        lines_ = wrap(text, room, text_style_, typesetter_);
    }
}

void Dialog::draw() {
    display_list_.clear();
    display_list_.add(shade);
    display_list_.add(*style_.panel, whole_screen.centre());
    display_list_.add(lines_, place(0, field_ ? caption_row : message_row), text_style_);
    if (field_)
        field_->draw(display_list_, field_frame(), text_style_, typesetter_);
    for (const auto& [picture, centre, outcome] : buttons_) {
        // A held button goes back to full size when the pointer slides off it, which shows that
        // letting go there will not count.
        const double size = outcome != hovered_ ? 1 : outcome == pressed_ ? pressed_size : hovered_size;
        display_list_.add(Sprite{picture, centre, picture->size * size});
    }
}

} // namespace velquist::desktop
