"""The two background loops. Each is rendered into a circular stereo buffer of an exact number of
samples (a whole number of beats, each a whole number of samples), so the tail of every note wraps
round to the start: the loop is phase-continuous and joins without a click."""

import math

import synth
from synth import RATE, adsr, note_hz, pluck, tone


class Loop:
    def __init__(self, bpm, beats):
        beat = RATE * 60 / bpm
        assert abs(beat - round(beat)) < 1e-9, "a beat must be a whole number of samples"
        self.beat = int(round(beat))
        self.length = self.beat * beats
        self.left = [0.0] * self.length
        self.right = [0.0] * self.length

    def place(self, buf, at_beat, gain, pan=0.0):
        """Adds a mono sound at a beat position; pan -1 (left) .. 1 (right), equal power."""
        angle = (pan + 1) * math.pi / 4
        gl, gr = gain * math.cos(angle), gain * math.sin(angle)
        start = int(round(at_beat * self.beat))
        n = self.length
        left, right = self.left, self.right
        for i, x in enumerate(buf):
            j = (start + i) % n
            left[j] += x * gl
            right[j] += x * gr

    def seconds(self, beats):
        return beats * self.beat / RATE

    def channels(self, peak_db):
        scale = 10 ** (peak_db / 20) / max(synth.peak(self.left), synth.peak(self.right))
        return [synth.gain(self.left, scale), synth.gain(self.right, scale)]


CHORDS = {
    "C": ["C4", "E4", "G4"], "Am": ["A3", "C4", "E4"], "F": ["F3", "A3", "C4"],
    "G": ["G3", "B3", "D4"], "Dm": ["D4", "F4", "A4"], "G7": ["G3", "B3", "F4"],
}
ROOTS = {"C": "C3", "Am": "A2", "F": "F2", "G": "G2", "Dm": "D3", "G7": "G2"}


def octave_down(name):
    return name[:-1] + str(int(name[-1]) - 1)


def fifth_of(root):
    return note_hz(root) * 1.5


def kick(seed_len=0.25):
    return tone(synth.glide(140, 48, 0.09), seed_len, synth.sine, pluck(0.07))


def hat(seed, length=0.05):
    return synth.highpass(synth.noise(length, seed, pluck(0.012)), 6000)


def shaker(seed):
    return synth.highpass(synth.noise(0.08, seed, adsr(0.02, 0.05)), 4000)


def clap(seed):
    burst = synth.noise(0.16, seed, pluck(0.04))
    return synth.lowpass(synth.highpass(burst, 900), 5000)


def music_box(hz, length):
    return tone(hz, length, synth.bell, pluck(0.45))


def marimba(hz, length):
    return tone(hz, length, lambda p: math.sin(synth.TAU * p) + 0.15 * math.sin(synth.TAU * 4 * p), pluck(0.18))


def menu_loop():
    """A gentle music-box waltz in C: 8 bars of 3/4 at 105 BPM (about 13.7 s)."""
    loop = Loop(bpm=105, beats=24)
    bars = ["C", "Am", "F", "G", "C", "Am", "Dm", "G7"]
    melody = [
        (0, "G5", 2), (2, "E5", 1), (3, "A5", 2), (5, "C6", 1), (6, "A5", 1), (7, "G5", 1), (8, "F5", 1),
        (9, "E5", 2), (11, "D5", 1), (12, "G5", 2), (14, "E5", 1), (15, "A5", 1), (16, "C6", 1), (17, "E6", 1),
        (18, "D6", 2), (20, "C6", 1), (21, "B5", 2), (23, "D6", 1),
    ]
    for start, note, beats in melody:
        loop.place(music_box(note_hz(note), loop.seconds(beats) + 1.2), start, 0.32, pan=0.25)
        loop.place(music_box(note_hz(note) * 2, loop.seconds(beats) + 0.6), start, 0.05, pan=0.25)
    for bar, chord in enumerate(bars):
        at = bar * 3
        bass = tone(note_hz(ROOTS[chord]), loop.seconds(3), synth.triangle, pluck(0.5))
        loop.place(bass, at, 0.45, pan=-0.1)
        for beat in (1, 2):  # the "pah pah" of the waltz
            for k, n in enumerate(CHORDS[chord]):
                stab = tone(note_hz(n), loop.seconds(0.8), synth.triangle, pluck(0.18))
                loop.place(stab, at + beat, 0.12, pan=-0.3 + 0.3 * k)
        for k, n in enumerate(CHORDS[chord]):
            pad = tone(note_hz(n), loop.seconds(3) + 0.3, synth.sine, adsr(0.4, 0.5), vibrato=0.002)
            loop.place(pad, at, 0.07, pan=-0.5 + 0.5 * k)
        for beat in range(3):
            loop.place(shaker(bar * 3 + beat), at + beat, 0.06 if beat else 0.09, pan=0.4)
    return loop


