#!/usr/bin/env python3
"""Paints packaging/moonpurr.png, the icon a desktop shows for the installed game.

The title's look at a glance: a black cat sitting under a golden crescent, on the lilac night
badge the loading screen's moon sits on. Only the standard library, so that the icon can be
painted again anywhere; the PNG is committed, the build does not run this.

    python3 packaging/paint_icon.py [OUT.png]
"""

import math
import struct
import sys
import zlib

SIZE = 256
SAMPLES = 4  # per side: 16 samples a pixel smooth every edge


def hex_color(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


NIGHT_TOP = hex_color("#3F3568")
NIGHT_BOTTOM = hex_color("#7A67AD")
RIM = hex_color("#E6DDF7")
RIM_EDGE = hex_color("#9C86C9")
MOON = hex_color("#FFD873")
MOON_SHADE = hex_color("#E8B24E")
STAR = hex_color("#FFF6E9")
CAT = hex_color("#1E1A26")
EYES = hex_color("#FFD873")
SHADOW = hex_color("#3A2E4F")

CENTRE = (128.0, 124.0)
BADGE_R = 116.0
RIM_WIDTH = 9.0


def in_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    has_neg = d1 < 0 or d2 < 0 or d3 < 0
    has_pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (has_neg and has_pos)


# The tail: a thick curve sweeping up from the cat's back, as points along it.
TAIL = [(148 + 30 * math.sin(t * math.pi * 0.9), 214 - 70 * t + 10 * math.sin(t * math.pi * 2.0))
        for t in (i / 24.0 for i in range(25))]
TAIL_WIDTH = 8.5


def near_tail(x, y):
    for (ax, ay), (bx, by) in zip(TAIL, TAIL[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= TAIL_WIDTH * TAIL_WIDTH:
            return True
    return False


STARS = [(70, 62, 3.2), (52, 108, 2.2), (92, 40, 2.0), (200, 160, 2.4), (188, 196, 1.8), (60, 150, 1.6)]


def in_cat(x, y):
    return (in_ellipse(x, y, 112, 196, 46, 44)  # body, its foot cut by the badge's rim
            or in_circle(x, y, 108, 138, 31)  # head
            or in_triangle(x, y, (79, 130), (83, 92), (106, 114))  # left ear
            or in_triangle(x, y, (110, 112), (132, 92), (137, 130))  # right ear
            or near_tail(x, y))


def in_eye(x, y):
    for cx in (96.0, 121.0):
        if in_ellipse(x, y, cx, 138, 5.5, 7.5) and not in_ellipse(x, y, cx, 138, 1.6, 6.0):
            return True
    return False


def sample(x, y):
    """The colour and coverage (0 or 1) of one point of the badge."""
    d = math.hypot(x - CENTRE[0], y - CENTRE[1])
    if d > BADGE_R:
        return None
    if d > BADGE_R - 2.0:
        return RIM_EDGE
    if d > BADGE_R - RIM_WIDTH:
        return RIM
    if in_cat(x, y):
        return EYES if in_eye(x, y) else CAT
    # The crescent: a disc with a smaller one bitten out of its upper right.
    if in_circle(x, y, 158, 92, 54) and not in_circle(x, y, 182, 76, 47):
        shade = max(0.0, min(1.0, (math.hypot(x - 158, y - 92) - 38) / 16))
        return tuple(m + (s - m) * shade for m, s in zip(MOON, MOON_SHADE))
    for sx, sy, r in STARS:
        if in_circle(x, y, sx, sy, r):
            return STAR
    t = (y - (CENTRE[1] - BADGE_R)) / (2 * BADGE_R)
    return tuple(a + (b - a) * t for a, b in zip(NIGHT_TOP, NIGHT_BOTTOM))


def shadow_alpha(x, y):
    """A soft shadow under the badge, so it lifts off a light desktop."""
    d = math.hypot(x - CENTRE[0], y - CENTRE[1] - 6.0)
    return 0.35 * max(0.0, min(1.0, (BADGE_R + 4.0 - d) / 10.0))


def paint():
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # PNG filter: none
        for px in range(SIZE):
            r = g = b = 0.0
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = sample(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    if c is not None:
                        r, g, b = r + c[0], g + c[1], b + c[2]
                        covered += 1
            n = SAMPLES * SAMPLES
            alpha = covered / n
            if covered:
                r, g, b = r / covered, g / covered, b / covered
            # The shadow shows only where the badge leaves the pixel uncovered.
            under = shadow_alpha(px + 0.5, py + 0.5) * (1.0 - alpha)
            out_a = alpha + under
            if out_a > 0:
                r = (r * alpha + SHADOW[0] * under) / out_a
                g = (g * alpha + SHADOW[1] * under) / out_a
                b = (b * alpha + SHADOW[2] * under) / out_a
            row += bytes(round(v * 255) for v in (r, g, b, out_a))
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
            chunk(b"IEND", b""))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "packaging/moonpurr.png"
    with open(out, "wb") as f:
        f.write(png(paint()))
