#!/usr/bin/env python3
"""Writes the site a browser loads (scripts/web): every file but index.html and sw.js under a name
carrying its content's hash, so that a new index.js can never meet an old index.data; each with
brotli and gzip copies beside it; the packs fetched once needed (a language's spoken lines, the
CJK font); the install manifest and its icons; the service worker with the list it keeps; and
index.html holding the sizes and hashes the page checks what it loaded against.

  publish.py LINKED_DIR LAZY_DIR WEB_DIR OUT_DIR
LINKED_DIR holds the linker's index.html/js/wasm/data, LAZY_DIR the files packed by folder
(voice/<language>/..., fonts/...), WEB_DIR the page's own files (web/)."""
import base64
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys

linked, lazy, web, out = sys.argv[1:5]


def digest(data):
    return hashlib.sha256(data).hexdigest()


def publish(name, data, entries):
    """Writes data as NAME with its hash in the name, plus .br and .gz; returns the file's entry."""
    stem, ext = os.path.splitext(name)
    hashed = f"{stem}.{digest(data)[:12]}{ext}"
    path = os.path.join(out, hashed)
    with open(path, "wb") as f:
        f.write(data)
    compress(path)
    entries[name] = {"file": hashed, "size": len(data), "sha256": digest(data)}
    return entries[name]


def compress(path):
    with open(path, "rb") as f:
        data = f.read()
    with gzip.open(path + ".gz", "wb", compresslevel=9) as f:
        f.write(data)
    subprocess.run(["brotli", "-f", "-q", "11", "-o", path + ".br", path], check=True)


def pack(folder):
    """The files of a folder of LAZY_DIR as one pack: a little-endian length, a JSON list of
    [path under the assets, size], then the files' bytes in that order."""
    files, blobs = [], []
    for root, _, names in sorted(os.walk(os.path.join(lazy, folder))):
        for name in sorted(names):
            full = os.path.join(root, name)
            with open(full, "rb") as f:
                blobs.append(f.read())
            files.append([os.path.relpath(full, lazy), len(blobs[-1])])
    header = json.dumps(files, separators=(",", ":")).encode()
    return struct.pack("<I", len(header)) + header + b"".join(blobs)


def icons():
    """PNG icons for the install manifest: web/icon.svg's shapes, drawn by ImageMagick (which reads
    no SVG here) on the same 100-unit grid."""
    made = {}
    for size in (192, 512):
        k = size / 100
        p = lambda *xy: " ".join(f"{x * k:.1f},{y * k:.1f}" for x, y in zip(xy[::2], xy[1::2]))
        draw = [
            "-fill", "#ffd9e8", "-draw", f"roundrectangle {p(0, 0, 100, 100)} {22 * k:.1f},{22 * k:.1f}",
            "-fill", "#e0a060", "-stroke", "#b8733a", "-strokewidth", f"{3 * k:.1f}",
            "-draw", f"polygon {p(32, 50, 50, 92, 68, 50)}",
            "-fill", "#f8bbd0", "-stroke", "#f06292", "-draw", f"circle {p(50, 38, 50, 59)}",
            "-stroke", "none", "-fill", "#ffffff99", "-draw", f"circle {p(43, 33, 43, 38)}",
            "-fill", "#e53935", "-draw", f"circle {p(50, 14, 50, 20)}",
        ]
        png = os.path.join(out, f"icon-{size}.png")
        subprocess.run(["convert", "-size", f"{size}x{size}", "xc:none", *draw, png], check=True)
        with open(png, "rb") as f:
            made[size] = f.read()
        os.remove(png)
    return made


def main():
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    core, packs = {}, {}
    for name in ("index.js", "index.wasm", "index.data"):
        with open(os.path.join(linked, name), "rb") as f:
            publish(name, f.read(), core)
    with open(os.path.join(web, "icon.svg"), "rb") as f:
        publish("icon.svg", f.read(), core)
    icon_files = {size: publish(f"icon-{size}.png", data, core)["file"] for size, data in icons().items()}
    # A pack per language's spoken lines, one for the CJK font: what the program asks for first
    # under a prefix brings the pack that holds it.
    for language in sorted(os.listdir(os.path.join(lazy, "voice"))):
        packs[f"voice/{language}/"] = publish(f"voice-{language}.pack", pack(f"voice/{language}"), {})["file"]
    packs["fonts/wqy-microhei.ttc"] = publish("font-cjk.pack", pack("fonts"), {})["file"]
    pack_entries = {}
    for prefix, file in packs.items():
        with open(os.path.join(out, file), "rb") as f:
            data = f.read()
        pack_entries[prefix] = {"file": file, "size": len(data), "sha256": digest(data)}

    with open(os.path.join(web, "manifest.webmanifest")) as f:
        manifest = json.load(f)
    manifest["icons"] = [{"src": icon_files[s], "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any"}
                         for s in (192, 512)]
    publish("manifest.webmanifest", json.dumps(manifest, ensure_ascii=False).encode(), core)

    build = {"files": core, "packs": pack_entries}
    version = digest(json.dumps(build, sort_keys=True).encode())[:12]
    build["version"] = version
    with open(os.path.join(linked, "index.html")) as f:
        html = f.read()
    script = f"<script>var icecreamBuild = {json.dumps(build, separators=(',', ':'))}; icecreamStart(false);</script>"
    html, count = re.subn(r'<script[^>]*src="index\.js"[^>]*></script>', lambda _: script, html)
    assert count == 1, "the linker's index.html has no script tag for index.js"
    html = html.replace("{{manifest}}", core["manifest.webmanifest"]["file"])
    html = html.replace("{{icon}}", core["icon.svg"]["file"])
    # The loading picture comes with the page: waiting behind the program's download, it would be
    # the last thing a slow connection shows.
    with open(os.path.join(web, "icon.svg"), "rb") as f:
        html = html.replace("{{icon_inline}}", "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode())
    html = html.replace("{{icon192}}", icon_files[192])
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write(html)
    compress(os.path.join(out, "index.html"))

    # The service worker keeps this build's files, the page itself among them.
    with open(os.path.join(web, "sw.js")) as f:
        worker = f.read()
    keep = {"./": {"size": len(html.encode()), "sha256": digest(html.encode())}}
    keep.update({e["file"]: {"size": e["size"], "sha256": e["sha256"]} for e in core.values()})
    worker = worker.replace("/*BUILD*/", json.dumps({"version": version, "keep": keep,
                                                    "later": {e["file"]: {"size": e["size"], "sha256": e["sha256"]}
                                                              for e in pack_entries.values()}}))
    with open(os.path.join(out, "sw.js"), "w") as f:
        f.write(worker)
    compress(os.path.join(out, "sw.js"))

    with open(os.path.join(out, "build.json"), "w") as f:
        json.dump(build, f, indent=1)


main()
