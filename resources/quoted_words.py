#!/usr/bin/env python3
"""Lists the words and paths that the sources quote, for the self-check that compares them with the pictures."""

import argparse
import re
from pathlib import Path

# Comments and characters are matched only so that a quotation mark in them does not open a text.
TOKEN = re.compile(r"""//.*|'(?:\\.|[^'\\\n])'|"((?:\\.|[^"\\\n])*)\"""")
WORD = re.compile(r"[\w%/.-]+", re.ASCII)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the folder of the C++ sources")
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()

    files = [*arguments.sources.rglob("*.cpp"), *arguments.sources.rglob("*.h")]
    texts = {text for file in files for text in TOKEN.findall(file.read_text("utf-8"))}
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text("".join(f"{text}\n" for text in sorted(texts) if WORD.fullmatch(text)))


if __name__ == "__main__":
    main()
