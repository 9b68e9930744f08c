#!/usr/bin/env python3
"""Draws the game's textures into content/textures as PNG files, with nothing but the standard
library: the ball, the pitch, a card face, the currency icons, the league emblems, the stock
profile picture and a flag tile for every flag code (three bands of colours taken from the code,
with the code written on it).

Pictures are drawn by functions of the pixel position, with a little supersampling on edges; the
output is the same on every run. Usage: gen_textures.py [OUT_DIR]
"""
import math
import os
import struct
import sys
import zlib

FLAG_CODES = (
    "alb and arm aus aut aze bel ber bih blr bol bra bul can chi chn col cro cyp cze den ecu eri esp "
    "est fin fra gbr geo ger gha gre hkg hun ina ind iri irl isl isr ita jam jpn kaz ken kgz kor kos "
    "lat lbn lie ltu lux mad mar mas mde mex mgl mkd mlt mne mon ned ngr nor nzl pak phi pol por pur "
    "rou rsa rus sgp slo smr srb sui svk swe tga tha tls tog tpe tur ukr usa uzb"
).split()

LEAGUES = ["rookie", "amateur", "semipro", "pro", "elite", "master", "legend"]

# 3x5 capitals for the codes written on flags and icons.
FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "$": "011110010011110", "?": "110001010000010",
}


