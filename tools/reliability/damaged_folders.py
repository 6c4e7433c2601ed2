#!/usr/bin/env python3
"""Runs the game headless on data folders damaged one file at a time, in every way a folder can
be (cut short, empty, junk, a huge sparse file, wrong types, missing keys, links hard and
dangling, a FIFO, a folder, a file the system will not open), and checks after each run that the
game ended cleanly, that the child's progress was kept (or its file set aside byte for byte), that
what it could not read was set aside or left exactly as it was, and that nothing was written
outside the folder.

  tools/reliability/damaged_folders.py [--game PATH] [--shim PATH]

The shim (tools/reliability/fail_open.cpp, preloaded) makes the system refuse to open one path,
so a passing error is made even where permissions do not hold (as root). Exit 1 on any finding.
"""

import argparse
import concurrent.futures
import copy
import errno
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import saves  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))
import runner  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COMFORT = "comfort.json"
# The files the game writes through its serializers; each keeps a last good copy.
SERIALIZED = (saves.PROGRESS, saves.SETTINGS, saves.TUTOR, COMFORT, saves.FRAMEWORK_SETTINGS)
# Every file the game keeps, with values of the wrong type for it.
WRONG_TYPES = {
    saves.PROGRESS: None,  # made from the seed: the coins as true
    saves.SETTINGS: {"isBgmOn": "yes", "isSfxOn": 1},
    saves.TUTOR: {"hasTrashed": 1, "hasCandyJar": "no"},
    COMFORT: {"voiceVolume": "loud", "relaxed": 3},
    saves.FRAMEWORK_SETTINGS: {"sfxOn": "yes", "bgmOn": 1, "lang": 5},
    saves.PACING: {"runs": "many"},
    saves.CONSENT: {"answered": "yes"},
    saves.LEDGER: {"nextTransaction": "x", "unfinished": {}},
}
FILES = tuple(WRONG_TYPES)
HUGE = 100 << 30  # a sparse file of 100 GB takes no room
NOTICE = "the player is told"


def parse_args():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--game", default=None, help="the program (default: found or built as every script does)")
    p.add_argument("--shim", default=None, help="the fail_open shim (default: fail_open.so beside the game)")
    p.add_argument("--config", default=os.path.join(ROOT, "assets", "config", "KuvCookIceCreamGameConfig.json"))
    p.add_argument("--jobs", type=int, default=3)
    p.add_argument("--keep", action="store_true", help="keep the folders of failed cases")
    args = p.parse_args()
    if args.game is None:
        args.game = str(runner.game(also=[("fail_open.so", "fail_open")] if args.shim is None else []))
    args.shim = args.shim or os.path.join(os.path.dirname(os.path.abspath(args.game)), "fail_open.so")
    return args


class Game:
    def __init__(self, args):
        self.args = args
        self.env = runner.headless_env()

    def run(self, data, home, fail_open=None, max_files=None):
        env = dict(self.env, HOME=home, XDG_DATA_HOME=os.path.join(home, "share"), TMPDIR=home)
        if fail_open:
            env = runner.preloading(dict(env, ICECREAM_FAIL_OPEN="%s:%d" % fail_open), self.args.shim)
        # Enough frames for the services' answers, posted for later frames, to come in.
        command = [self.args.game, "--headless", "--frames", "30", "--data-dir", data]
        if max_files:
            command = ["sh", "-c", 'ulimit -n %d && exec "$@"' % max_files, "sh"] + command
        try:
            done = subprocess.run(command, env=env, capture_output=True, timeout=20)
        except subprocess.TimeoutExpired:
            return None, "it did not end within 20 s"
        return done.returncode, done.stderr.decode("utf-8", "replace")


# --- the folder before the damage -------------------------------------------------------------

def seed_folder(game, work):
    """Every file the game keeps, as it writes them, with a progress worth keeping (and its last
    good copy). The files the game rewrites at every start are stored indented, so that each run
    replaces them and makes their last good copies: every path of a save is written."""
    data = os.path.join(work, "seed")
    home = os.path.join(work, "seed-home")
    os.makedirs(home)
    code, log = game.run(data, home)
    if code != 0:
        sys.exit("damaged_folders: the game does not run on an empty folder (exit %s):\n%s" % (code, log))
    files = {}
    for name in SERIALIZED + (saves.PACING,):
        with open(os.path.join(data, name), encoding="utf-8") as f:
            files[name] = json.load(f)
    progress = files[saves.PROGRESS]
    progress["c"] = 1234
    progress["progIceCream"]["candyCount"] = 7
    for level in progress["levels"][:3]:
        level["isUnlocked"] = True
    files[saves.CONSENT] = {"answered": True}
    files[saves.LEDGER] = {"nextTransaction": 3, "unfinished": []}
    seed = {name: json.dumps(value, indent=1).encode() for name, value in files.items()}
    seed[saves.PROGRESS + ".last-good"] = json.dumps(progress, separators=(",", ":")).encode()
    shutil.rmtree(data)
    return seed, progress