def game_loop():
    """A bouncy kitchen tune in C: 8 bars of 4/4 at 140 BPM (about 13.7 s)."""
    loop = Loop(bpm=140, beats=32)
    bars = ["C", "G", "Am", "F", "C", "G", "F", "G"]
    melody = [
        (0, "C5", .5), (.5, "E5", .5), (1, "G5", .5), (1.5, "E5", .5), (2, "C6", 1), (3, "G5", 1),
        (4, "B4", .5), (4.5, "D5", .5), (5, "G5", .5), (5.5, "D5", .5), (6, "B5", 1), (7, "G5", 1),
        (8, "A4", .5), (8.5, "C5", .5), (9, "E5", .5), (9.5, "C5", .5), (10, "A5", 1), (11, "E5", 1),
        (12, "F5", .5), (12.5, "E5", .5), (13, "D5", .5), (13.5, "C5", .5), (14, "A4", 2),
        (16, "E5", 1), (17, "G5", .5), (17.5, "E5", .5), (18, "C6", 1.5),
        (20, "D6", 1), (21, "B5", .5), (21.5, "G5", .5), (22, "D5", 1.5),
        (24, "C6", .5), (24.5, "A5", .5), (25, "F5", .5), (25.5, "A5", .5), (26, "C6", 1), (27, "D6", 1),
        (28, "B5", 1), (29, "A5", .5), (29.5, "B5", .5), (30, "G5", 2),
    ]
    for start, note, beats in melody:
        loop.place(marimba(note_hz(note), loop.seconds(beats) + 0.5), start, 0.3, pan=0.2)
    for bar, chord in enumerate(bars):
        at = bar * 4
        root = note_hz(ROOTS[chord])
        for k, (beat, hz) in enumerate([(0, root), (1, fifth_of(ROOTS[chord])), (2, root * 2),
                                        (2.5, root), (3, fifth_of(ROOTS[chord]))]):
            bass = tone(hz, loop.seconds(0.5), synth.triangle, pluck(0.16))
            loop.place(bass, at + beat, 0.4 if k == 0 else 0.3, pan=-0.1)
        for beat in (0.5, 1.5, 2.5, 3.5):  # off-beat chord stabs
            for k, n in enumerate(CHORDS[chord]):
                stab = tone(note_hz(n), loop.seconds(0.3), synth.organ, pluck(0.08))
                loop.place(stab, at + beat, 0.07, pan=-0.4 + 0.4 * k)
        for beat in (0, 2):
            loop.place(kick(), at + beat, 0.5)
        for beat in (1, 3):
            loop.place(clap(bar * 4 + beat), at + beat, 0.12, pan=0.1)
        for eighth in range(8):
            loop.place(hat(100 + bar * 8 + eighth), at + eighth / 2, 0.05 if eighth % 2 else 0.08, pan=0.45)
    return loop


MUSIC = {
    "menu": menu_loop,
    "game": game_loop,
}
