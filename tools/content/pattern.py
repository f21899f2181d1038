"""Decides which positions of a grid hold letters and which hold clues, by simulated annealing.

A set of positions is an integer with one bit each. Rows lie one bit further apart than the grid is wide, so a
shift by one never joins the end of a row to the start of the next.
"""

import math
from collections import Counter
from collections.abc import Iterator
from random import Random

from puzzle import ACROSS, ARROWS, DOWN, Slot, moved, picture_area

# What a pattern pays for. Anything that costs FAULT makes it unusable.
FAULT = 10.0
EMPTY_COST = 3.2
SQUARE_COST = 0.5  # 2 x 2 letters: hard to fill from a small vocabulary
SLAB_COST = 1.0  # 2 x 3 letters: harder still
PINNED_SQUARE_COST = 1.5  # 2 x 2 letters of which some are given
LENGTH_COSTS = {2: 6.0, 3: 2.0, 4: 0.7, 5: 0.0, 6: 0.0, 7: 0.4, 8: 1.5}

STEPS_PER_POSITION = 700
FIRST_TEMPERATURE = 3.0
LAST_TEMPERATURE = 0.4
MAX_EMPTY_SHARE = 0.07


def bits(positions: int) -> Iterator[int]:
    while positions:
        lowest = positions & -positions
        yield lowest
        positions ^= lowest


