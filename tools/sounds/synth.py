"""Small sound-synthesis kit: mono buffers are lists of floats in [-1, 1] at RATE samples/s."""

import math
import random
import struct
import wave

RATE = 44100
TAU = 2 * math.pi


def seconds(n):
    return int(round(n * RATE))


def silence(duration):
    return [0.0] * seconds(duration)


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


# --- waves of a phase in cycles ------------------------------------------------------------------

def sine(p):
    return math.sin(TAU * p)


def triangle(p):
    p %= 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def soft_square(p):
    """A square with rounded edges (fewer harsh harmonics)."""
    return math.tanh(3 * math.sin(TAU * p)) / math.tanh(3)


def bell(p):
    return 0.75 * math.sin(TAU * p) + 0.2 * math.sin(TAU * 2 * p) + 0.05 * math.sin(TAU * 3.01 * p)


def organ(p):
    return 0.6 * math.sin(TAU * p) + 0.3 * math.sin(TAU * 2 * p) + 0.1 * math.sin(TAU * 4 * p)


# --- envelopes: functions of (t seconds, duration) -> gain ----------------------------------------

def pluck(decay):
    """Instant attack (2 ms) and an exponential decay with time constant decay."""
    return lambda t, d: min(1.0, t / 0.002) * math.exp(-t / decay)


def adsr(attack, release, sustain=1.0):
    def env(t, d):
        if t < attack:
            return t / attack
        if t > d - release:
            return max(0.0, sustain * (d - t) / release)
        return sustain
    return env


def tone(freq, duration, wave_fn=sine, env=None, vibrato=0.0, vibrato_hz=5.0):
    """A tone whose frequency may be a number or a function of the time in seconds."""
    n = seconds(duration)
    f = freq if callable(freq) else (lambda t, hz=freq: hz)
    env = env or adsr(0.005, 0.02)
    out = [0.0] * n
    phase = 0.0
    tail = 0.005  # every tone ends with a short release, so cutting it never clicks
    for i in range(n):
        t = i / RATE
        hz = f(t) * (1 + vibrato * math.sin(TAU * vibrato_hz * t))
        out[i] = wave_fn(phase) * env(t, duration) * min(1.0, (duration - t) / tail)
        phase += hz / RATE
    return out


def glide(start, end, duration, curve=1.0):
    """A frequency moving from start to end Hz over duration (exponentially, shaped by curve)."""
    return lambda t: start * (end / start) ** (min(t / duration, 1.0) ** curve)


def noise(duration, seed, env=None):
    rng = random.Random(seed)
    env = env or adsr(0.002, 0.02)
    n = seconds(duration)
    return [rng.uniform(-1, 1) * env(i / RATE, duration) for i in range(n)]


# --- filters and mixing ---------------------------------------------------------------------------

def lowpass(buf, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for x in buf:
        y += a * (x - y)
        out.append(y)
    return out


def highpass(buf, cutoff):
    low = lowpass(buf, cutoff)
    return [x - y for x, y in zip(buf, low)]


def gain(buf, g):
    return [x * g for x in buf]


def mix(*parts):
    """Sums (buffer, start seconds, gain) parts into one buffer long enough for all."""
    length = max(seconds(at) + len(b) for b, at, _ in parts)
    out = [0.0] * length
    for b, at, g in parts:
        start = seconds(at)
        for i, x in enumerate(b):
            out[start + i] += x * g
    return out


def concat(*bufs):
    out = []
    for b in bufs:
        out.extend(b)
    return out


def peak(buf):
    return max((abs(x) for x in buf), default=0.0)


def normalise(buf, peak_db):
    """Scales so the peak sits at peak_db dBFS."""
    p = peak(buf)
    if p == 0:
        return buf
    return gain(buf, 10 ** (peak_db / 20) / p)


def fade(buf, fade_in=0.003, fade_out=0.01):
    """Short linear fades at both ends, so a clip starts and stops without a click."""
    out = list(buf)
    n_in, n_out = min(seconds(fade_in), len(out)), min(seconds(fade_out), len(out))
    for i in range(n_in):
        out[i] *= i / n_in
    for i in range(n_out):
        out[-1 - i] *= i / n_out
    return out


def trim_silence(buf, threshold=0.002, keep=0.01):
    """Drops leading and trailing near-silence (speech synthesis pads its output)."""
    idx = [i for i, x in enumerate(buf) if abs(x) > threshold]
    if not idx:
        return buf
    pad = seconds(keep)
    return buf[max(0, idx[0] - pad):idx[-1] + pad]


# --- files ----------------------------------------------------------------------------------------

def to_pcm16(x):
    return max(-32767, min(32767, int(round(x * 32767))))


def write_wav(path, channels):
    """Writes 16-bit PCM; channels is a list of equally long buffers (one: mono)."""
    frames = len(channels[0])
    data = bytearray()
    pack = struct.Struct("<h").pack
    for i in range(frames):
        for ch in channels:
            data += pack(to_pcm16(ch[i]))
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))


def read_wav_mono(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2, path
        n, ch = w.getnframes(), w.getnchannels()
        raw = w.readframes(n)
        rate = w.getframerate()
    samples = struct.unpack("<%dh" % (n * ch), raw)
    mono = [sum(samples[i * ch:(i + 1) * ch]) / (ch * 32768.0) for i in range(n)]
    return mono, rate
