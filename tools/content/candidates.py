"""Chooses the wrong letter that each cell offers beside the right one."""

from collections import Counter
from itertools import product
from random import Random

from puzzle import Letter, Position, Slot

VOWELS = "АЕИОУЫЭЮЯ"
CONSONANTS = "БВГДЖЗЙКЛМНПРСТФХЦЧШЩ"
EDGE = " "
UNSEEN_PAIR_WEIGHT = 0.01


class Candidates:
    def __init__(self, words: set[str]):
        """The candidates of an answer will spell none of the words but the answer itself."""
        self._words = words
        self._pairs = Counter(pair for word in words for pair in zip(EDGE + word, word + EDGE))

    def choose(self, answers: dict[Slot, str], random: Random) -> dict[Position, Letter] | None:
        """Nothing when some cell is left without a harmless wrong letter."""
        offered = {cell: letter for slot, word in answers.items() for cell, letter in zip(slot.cells, word)}
        cells = sorted(offered)
        right_on_top = set(random.sample(cells, len(cells) // 2))
        letters = {}
        for cell in cells:
            right = offered[cell]
            through = {slot: word for slot, word in answers.items() if cell in slot.cells}
            harmless = [
                letter
                for letter in (VOWELS if right in VOWELS else CONSONANTS)
                if letter != right and not any(self._misleads(slot, offered | {cell: letter}) for slot in through)
            ]
            if not harmless:
                return None
            weights = [self._plausibility(letter, cell, through) for letter in harmless]
            [wrong] = random.choices(harmless, weights)
            offered[cell] += wrong
            letters[cell] = Letter(right, wrong, right) if cell in right_on_top else Letter(wrong, right, right)
        return letters

    def _misleads(self, slot: Slot, offered: dict[Position, str]) -> bool:
        return any("".join(letters) in self._words for letters in product(*(offered[cell] for cell in slot.cells)))

    def _plausibility(self, letter: str, cell: Position, through: dict[Slot, str]) -> float:
        """How usual the letter is beside the least welcoming of its neighbours."""
        counts = []
        for slot, word in through.items():
            place = slot.cells.index(cell)
            counts += [self._pairs[(EDGE + word)[place], letter], self._pairs[letter, (word + EDGE)[place + 1]]]
        return min(counts) or UNSEEN_PAIR_WEIGHT
