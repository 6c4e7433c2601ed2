"""How the scripts find and run the game, all in the same way: a build folder that has it, or one
configured and built now (so that every script works on a fresh clone), run headless."""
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


def headless_env(**more):
    """The environment of a headless run (no window, no sound device), with more variables."""
    return dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", SDL_FRAMEBUFFER_ACCELERATION="0",
                **more)


def preloading(env, shim):
    """env with the shim preloaded into the game; a sanitized game must not mind a library loaded
    ahead of its runtime."""
    asan = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    return dict(env, LD_PRELOAD=shim, ASAN_OPTIONS=asan)
