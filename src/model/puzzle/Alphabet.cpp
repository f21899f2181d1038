/*
 * Deals the numbers by a shuffle seeded with the puzzle's id, so the same id gives the same
 * numbering again.
 */
#include "model/puzzle/Alphabet.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>

namespace kormela {
namespace {

// The order is part of the result: moving a letter changes the numbers of existing puzzles.
constexpr QStringView CAPITALS = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЁЫЬЭЮЯ";

} // namespace

Alphabet numberAlphabet(qint64 puzzleId)
{
    std::array<int, CAPITALS.size()> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);

    // The standard fixes the output of this engine, but not that of its distributions or of `std::shuffle`.
    std::mt19937 random(static_cast<std::uint32_t>(puzzleId));
    // A draw that hits the position itself is repeated, which also uses up engine output. At
    // position 0, a draw of 66 gives 0 and is dropped, while 40 gives 7 and swaps 1 with 8.
    for (std::size_t position = 0; position < numbers.size(); ++position) {
        std::size_t other = position;
        while (other == position)
            other = random() % numbers.size();
        std::swap(numbers[position], numbers[other]);
    }

    Alphabet alphabet;
    for (qsizetype position = 0; position < CAPITALS.size(); ++position)
        alphabet.emplace(CAPITALS[position], numbers[position]);
    return alphabet;
}

std::optional<int> numberOf(const Alphabet& alphabet, const QString& letter)
{
    const auto found = alphabet.find(letter);
    return found == alphabet.end() ? std::nullopt : std::optional(found->second);
}

} // namespace kormela
