"""Fills the slots of a pattern with words: backtracking that keeps every crossing consistent.

A set of words is an integer with one bit for each word of the vocabulary.
"""

from collections import Counter, defaultdict
from random import Random

from puzzle import Slot

RESTARTS = 12
DEAD_ENDS_PER_RESTART = 150


class Vocabulary:
    """Words in order of preference, indexed by length and by the letter at each place."""

    def __init__(self, words: list[str]):
        self.words = words
        self.of_length = defaultdict(int)
        self.with_letter = defaultdict(lambda: defaultdict(int))  # place -> letter -> words
        for number, word in enumerate(words):
            self.of_length[len(word)] |= 1 << number
            for place, letter in enumerate(word):
                self.with_letter[place][letter] |= 1 << number


class Filling:
    def __init__(self, slots: list[Slot], pinned: list[str]):
        """The first slots take the pinned words."""
        self._slots = slots
        self._pinned = pinned
        self._crossings = [
            [
                (place, number, other.cells.index(cell))
                for place, cell in enumerate(slot.cells)
                for number, other in enumerate(slots)
                if other is not slot and cell in other.cells
            ]
            for slot in slots
        ]
        # Slots that caused dead ends are filled earlier from then on.
        self._trouble = [1] * len(slots)
        self._dead_ends_left = 0
        self._vocabulary = Vocabulary([])

    def find(self, words: list[str], uses: Counter, random: Random) -> list[str] | None:
        """A different word for each slot, seldom used ones preferred; nothing when none is found soon."""
        for _ in range(RESTARTS):
            self._vocabulary = Vocabulary(sorted(words, key=lambda word: uses[word] + random.random()))
            self._dead_ends_left = DEAD_ENDS_PER_RESTART
            options = [1 << self._vocabulary.words.index(word) for word in self._pinned]
            options += [self._vocabulary.of_length[slot.length] for slot in self._slots[len(options) :]]
            if not self._narrow(options, list(range(len(options)))):
                return None
            if filled := self._search(options):
                return [self._vocabulary.words[option.bit_length() - 1] for option in filled]
        return None

    def _search(self, options: list[int]) -> list[int] | None:
        while self._dead_ends_left > 0:
            undecided = [slot for slot, words in enumerate(options) if words.bit_count() > 1]
            if not undecided:
                return options
            slot = min(undecided, key=lambda slot: options[slot].bit_count() / self._trouble[slot])
            word = options[slot] & -options[slot]
            attempt = [*options[:slot], word, *options[slot + 1 :]]
            if self._narrow(attempt, [slot]) and (filled := self._search(attempt)):
                return filled
            self._dead_ends_left -= 1
            options[slot] ^= word
            if not self._narrow(options, [slot]):
                break
        return None

    def _narrow(self, options: list[int], changed: list[int]) -> bool:
        """Drops the words that the changed slots rule out; false when a slot is left with none."""
        while changed:
            slot = changed.pop()
            for other, allowed in self._limits(slot, options[slot]):
                left = options[other] & allowed
                if not left:
                    self._trouble[slot] += 1
                    self._trouble[other] += 1
                    return False
                if left != options[other]:
                    options[other] = left
                    if other not in changed:
                        changed.append(other)
        return True

    def _limits(self, slot: int, words: int):
        """The words that other slots may hold while this one holds one of `words`."""
        with_letter = self._vocabulary.with_letter
        for place, other, other_place in self._crossings[slot]:
            allowed = 0
            for letter, having in with_letter[place].items():
                if words & having:
                    allowed |= with_letter[other_place].get(letter, 0)
            yield other, allowed
        if words.bit_count() == 1:
            yield from ((other, ~words) for other in range(len(self._slots)) if other != slot)
