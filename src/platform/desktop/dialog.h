#pragma once

#include "platform/desktop/assets.h"
#include "platform/desktop/events.h"
#include "platform/desktop/text_field.h"

namespace velquist::desktop {

/// A message with an OK button or, given a field, a prompt with OK and Cancel. It answers to a key's press and to a
/// whole tap, so nothing that was already down when it opened can close it.
class Dialog {
public:
    enum class Outcome { open, accepted, cancelled };

    Dialog(const DialogStyle& style, Typesetter& typesetter, std::string_view text,
           std::optional<TextField> field = {});

    void handle(const Event& event);
    Outcome outcome() const { return outcome_; }
    const std::optional<TextField>& field() const { return field_; }
    const DisplayList& display_list() const { return display_list_; }

private:
    struct Button {
        const Picture* picture;
        Point centre;
        Outcome outcome;
    };

    void on(PointerMoved moved) { hovered_ = button_at(moved.at); }
    void on(PointerPressed pressed);
    void on(PointerReleased released);
    void on(PointerGone) { hovered_ = pressed_ = Outcome::open; }
    void on(KeyDown down);
    void on(KeyUp) {}
    void on(const Typed& typed);
    void edit(KeyDown down);

    Outcome button_at(Point point) const;
    Point place(double right_of_middle, double part_of_height) const;
    Rect field_frame() const;
    void fit(std::string_view text, double room);
    void draw();

    DialogStyle style_;
    Typesetter& typesetter_;
    std::optional<TextField> field_;
    std::string lines_;
    TextStyle text_style_;
    std::vector<Button> buttons_;
    Outcome hovered_ = Outcome::open; ///< Buttons go by their outcomes; `open` is none.
    Outcome pressed_ = Outcome::open;
    bool erasing_ = false; ///< Backspace has gone down in this dialog, so its repeats count.
    Outcome outcome_ = Outcome::open;
    DisplayList display_list_;
};

} // namespace velquist::desktop
