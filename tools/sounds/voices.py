"""Spoken clips through espeak-ng, made younger and brighter with sox (pitched up, resampled to
44.1 kHz), then trimmed, faded and normalised like every other clip."""

import os
import shutil
import subprocess
import tempfile

import synth

# Two children's voices, so a queue of customers does not all sound the same.
GIRL = {"voice": "en-us+f4", "pitch": 80, "speed": 150, "shift": 350}
BOY = {"voice": "en-us+m3", "pitch": 75, "speed": 150, "shift": 500}


def available():
    return shutil.which("espeak-ng") is not None and shutil.which("sox") is not None


def speak(text, voice):
    """The text spoken in the voice, as a mono buffer at synth.RATE."""
    with tempfile.TemporaryDirectory() as tmp:
        raw, out = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "out.wav")
        subprocess.run(["espeak-ng", "-v", voice["voice"], "-p", str(voice["pitch"]), "-s", str(voice["speed"]),
                        "-w", raw, text], check=True, capture_output=True)
        subprocess.run(["sox", "-D", raw, "-b", "16", "-c", "1", out, "pitch", str(voice["shift"]),
                        "rate", str(synth.RATE)], check=True, capture_output=True)
        buf, rate = synth.read_wav_mono(out)
    assert rate == synth.RATE
    # Trimming cuts into espeak's quiet tail: fade it, so speech mixed over music ends softly.
    return synth.fade(synth.trim_silence(buf), 0.003, 0.03)
