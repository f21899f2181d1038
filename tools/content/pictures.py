"""Covers and clue pictures, composed from the drawings and rendered as PNG."""

import subprocess

from sources import FOLDER, Listing, Series

COVER_PIXELS = 384
CLUE_PIXELS = 512
PROMOTION_PIXELS = 1050


def cover(series: Series, listing: Listing) -> bytes:
    # The drawing keeps to the lower right, clear of the name that a tile shows on its upper left.
    scenery = _placed(f"scenery/{series.scenery}", 0, 0, 100)
    return _render_square(listing.sky, scenery + _placed(f"drawings/{listing.drawing}", 25, 23, 72), COVER_PIXELS)


def clue_picture(listing: Listing) -> bytes:
    return _render_square(listing.sky, _placed(f"drawings/{listing.drawing}", 8, 8, 84), CLUE_PIXELS)


def promotion() -> bytes:
    return _render(PROMOTION_PIXELS, str(FOLDER / "promotion.svg"))


def _placed(name: str, x: int, y: int, size: int) -> str:
    source = (FOLDER / f"{name}.svg").read_text("utf-8")
    return source.replace("<svg ", f'<svg x="{x}" y="{y}" width="{size}" height="{size}" overflow="visible" ', 1)


def _render_square(background: str, content: str, pixels: int) -> bytes:
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{content}</svg>'
    return _render(pixels, f"--background-color={background}", source=svg.encode())


def _render(width: int, *arguments: str, source: bytes = b"") -> bytes:
    command = ["rsvg-convert", f"--width={width}", "--keep-aspect-ratio", *arguments]
    return subprocess.run(command, input=source, stdout=subprocess.PIPE, check=True).stdout
