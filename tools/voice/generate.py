#!/usr/bin/env python3
"""Speaks every text a child needs to hear, in every language of the locale tables, into
assets/voice/<lang>/<clip>.wav (mono, 16-bit, 22.05 kHz): the tutorial lines, the objective
banner's title and time limit for each value the level configuration reaches, the relaxed line,
the end screen's result and reason, the store's alerts and the menu's notifications.

Needs espeak-ng and sox. Run from anywhere: python3 tools/voice/generate.py
"""

import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LOCALE = os.path.join(ROOT, "assets", "locale")
CONFIG = os.path.join(ROOT, "assets", "config", "KuvCookIceCreamGameConfig.json")
OUT = os.path.join(ROOT, "assets", "voice")
RATE = 22050

# Texts spoken as they stand (the code names the same keys in Zelmo::LocaleKeys::Voiced).
PLAIN_KEYS = [
    "tutor_tap_cone", "tutor_tap_box_choco", "tutor_tap_ice_cream", "tutor_tap_candy_jar",
    "tutor_doubletap_to_trash",
    "objective_relaxed",
    "ending_clear", "ending_fail", "fail_reason_trash", "fail_reason_angry", "fail_reason_timeout",
    "not_enough_coins", "store_no_video", "level_locked", "settings_reset_confirm",
    "break_line",
]

# A warm, slightly slow voice per language: espeak's female variant, raised a little.
VOICES = {
    "en": "en-us+f3", "de": "de+f3", "es": "es+f3", "fr": "fr-fr+f3", "pt": "pt-br+f3", "zh": "cmn+f3",
}
PITCH, SPEED = 62, 135

# How a time limit is said: the banner writes "3m 20s", a voice says the units.
SPOKEN_TIME = {
    "en": ("{0} minutes", "{0} seconds"), "de": ("{0} Minuten", "{0} Sekunden"),
    "es": ("{0} minutos", "{0} segundos"), "fr": ("{0} minutes", "{0} secondes"),
    "pt": ("{0} minutos", "{0} segundos"), "zh": ("{0}分钟", "{0}秒"),
}

# Loudness every clip is brought to (RMS, dBFS); peaks are held below -1 dBFS by sox's limiter.
TARGET_RMS_DB = -18.0

OBJECTIVE_KEYS = {0: "objective_customers", 1: "objective_likes", 2: "objective_coins"}


def plural_form(count, rule):
    if rule == "none":
        return "other"
    if rule == "zero_one":
        return "one" if count in (0, 1) else "other"
    return "one" if count == 1 else "other"


def spoken_time(sec, lang):
    minutes, seconds = SPOKEN_TIME[lang]
    parts = []
    if sec % 3600 >= 60:
        parts.append(minutes.format(sec % 3600 // 60))
    if sec % 60:
        parts.append(seconds.format(sec % 60))
    return " ".join(parts)


def clips_of(lang, texts, levels):
    """(clip name, text to say) for every clip of one language."""
    clips = [(key, texts[key]) for key in PLAIN_KEYS]
    rule = texts.get("plural_rule", "one")
    seen = set()
    for level in levels:
        count = level["serveCount"]
        key = OBJECTIVE_KEYS.get(level["serveType"], "objective_coins") + "_" + plural_form(count, rule)
        name = f"{key}_{count}"
        if name not in seen:
            seen.add(name)
            clips.append((name, texts[key].replace("{0}", str(count))))
        limit = level.get("timeLimit", 0)
        name = f"objective_time_limit_{limit}"
        if limit > 0 and name not in seen:
            seen.add(name)
            clips.append((name, texts["objective_time_limit"].replace("{0}", spoken_time(limit, lang))))
    return clips


def rms_db(path):
    stats = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    return float(re.search(r"RMS lev dB\s+(-?[\d.]+)", stats).group(1))


def speak(text, voice, out):
    with tempfile.TemporaryDirectory() as tmp:
        raw, mono = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "mono.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-p", str(PITCH), "-s", str(SPEED), "-w", raw, text],
                       check=True, capture_output=True)
        # Trim espeak's silence, pitch up a touch for a brighter voice, soften the ends.
        subprocess.run(["sox", "-D", raw, "-b", "16", "-c", "1", mono, "silence", "1", "0.02", "0.5%",
                        "reverse", "silence", "1", "0.02", "0.5%", "fade", "t", "0.04", "reverse", "fade", "t",
                        "0.01", "pitch", "150", "rate", str(RATE)], check=True, capture_output=True)
        gain = TARGET_RMS_DB - rms_db(mono)
        subprocess.run(["sox", "-D", mono, "-b", "16", out, "gain", "-l", f"{gain:.2f}"], check=True,
                       capture_output=True)


def main():
    levels = json.load(open(CONFIG, encoding="utf-8"))["levels"]
    for file in sorted(os.listdir(LOCALE)):
        table = json.load(open(os.path.join(LOCALE, file), encoding="utf-8"))
        lang = table["lang"]
        texts = {e["key"]: e["value"] for e in table["texts"]}
        folder = os.path.join(OUT, lang)
        os.makedirs(folder, exist_ok=True)
        wanted = set()
        for name, text in clips_of(lang, texts, levels):
            wanted.add(name + ".wav")
            speak(text, VOICES[lang], os.path.join(folder, name + ".wav"))
        for stale in set(os.listdir(folder)) - wanted:
            os.remove(os.path.join(folder, stale))
        print(f"voice: {lang}: {len(wanted)} clips", file=sys.stderr)


if __name__ == "__main__":
    main()
