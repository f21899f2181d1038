#!/usr/bin/env python3
"""Synthesises the game's sounds into the folder given as the only argument."""

import math
import struct
import sys
import wave
from pathlib import Path
from typing import NamedTuple

RATE = 44_100
FULL_SCALE = 32_767
RELEASE = 0.012  # seconds in which a note is faded out, so that it ends without a click


class Voice(NamedTuple):
    partials: tuple[tuple[float, float], ...]  # multiple of the pitch, and strength
    attack: float  # seconds
    decay: float  # how many times a note falls by the factor e over its length


WOOD = Voice(((1, 1.0), (4, 0.18)), attack=0.002, decay=6)
BELL = Voice(((1, 1.0), (2, 0.3), (3, 0.1), (4.2, 0.04)), attack=0.004, decay=5)
HORN = Voice(((1, 1.0), (2, 0.55), (3, 0.35), (4, 0.18), (5, 0.08)), attack=0.02, decay=2.5)


class Note(NamedTuple):
    voice: Voice
    pitch: str
    start: float
    length: float


def run(voice: Voice, pitches: str, step: float, length: float, start: float = 0) -> list[Note]:
    """Notes that begin `step` seconds apart; a step of 0 makes a chord."""
    return [Note(voice, pitch, start + step * number, length) for number, pitch in enumerate(pitches.split())]


# Name: peak level and notes. All are in C major, so they agree when they overlap; the frequent ones are quiet.
SOUNDS = {
    "tap": (0.3, run(WOOD, "G5", 0, 0.09)),
    "backspace": (0.3, run(WOOD, "E5 C5", 0.045, 0.08)),
    "action-button": (0.35, run(WOOD, "C5 G5", 0.03, 0.1)),
    "answer": (0.5, run(BELL, "E5 G5 C6", 0.08, 0.5)),
    "hint": (0.4, run(BELL, "G5 C6 D6 E6 G6", 0.055, 0.45)),
    "royal-fanfare": (
        0.7,
        run(HORN, "G4 C5 E5", 0.13, 0.15)
        + run(HORN, "E5 G5", 0, 0.28, start=0.39)
        + run(HORN, "C5 E5", 0, 0.14, start=0.67)
        + run(HORN, "C4 E5 G5 C6", 0, 1.1, start=0.81)
        + run(BELL, "C6 E6 G6 C7", 0.09, 1.0, start=0.9),
    ),
}


def frequency(pitch: str) -> float:
    letter, octave = pitch
    semitones_above_a4 = "C.D.EF.G.A.B".index(letter) - 9 + 12 * (int(octave) - 4)
    return 440 * 2 ** (semitones_above_a4 / 12)


def note_samples(note: Note) -> list[float]:
    voice = note.voice
    radians_per_second = math.tau * frequency(note.pitch)

    def sample(time: float) -> float:
        edges = min(1, time / voice.attack, (note.length - time) / RELEASE)
        tone = sum(strength * math.sin(radians_per_second * multiple * time) for multiple, strength in voice.partials)
        return tone * edges * math.exp(-voice.decay * time / note.length)

    return [sample(number / RATE) for number in range(int(note.length * RATE))]


def mix(notes: list[Note], peak: float) -> list[int]:
    track = [0.0] * math.ceil(max(note.start + note.length for note in notes) * RATE)
    for note in notes:
        for number, sample in enumerate(note_samples(note), int(note.start * RATE)):
            track[number] += sample
    gain = peak * FULL_SCALE / max(map(abs, track))
    return [round(sample * gain) for sample in track]


def main() -> None:
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, (peak, notes) in SOUNDS.items():
        samples = mix(notes, peak)
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(struct.pack(f"={len(samples)}h", *samples))


if __name__ == "__main__":
    main()