class PatternSearch:
    """Finds a pattern around words that are placed beforehand."""

    def __init__(self, columns: int, rows: int, pinned: dict[Slot, str], words: list[str]):
        self._stride = columns + 1
        self._steps = {ACROSS: 1, DOWN: self._stride}
        self._bit = {(x, y): 1 << (y * self._stride + x) for y in range(rows) for x in range(columns)}
        self._position = {bit: position for position, bit in self._bit.items()}
        self._pinned = list(pinned)

        clues = self._mask(
            cell for slot in pinned for cell in (picture_area(slot.picture) if slot.picture else [slot.clue])
        )
        ends = self._mask(moved(slot.start, slot.arrow.direction, slot.length) for slot in pinned)
        self._open = self._mask(self._bit) & ~clues
        self._letters = self._mask([(columns - 1, rows - 1), *(cell for slot in pinned for cell in slot.cells)])
        self._free = self._open & ~self._letters & ~ends
        self._pinned_starts = {
            direction: self._mask(slot.start for slot in pinned if slot.arrow.direction == direction)
            for direction in self._steps
        }
        self._pinned_letters = [
            (self._bit[cell], letter, self._steps[DOWN if slot.arrow.direction == ACROSS else ACROSS])
            for slot, word in pinned.items()
            for cell, letter in zip(slot.cells, word)
        ]
        self._pinned_squares = self._mask(
            moved(cell, (x, y)) for slot in pinned for cell in slot.cells for x in (-1, 0) for y in (-1, 0)
        )
        self._choice = Counter((len(word), place, letter) for word in words for place, letter in enumerate(word))
        # For a word's first letter and direction: the positions where its clue may stand.
        self._clue_places = {
            (bit, direction): [
                (self._mask([moved(start, arrow.to_start, -1)]), arrow)
                for arrow in ARROWS
                if arrow.direction == direction
            ]
            for start, bit in self._bit.items()
            for direction in self._steps
        }

    def find(self, random: Random) -> list[Slot] | None:
        """All slots of a usable pattern, the pinned ones first; nothing when this attempt fails."""
        letters = self._anneal(random)
        words = self._words(letters)
        clues = self._place_clues(letters, words)
        empty = (self._open & ~letters).bit_count() - len(clues)
        if len(clues) < len(words) or self._pieces(letters) > 1 or empty > MAX_EMPTY_SHARE * len(self._bit):
            return None
        slots = [
            Slot(self._position[start], self._length(letters, start, self._steps[direction]), arrow)
            for (start, direction), arrow in clues.values()
        ]
        return self._pinned + slots if all(slot.length in LENGTH_COSTS for slot in slots) else None

    def _anneal(self, random: Random) -> int:
        free = list(bits(self._free))
        letters = self._letters | sum(bit for bit in free if random.random() < 0.7)
        cost = self._cost(letters, math.inf)
        steps = STEPS_PER_POSITION * len(free)
        for step in range(steps):
            temperature = FIRST_TEMPERATURE * (LAST_TEMPERATURE / FIRST_TEMPERATURE) ** (step / steps)
            change = random.choice(free)
            if random.random() < 0.5:
                change |= (change << random.choice((1, self._stride))) & self._free
            limit = cost - temperature * math.log(1 - random.random())
            changed_cost = self._cost(letters ^ change, limit)
            if changed_cost <= limit:
                letters, cost = letters ^ change, changed_cost
        return letters

    def _cost(self, letters: int, limit: float) -> float:
        """Stops counting once past the limit: the slow parts come last and are seldom reached."""
        cost = 0.0
        word_count = -len(self._pinned)
        for step in self._steps.values():
            longer = self._starts(letters, step)
            word_count += longer.bit_count()
            for length, length_cost in LENGTH_COSTS.items():
                reaching, longer = longer, longer & (letters >> step * length)
                cost += length_cost * (reaching ^ longer).bit_count()
            cost += FAULT * longer.bit_count()

        pairs = letters & (letters >> 1)
        squares = pairs & (pairs >> self._stride)
        slabs = (squares & (squares >> 1)).bit_count() + (squares & (squares >> self._stride)).bit_count()
        cost += SQUARE_COST * squares.bit_count() + SLAB_COST * slabs
        cost += PINNED_SQUARE_COST * (squares & self._pinned_squares).bit_count()

        spare = (self._open & ~letters).bit_count() - word_count
        surely_clueless = max(0, -spare)
        cost += EMPTY_COST * max(0, spare) + FAULT * surely_clueless
        if cost > limit:
            return cost
        cost += self._crossing_cost(letters) + FAULT * (self._pieces(letters) - 1)
        if cost > limit:
            return cost
        clueless = word_count - len(self._place_clues(letters, self._words(letters)))
        return cost + (FAULT + EMPTY_COST) * (clueless - surely_clueless)

    def _crossing_cost(self, letters: int) -> float:
        """Grows as fewer words can cross the pinned ones where the pattern has them do so."""
        cost = 0.0
        for start, letter, step in self._pinned_letters:
            place = 0
            while letters & (start >> step):
                start, place = start >> step, place + 1
            if (length := self._length(letters, start, step)) > 1:
                cost += 2 * FAULT / (1 + self._choice[length, place, letter])
        return cost

    def _place_clues(self, letters: int, words: list) -> dict:
        """Gives as many words as possible a clue position of their own: position -> (word, arrow)."""
        blocks = self._open & ~letters
        placed = {}

        def place(word, tried: set) -> bool:
            for bit, arrow in self._clue_places[word]:
                if bit & blocks and bit not in tried:
                    tried.add(bit)
                    if bit not in placed or place(placed[bit][0], tried):
                        placed[bit] = word, arrow
                        return True
            return False

        for word in words:
            place(word, set())
        return placed

    def _words(self, letters: int) -> list:
        """The first letter and the direction of every word that is not pinned."""
        return [
            (start, direction)
            for direction, step in self._steps.items()
            for start in bits(self._starts(letters, step) & ~self._pinned_starts[direction])
        ]

    def _pieces(self, letters: int) -> int:
        count = 0
        while letters:
            piece, grown = 0, letters & -letters
            while grown != piece:
                piece = grown
                grown = letters & (piece | piece << 1 | piece >> 1 | piece << self._stride | piece >> self._stride)
            letters ^= piece
            count += 1
        return count

    @staticmethod
    def _length(letters: int, start: int, step: int) -> int:
        length = 0
        while letters & (start << step * length):
            length += 1
        return length

    @staticmethod
    def _starts(letters: int, step: int) -> int:
        return letters & (letters >> step) & ~(letters << step)

    def _mask(self, positions) -> int:
        return sum(self._bit.get(position, 0) for position in set(positions))
