#!/usr/bin/env python3
"""Draws the widget pictures of TControls (icons/ and hslchs/) as PNG files.

Deterministic: every pixel is computed from the shape formulas below, with
4 x 4 supersampling for the edges, so running it again gives the same bytes.
Run from anywhere: python3 make_pictures.py
"""
import colorsys
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
HSLCHS = os.path.join(os.path.dirname(HERE), "hslchs")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(bytes(max(0, min(255, int(round(c)))) for c in pixel(x, y)))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def coverage(inside, x, y, n=4):
    """Fraction of the pixel (x, y) for which inside(px, py) holds."""
    hits = 0
    for j in range(n):
        for i in range(n):
            if inside(x + (i + 0.5) / n, y + (j + 0.5) / n):
                hits += 1
    return hits / (n * n)


def hexrgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def shape_png(path, width, height, color, inside):
    r, g, b = hexrgb(color)
    write_png(path, width, height, lambda x, y: (r, g, b, 255 * coverage(inside, x, y)))


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def in_triangle(px, py, a, b, c):
    def side(p1, p2):
        return (px - p2[0]) * (p1[1] - p2[1]) - (p1[0] - p2[0]) * (py - p2[1])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def ramp_png(path, colors):
    """A 200 x 5 groove picture: a linear ramp through the given colours."""
    stops = [hexrgb(c) for c in colors]

    def pixel(x, y):
        t = x / 199.0 * (len(stops) - 1)
        i = min(int(t), len(stops) - 2)
        f = t - i
        return tuple(stops[i][k] * (1 - f) + stops[i + 1][k] * f for k in range(3)) + (255,)
    write_png(os.path.join(HERE, path), 200, 5, pixel)


def chevron(path, up):
    # 23 x 13, a 2-pixel grey chevron.
    def inside(px, py):
        y0, y1 = (10.5, 2.5) if up else (2.5, 10.5)
        return min(seg_dist(px, py, 2.5, y0, 11.5, y1), seg_dist(px, py, 11.5, y1, 20.5, y0)) <= 1.1
    shape_png(os.path.join(HERE, path), 23, 13, "#8c8c8c", inside)


def up_down_arrows():
    def inside(px, py):
        return (in_triangle(px, py, (0, 5), (6, 5), (3, 0.5)) or
                in_triangle(px, py, (0, 7), (6, 7), (3, 11.5)))
    shape_png(os.path.join(HERE, "arrow-up-down-s.png"), 6, 12, "#c8c8c8", inside)


def center_target():
    def inside(px, py):
        d = math.hypot(px - 15, py - 15)
        ring = abs(d - 8.5) <= 1.0
        dot = d <= 2.0
        ticks = (abs(px - 15) <= 0.75 and (py < 5 or py > 25)) or (abs(py - 15) <= 0.75 and (px < 5 or px > 25))
        return ring or dot or ticks
    shape_png(os.path.join(HERE, "center-white.png"), 30, 30, "#ffffff", inside)


def edge_icon(name, edge):
    # 22 x 22: a thin grey frame with the named edge drawn thick and white.
    def frame(px, py):
        return 3 <= px <= 19 and 3 <= py <= 19 and not (4 <= px <= 18 and 4 <= py <= 18)

    def thick(px, py):
        return {"left": 2 <= px <= 5 and 2 <= py <= 20,
                "right": 17 <= px <= 20 and 2 <= py <= 20,
                "top": 2 <= py <= 5 and 2 <= px <= 20,
                "bottom": 17 <= py <= 20 and 2 <= px <= 20}[edge]

    def pixel(x, y):
        w = coverage(thick, x, y)
        g = coverage(frame, x, y) * (1 - w)
        a = w + g
        if a == 0:
            return (0, 0, 0, 0)
        c = (255 * w + 140 * g) / a
        return (c, c, c, 255 * a)
    write_png(os.path.join(HERE, "edge-%s.png" % edge), 22, 22, pixel)


