"""Where the scripts find the game they run, all in the same way: a build folder that has it, or
one configured and built now, so that every script works on a fresh clone."""
import os
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The configurations the scripts build, as ./scripts/play and a developer's build make them.
FLAGS = {
    "release": ["-DCMAKE_BUILD_TYPE=Release", "-DICECREAM_DEVELOPMENT=OFF"],
    "dev": ["-DCMAKE_BUILD_TYPE=Debug"],
}


def build(config, targets):
    """Configures build/CONFIG if needed and builds the targets there; returns the folder."""
    folder = ROOT / "build" / config
    if not (folder / "CMakeCache.txt").exists():
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(folder), *FLAGS[config]], check=True,
                       stdout=subprocess.DEVNULL)
    jobs = os.environ.get("ICECREAM_JOBS", str(os.cpu_count() or 2))
    subprocess.run(["cmake", "--build", str(folder), "-j" + jobs, "--target", *targets], check=True)
    return folder


def game(config=None, also=()):
    """The game program of build/CONFIG, built there if missing; with no config, the newer of
    build/release and build/dev, building build/dev when neither has one. `also` names files the
    caller needs beside the program (as file name, target), built when missing."""
    configs = [config] if config else ["release", "dev"]
    found = [ROOT / "build" / c / "icecream" for c in configs if (ROOT / "build" / c / "icecream").exists()]
    if found:
        program = max(found, key=lambda p: p.stat().st_mtime)
    else:
        program = build(config or "dev", ["icecream_game"]) / "icecream"
    missing = [target for name, target in also if not (program.parent / name).exists()]
    if missing:
        build(program.parent.name, missing)
    return program
