#!/usr/bin/env python3
"""Pixel statistics of a screenshot, for the window tests. Reads 8-bit RGB or RGBA PNG files with
the standard library only.

  check_screenshot.py IMAGE CHECK...

Each CHECK is NAME:X0,Y0,X1,Y1:COLOUR:TOLERANCE:MIN[:MAX]. The box is in fractions of the picture
from its top-left corner; the check passes when the share of pixels in the box within TOLERANCE
(per channel, 0..255) of COLOUR (#rrggbb) lies between MIN and MAX (default 1). COLOUR "any-light"
counts pixels brighter than TOLERANCE, "any-dark" those darker. Prints one line per check and exits
1 when any fails.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(path + ": only 8-bit RGB(A) without interlace")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def share(image, box, colour, tol):
    width, height, channels, rows = image
    x0, y0, x1, y1 = box
    xs = range(int(x0 * width), max(int(x0 * width) + 1, int(x1 * width)))
    ys = range(int(y0 * height), max(int(y0 * height) + 1, int(y1 * height)))
    hit = total = 0
    if colour.startswith("#"):
        want = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
    for y in ys:
        row = rows[y]
        for x in xs:
            px = row[x * channels:x * channels + 3]
            total += 1
            if colour == "any-light":
                hit += sum(px) / 3 > tol
            elif colour == "any-dark":
                hit += sum(px) / 3 < tol
            else:
                hit += all(abs(p - w) <= tol for p, w in zip(px, want))
    return hit / total if total else 0


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    image = read_png(argv[1])
    failed = 0
    for check in argv[2:]:
        parts = check.split(":")
        name, box, colour, tol, low = parts[0], parts[1], parts[2], float(parts[3]), float(parts[4])
        high = float(parts[5]) if len(parts) > 5 else 1.0
        got = share(image, [float(v) for v in box.split(",")], colour, tol)
        ok = low <= got <= high
        failed += not ok
        print("%s %-28s %5.1f%% of %s (want %g%%..%g%%)" % ("ok  " if ok else "FAIL", name, got * 100, colour,
                                                            low * 100, high * 100))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