def rotate_cursor(side):
    # 32 x 32: a half-circle arrow with two heads, opening away from the named
    # side, white with a dark outline so it shows on any image.
    angle = {"left": 0.0, "top": 90.0, "right": 180.0, "bottom": 270.0}[side]
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def local(px, py):
        x, y = px - 16, py - 16
        return x * ca + y * sa, -x * sa + y * ca

    def arrow(px, py, grow):
        x, y = local(px, py)
        d = math.hypot(x, y)
        on_arc = x <= 0 and abs(d - 9) <= 1.5 + grow
        heads = (in_triangle(x, y, (-1 - grow, -14 - grow), (-1 - grow, -4 + grow), (5 + grow, -9)) or
                 in_triangle(x, y, (-1 - grow, 14 + grow), (-1 - grow, 4 - grow), (5 + grow, 9)))
        return on_arc or heads

    def pixel(px, py):
        inner = coverage(lambda u, v: arrow(u, v, 0.0), px, py)
        outer = coverage(lambda u, v: arrow(u, v, 1.2), px, py)
        c = 255 * inner / outer if outer else 0
        return (c, c, c, 255 * outer)
    write_png(os.path.join(HERE, "rotate_%s.png" % side), 32, 32, pixel)


def swatch(name, frame, field, size, border):
    fr, fg, fb = hexrgb(frame)
    r, g, b = hexrgb(field)

    def pixel(x, y):
        inner = border <= x < size - border and border <= y < size - border
        return (r, g, b, 255) if inner else (fr, fg, fb, 255)
    write_png(os.path.join(HSLCHS, name), size, size, pixel)


def overall_swatch(name, size, border):
    c = size / 2.0

    def pixel(x, y):
        if not (border <= x < size - border and border <= y < size - border):
            return (255, 255, 255, 255)
        hue = (math.atan2(y + 0.5 - c, x + 0.5 - c) / (2 * math.pi)) % 1.0
        return tuple(v * 255 for v in colorsys.hsv_to_rgb(hue, 0.85, 0.8)) + (255,)
    write_png(os.path.join(HSLCHS, name), size, size, pixel)


def main():
    os.makedirs(HSLCHS, exist_ok=True)
    up_down_arrows()
    chevron("arrow-up-l.png", True)
    chevron("arrow-down-l.png", False)
    center_target()
    hues = ["#%02x%02x%02x" % tuple(int(v * 255) for v in colorsys.hsv_to_rgb(h / 6.0, 1, 1)) for h in range(7)]
    ramp_png("Slider-hue.png", hues)
    ramp_png("Slider-black to white.png", ["#000000", "#ffffff"])
    ramp_png("Slider-white to black.png", ["#ffffff", "#000000"])
    ramp_png("Slider-saturation.png", ["#808080", "#ff2020"])
    ramp_png("Slider-shadows.png", ["#000000", "#808080"])
    ramp_png("Slider-highlights.png", ["#808080", "#ffffff"])
    ramp_png("Slider-clarity.png", ["#6a6a6a", "#8a8a8a", "#303030", "#e0e0e0"])
    ramp_png("Slider-temp.png", ["#3c78ff", "#f0f0f0", "#ffb43c"])
    ramp_png("Slider-tint.png", ["#3cc83c", "#f0f0f0", "#c83cc8"])
    for edge in ("left", "top", "bottom", "right"):
        edge_icon("edge-%s.png" % edge, edge)
    for side in ("left", "right", "top", "bottom"):
        rotate_cursor(side)
    channels = [("red", "#ff0000", "#800000"), ("orange", "#ffa700", "#915f00"),
                ("yellow", "#fff500", "#837e00"), ("green", "#00ff1e", "#00750d"),
                ("aqua", "#10c691", "#027151"), ("blue", "#0076ff", "#00316c"),
                ("purple", "#7e00ff", "#36006e"), ("magenta", "#ff00ae", "#760150")]
    for word, frame, field in channels:
        swatch(word + ".png", frame, field, 28, 2)
        swatch(word + "@2x.png", frame, field, 56, 4)
    overall_swatch("overall.png", 28, 2)
    overall_swatch("overall@2x.png", 60, 4)


if __name__ == "__main__":
    main()
