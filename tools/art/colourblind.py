"""Shows a screenshot as a red-green (deuteranopia) colour-blind player sees it.

`python3 tools/art/colourblind.py IN.png OUT.png [--crop X,Y,W,H] [--zoom N]` writes the picture
through the full-strength deuteranopia matrix, cut to a region and enlarged when asked, so that
two things that must be told apart can be checked by eye (standard library only: 8-bit RGB or RGBA
PNGs without interlacing, as the game's screenshots are).
"""

import argparse
import struct
import zlib

# Machado, Oliveira and Fernandes (2009), deuteranopia at severity 1.
DEUTERANOPIA = ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_png(path):
    """(width, height, rows of RGB triples)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, _paeth(a, b, c))[kind]) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def simulate(pixel):
    return tuple(max(0, min(255, round(sum(m * v for m, v in zip(row, pixel))))) for row in DEUTERANOPIA)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--crop", help="X,Y,W,H in pixels from the top left")
    parser.add_argument("--zoom", type=int, default=1)
    args = parser.parse_args()
    width, height, rows = read_png(args.source)
    x, y, w, h = map(int, args.crop.split(",")) if args.crop else (0, 0, width, height)
    cut = [[simulate(px) for px in row[x:x + w]] for row in rows[y:y + h]]
    zoomed = [[px for px in row for _ in range(args.zoom)] for row in cut for _ in range(args.zoom)]
    write_png(args.target, zoomed)


if __name__ == "__main__":
    main()