def wrong_types(name, progress):
    if name == saves.PROGRESS:
        value = copy.deepcopy(progress)
        value["c"] = True
        return json.dumps(value).encode()
    return json.dumps(WRONG_TYPES[name]).encode()


def missing_keys(name, progress):
    if name == saves.PROGRESS:
        value = copy.deepcopy(progress)
        del value["c"]
        return json.dumps(value).encode()
    return b"{}"


# --- damages ----------------------------------------------------------------------------------
# Each damage makes the thing at `path` and says what must become of it: "aside" (set aside as it
# was), "kept" (left exactly as it was, with nothing set aside) or "any" (the game may replace it).

def put(path, content):
    with open(path, "wb") as f:
        f.write(content)


def damage_content(make):
    def apply(case, path):
        put(path, make(case))
        return "aside"
    return apply


def damage_huge(case, path):
    put(path, case.seed_of(case.name))
    os.truncate(path, HUGE)
    return "aside"


def damage_hard_link(case, path):
    target = os.path.join(case.outside, "linked")
    put(target, case.seed_of(case.name))
    os.link(target, path)
    return "any"


def damage_dangling_link(case, path):
    os.symlink(os.path.join(case.outside, "made-through-a-link"), path)
    return "aside" if path == case.path else "any"


def damage_fifo(case, path):
    os.mkfifo(path)
    return "aside"


def damage_directory(case, path):
    os.mkdir(path)
    put(os.path.join(path, "inside"), b"kept")
    return "aside"


def damage_unreadable(case, path):
    put(path, case.seed_of(case.name))
    if os.geteuid() != 0:
        os.chmod(path, 0)
    else:
        # Root opens whatever the permissions say: the shim refuses it as they would.
        case.fail_open = (path, errno.EACCES)
    return "kept"


def damage_open_error(case, path):
    put(path, case.seed_of(case.name))
    case.fail_open = (path, errno.EMFILE)
    return "kept"


DAMAGES = {
    "truncated": damage_content(lambda c: c.seed_of(c.name)[: len(c.seed_of(c.name)) // 2]),
    "empty": damage_content(lambda c: b""),
    "junk": damage_content(lambda c: b"\x00\xff not JSON \xfe{{["),
    "huge sparse file": damage_huge,
    "wrong types": damage_content(lambda c: wrong_types(c.name, c.progress)),
    "missing keys": damage_content(lambda c: missing_keys(c.name, c.progress)),
    "hard link": damage_hard_link,
    "dangling link": damage_dangling_link,
    "FIFO": damage_fifo,
    "directory": damage_directory,
    "unreadable": damage_unreadable,
    "passing open error": damage_open_error,
}
# Only the progress requires every key: elsewhere a missing key is a default.
ANY_WHEN_KEYS_MISSING = set(FILES) - {saves.PROGRESS}


class Case:
    def __init__(self, work, index, name, at, damage, seed, progress):
        self.name, self.at, self.damage = name, at, damage
        self.seed, self.progress = seed, progress
        self.dir = os.path.join(work, "case-%03d" % index)
        self.data = os.path.join(self.dir, "data")
        self.outside = os.path.join(self.dir, "outside")
        self.home = os.path.join(self.dir, "home")
        self.path = os.path.join(self.data, name)
        self.fail_open = None
        self.max_files = None

    def title(self):
        return "%s at %s" % (self.damage, self.at)

    def seed_of(self, name):
        return self.seed[name]


def snapshot(root):
    """What a folder holds, deep: {relative path: (kind, content)}; a huge file by inode."""
    found = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, root)] = describe(path)
    return found


def describe(path):
    info = os.lstat(path)
    if stat.S_ISLNK(info.st_mode):
        return ("link", os.readlink(path))
    if stat.S_ISFIFO(info.st_mode):
        return ("fifo", None)
    if stat.S_ISDIR(info.st_mode):
        return ("dir", tuple(sorted(os.listdir(path))))
    if info.st_size > HUGE // 2:
        return ("huge", (info.st_ino, info.st_size))
    try:
        with open(path, "rb") as f:
            return ("file", f.read())
    except PermissionError:
        return ("unreadable", (info.st_ino, info.st_size, info.st_mtime_ns))


