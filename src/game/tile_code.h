#pragma once

#include "platform/services/text.h"

#include <compare>
#include <optional>
#include <string_view>

namespace velquist {

/// One of the 108 kinds of tile: three copies of each letter ("e", "e1", "e2") and digit ("7a", "7b", "7c").
/// Codes compare in code order: the letters copy by copy, then the digits copy by copy.
class TileCode {
public:
    static constexpr int copies = 3;
    static constexpr int count = copies * (26 + 10);

    /// `face` is a small letter or a digit; the first copy is 0.
    constexpr explicit TileCode(char face, int copy = 0) : digit_(is_digit(face)), copy_(copy), face_(face) {}

    static constexpr std::optional<TileCode> parse(std::string_view code) {
        const bool letter = !code.empty() && code[0] >= 'a' && code[0] <= 'z';
        if (letter && code.size() == 1)
            return TileCode(code[0]);
        if (letter && code.size() == 2 && (code[1] == '1' || code[1] == '2'))
            return TileCode(code[0], code[1] - '0');
        if (code.size() == 2 && is_digit(code[0]) && code[1] >= 'a' && code[1] <= 'c')
            return TileCode(code[0], code[1] - 'a');
        return std::nullopt;
    }

    constexpr char face() const { return face_; }
    constexpr int copy() const { return copy_; }
    constexpr bool digit() const { return digit_; }
    /// Which of the six runs of the code order it is in.
    constexpr int copy_group() const { return (digit_ ? copies : 0) + copy_; }
    /// Its place in code order, from 0.
    constexpr int index() const { return digit_ ? copies * 26 + copy_ * 10 + face_ - '0' : copy_ * 26 + face_ - 'a'; }

    auto operator<=>(const TileCode&) const = default;

private:
    bool digit_;
    int copy_;
    char face_;
};

} // namespace velquist