def png_bytes(width, height, pixels):
    """pixels: rows from the top, each a list of (r, g, b, a) in 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def clamp8(v):
    return max(0, min(255, int(round(v))))


def render(width, height, shade, samples=2):
    """shade(u, v) -> (r, g, b, a) floats 0..1 with u, v in 0..1 from the top-left."""
    rows = []
    n = samples * samples
    for y in range(height):
        row = []
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    u = (x + (sx + 0.5) / samples) / width
                    v = (y + (sy + 0.5) / samples) / height
                    r, g, b, a = shade(u, v)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            a = acc[3] / n
            if a > 0:
                row.append((clamp8(acc[0] / acc[3] * 255), clamp8(acc[1] / acc[3] * 255),
                            clamp8(acc[2] / acc[3] * 255), clamp8(a * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def text_mask(text, u, v, x0, y0, cell):
    """Whether (u, v) falls on a lit cell of `text` written from (x0, y0), cells of size `cell`."""
    col = math.floor((u - x0) / cell)
    row = math.floor((v - y0) / cell)
    if row < 0 or row >= 5 or col < 0:
        return False
    index, within = divmod(col, 4)
    if index >= len(text) or within == 3:
        return False
    glyph = FONT.get(text[index].upper(), FONT["?"])
    return glyph[row * 3 + within] == "1"


def centred_text(text, u, v, cy, cell):
    width = (len(text) * 4 - 1) * cell
    return text_mask(text, u, v, 0.5 - width / 2, cy - 2.5 * cell, cell)


# --- Pictures.

def ball(u, v):
    # A white ball with dark patches where the nearest of twelve pentagon centres lies close.
    x, y = u * 2 - 1, v * 2 - 1
    d = x * x + y * y
    if d > 1:
        return (0, 0, 0, 0)
    z = math.sqrt(1 - d)
    p = (x, -y, z)
    phi = (1 + math.sqrt(5)) / 2
    centres = []
    for a in (-1, 1):
        for b in (-phi, phi):
            centres += [(0, a, b), (a, b, 0), (b, 0, a)]
    best = max(sum(pc * cc for pc, cc in zip(p, c)) / math.sqrt(1 + phi * phi) for c in centres)
    light = 0.55 + 0.45 * max(0.0, (-0.4 * x - 0.5 * y + 0.77 * z))
    if best > 0.93:
        return (0.08 * light, 0.08 * light, 0.1 * light, 1)
    seam = 0.86 < best < 0.875
    base = 0.75 if seam else 1.0
    return (base * light, base * light, base * light * 1.02, 1)


def pitch(u, v):
    # Mown stripes of two greens with a white line across and a faint grain; tiles seamlessly.
    stripe = int(v * 4) % 2
    g = (0.20, 0.55, 0.22) if stripe else (0.17, 0.48, 0.19)
    grain = 0.03 * math.sin(u * 157.0) * math.sin(v * 211.0)
    if abs(u - 0.5) < 0.012:
        return (0.93, 0.95, 0.93, 1)
    return (g[0] + grain, g[1] + grain, g[2] + grain, 1)


def rounded(u, v, w, h, radius):
    """Signed distance-ish test for a rounded rectangle of the given size centred in the picture."""
    dx = max(abs(u - 0.5) - (w / 2 - radius), 0)
    dy = max(abs(v - 0.5) - (h / 2 - radius), 0)
    return math.hypot(dx, dy) - radius


def card(u, v):
    if rounded(u, v, 1.0, 1.0, 0.08) > 0:
        return (0, 0, 0, 0)
    if rounded(u, v, 0.9, 0.93, 0.06) > 0:
        return (0.95, 0.78, 0.25, 1)  # gold frame
    t = v
    base = (0.10 + 0.10 * t, 0.20 + 0.15 * t, 0.45 + 0.2 * t)
    star = abs(u - 0.5) + abs(v - 0.45) * 0.8 < 0.14
    if star:
        return (1.0, 0.92, 0.55, 1)
    return (*base, 1)


def coin(u, v):
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.48:
        return (0, 0, 0, 0)
    if r > 0.40:
        return (0.80, 0.55, 0.10, 1)
    if centred_text("C", u, v, 0.5, 0.09):
        return (0.75, 0.50, 0.08, 1)
    shine = 0.1 * (0.5 - v)
    return (1.0, 0.80 + shine, 0.25 + shine, 1)


def bucks(u, v):
    # A green gem: a diamond with facets.
    x, y = u - 0.5, v - 0.5
    if abs(x) + abs(y) * 0.8 > 0.42:
        return (0, 0, 0, 0)
    facet = 0.12 if x * y > 0 else -0.05
    if abs(x) + abs(y) * 0.8 > 0.36:
        facet -= 0.15
    return (0.15 + facet, 0.75 + facet, 0.35 + facet, 1)


def deck(colour):
    c = hex_rgb(colour)

    def shade(u, v):
        for i, off in enumerate((0.08, 0.0)):
            if rounded(u - off + 0.04, v + off - 0.04, 0.62, 0.82, 0.06) <= 0:
                k = 0.7 if i == 0 else 1.0
                return (c[0] * k, c[1] * k, c[2] * k, 1)
        return (0, 0, 0, 0)
    return shade


def joker(u, v):
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.46:
        return (0, 0, 0, 0)
    if centred_text("J", u, v, 0.5, 0.1):
        return (1, 1, 1, 1)
    return (0.60, 0.25, 0.75, 1)


def ticket(u, v):
    if rounded(u, v, 0.9, 0.55, 0.05) > 0 or math.hypot(u - 0.05, v - 0.5) < 0.08 or math.hypot(u - 0.95, v - 0.5) < 0.08:
        return (0, 0, 0, 0)
    if centred_text("VS", u, v, 0.5, 0.07):
        return (0.2, 0.1, 0.05, 1)
    return (0.98, 0.62, 0.20, 1)


def emblem(index):
    hue = index / len(LEAGUES)
    colour = hsv(hue, 0.65, 0.9)
    label = LEAGUES[index][:3]

    def shade(u, v):
        x, y = u - 0.5, v - 0.45
        inside = abs(x) < 0.4 and (y < 0 or abs(x) < 0.4 - y * 0.8) and y < 0.5 and y > -0.4
        if not inside:
            return (0, 0, 0, 0)
        edge = abs(x) > 0.34 or y < -0.34 or (y > 0 and abs(x) > 0.34 - y * 0.8)
        if edge:
            return (0.95, 0.85, 0.45, 1)
        if centred_text(label, u, v, 0.42, 0.055):
            return (1, 1, 1, 1)
        return (*colour, 1)
    return shade


def profile(u, v):
    # A grey head and shoulders on a blue disc.
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.49:
        return (0, 0, 0, 0)
    head = math.hypot(u - 0.5, v - 0.38) < 0.17
    body = math.hypot((u - 0.5) * 0.8, v - 0.95) < 0.33
    if head or body:
        return (0.85, 0.87, 0.9, 1)
    return (0.25, 0.45, 0.75, 1)


def hsv(h, s, v):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    return [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]


def flag(code):
    # Three bands whose colours and direction come from the code's letters, and the code itself.
    seed = sum((ord(ch) - 96) * 31 ** i for i, ch in enumerate(code))
    palette = ["#c8102e", "#ffffff", "#003da5", "#009739", "#fedd00", "#000000", "#ff7900", "#75aadb"]
    picks = [palette[(seed // 8 ** i) % len(palette)] for i in range(3)]
    if picks[1] == picks[0]:
        picks[1] = palette[(palette.index(picks[0]) + 3) % len(palette)]
    if picks[2] == picks[1]:
        picks[2] = palette[(palette.index(picks[1]) + 5) % len(palette)]
    colours = [hex_rgb(p) for p in picks]
    vertical = seed % 2 == 0

    def shade(u, v):
        band = min(2, int((u if vertical else v) * 3))
        c = colours[band]
        if centred_text(code, u, v, 0.5, 0.075):
            lum = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
            return (0.05, 0.05, 0.05, 1) if lum > 0.55 else (1, 1, 1, 1)
        return (*c, 1)
    return shade


def flag_trans(u, v):
    # The stand-in for no flag: a grey outline.
    if u < 0.04 or u > 0.96 or v < 0.06 or v > 0.94:
        return (0.6, 0.6, 0.6, 1)
    return (0, 0, 0, 0)


def wind(frame):
    """The wind indicator's arrow, pointing right (the HUD mirrors it for a left wind); the frames
    light its three chevrons one after another, the fourth shows the bare arrow."""
    def shade(u, v):
        x, y = u * 2.4, (v - 0.5) * 2  # wide picture: x 0..2.4, y -1..1
        shaft = 0.15 < x < 1.7 and abs(y) < 0.16
        head = 1.6 < x < 2.3 and abs(y) < (2.3 - x) * 1.1
        if shaft or head:
            return (1, 1, 1, 1)
        for i in range(3):
            cx = 0.35 + i * 0.45
            d = (x - cx) + abs(y) * 0.55
            if 0 < d < 0.16 and abs(y) < 0.8:
                lit = i == frame
                return (1, 0.85, 0.2, 1) if lit else (1, 1, 1, 0.35)
        return (0, 0, 0, 0)
    return shade


def pictures():
    yield "ball", 128, 128, ball
    yield "pitch", 256, 256, pitch
    yield "card", 128, 192, card
    yield "ui/icon/coin", 64, 64, coin
    yield "ui/icon/bucks", 64, 64, bucks
    yield "ui/icon/deckNor", 64, 64, deck("3b82c4")
    yield "ui/icon/deckPrm", 64, 64, deck("d4a017")
    yield "ui/icon/joker", 64, 64, joker
    yield "ui/icon/vsFree", 64, 64, ticket
    yield "sample-profile", 96, 96, profile
    for i in range(4):
        yield "wind_%d" % i, 120, 50, wind(i)
    for i, name in enumerate(LEAGUES):
        yield "leagues/emblem/" + name, 96, 96, emblem(i)
    for code in FLAG_CODES:
        yield "flag/tex-flag-" + code, 48, 32, flag(code)
    yield "flag/tex-flag-trans", 48, 32, flag_trans


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "textures")
    count = 0
    for name, w, h, shade in pictures():
        path = os.path.join(out, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = png_bytes(w, h, render(w, h, shade))
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old != data:
            with open(path, "wb") as f:
                f.write(data)
        count += 1
    print("gen_textures.py: %d textures in %s" % (count, os.path.relpath(out, root)))


if __name__ == "__main__":
    main()
