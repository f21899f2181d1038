#!/usr/bin/env python3
"""Packs the laid-out puzzles into the files that the game reads."""

import argparse
import json
import shutil
import sqlite3
import textwrap
import zipfile
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from dataclasses import replace
from functools import partial
from pathlib import Path

import pictures
from puzzle import ACROSS, PICTURE_SPAN, Puzzle, Slot
from sources import EXAMPLE, FOLDER, Catalogue, Listing, Plan, Series, read_catalogue, read_clues

CLUE_LINE_LENGTH = 11  # what fits across a cell before the game has to shrink the text
SAMPLE_SIZE = 3  # the smallest puzzles of a series, up to the first with a picture clue
PROMOTION = {"link": "https://kormela.example/news", "image": "new-series.png"}
SCHEMA = """
    CREATE TABLE series (id INTEGER PRIMARY KEY, name TEXT NOT NULL, source TEXT NOT NULL);
    CREATE TABLE scanword (id INTEGER PRIMARY KEY, name TEXT NOT NULL, path TEXT NOT NULL, cover TEXT NOT NULL,
                           series_id INTEGER NOT NULL, status INTEGER DEFAULT 0);
    CREATE TABLE version (code INTEGER NOT NULL);
"""


def archive_name(series: Series) -> str:
    return f"series_{series.id}.zip"


def puzzle_path(series: Series, listing: Listing) -> str:
    return f"series_{series.id}/{listing.id}/"


def cover_name(listing: Listing) -> str:
    return f"{listing.id}.png"


def clue_entry(puzzle: Puzzle, number: int, slot: Slot, question: str) -> list:
    span = PICTURE_SPAN if slot.picture else 1
    direction = "h" if slot.arrow.direction == ACROSS else "v"
    upper, lower, answer = map("".join, zip(*(puzzle.letters[cell] for cell in slot.cells)))
    position = slot.picture or slot.clue
    return [number, question, *position, span, span, answer, *slot.start, direction, slot.arrow.type, upper, lower]


def puzzle_files(plan: Plan, catalogue: Catalogue) -> dict[str, bytes]:
    """The contents of a puzzle's folder, by file name."""
    puzzle = Puzzle.from_text(plan.file.read_text("utf-8"))
    clues = read_clues()
    shown_by = {listing.plan.first_word: listing for listing in catalogue.listings}
    files = {}
    entries = []
    for number, slot in enumerate(puzzle.slots, 1):
        answer = puzzle.answer(slot)
        if slot.picture:
            # The name is what makes a clue a picture; the game tells the format from the contents.
            question = f"{number}.jpg"
            files[question] = pictures.clue_picture(shown_by[answer])
        else:
            question = textwrap.fill(clues[answer], CLUE_LINE_LENGTH, break_long_words=False, break_on_hyphens=False)
        entries.append(clue_entry(puzzle, number, slot, question))
    entries += [[None, "", *cell] for cell in puzzle.letters]
    files["data.json"] = json.dumps(entries, ensure_ascii=False, separators=(",", ":")).encode()
    return files


def write_series(folder: Path, catalogue: Catalogue, series: Series) -> None:
    for listing in series.listings:
        (folder / "covers" / cover_name(listing)).write_bytes(pictures.cover(series, listing))
    write_archive(folder / archive_name(series), catalogue, series)


def write_archive(file: Path, catalogue: Catalogue, series: Series) -> None:
    with zipfile.ZipFile(file, "w") as archive:
        for listing in series.listings:
            for name, contents in puzzle_files(listing.plan, catalogue).items():
                # A ZipInfo of our own carries no time of packing, so equal sources give equal archives.
                archive.writestr(zipfile.ZipInfo(puzzle_path(series, listing) + name), contents, zipfile.ZIP_DEFLATED)


def write_database(file: Path, catalogue: Catalogue) -> None:
    with closing(sqlite3.connect(file)) as database, database:
        database.executescript(SCHEMA)
        database.execute("INSERT INTO version VALUES (?)", [catalogue.version])
        for series in catalogue.series:
            database.execute("INSERT INTO series VALUES (?, ?, ?)", [series.id, series.name, archive_name(series)])
            for listing in series.listings:
                row = listing.id, listing.name, puzzle_path(series, listing), cover_name(listing), series.id
                database.execute("INSERT INTO scanword VALUES (?, ?, ?, ?, ?, 0)", row)


def emptied(folder: Path) -> Path:
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    return folder


def pack_content(root: Path) -> None:
    banners = emptied(root / "banners")
    (banners / PROMOTION["image"]).write_bytes(pictures.promotion())
    (banners / "promotions.json").write_text(json.dumps([PROMOTION]) + "\n")

    catalogue = read_catalogue()
    folder = emptied(root / "scanword")
    (folder / "covers").mkdir()
    with ThreadPoolExecutor() as pool:
        list(pool.map(partial(write_series, folder, catalogue), catalogue.series))
    write_database(folder / "catalog.db", catalogue)
    shutil.copyfile(FOLDER / "sale-list.json", folder / "sale-list.json")
    # Last, because the build takes this file as the sign that all the rest is there.
    (folder / "version").write_text(f"{catalogue.version}\n")


def pack_example(root: Path) -> None:
    folder = emptied(root / "Example")
    for name, contents in puzzle_files(EXAMPLE, read_catalogue()).items():
        (folder / name).write_bytes(contents)


def pack_sample(root: Path) -> None:
    folder = emptied(root / "Tests" / ".Sample")
    catalogue = read_catalogue()
    oldest = catalogue.series[-1]
    series = replace(oldest, listings=oldest.listings[:SAMPLE_SIZE])
    # The editions that have no candidate letters read the same files and pass over them.
    for edition in "bivoro", "scanword":
        write_archive(folder / f"series_{edition}.zip", catalogue, series)
    write_database(folder / "catalog.db", replace(catalogue, series=(series,)))


def main() -> None:
    jobs = {"content": pack_content, "example": pack_example, "sample": pack_sample}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", choices=jobs, help="what the server offers, or the example or sample inside the game")
    parser.add_argument("folder", type=Path, help="the content folder or the resource folder")
    arguments = parser.parse_args()
    jobs[arguments.what](arguments.folder)


if __name__ == "__main__":
    main()