def prepare(case):
    os.makedirs(case.outside)
    os.makedirs(case.home)
    os.makedirs(case.data)
    for name, content in case.seed.items():
        put(os.path.join(case.data, name), content)
    if case.damage == "open files run out":
        # The whole run under a limit that leaves no descriptor for a save once the game started.
        case.max_files = 4
        return "kept"
    target = os.path.join(case.data, case.at)
    if os.path.lexists(target):
        os.remove(target)
    want = DAMAGES[case.damage](case, target)
    if case.damage == "missing keys" and case.name in ANY_WHEN_KEYS_MISSING:
        want = "any"
    return want


def check(case, want, before_data, before_outside, code, log):
    found = []
    if code != 0:
        return ["the game did not end cleanly (exit %s): %s" % (code, log.strip().splitlines()[-3:] if log else "")]
    if snapshot(case.outside) != before_outside:
        found.append("something outside the data folder changed: %s" % sorted(snapshot(case.outside)))
    if os.listdir(case.home):
        found.append("something was written into the home folder: %s" % sorted(os.listdir(case.home)))
    after = snapshot(case.data)
    damaged = before_data.get(case.at)
    asides = [n for n in after if n.startswith(case.at + ".corrupt-")]
    others = [n for n in after if ".corrupt-" in n and not n.startswith(case.at + ".corrupt-")]
    if others:
        found.append("other files were set aside: %s" % others)
    if want == "aside" and not any(after[n] == damaged for n in asides):
        found.append("%s was not set aside as it was (aside: %s)" % (case.at, asides))
    if want == "kept":
        if after.get(case.at) != damaged:
            found.append("%s was not left as it was" % case.at)
        if asides:
            found.append("%s was set aside for a passing error: %s" % (case.at, asides))
    found += check_progress(case, want, after, log)
    return found


def check_progress(case, want, after, log):
    """The child's progress is still there, whole, whatever was damaged."""
    kind, content = after.get(saves.PROGRESS, ("missing", None))
    if kind != "file":
        return ["the progress is %s" % kind]
    try:
        progress = json.loads(content)
    except ValueError as e:
        return ["the progress does not parse: %s" % e]
    found = []
    if progress != case.progress:
        found.append("the progress changed: %s coins, %s candies" % (progress.get("c"), progress.get("progIceCream", {}).get("candyCount")))
    if want == "kept" and case.name in (saves.PROGRESS, saves.SETTINGS, saves.TUTOR) and NOTICE not in log:
        found.append("the player was not told that progress cannot be saved")
    return found


def run_case(game, case):
    want = prepare(case)
    before_data = snapshot(case.data)
    before_outside = snapshot(case.outside)
    code, log = game.run(case.data, case.home, case.fail_open, case.max_files)
    return want, check(case, want, before_data, before_outside, code, log)


def cases(work, seed, progress, limit_files):
    made = []

    def add(name, at, damage):
        made.append(Case(work, len(made), name, at, damage, seed, progress))

    for name in FILES:
        for damage in DAMAGES:
            add(name, name, damage)
    # Links at the other paths the game writes: beside each file it rewrites, and its last good copy.
    for name in SERIALIZED + (saves.PACING,):
        ats = [name + ".tmp"]
        if name in SERIALIZED:
            ats += [name + ".last-good", name + ".last-good.tmp"]
        for at in ats:
            add(name, at, "hard link")
            add(name, at, "dangling link")
    add(saves.PROGRESS, ".lock", "dangling link")
    if limit_files:
        add(saves.PROGRESS, saves.PROGRESS, "open files run out")
    return made


def sanitized(program):
    """Whether the program carries the sanitizers' runtime, whose checks need descriptors of their
    own (without any they report type errors that are not there)."""
    found = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    return "libasan" in found or "libubsan" in found


def main():
    args = parse_args()
    if not os.access(args.game, os.X_OK) or not os.path.exists(args.shim):
        sys.exit("damaged_folders: no game at %s or no shim at %s (build them first)" % (args.game, args.shim))
    game = Game(args)
    work = tempfile.mkdtemp(prefix="damaged-folders-")
    seed, progress = seed_folder(game, work)
    with_sanitizers = sanitized(args.game)
    table = cases(work, seed, progress, limit_files=not with_sanitizers)
    if with_sanitizers:
        print("damaged_folders: skipped: open files run out (the sanitizers need descriptors of their own)")
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda c: run_case(game, c), table))
    for case, (want, found) in zip(table, results):
        print("%-4s %-46s %s" % ("FAIL" if found else "ok", case.title(), want))
        for finding in found:
            print("       " + finding)
        failures += bool(found)
    print("damaged_folders: %d cases, %d failed" % (len(table), failures))
    if failures and args.keep:
        print("damaged_folders: the folders are kept at %s" % work)
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
