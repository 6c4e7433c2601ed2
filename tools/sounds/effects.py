"""Recipes of the sound effects and the customers' talks: name -> function returning a mono buffer.
Sounds for young children: soft attacks, round waves, nothing harsh or scary."""

import synth
import voices
from synth import adsr, glide, mix, note_hz, pluck, tone


def bell_note(note, length=0.5, decay=0.25):
    hz = note_hz(note) if isinstance(note, str) else note
    return tone(hz, length, synth.bell, pluck(decay))


def arpeggio(notes, step, length=0.5, decay=0.2):
    return mix(*[(bell_note(n, length, decay), i * step, 1.0) for i, n in enumerate(notes)])


def sparkle(seed, length=0.4):
    """A few tiny high bells scattered over length seconds."""
    import random
    rng = random.Random(seed)
    parts = []
    for _ in range(6):
        hz = rng.uniform(2500, 4200)
        parts.append((tone(hz, 0.12, synth.sine, pluck(0.03)), rng.uniform(0, length - 0.12), 0.25))
    return mix(*parts)


# --- taps and UI -----------------------------------------------------------------------------------

def tap():
    """The everyday tap: a small soft tick."""
    click = tone(1800, 0.05, synth.sine, pluck(0.01))
    body = tone(glide(900, 600, 0.03), 0.05, synth.sine, pluck(0.012))
    return mix((click, 0, 0.6), (body, 0, 0.5))


def tap_menu():
    """The menu's list tap ("Tap"): a hollow wooden knock, lower and rounder than "tap"."""
    knock = tone(glide(700, 520, 0.04), 0.12, synth.sine, pluck(0.035))
    overtone = tone(1760, 0.08, synth.sine, pluck(0.015))
    return mix((knock, 0, 0.8), (overtone, 0, 0.25))


def pop():
    return tone(glide(320, 1150, 0.05, 0.7), 0.11, synth.sine, pluck(0.035))


def press():
    """Held press: a soft tone rising for a second (stopped when the finger lifts)."""
    return tone(glide(350, 900, 1.0), 1.0, synth.triangle, adsr(0.03, 0.08), vibrato=0.01, vibrato_hz=6)


def notif_show():
    swoosh = synth.lowpass(synth.highpass(synth.noise(0.2, 7, adsr(0.08, 0.1)), 1500), 6000)
    return mix((swoosh, 0, 0.35), (pop(), 0.15, 0.6))


# --- rewards ---------------------------------------------------------------------------------------

def coin(offset=0.0):
    first = tone(note_hz("B5"), 0.07, synth.soft_square, adsr(0.002, 0.01))
    second = tone(note_hz("E6"), 0.32, synth.soft_square, pluck(0.1))
    return synth.lowpass(synth.concat(first, second), 5000)


def coins():
    return mix((coin(), 0, 1.0), (coin(), 0.11, 0.6), (coin(), 0.22, 0.35))


def coin_add():
    return mix((bell_note("E6", 0.15, 0.05), 0, 0.8), (bell_note("B6", 0.2, 0.06), 0.05, 0.5))


def candy_add():
    return arpeggio(["G6", "C7"], 0.06, 0.3, 0.08)


def correct():
    return mix((bell_note("C6", 0.3, 0.12), 0, 1.0), (bell_note("G6", 0.6, 0.25), 0.1, 1.0))


def levelup():
    notes = ["C5", "E5", "G5", "C6", "E6"]
    return mix((arpeggio(notes, 0.07, 0.6, 0.25), 0, 1.0), (sparkle(3, 0.6), 0.3, 1.0))


def ding_ding():
    return mix((bell_note("G6", 0.6, 0.3), 0, 1.0), (bell_note("G6", 0.7, 0.35), 0.2, 1.0))


def served():
    """An item lands on the customer's bubble: a round bloop and a little twinkle."""
    bloop = tone(glide(450, 900, 0.08), 0.16, synth.sine, pluck(0.06))
    return mix((bloop, 0, 0.8), (bell_note("E6", 0.4, 0.12), 0.06, 0.5), (sparkle(5, 0.3), 0.08, 0.6))


