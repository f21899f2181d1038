#!/usr/bin/env python3
"""Lays out every puzzle of catalogue.toml that has no file in puzzles/ yet.

The same sources always give the same grids. Delete a puzzle's file to have it laid out anew.
"""

import argparse
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from random import Random

from candidates import Candidates
from filling import Filling
from pattern import PatternSearch
from puzzle import (
    BELOW_ACROSS,
    PICTURE_SPAN,
    STRAIGHT_ACROSS,
    STRAIGHT_DOWN,
    Position,
    Puzzle,
    Slot,
    moved,
    picture_area,
)
from sources import EXAMPLE, Plan, read_catalogue, read_clues, read_other_words

ATTEMPTS = 500
PINNING_ATTEMPTS = 10_000


def surroundings(slot: Slot) -> set[Position]:
    """The slot, its clue and everything that touches them."""
    cells = slot.cells + (picture_area(slot.picture) if slot.picture else [slot.clue])
    return {moved(cell, (x, y)) for cell in cells for x in (-1, 0, 1) for y in (-1, 0, 1)}


def picture_slot(plan: Plan, word: str, random: Random) -> Slot:
    corner = random.randrange(plan.columns - PICTURE_SPAN), random.randrange(plan.rows - PICTURE_SPAN)
    arrow = random.choice((STRAIGHT_ACROSS, STRAIGHT_DOWN))
    area = picture_area(corner)
    starts = [moved(cell, arrow.to_start) for cell in area]
    return Slot(random.choice([start for start in starts if start not in area]), len(word), arrow, corner)


def pin_words(plan: Plan, random: Random) -> dict[Slot, str]:
    """The first word in the top left corner, and the pictures with their words clear of it and of each other."""

    def fits(slot: Slot, others: list[Slot]) -> bool:
        last_column, last_row = slot.cells[-1]
        taken = set().union(*map(surroundings, others))
        inside = last_column < plan.columns and last_row < plan.rows
        return inside and taken.isdisjoint(slot.cells + picture_area(slot.picture))

    for _ in range(PINNING_ATTEMPTS):
        slots = [Slot((0, 1), len(plan.first_word), BELOW_ACROSS)]
        slots += [picture_slot(plan, word, random) for word in plan.pictures]
        if all(fits(slots[number], slots[:number]) for number in range(1, len(slots))):
            return dict(zip(slots, (plan.first_word, *plan.pictures)))
    raise SystemExit(f"{plan.key}: no room for the pictures")


def offer_candidates(plan: Plan, answers: dict[Slot, str], candidates: Candidates) -> Puzzle:
    random = Random(plan.key)
    for _ in range(ATTEMPTS):
        if letters := candidates.choose(answers, random):
            return Puzzle(plan.columns, plan.rows, list(answers), letters)
    raise SystemExit(f"{plan.key}: every choice of candidates spells another word")


def find_answers(plan: Plan, words: list[str], uses: Counter) -> dict[Slot, str]:
    random = Random(plan.key)
    for _ in range(ATTEMPTS):
        pinned = pin_words(plan, random)
        slots = PatternSearch(plan.columns, plan.rows, pinned, words).find(random)
        if slots and (answers := Filling(slots, list(pinned.values())).find(words, uses, random)):
            return dict(zip(slots, answers))
    raise SystemExit(f"{plan.key}: no layout found")


def read_answers(plan: Plan) -> dict[Slot, str]:
    puzzle = Puzzle.from_text(plan.file.read_text("utf-8"))
    return {slot: puzzle.answer(slot) for slot in puzzle.slots}


def lay_out_series(plans: list[Plan], renew_candidates: bool) -> None:
    """Puzzles of one series avoid each other's words as far as they can."""
    words = sorted(read_clues())
    candidates = Candidates(set(words) | read_other_words())
    uses = Counter()
    for plan in plans:
        is_new = not plan.file.exists()
        answers = find_answers(plan, words, uses) if is_new else read_answers(plan)
        uses.update(answers.values())
        if is_new or renew_candidates:
            plan.file.write_text(offer_candidates(plan, answers, candidates).to_text(), "utf-8")
            print(f"{plan.key}: {len(answers)} words", flush=True)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "--candidates", action="store_true", help="also choose the wrong letters of the existing puzzles anew"
    )
    arguments = parser.parse_args()
    groups = [[listing.plan for listing in series.listings] for series in read_catalogue().series]
    with ProcessPoolExecutor() as pool:
        list(pool.map(partial(lay_out_series, renew_candidates=arguments.candidates), [*groups, [EXAMPLE]]))


if __name__ == "__main__":
    main()
