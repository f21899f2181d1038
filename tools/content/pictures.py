"""Covers and clue pictures, composed from the drawings and rendered as PNG."""

import re
import subprocess

from sources import FOLDER, Listing, Series

COVER_PIXELS = 384
CLUE_PIXELS = 512
PROMOTION_PIXELS = 1050
SQUARE_IMAGE = re.compile(r'<image href="(.+?)\.svg" x="(\d+)" y="(\d+)" width="(\d+)" height="\4"/>')


def cover(series: Series, listing: Listing) -> bytes:
    # The drawing keeps to the lower right, clear of the name that a tile shows on its upper left.
    scenery = _placed(f"scenery/{series.scenery}", 0, 0, 100)
    return _render_square(listing.sky, scenery + _placed(f"drawings/{listing.drawing}", 25, 23, 72), COVER_PIXELS)


def clue_picture(listing: Listing) -> bytes:
    return _render_square(listing.sky, _placed(f"drawings/{listing.drawing}", 8, 8, 84), CLUE_PIXELS)


def promotion() -> bytes:
    # Left as links, the drawings would be rendered at their own small size and then enlarged.
    source = (FOLDER / "promotion.svg").read_text("utf-8")
    svg = SQUARE_IMAGE.sub(lambda link: _placed(link[1], int(link[2]), int(link[3]), int(link[4])), source)
    return _render(svg, PROMOTION_PIXELS)


def _placed(name: str, x: int, y: int, size: int) -> str:
    source = (FOLDER / f"{name}.svg").read_text("utf-8")
    return source.replace("<svg ", f'<svg x="{x}" y="{y}" width="{size}" height="{size}" overflow="visible" ', 1)


def _render_square(background: str, content: str, pixels: int) -> bytes:
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{content}</svg>'
    return _render(svg, pixels, f"--background-color={background}")


def _render(svg: str, width: int, *options: str) -> bytes:
    command = ["rsvg-convert", f"--width={width}", "--keep-aspect-ratio", *options]
    return subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
