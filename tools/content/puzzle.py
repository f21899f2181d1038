"""A laid-out puzzle and its text form, which README.md explains."""

from dataclasses import dataclass
from typing import NamedTuple

Position = tuple[int, int]  # column and row, from 0

ACROSS = (1, 0)
DOWN = (0, 1)
PICTURE_SPAN = 2
EMPTY_MARK = ".."
PICTURE_MARK = "##"


class Arrow(NamedTuple):
    """The way from a clue to its answer."""

    type: int  # the number of its picture in the game's Arrows/
    mark: str
    to_start: Position
    direction: Position


STRAIGHT_ACROSS = Arrow(1, ">>", (1, 0), ACROSS)
STRAIGHT_DOWN = Arrow(2, "vv", (0, 1), DOWN)
BELOW_ACROSS = Arrow(3, "v>", (0, 1), ACROSS)
# The plainest first: a word takes the first of them that it can have.
ARROWS = (
    STRAIGHT_ACROSS,
    STRAIGHT_DOWN,
    BELOW_ACROSS,
    Arrow(4, ">v", (1, 0), DOWN),
    Arrow(5, "^>", (0, -1), ACROSS),
    Arrow(6, "<v", (-1, 0), DOWN),
)


def moved(position: Position, step: Position, times: int = 1) -> Position:
    return position[0] + step[0] * times, position[1] + step[1] * times


def picture_area(corner: Position) -> list[Position]:
    return [moved(corner, (x, y)) for y in range(PICTURE_SPAN) for x in range(PICTURE_SPAN)]


@dataclass(frozen=True)
class Slot:
    """The place of one answer and of its clue."""

    start: Position
    length: int
    arrow: Arrow
    picture: Position | None = None  # the top left corner of a picture clue

    @property
    def cells(self) -> list[Position]:
        return [moved(self.start, self.arrow.direction, index) for index in range(self.length)]

    @property
    def clue(self) -> Position:
        """Where the arrow sets out; for a picture, the part of it that touches the answer."""
        return moved(self.start, self.arrow.to_start, -1)


class Letter(NamedTuple):
    upper: str
    lower: str
    right: str


@dataclass
class Puzzle:
    columns: int
    rows: int
    slots: list[Slot]
    letters: dict[Position, Letter]

    def answer(self, slot: Slot) -> str:
        return "".join(self.letters[cell].right for cell in slot.cells)

    def to_text(self) -> str:
        marks = {cell: PICTURE_MARK for slot in self.slots if slot.picture for cell in picture_area(slot.picture)}
        marks |= {slot.clue: slot.arrow.mark for slot in self.slots}
        for cell, (upper, lower, right) in self.letters.items():
            marks[cell] = "".join(letter if letter == right else letter.lower() for letter in (upper, lower))
        rows = ([marks.get((x, y), EMPTY_MARK) for x in range(self.columns)] for y in range(self.rows))
        return "".join(" ".join(row) + "\n" for row in rows)

    @staticmethod
    def from_text(text: str) -> "Puzzle":
        """The slots come in reading order of their clues."""
        rows = [line.split() for line in text.splitlines()]
        marks = {(x, y): mark for y, row in enumerate(rows) for x, mark in enumerate(row)}
        letters = {
            cell: Letter(*mark.upper(), next(filter(str.isupper, mark)))
            for cell, mark in marks.items()
            if mark != mark.lower()
        }

        def picture_around(clue: Position) -> Position | None:
            for corner in picture_area(moved(clue, (1, 1), 1 - PICTURE_SPAN)):
                if all(cell == clue or marks.get(cell) == PICTURE_MARK for cell in picture_area(corner)):
                    return corner
            return None

        def slot(clue: Position, arrow: Arrow) -> Slot:
            start = moved(clue, arrow.to_start)
            length = 0
            while moved(start, arrow.direction, length) in letters:
                length += 1
            return Slot(start, length, arrow, picture_around(clue))

        arrows = {arrow.mark: arrow for arrow in ARROWS}
        slots = [slot(cell, arrows[mark]) for cell, mark in marks.items() if mark in arrows]
        return Puzzle(len(rows[0]), len(rows), slots, letters)
