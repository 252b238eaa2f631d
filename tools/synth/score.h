// "Sunlit Desk": a slow waltz in F major. Each row is a bar of six quavers, written as notation.h describes.

#pragma once

#include "instruments.h"

#include <array>
#include <string_view>

namespace synth::score {

inline constexpr double crotchets_a_minute = 72;
inline constexpr int quavers_a_bar = 6;

struct Bar {
    std::string_view tune;
    std::string_view left_hand; ///< Pedalled: every note rings to the end of the bar.
    std::string_view pad;       ///< Held through the bar.
};

using Phrase = std::array<Bar, 4>;

// clang-format off
inline constexpr Phrase theme{{
    {"A4  -   -   C5  F5  - ", "F2  C3  A3  -   C4  - ", "A3+F4"},  // F
    {"E5  -   -   -   C5  - ", "A2  E3  C4  -   G3  - ", "C4+E4"},  // Am7
    {"D5  -   -   F5  E5  D5", "Bb2 F3  D4  -   -   - ", "Bb3+F4"}, // Bb
    {"C5  -   -   -   -   . ", "A2  F3  C4  F4  C4  A3", "C4+F4"},  // F/A
}};

inline constexpr Phrase question{{
    {"Bb4 -   -   D5  G5  - ", "G2  D3  Bb3 -   F4  - ", "Bb3+D4"}, // Gm7
    {"F5  -   -   -   D5  - ", "D3  A3  C4  -   F4  - ", "A3+F4"},  // Dm7
    {"D5  -   -   C5  A4  - ", "Bb2 F3  D4  -   -   - ", "D4+F4"},  // Bbmaj7
    {"G4  -   -   -   -   . ", "C3  G3  C4  E4  C4  G3", "C4+E4"},  // C
}};

inline constexpr Phrase theme_lifted{{
    {"A4  -   -   C5  F5  - ", "F2  C3  A3  -   C4  - ", "A3+F4"},  // F
    {"E5  -   -   -   G5  - ", "A2  E3  C4  E4  C4  - ", "C4+G4"},  // Am7
    {"A5  -   -   G5  F5  - ", "Bb2 F3  D4  -   F4  - ", "D4+F4"},  // Bbmaj7
    {"C5  -   -   -   F5  - ", "A2  F3  C4  F4  A3  - ", "C4+F4"},  // F/A
}};

inline constexpr Phrase answer{{
    {"D5  -   -   C5  Bb4 - ", "G2  D3  Bb3 -   F4  - ", "Bb3+D4"}, // Gm7
    {"A4  -   -   -   C5  - ", "C3  A3  C4  F4  A3  - ", "A3+F4"},  // F/C
    {"Bb4 -   -   A4  G4  - ", "C3  G3  D4  -   E4  - ", "G3+C4"},  // C9
    {"F4  -   -   -   -   . ", "F2  C3  A3  C4  A3  - ", "A3+C4"},  // F
}};

inline constexpr Phrase wondering{{
    {".   .   D5  E5  F5  A5", "D3  A3  F4  -   -   - ", "A3+D4"},  // Dm
    {"G5  -   E5  -   -   - ", "A2  E3  C4  -   E4  C4", "C4+G4"},  // Am7
    {".   .   Bb4 C5  D5  F5", "Bb2 F3  D4  -   -   - ", "D4+F4"},  // Bb
    {"E5  -   C5  -   -   - ", "F2  C3  A3  -   C4  A3", "C4+A4"},  // Fmaj7
}};

/// The E flat, the only note from outside the key, is the moment the penny drops.
inline constexpr Phrase dawning{{
    {".   .   D5  F5  G5  A5", "G2  D3  Bb3 -   -   - ", "D4+F4"},  // Gm9
    {"Bb5 -   -   -   G5  - ", "Eb3 Bb3 G4  D5  Bb4 - ", "Bb3+G4"}, // Ebmaj7
    {"F5  -   -   G5  F5  D5", "D3  Bb3 F4  -   -   - ", "Bb3+F4"}, // Bb/D
    {"C5  -   -   -   Bb4 - ", "C3  G3  C4  -   E4  - ", "G3+E4"},  // C7
}};

/// Next to no tune, to rest the ear before it all comes round again.
inline constexpr Phrase breath{{
    {".   .   .   .   F5  - ", "Bb2 F3  C4  -   D4  - ", "D4+F4"},  // Bbadd9
    {"C5  -   -   -   -   . ", "A2  F3  C4  -   -   - ", "C4+F4"},  // F/A
    {".   .   .   .   D5  - ", "G2  D3  Bb3 -   F4  - ", "Bb3+D4"}, // Gm7
    {"G4  -   -   -   .   . ", "C3  G3  D4  -   -   - ", "C4+G4"},  // Csus2
}};

struct Passage {
    Phrase phrase;
    double force;
    Instrument lead;
    Instrument octave_above = nullptr; ///< Shadows the tune, faintly.
};

inline constexpr std::array form{
    Passage{theme,        0.85, felt_piano},            // A
    Passage{question,     0.85, felt_piano},
    Passage{theme_lifted, 1.00, felt_piano},            // A'
    Passage{answer,       0.90, felt_piano},
    Passage{wondering,    0.85, kalimba},               // B
    Passage{dawning,      0.95, kalimba},
    Passage{theme,        0.95, felt_piano, music_box}, // A''
    Passage{answer,       0.85, felt_piano, music_box},
    Passage{breath,       0.75, kalimba},
};
// clang-format on

} // namespace synth::score
