/*
 * Turns a line into notes in one pass, a word's index being its step; a hold lengthens notes
 * already read.
 */
#include "notation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

double pitch_hz(std::string_view pitch) {
    constexpr std::array names{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    const auto name = std::ranges::find(names, pitch.substr(0, pitch.size() - 1));
    // An empty pitch, as in "C5++E5", matches no name, so it throws before back() is reached.
    if (name == names.end() || pitch.back() < '0' || pitch.back() > '8')
        throw std::invalid_argument("not a pitch: " + std::string(pitch));
    constexpr int concert_a = 4 * 12 + 9;
    // Bb4 is 4 * 12 + 10 = 58, one above A4's 57, hence about 466.2 Hz.
    const auto semitone = (pitch.back() - '0') * 12 + (name - names.begin());
    return 440 * std::exp2((semitone - concert_a) / 12.0);
}

void strike(std::vector<Note>& notes, const std::string& chord, int step) {
    std::istringstream pitches(chord);
    for (std::string pitch; std::getline(pitches, pitch, '+');)
        notes.push_back({pitch_hz(pitch), step, 1});
}

// Every note that ends exactly at this step grows, so a chord is held whole. After a rest none
// does, and "-" adds only silence.
void hold(std::vector<Note>& notes, int step) {
    for (Note& note : notes)
        if (note.step + note.length == step)
            ++note.length;
}

} // namespace

std::vector<Note> read_notes(std::string_view line) {
    std::vector<Note> notes;
    std::istringstream words{std::string(line)};
    std::string word;
    for (int step = 0; words >> word; ++step) {
        if (word == "-")
            hold(notes, step);
        else if (word != ".")
            strike(notes, word, step);
    }
    return notes;
}

} // namespace synth