def jingle():
    """The opening logo's tune: two bright runs up, one for each word of the name as it comes in,
    then a ringing chord with a twinkle over a soft bass."""
    run = ["C5", "E5", "G5"]
    tune = [(arpeggio(run, 0.11, 0.5, 0.2), 0.0, 0.8),
            (arpeggio(["E5", "G5", "C6"], 0.11, 0.5, 0.2), 0.5, 0.85),
            (arpeggio(["C6", "E6", "G6", "C7"], 0.03, 1.1, 0.45), 1.0, 0.7),
            (sparkle(11, 0.7), 1.05, 0.8)]
    bass = [(tone(note_hz(n), 0.45, synth.triangle, pluck(0.18)), at, 0.55)
            for n, at in (("C3", 0.0), ("G3", 0.5), ("C4", 1.0))]
    return mix(*tune, *bass)


# --- mishaps ---------------------------------------------------------------------------------------

def bomb():
    """A refused action: a soft cartoon "bonk", not an explosion."""
    bonk = tone(glide(240, 75, 0.25), 0.4, synth.triangle, pluck(0.13))
    thud = synth.lowpass(synth.noise(0.15, 11, pluck(0.04)), 500)
    return mix((bonk, 0, 0.9), (thud, 0, 0.6))


def head_shake():
    """A wrong item offered: a customer's soft hummed "mm-mm", two short low notes, the second lower."""
    def hum(n, length):
        return synth.lowpass(tone(note_hz(n), length, synth.triangle, adsr(0.02, 0.06, 0.7)), 1400)
    return mix((hum("A3", 0.13), 0, 1.0), (hum("F3", 0.17), 0.17, 1.0))


def violated():
    """A rule was broken: a gentle "uh-oh" down a third."""
    def note(n, length):
        return synth.lowpass(tone(note_hz(n), length, synth.soft_square, adsr(0.02, 0.12, 0.8)), 1800)
    return mix((note("E4", 0.2), 0, 1.0), (note("C4", 0.38), 0.22, 1.0))


def lose():
    """The level is lost: a soft "wah wah wah waah"."""
    parts, at = [], 0.0
    for n, length in [("G4", 0.28), ("F#4", 0.28), ("F4", 0.28), ("E4", 0.9)]:
        wobble = 0.012 if length > 0.5 else 0.0
        t = tone(note_hz(n), length, synth.soft_square, adsr(0.03, 0.15, 0.85), vibrato=wobble, vibrato_hz=5)
        parts.append((synth.lowpass(t, 1400), at, 1.0))
        at += length + 0.04
    return mix(*parts)


def trash():
    """An ice cream goes in the bin: a swish and a muffled clunk."""
    swish = synth.highpass(synth.noise(0.25, 21, adsr(0.1, 0.12)), 2500)
    clunk = synth.lowpass(tone(glide(180, 90, 0.1), 0.2, synth.triangle, pluck(0.06)), 900)
    return mix((swish, 0, 0.4), (clunk, 0.2, 0.9))


def sigh():
    """A customer leaves unhappy: a breathy falling sigh."""
    breath = synth.noise(0.9, 31, adsr(0.25, 0.55, 1.0))
    cutoffs = synth.lowpass(breath, 1200)
    hum = tone(glide(330, 210, 0.8), 0.85, synth.sine, adsr(0.2, 0.5, 0.6))
    return mix((cutoffs, 0, 0.7), (synth.lowpass(hum, 800), 0.05, 0.25))


def angry():
    """A customer ran out of patience: a grumpy "hmph" grumble."""
    def tremolo(t, d):
        return adsr(0.03, 0.15)(t, d) * (0.75 + 0.25 * synth.sine(28 * t))
    grumble = tone(glide(190, 140, 0.5), 0.55, synth.soft_square, tremolo)
    return synth.lowpass(grumble, 1100)


# --- machines --------------------------------------------------------------------------------------

