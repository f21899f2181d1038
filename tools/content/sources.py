"""The hand-written sources of the content: the catalogue and the word lists."""

import tomllib
from dataclasses import dataclass
from pathlib import Path

FOLDER = Path(__file__).resolve().parent


@dataclass(frozen=True)
class Plan:
    """What is asked of one puzzle's grid."""

    key: str  # names the puzzle's file and seeds its layout
    columns: int
    rows: int
    first_word: str
    pictures: tuple[str, ...] = ()

    @property
    def file(self) -> Path:
        return FOLDER / "puzzles" / f"{self.key}.txt"


@dataclass(frozen=True)
class Listing:
    """A puzzle as the catalogue lists it."""

    id: int
    name: str
    drawing: str
    sky: str
    plan: Plan


@dataclass(frozen=True)
class Series:
    id: int
    name: str
    scenery: str
    listings: tuple[Listing, ...]


@dataclass(frozen=True)
class Catalogue:
    version: int
    series: tuple[Series, ...]

    @property
    def listings(self) -> list[Listing]:
        return [listing for series in self.series for listing in series.listings]


# The how-to-play tips ask for this word first.
EXAMPLE = Plan("example", 6, 6, "СВИСТ")


def read_catalogue() -> Catalogue:
    def listing(row: dict) -> Listing:
        key = f"{row['id']:03}-{row['drawing']}"
        plan = Plan(key, *row["size"], row["name"].upper(), tuple(row.get("pictures", ())))
        return Listing(row["id"], row["name"], row["drawing"], row["sky"], plan)

    def series(row: dict) -> Series:
        return Series(row["id"], row["name"], row["scenery"], tuple(map(listing, row["puzzles"])))

    document = tomllib.loads((FOLDER / "catalogue.toml").read_text("utf-8"))
    return Catalogue(document["version"], tuple(map(series, document["series"])))


def read_clues() -> dict[str, str]:
    """Every possible answer with its clue."""
    return dict(line.split(" ", 1) for line in _lines("words.txt"))


def read_other_words() -> set[str]:
    """Words that are never answers, but that a player would take for one."""
    return {word for line in _lines("other-words.txt") for word in line.split()}


def _lines(name: str) -> list[str]:
    return [line for line in (FOLDER / name).read_text("utf-8").splitlines() if line and not line.startswith("#")]
