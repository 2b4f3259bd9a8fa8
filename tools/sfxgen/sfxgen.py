#!/usr/bin/env python3
"""Synthesises the game's sound effects as 16-bit mono WAV clips (standard library only)."""

import argparse
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.8  # leaves headroom so overlapping groups do not clip


def note(name):
    """Frequency of a note such as "C5" or "F#6" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*tracks):
    out = [0.0] * max(len(t) for t in tracks)
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def at(seconds, track):
    return silence(seconds) + track


def tone(freq, seconds, decay, partials=((1, 1.0),), attack=0.003, sweep_to=None, vibrato=0.0):
    """A sum of sine partials under a fast attack and an exponential decay (decay in 1/s).

    sweep_to glides the pitch exponentially to that frequency over the length of the tone.
    """
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (t / seconds)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 7 * t)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        out.append(env * sum(a * math.sin(k * phase) for k, a in partials))
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(track, cutoff):
    """One-pole low-pass; cutoff may be a function of time for sweeps."""
    out, y = [], 0.0
    for i, v in enumerate(track):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1 - math.exp(-2 * math.pi * c / RATE)
        y += a * (v - y)
        out.append(y)
    return out


def envelope(track, attack, release):
    n = len(track)
    out = []
    for i, v in enumerate(track):
        t = i / RATE
        g = min(1.0, t / attack) if attack else 1.0
        g *= min(1.0, (n - i) / (release * RATE)) if release else 1.0
        out.append(v * g)
    return out


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.08))
SOFT_SQUARE = ((1, 1.0), (3, 0.3), (5, 0.12), (7, 0.05))


def click():
    body = tone(1800, 0.035, 140, ((1, 1.0), (2.3, 0.3)), attack=0.0005)
    tick = [v * math.exp(-i / (RATE * 0.004)) for i, v in enumerate(noise(0.035, 1))]
    return mix(body, [0.4 * v for v in lowpass(tick, 6000)])


def wrong():
    buzz = mix(tone(190, 0.28, 6, SOFT_SQUARE, attack=0.01, sweep_to=150),
               tone(197, 0.28, 6, SOFT_SQUARE, attack=0.01, sweep_to=156))
    return envelope(lowpass(buzz, 1200), 0.01, 0.06)


def plock(high, low):
    pop = tone(high, 0.09, 45, ((1, 1.0), (2, 0.2)), attack=0.001, sweep_to=low)
    tap = [0.3 * v * math.exp(-i / (RATE * 0.003)) for i, v in enumerate(noise(0.09, 2))]
    return envelope(mix(pop, lowpass(tap, 3000)), 0, 0.01)


def right():
    return mix(tone(note("E6"), 0.6, 7, BELL),
               at(0.07, tone(note("B6"), 0.55, 7, BELL)),
               at(0.07, [0.5 * v for v in tone(note("E7"), 0.45, 9, BELL)]))


def reveal():
    notes = ["C6", "E6", "G6", "B6", "D7", "G7"]
    parts = [at(0.055 * i, [0.7 * v for v in tone(note(n), 0.5, 8, BELL)]) for i, n in enumerate(notes)]
    shimmer = lowpass(noise(0.75, 3), 9000)
    shimmer = [0.08 * v * math.sin(math.pi * i / len(shimmer)) for i, v in enumerate(shimmer)]
    return mix(*parts, shimmer)


def call():
    return mix(tone(note("G5"), 0.22, 9, SOFT_SQUARE, attack=0.005),
               at(0.14, tone(note("C6"), 0.35, 7, SOFT_SQUARE, attack=0.005)))


def slide():
    length = 0.35
    rush = lowpass(noise(length, 4), lambda t: 400 + 3600 * math.sin(math.pi * t / length))
    return [2.5 * v * math.sin(math.pi * i / len(rush)) ** 2 for i, v in enumerate(rush)]


def voice0():
    blip = tone(330, 0.09, 18, ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.15)), attack=0.004,
                sweep_to=420, vibrato=0.02)
    return envelope(lowpass(blip, 2500), 0.004, 0.02)


def win():
    notes = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24), ("C6", 0.36)]
    run = [at(start, tone(note(n), 0.4, 6, SOFT_SQUARE)) for n, start in notes]
    chord = [at(0.5, [0.6 * v for v in tone(note(n), 0.9, 3.5, BELL)]) for n in ("C6", "E6", "G6")]
    return envelope(lowpass(mix(*run, *chord), 5000), 0, 0.1)


def star():
    return mix(tone(note("A6"), 0.55, 6, BELL), [0.3 * v for v in tone(note("A7"), 0.3, 12)])


def coin_collect():
    first = tone(note("B5"), 0.08, 4, SOFT_SQUARE, attack=0.001)
    second = at(0.07, tone(note("E6"), 0.3, 10, SOFT_SQUARE, attack=0.001))
    return lowpass(mix(first, second), 7000)


def coins():
    rng = random.Random(5)
    drops = []
    for i in range(18):
        start = 0.9 * (i / 18) ** 1.3 + rng.uniform(0, 0.03)
        freq = note(rng.choice(["E6", "G6", "B6", "D7", "E7"])) * rng.uniform(0.99, 1.01)
        drops.append(at(start, [0.45 * v for v in tone(freq, 0.25, 14, BELL, attack=0.001)]))
    return mix(*drops)


def xylo_c5():
    # A struck bar: strong fundamental, a quickly fading third partial and a mallet tap.
    bar = mix(tone(note("C5"), 0.45, 9, ((1, 1.0),), attack=0.001),
              tone(note("C5") * 3, 0.45, 30, ((1, 0.35),), attack=0.001),
              tone(note("C5") * 6.2, 0.45, 60, ((1, 0.12),), attack=0.001))
    return envelope(bar, 0, 0.02)


EFFECTS = {
    "click": click,
    "wrong": wrong,
    "plock": lambda: plock(950, 420),
    "plock2": lambda: plock(600, 260),
    "right": right,
    "reveal": reveal,
    "call": call,
    "slide": slide,
    "voice0": voice0,
    "win": win,
    "star": star,
    "coin_collect": coin_collect,
    "coins": coins,
    "xylo_c5": xylo_c5,
}


def write_wav(path, samples):
    samples = envelope(samples, 0, 0.01)  # no click where a decaying tone is cut off
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = PEAK / peak * 32767
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parents[2] / "resources" / "Sfx",
                        help="folder for the clips (default: the packaged Sfx folder)")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for name, make in EFFECTS.items():
        write_wav(args.out / f"{name}.wav", make())
        print(f"wrote {args.out / (name + '.wav')}")


if __name__ == "__main__":
    main()