def shake_done():
    """The milkshake maker finished: bubbly blips and a bright ding."""
    blips = mix(*[(tone(glide(500 + 120 * i, 900 + 150 * i, 0.04), 0.06, synth.sine, pluck(0.02)), 0.05 * i, 0.5)
                  for i in range(4)])
    return mix((blips, 0, 1.0), (bell_note("A6", 0.6, 0.25), 0.22, 0.9))


def oven_start():
    """The oven door shuts and it warms up: a click and a soft low whoosh."""
    click = synth.highpass(synth.noise(0.03, 41, pluck(0.006)), 1500)
    whoosh = synth.lowpass(synth.noise(0.6, 42, adsr(0.25, 0.3)), 700)
    hum = tone(glide(110, 140, 0.6), 0.6, synth.sine, adsr(0.2, 0.3))
    return mix((click, 0, 0.7), (whoosh, 0.05, 0.7), (hum, 0.05, 0.3))


def oven_done():
    """The oven timer: "ding!"."""
    return mix((bell_note("A6", 1.0, 0.4), 0, 1.0), (bell_note("E7", 0.8, 0.2), 0, 0.25))


# --- voices ----------------------------------------------------------------------------------------

def voiced(text, voice, under=None, under_at=0.0, under_gain=0.35):
    """A spoken word, optionally over a little musical figure."""
    def make():
        speech = voices.speak(text, voice)
        return mix((speech, 0, 1.0), (under(), under_at, under_gain)) if under else speech
    make.voiced = True
    return make


def ready_under():
    return tone(glide(note_hz("C5"), note_hz("G5"), 0.4), 0.45, synth.triangle, adsr(0.05, 0.1, 0.8))


def go_under():
    return mix(*[(bell_note(n, 0.5, 0.2), 0, 1.0) for n in ("C5", "E5", "G5", "C6")])


def wow_under():
    return mix((arpeggio(["C5", "E5", "G5", "C6", "E6", "G6"], 0.06, 0.6, 0.3), 0, 1.0), (sparkle(9, 0.8), 0.2, 1.0))


# Sound names that differ from another only in case are written to files named apart, so they
# stay two files on case-insensitive file systems; the game maps them the same way
# (src/audio/AudioClips.cpp).
FILE_NAMES = {"Tap": "tap_menu"}

# name -> (recipe, peak dBFS), chosen so the effects sound about equally loud (sustained tones get
# lower peaks than short chimes) and a little below the voices.
EFFECTS = {
    "tap": (tap, -6), "Tap": (tap_menu, -6), "pop": (pop, -4), "press": (press, -11),
    "notif_show": (notif_show, -5),
    "coins": (coins, -6), "coin_add": (coin_add, -6), "candy_add": (candy_add, -6), "correct": (correct, -3),
    "levelup": (levelup, -3), "jingle": (jingle, -3), "ding_ding": (ding_ding, -4), "served": (served, -4),
    "bomb": (bomb, -3), "head_shake": (head_shake, -5), "violated": (violated, -10), "lose": (lose, -10), "trash": (trash, -4),
    "sigh": (sigh, -4), "angry": (angry, -10),
    "shake_done": (shake_done, -4), "oven_start": (oven_start, -5), "oven_done": (oven_done, -4),
    "ready": (voiced("Ready?", voices.GIRL, ready_under, 0.05), -1),
    "go": (voiced("Go!", voices.GIRL, go_under), -1),
    "wow": (voiced("Wow!", voices.BOY, wow_under, 0.1), -1),
}

# The customers' talks: sound name -> (text, voice). Designers list them by tag on the customer.
TALKS = {
    "greetings": {
        "talk_hi": ("Hi!", voices.GIRL), "talk_hello": ("Hello!", voices.BOY),
        "talk_hey_there": ("Hey there!", voices.GIRL), "talk_hiya": ("Hiya!", voices.BOY),
    },
    "grateful": {
        "talk_yummy": ("Yummy!", voices.GIRL), "talk_thank_you": ("Thank you!", voices.BOY),
        "talk_thanks": ("Thanks!", voices.GIRL), "talk_yay": ("Yay!", voices.BOY),
        "talk_delicious": ("Delicious!", voices.GIRL),
    },
}
