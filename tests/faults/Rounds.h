/// Seeded repetition: brief by default, longer with KORMELA_ROUNDS, and from another point with KORMELA_SEED.
#pragma once

#include <functional>
#include <iterator>
#include <random>

namespace kormela {

/// Gives the same numbers with every standard library, which the standard's distributions do not.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// From 0 to `count` - 1.
    int below(std::ptrdiff_t count) { return static_cast<int>(engine_() % count); }
    double between(double low, double high) { return low + (high - low) * below(10'001) / 10'000; }
    bool oneIn(int count) { return below(count) == 0; }
    template <class Range>
    auto pick(const Range& choices)
    {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }

private:
    std::mt19937 engine_;
};

/// Runs rounds with consecutive seeds until one fails or answers false. A failure or a crash prints the command that
/// repeats its round.
void forEachRound(int defaultRounds, const std::function<bool(unsigned seed)>& round);

} // namespace kormela
