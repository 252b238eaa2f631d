#pragma once

#include <random>

namespace synth {

/// Random numbers that are the same in every build, which the standard's engines promise and its distributions do not.
class Chance {
public:
    double between(double low, double high) { return low + (high - low) * engine() / engine.max(); }

private:
    std::mt19937 engine;
};

} // namespace synth
