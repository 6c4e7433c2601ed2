#!/usr/bin/env python3
"""Writes the game's sounds into assets/audio/ as 16-bit 44.1 kHz WAV files.

  python3 tools/sounds/generate.py [--only NAME ...]

Effects and talks (mono) go to assets/audio/sfx/<name>.wav, the music loops (stereo) to
assets/audio/bgm/<name>.wav; the game loads them by those names. Everything is synthesised here
except the spoken clips, which need espeak-ng and sox (`scripts/bootstrap --tools`).
Output is deterministic: noise comes from seeded generators.
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
import synth  # noqa: E402
import voices  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
AUDIO = os.path.join(REPO, "assets", "audio")


def dbfs(x):
    return 20 * math.log10(x) if x > 0 else float("-inf")


def report(path, channels):
    size = os.path.getsize(path)
    seconds = len(channels[0]) / synth.RATE
    top = max(synth.peak(c) for c in channels)
    print(f"  {os.path.relpath(path, REPO):40s} {seconds:6.2f} s  peak {dbfs(top):6.2f} dBFS  {size / 1024:7.1f} KiB")


def write_effect(name, make, peak_db):
    buf = synth.normalise(synth.fade(make(), 0.002, 0.012), peak_db)
    path = os.path.join(AUDIO, "sfx", effects.FILE_NAMES.get(name, name) + ".wav")
    synth.write_wav(path, [buf])
    report(path, [buf])


def write_music(name, make):
    channels = make().channels(-3)
    path = os.path.join(AUDIO, "bgm", name + ".wav")
    synth.write_wav(path, channels)
    report(path, channels)


def jobs():
    for name, (make, peak_db) in effects.EFFECTS.items():
        yield name, getattr(make, "voiced", False), lambda n=name, m=make, p=peak_db: write_effect(n, m, p)
    for talks in effects.TALKS.values():
        for name, (text, voice) in talks.items():
            yield name, True, lambda n=name, t=text, v=voice: write_effect(n, lambda: voices.speak(t, v), -1)
    for name, make in music.MUSIC.items():
        yield name, False, lambda n=name, m=make: write_music(n, m)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", nargs="*", help="sound names to write (default: all)")
    args = parser.parse_args()
    for folder in ("sfx", "bgm"):
        os.makedirs(os.path.join(AUDIO, folder), exist_ok=True)
    todo = [(n, v, w) for n, v, w in jobs() if not args.only or n in args.only]
    if any(v for _, v, _ in todo) and not voices.available():
        sys.exit("generate.py: the spoken clips need espeak-ng and sox: run scripts/bootstrap --tools")
    for _, _, write in todo:
        write()
    total = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(AUDIO) for f in fs)
    print(f"assets/audio: {total / 1024 / 1024:.2f} MiB in total")


if __name__ == "__main__":
    main()
