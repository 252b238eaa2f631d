#pragma once

#include "platform/desktop/paint/typesetter.h"

namespace velquist::desktop {

/// One line to type in. It starts with its text selected, so that the first key replaces it.
class TextField {
public:
    explicit TextField(std::string_view text) : text_(text) {}

    const std::string& text() const { return text_; }
    void type(std::string_view typed);
    void erase();
    void deselect() { selected_ = false; }

    void draw(DisplayList& out, const Rect& frame, TextStyle style, Typesetter& typesetter) const;

private:
    std::string text_;
    bool selected_ = true;
};

} // namespace velquist::desktop
