#!/usr/bin/python3
"""Draws the pictures of afairesi as SVG files.

    make_svgs.py OUTDIR

writes snowman1.svg ... snowman6.svg, car_plain.svg, car_flaring.svg and
cover1.svg ... cover3.svg into OUTDIR.  Everything is computed here, the
falling snow from a fixed seed, so the same script always gives the same
files.  render.sh turns them into the JPEG pictures.
"""

import math
import os
import sys

# Fonts named explicitly, so that the covers look the same on any machine
# that has fonts-urw-base35 installed.
SANS = "Nimbus Sans"
SERIF = "C059"

MINUS = "\u2212"


def num(v):
    """A coordinate, short and always written the same way."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(*xy):
    return " ".join(f"{num(x)},{num(y)}" for x, y in zip(xy[0::2], xy[1::2]))


def svg(w, h, body, defs=""):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" '
        f'xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        f"<defs>\n{defs}</defs>\n{body}</svg>\n"
    )


class Lcg:
    """A tiny linear congruential generator: the snow must fall the same way
    every time the pictures are made."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def random(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.random()


# ---------------------------------------------------------------------------
# Snowman: six frames of one snowy scene
# ---------------------------------------------------------------------------

SNOW_W, SNOW_H = 395, 295
SM_X = 190  # the snowman's middle line; it never moves
OUTLINE = "#2e5d8c"

SNOWMAN_DEFS = """\
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#1d7fe0"/>
 <stop offset="1" stop-color="#79c6f7"/>
</linearGradient>
<radialGradient id="ball" cx="0.38" cy="0.32" r="0.75">
 <stop offset="0" stop-color="#ffffff"/>
 <stop offset="0.55" stop-color="#f6faff"/>
 <stop offset="1" stop-color="#c9def3"/>
</radialGradient>
<linearGradient id="hat" x1="0" y1="0" x2="1" y2="0">
 <stop offset="0" stop-color="#1c1c22"/>
 <stop offset="0.35" stop-color="#3a3a44"/>
 <stop offset="1" stop-color="#111116"/>
</linearGradient>
"""


def snow_dots(frame):
    """The falling snow: every dot drifts down (and sways a little) from one
    frame to the next, wrapping round to the top of the sky."""
    rng = Lcg(20241)
    top, bottom = -6.0, 236.0
    span = bottom - top
    out = []
    for _ in range(40):
        x0 = rng.uniform(4, SNOW_W - 4)
        y0 = rng.uniform(top, bottom)
        r = rng.uniform(2.2, 4.8)
        phase = rng.uniform(0, 2 * math.pi)
        fall = 13 + 5 * r  # the bigger flakes fall a little faster
        y = top + (y0 - top + frame * fall) % span
        x = x0 + 7 * math.sin(phase + 0.9 * frame)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}"/>')
    return '<g fill="#ffffff">' + "".join(out) + "</g>\n"


def snowflake(cx, cy, r, turn):
    """A six-armed snowflake with two pairs of side branches on every arm."""
    b1, b2 = 0.42 * r, 0.7 * r
    l1, l2 = 0.3 * r, 0.22 * r
    d1, d2 = l1 * math.sqrt(0.5), l2 * math.sqrt(0.5)
    arm = (
        f"M0,0 L0,{num(-r)} "
        f"M{num(-d1)},{num(-b1 - d1)} L0,{num(-b1)} L{num(d1)},{num(-b1 - d1)} "
        f"M{num(-d2)},{num(-b2 - d2)} L0,{num(-b2)} L{num(d2)},{num(-b2 - d2)}"
    )
    arms = "".join(
        f'<path d="{arm}" transform="rotate({60 * i})"/>' for i in range(6)
    )
    hexagon = " ".join(
        f"{num(0.16 * r * math.cos(math.radians(60 * i + 30)))},"
        f"{num(0.16 * r * math.sin(math.radians(60 * i + 30)))}"
        for i in range(6)
    )
    return (
        f'<g transform="translate({num(cx)},{num(cy)}) rotate({num(turn)})" '
        'fill="none" stroke-linecap="round" stroke-linejoin="round">'
        f'<g stroke="#3a8fd6" stroke-width="6.5" opacity="0.55">{arms}</g>'
        f'<g stroke="#ffffff" stroke-width="3.6">{arms}</g>'
        f'<polygon points="{hexagon}" fill="#ffffff" stroke="#ffffff" '
        'stroke-width="2"/></g>\n'
    )


# The big flake stands somewhere else in every frame, always clear of the
# snowman, his arms, his hat and his broom.
FLAKES = [
    (64, 64, 31, 0),
    (342, 52, 31, 12),
    (86, 168, 31, 24),
    (346, 176, 31, 6),
    (42, 118, 31, 18),
    (112, 38, 31, 30),
]


def snow_ground():
    back = (
        "M0,226 C50,214 95,232 150,224 C210,214 260,230 310,220 "
        "C345,214 375,222 395,218 L395,295 L0,295 Z"
    )
    front = (
        "M0,244 C40,236 80,250 130,244 C185,236 230,252 290,244 "
        "C335,238 370,248 395,242 L395,295 L0,295 Z"
    )
    return (
        f'<path d="{back}" fill="#d7e9f9"/>\n'
        f'<path d="{front}" fill="#ffffff"/>\n'
        '<path d="M30,268 C60,262 90,266 110,270 M270,276 C300,270 335,272 360,278" '
        'fill="none" stroke="#d5e6f6" stroke-width="3" stroke-linecap="round"/>\n'
    )


def ball(cy, r):
    return (
        f'<circle cx="{SM_X}" cy="{cy}" r="{r}" fill="url(#ball)" '
        f'stroke="{OUTLINE}" stroke-width="3.2"/>\n'
    )


def twig(d, width):
    return (
        f'<path d="{d}" fill="none" stroke="#4a2a12" stroke-width="{width + 2.4}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="{d}" fill="none" stroke="#8a5226" stroke-width="{width}" '
        'stroke-linecap="round" stroke-linejoin="round"/>\n'
    )


def arms():
    x = SM_X
    left = twig(
        f"M{x - 26},138 L{x - 58},118 L{x - 84},100 "
        f"M{x - 84},100 L{x - 96},86 M{x - 84},100 L{x - 100},104 "
        f"M{x - 62},115 L{x - 66},101",
        5,
    )
    # The arm on the viewer's right reaches out to where the broom stands.
    right = twig(
        f"M{x + 26},138 L{x + 60},120 L{x + 92},108 "
        f"M{x + 66},117 L{x + 70},103",
        5,
    )
    return left + right


def right_hand():
    x = SM_X
    return twig(
        f"M{x + 92},108 L{x + 104},98 M{x + 92},108 L{x + 105},112", 4
    )


def broom():
    sx = SM_X + 99  # the stick, held upright in the right hand
    stick = (
        f'<rect x="{sx - 4}" y="34" width="8" height="182" rx="4" '
        'fill="#9a6232" stroke="#4a2a12" stroke-width="2"/>'
        f'<rect x="{sx - 2}" y="38" width="2.4" height="174" fill="#c78d55"/>\n'
    )
    top, bot = 206, 262
    straw = (
        f'<path d="M{sx - 10},{top} L{sx + 10},{top} L{sx + 26},{bot} '
        f'Q{sx},{bot + 6} {sx - 26},{bot} Z" fill="#f2c94c" '
        'stroke="#8a6414" stroke-width="2.4" stroke-linejoin="round"/>'
    )
    lines = "".join(
        f'<path d="M{num(sx + k * 2.2)},{top + 8} L{num(sx + k * 5.2)},{bot - 2}"/>'
        for k in range(-4, 5)
    )
    straw += (
        f'<g stroke="#c9961f" stroke-width="1.6" fill="none">{lines}</g>'
        f'<rect x="{sx - 12}" y="{top + 2}" width="24" height="8" rx="2" '
        'fill="#d6452b" stroke="#7a1f10" stroke-width="2"/>\n'
    )
    return stick + straw


def face_eyes_buttons():
    x = SM_X
    eyes = "".join(
        f'<circle cx="{x + dx}" cy="76" r="4.6" fill="#15151a"/>'
        f'<circle cx="{num(x + dx - 1.4)}" cy="74.4" r="1.4" fill="#ffffff"/>'
        for dx in (-10, 10)
    )
    buttons = "".join(
        f'<circle cx="{x}" cy="{y}" r="5.2" fill="#15151a"/>'
        f'<circle cx="{num(x - 1.6)}" cy="{num(y - 1.6)}" r="1.5" fill="#5b5b66"/>'
        for y in (121, 140, 159)
    )
    return eyes + buttons + "\n"


def nose_and_smile():
    x = SM_X
    smile = ""
    for deg in (28, 58, 90, 122, 152):
        a = math.radians(deg)
        smile += (
            f'<circle cx="{num(x + 14 * math.cos(a))}" '
            f'cy="{num(86 + 13 * math.sin(a))}" r="2.6" fill="#15151a"/>'
        )
    nose = (
        f'<path d="M{x - 1},81 L{x + 31},89 L{x - 1},93 Z" fill="#f57c1a" '
        'stroke="#a4470b" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M{x + 8},84 l1,3 M{x + 16},86 l1,3" stroke="#a4470b" '
        'stroke-width="1.3" fill="none"/>'
    )
    return smile + nose + "\n"


def hat():
    x = SM_X
    return (
        f'<g transform="rotate(-7 {x} 60)">'
        f'<rect x="{x - 21}" y="17" width="42" height="44" rx="3" fill="url(#hat)" '
        'stroke="#000000" stroke-width="2"/>'
        f'<rect x="{x - 21}" y="45" width="42" height="10" fill="#e02a2a" '
        'stroke="#000000" stroke-width="1.5"/>'
        f'<rect x="{x - 33}" y="57" width="66" height="8" rx="4" fill="#26262e" '
        'stroke="#000000" stroke-width="2"/>'
        f'<rect x="{x - 16}" y="21" width="5" height="22" rx="2" fill="#4d4d58"/>'
        "</g>\n"
    )


def scarf():
    x = SM_X
    wrap = (
        f'<path d="M{x - 29},103 Q{x},115 {x + 29},103 L{x + 30},113 '
        f'Q{x},126 {x - 30},113 Z" fill="#2fae55" stroke="#145c2a" '
        'stroke-width="2.2" stroke-linejoin="round"/>'
    )
    tail = (
        f'<path d="M{x - 22},112 L{x - 8},114 L{x - 14},166 L{x - 30},163 Z" '
        'fill="#2fae55" stroke="#145c2a" stroke-width="2.2" stroke-linejoin="round"/>'
    )
    stripes = (
        f'<path d="M{x - 13},104 Q{x - 11},112 {x - 13},120 '
        f'M{x + 10},105 Q{x + 12},113 {x + 10},121 '
        f'M{x - 26},130 L{x - 12},132 M{x - 28},146 L{x - 13},148" '
        'stroke="#f4f7f2" stroke-width="3" fill="none"/>'
    )
    fringe = "".join(
        f'<path d="M{num(x - 29 + 3.6 * k)},{num(163 + 0.5 * k)} l-0.6,7"/>'
        for k in range(5)
    )
    return (
        tail + wrap + stripes
        + f'<g stroke="#145c2a" stroke-width="2" stroke-linecap="round">{fringe}</g>\n'
    )


def snowman_svg(frame):
    """frame is 1..6; every frame adds to the one before it."""
    body = f'<rect width="{SNOW_W}" height="{SNOW_H}" fill="url(#sky)"/>\n'
    body += snow_dots(frame - 1)
    body += snowflake(*FLAKES[frame - 1])
    body += snow_ground()
    body += (
        f'<ellipse cx="{SM_X + 6}" cy="258" rx="64" ry="9" fill="#b7d2ee"/>\n'
    )
    if frame >= 6:
        body += broom()
    if frame >= 4:
        body += arms()
    body += ball(208, 52)
    if frame >= 2:
        body += ball(138, 37)
    if frame >= 3:
        body += ball(84, 27)
    if frame >= 4:
        body += face_eyes_buttons()
    if frame >= 5:
        body += nose_and_smile()
    if frame >= 6:
        body += scarf()
    if frame >= 5:
        body += hat()
    if frame >= 6:
        body += right_hand()
    return svg(SNOW_W, SNOW_H, body, SNOWMAN_DEFS)


# ---------------------------------------------------------------------------
# The red car, head-on, with plain and with flaring headlights
# ---------------------------------------------------------------------------

CAR_W, CAR_H = 295, 105
CX = CAR_W / 2
LAMPS = [(73, 68), (CAR_W - 73, 68)]

CAR_DEFS = """\
<linearGradient id="paving" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#2b2e33"/>
 <stop offset="1" stop-color="#3d4047"/>
</linearGradient>
<linearGradient id="body" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#ff3a2e"/>
 <stop offset="0.55" stop-color="#e01e14"/>
 <stop offset="1" stop-color="#9e0f08"/>
</linearGradient>
<linearGradient id="bonnet" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#ff6a55"/>
 <stop offset="1" stop-color="#f0281c"/>
</linearGradient>
<linearGradient id="glass" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#1a2737"/>
 <stop offset="1" stop-color="#4d6d8c"/>
</linearGradient>
<radialGradient id="lamp" cx="0.42" cy="0.4" r="0.65">
 <stop offset="0" stop-color="#ffffff"/>
 <stop offset="0.6" stop-color="#eef4fb"/>
 <stop offset="1" stop-color="#b9c7d6"/>
</radialGradient>
<radialGradient id="glow">
 <stop offset="0" stop-color="#ffffff" stop-opacity="1"/>
 <stop offset="0.35" stop-color="#ffffff" stop-opacity="0.95"/>
 <stop offset="0.7" stop-color="#fffbe8" stop-opacity="0.4"/>
 <stop offset="1" stop-color="#fff8e0" stop-opacity="0"/>
</radialGradient>
<radialGradient id="streak">
 <stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>
 <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
</radialGradient>
"""


def mirror(x):
    return CAR_W - x


def car_paving():
    """Paving stones in rows, running away from the viewer: the joints all
    point to one far vanishing point above the picture."""
    out = f'<rect width="{CAR_W}" height="{CAR_H}" fill="url(#paving)"/>\n'
    vp = -160.0
    edges = [0, 9, 20, 33, 48, 65, 84, 105]
    lines = [f"M0,{y} L{CAR_W},{y}" for y in edges[1:-1]]
    du = 34 / (CAR_H - vp)
    for i, (a, b) in enumerate(zip(edges, edges[1:])):
        off = 0.5 * (i % 2)
        for k in range(-12, 13):
            u = (k + off) * du
            xa, xb = CX + u * (a - vp), CX + u * (b - vp)
            if -10 < xa < CAR_W + 10 or -10 < xb < CAR_W + 10:
                lines.append(f"M{num(xa)},{a} L{num(xb)},{b}")
    out += (
        f'<path d="{" ".join(lines)}" stroke="#1f2125" stroke-width="1.5" '
        'fill="none"/>\n'
    )
    return out


def car_scene():
    """The car; identical in both pictures."""
    s = car_paving()
    # shadow under the car
    s += f'<ellipse cx="{CX}" cy="97" rx="126" ry="8" fill="#0c0d0f" opacity="0.45"/>\n'
    # tyres, showing under the body
    for x in (40, mirror(40) - 32):
        s += (
            f'<rect x="{x}" y="74" width="32" height="29" rx="6" fill="#141417"/>'
            f'<path d="M{x + 4},93 h24 M{x + 4},98.5 h24" '
            'stroke="#3c3f46" stroke-width="2.2" stroke-linecap="round"/>'
            f'<path d="M{x + 3},101.5 h26" stroke="#55585f" stroke-width="1.2"/>\n'
        )
    # door mirrors on short stalks from the windscreen pillars
    for side in (1, -1):
        def x(v):
            return num(CX - side * (CX - v))
        s += (
            f'<path d="M{x(67)},40 L{x(55)},37" stroke="#2a0604" stroke-width="3"/>'
            f'<path d="M{x(58)},33 L{x(45)},30.5 Q{x(39)},31 {x(39.5)},37 '
            f'L{x(45)},41 L{x(58)},40 Z" fill="#d81c12" stroke="#5a0804" '
            'stroke-width="1.4" stroke-linejoin="round"/>\n'
        )
    # cabin (roof and pillars) with the windscreen set in it
    s += (
        f'<path d="M{pts(97, 5, 198, 5, 238, 44, 57, 44)} Z" fill="url(#body)" '
        'stroke="#5a0804" stroke-width="1.6" stroke-linejoin="round"/>\n'
    )
    s += (
        f'<path d="M{pts(101, 15, 194, 15, 228, 42, 67, 42)} Z" fill="url(#glass)" '
        'stroke="#101820" stroke-width="1.4" stroke-linejoin="round"/>\n'
        f'<path d="M{pts(150, 15, 170, 15, 130, 42, 112, 42)} Z" fill="#9cc3e4" '
        'opacity="0.35"/>'
        f'<path d="M{pts(176, 15, 183, 15, 147, 42, 140, 42)} Z" fill="#9cc3e4" '
        'opacity="0.25"/>\n'
    )
    # wipers resting at the foot of the windscreen
    s += (
        '<path d="M92,40 L138,36.5 M157,40 L203,36.5" stroke="#0b0d12" '
        'stroke-width="1.8" stroke-linecap="round"/>\n'
    )
    # lower body: wings, front and bumper
    body = (
        "M48,47 Q35,49 34,64 L35,83 Q36,90 48,90 "
        f"L{mirror(48)},90 Q{mirror(36)},90 {mirror(35)},83 "
        f"L{mirror(34)},64 Q{mirror(35)},49 {mirror(48)},47 Z"
    )
    s += (
        f'<path d="{body}" fill="url(#body)" stroke="#5a0804" stroke-width="1.8" '
        'stroke-linejoin="round"/>\n'
    )
    # bonnet, seen from a little above
    s += (
        f'<path d="M{pts(60, 43, 235, 43, 254, 58, 41, 58)} Z" fill="url(#bonnet)" '
        'stroke="#7a0c06" stroke-width="1.2" stroke-linejoin="round"/>\n'
        f'<path d="M44,57.5 L{mirror(44)},57.5" stroke="#ffb3a6" stroke-width="1.4"/>\n'
    )
    # racing stripes over roof and bonnet
    stripe = "#17182a"
    for side in (-1, 1):
        a, b = CX + side * 5, CX + side * 15
        s += (
            f'<path d="M{pts(a - side * 0.5, 5, b - side * 0.5, 5, b, 15, a, 15)} Z" '
            f'fill="{stripe}"/>'
            f'<path d="M{pts(a, 43, b + side * 0.5, 43, b + side * 2.5, 58, a, 58)} Z" '
            f'fill="{stripe}"/>'
            f'<path d="M{pts(a, 58, b + side * 2.5, 58, b + side * 2.5, 62, a, 62)} Z" '
            f'fill="{stripe}"/>\n'
        )
    # the black lip under the bumper
    s += f'<rect x="58" y="87.5" width="{CAR_W - 116}" height="4.5" rx="2" fill="#17171b"/>\n'
    # grille
    s += (
        f'<rect x="{CX - 36}" y="62" width="72" height="18" rx="6" fill="#141519" '
        'stroke="#c9ced6" stroke-width="1.8"/>\n'
        f'<path d="M{CX - 32},66.5 h64 M{CX - 32},71 h64 M{CX - 32},75.5 h64" '
        'stroke="#3b3f47" stroke-width="1.8"/>\n'
    )
    # number plate
    s += (
        f'<rect x="{CX - 17}" y="81" width="34" height="7.5" rx="1.5" fill="#f4f4ef" '
        'stroke="#333" stroke-width="1"/>'
        f'<path d="M{CX - 12},84.75 h6 M{CX - 3},84.75 h6 M{CX + 6},84.75 h6" '
        'stroke="#2b2b30" stroke-width="2.2"/>\n'
    )
    # air intakes below the lamps
    for side in (-1, 1):
        x = CX + side * 72
        s += (
            f'<rect x="{num(x - 15)}" y="81" width="30" height="6" rx="3" '
            'fill="#1a1a1f"/>\n'
        )
    # headlights
    for x, y in LAMPS:
        s += (
            f'<ellipse cx="{x}" cy="{y}" rx="15" ry="11" fill="#2a2d33" '
            'stroke="#e6ebf0" stroke-width="2"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="11.5" ry="8" fill="url(#lamp)"/>'
            f'<ellipse cx="{x - 4}" cy="{y - 3}" rx="3.5" ry="2.4" fill="#ffffff"/>\n'
        )
    return s


def car_svg(flaring):
    body = car_scene()
    if flaring:
        for x, y in LAMPS:
            body += (
                f'<circle cx="{x}" cy="{y}" r="40" fill="url(#glow)"/>'
                f'<ellipse cx="{x}" cy="{y}" rx="52" ry="5" fill="url(#streak)"/>'
                f'<ellipse cx="{x}" cy="{y}" rx="13" ry="10" fill="#ffffff"/>\n'
            )
    return svg(CAR_W, CAR_H, body, CAR_DEFS)


# ---------------------------------------------------------------------------
# Covers of the primer, volumes one to three
# ---------------------------------------------------------------------------

COV_W, COV_H = 370, 512

COVER_STYLES = {
    1: dict(main="#1f62c9", dark="#0f3478", light="#4d8ae6",
            topic="Οι αριθμοί ως το 10"),
    2: dict(main="#1d8a4a", dark="#0b4d26", light="#44b070",
            topic="Πρόσθεση και αφαίρεση"),
    3: dict(main="#d4471c", dark="#7e2208", light="#ef7446",
            topic="Αφαιρώ από το 10"),
}


def text(x, y, s, size, fill, anchor="middle", weight="bold", family=SANS,
         extra=""):
    return (
        f'<text x="{num(x)}" y="{num(y)}" font-family="{family}" '
        f'font-size="{num(size)}" font-weight="{weight}" fill="{fill}" '
        f'text-anchor="{anchor}"{extra}>{s}</text>'
    )


def abacus_logo(x, y):
    """The series' little mark: an abacus."""
    s = (
        f'<rect x="{x}" y="{y}" width="26" height="18" rx="2" fill="none" '
        'stroke="#ffd23f" stroke-width="2.2"/>'
    )
    beads = [(0, 3), (1, 2), (2, 4)]
    for row, n in beads:
        yy = y + 4.5 + 4.5 * row
        s += f'<path d="M{x + 1},{yy} h24" stroke="#ffd23f" stroke-width="1"/>'
        for k in range(n):
            s += (
                f'<circle cx="{num(x + 5 + 3.6 * k)}" cy="{num(yy)}" r="1.8" '
                'fill="#ffffff"/>'
            )
    return s + "\n"


def cover_frame(volume):
    st = COVER_STYLES[volume]
    s = f'<rect width="{COV_W}" height="{COV_H}" fill="url(#cover)"/>\n'
    # the hinge of the board cover, along the spine
    s += (
        f'<rect width="9" height="{COV_H}" fill="{st["dark"]}" opacity="0.55"/>'
        f'<rect x="9" width="2" height="{COV_H}" fill="#ffffff" opacity="0.25"/>\n'
    )
    # the series band at the top
    s += (
        f'<rect x="11" y="0" width="{COV_W - 11}" height="30" fill="{st["dark"]}"/>'
        f'<rect x="11" y="30" width="{COV_W - 11}" height="3" fill="#ffd23f"/>\n'
    )
    s += abacus_logo(22, 6)
    s += text(58, 21, "ΣΧΟΛΙΚΗ ΣΕΙΡΑ · ΑΡΙΘΜΗΤΙΚΗ", 13.5, "#ffffff", "start",
              extra=' letter-spacing="1.2"') + "\n"
    # the title
    s += text(COV_W / 2 + 5 + 2.5, 82 + 3, "ΜΑΘΗΜΑΤΙΚΑ", 47, st["dark"]) + "\n"
    s += text(COV_W / 2 + 5, 82, "ΜΑΘΗΜΑΤΙΚΑ", 47, "#ffffff") + "\n"
    s += text(24, 116, "Α\u0384 ΔΗΜΟΤΙΚΟΥ", 25, "#ffd23f", "start") + "\n"
    # the volume, on a yellow tag
    s += (
        f'<rect x="232" y="93" width="122" height="32" rx="16" fill="#ffd23f" '
        f'stroke="{st["dark"]}" stroke-width="2"/>'
        + text(293, 117, f"Τεύχος {volume}", 22, st["dark"]) + "\n"
    )
    # what the volume teaches, on the band at the foot
    s += (
        f'<rect x="11" y="474" width="{COV_W - 11}" height="38" fill="{st["dark"]}"/>'
        f'<rect x="11" y="471" width="{COV_W - 11}" height="3" fill="#ffd23f"/>\n'
    )
    s += text(COV_W / 2 + 5, 500, st["topic"], 19, "#ffffff", weight="bold",
              family=SERIF) + "\n"
    return s


def cover_defs(volume):
    st = COVER_STYLES[volume]
    return f"""\
<linearGradient id="cover" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="{st["light"]}"/>
 <stop offset="0.45" stop-color="{st["main"]}"/>
 <stop offset="1" stop-color="{st["main"]}"/>
</linearGradient>
<radialGradient id="flameglow">
 <stop offset="0" stop-color="#ffe27a" stop-opacity="0.9"/>
 <stop offset="0.5" stop-color="#ffd34d" stop-opacity="0.35"/>
 <stop offset="1" stop-color="#ffd34d" stop-opacity="0"/>
</radialGradient>
<clipPath id="woolclip"><circle cx="280" cy="398" r="40"/></clipPath>
"""


# --- the cat and her ball of wool (volume one) -------------------------------

CAT = "#f39a2b"
CAT_DARK = "#c45f12"
CAT_CREAM = "#fdebcd"
INK = "#3d2210"


def cat():
    o = f'stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"'
    s = ""
    # tail, sweeping out to the right and curling up at the tip
    p0, c1, c2, p1 = (186, 432), (236, 436), (238, 396), (226, 366)
    q1, q2, p2 = (218, 346), (230, 330), (244, 338)
    tail = f"M{pts(*p0)} C{pts(*c1, *c2, *p1)} C{pts(*q1, *q2, *p2)}"
    s += (
        f'<path d="{tail}" fill="none" stroke="{INK}" stroke-width="21" '
        'stroke-linecap="round"/>'
        f'<path d="{tail}" fill="none" stroke="{CAT}" stroke-width="15" '
        'stroke-linecap="round"/>'
    )
    # tabby rings across the tail
    rings = ""
    for seg, t in ((0, 0.5), (0, 0.78), (1, 0.2), (1, 0.62)):
        a, b, c, d = (p0, c1, c2, p1) if seg == 0 else (p1, q1, q2, p2)
        u = 1 - t
        x = u**3 * a[0] + 3 * u * u * t * b[0] + 3 * u * t * t * c[0] + t**3 * d[0]
        y = u**3 * a[1] + 3 * u * u * t * b[1] + 3 * u * t * t * c[1] + t**3 * d[1]
        dx = 3 * u * u * (b[0] - a[0]) + 6 * u * t * (c[0] - b[0]) + 3 * t * t * (d[0] - c[0])
        dy = 3 * u * u * (b[1] - a[1]) + 6 * u * t * (c[1] - b[1]) + 3 * t * t * (d[1] - c[1])
        n = math.hypot(dx, dy)
        nx, ny = -dy / n * 6, dx / n * 6
        rings += f"M{num(x - nx)},{num(y - ny)} L{num(x + nx)},{num(y + ny)} "
    s += (
        f'<path d="{rings}" stroke="{CAT_DARK}" stroke-width="4.5" '
        'stroke-linecap="round"/>\n'
    )
    # hind legs peeping out at both sides
    s += (
        f'<ellipse cx="96" cy="420" rx="26" ry="22" fill="{CAT}" {o}/>'
        f'<ellipse cx="184" cy="420" rx="26" ry="22" fill="{CAT}" {o}/>\n'
    )
    # body
    s += (
        f'<path d="M86,440 C68,400 78,330 118,306 L162,306 C202,330 212,400 194,440 Z" '
        f'fill="{CAT}" {o}/>\n'
    )
    s += (
        f'<path d="M90,360 q12,4 18,14 M86,386 q14,4 20,14 '
        f'M190,360 q-12,4 -18,14 M194,386 q-14,4 -20,14" fill="none" '
        f'stroke="{CAT_DARK}" stroke-width="5" stroke-linecap="round"/>\n'
    )
    # chest
    s += f'<ellipse cx="140" cy="352" rx="30" ry="42" fill="{CAT_CREAM}"/>\n'
    # front legs and paws
    for x in (116, 146):
        s += (
            f'<rect x="{x}" y="368" width="18" height="70" rx="9" fill="{CAT}" {o}/>'
        )
    for x in (125, 155):
        s += (
            f'<ellipse cx="{x}" cy="439" rx="15" ry="8" fill="{CAT_CREAM}" {o}/>'
            f'<path d="M{x - 4},434 v6 M{x + 4},434 v6" stroke="{INK}" '
            'stroke-width="1.8"/>'
        )
    s += "\n"
    # ears
    for side in (-1, 1):
        xo = 140 + side * 52
        xt = 140 + side * 46
        xi = 140 + side * 12
        s += (
            f'<path d="M{pts(xo, 246, xt, 176, xi, 214)} Z" fill="{CAT}" {o}/>'
            f'<path d="M{pts(140 + side * 44, 236, 140 + side * 42, 192, 140 + side * 22, 218)} Z" '
            'fill="#f7a1a8"/>'
        )
    # head
    s += f'<ellipse cx="140" cy="262" rx="62" ry="50" fill="{CAT}" {o}/>\n'
    s += (
        '<path d="M128,216 l3,18 M140,213 v22 M152,216 l-3,18 '
        'M80,258 l18,4 M81,272 l17,1 M200,258 l-18,4 M199,272 l-17,1" '
        f'stroke="{CAT_DARK}" stroke-width="5" stroke-linecap="round"/>\n'
    )
    # muzzle
    s += (
        f'<ellipse cx="128" cy="292" rx="16" ry="12" fill="{CAT_CREAM}"/>'
        f'<ellipse cx="152" cy="292" rx="16" ry="12" fill="{CAT_CREAM}"/>\n'
    )
    # eyes
    for x in (114, 166):
        s += (
            f'<ellipse cx="{x}" cy="258" rx="12.5" ry="14" fill="#8fd14f" '
            f'stroke="{INK}" stroke-width="2.6"/>'
            f'<ellipse cx="{x}" cy="259" rx="4" ry="11" fill="#111"/>'
            f'<circle cx="{x - 4}" cy="252" r="3.2" fill="#fff"/>'
        )
    s += "\n"
    # nose and mouth
    s += (
        f'<path d="M{pts(131, 280, 149, 280, 140, 290)} Z" fill="#ef6f8a" '
        f'stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M140,290 v5 q-3,8 -12,6 M140,295 q3,8 12,6" fill="none" '
        f'stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>\n'
    )
    # whiskers
    s += (
        f'<path d="M112,290 L62,280 M112,296 L60,298 M114,302 L66,316 '
        f'M168,290 L218,280 M168,296 L220,298 M166,302 L214,316" '
        f'stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n'
    )
    return s


def wool():
    """A ball of red wool: the yarn goes round it in bands of great circles,
    one band lying over the other, and a loose end runs to the cat's paw."""
    cx, cy, r = 280, 398, 40
    s = (
        f'<path d="M244,420 C226,448 206,426 186,436 C176,442 170,440 164,442" '
        'fill="none" stroke="#b3162f" stroke-width="3.2" stroke-linecap="round"/>\n'
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e8344f"/>\n'
    )

    def band(turn, fractions, under):
        arcs = "".join(
            f'<path d="M{-r},0 A{r},{num(r * f)} 0 0 0 {r},0"/>' for f in fractions
        )
        g = f'<g transform="translate({cx},{cy}) rotate({turn})" fill="none">'
        if under:
            g += f'<g stroke="#e8344f" stroke-width="7">{arcs}</g>'
        return g + f'<g stroke="#a3122a" stroke-width="2.6">{arcs}</g></g>'

    s += (
        '<g clip-path="url(#woolclip)">'
        + band(-32, (0.18, 0.42, 0.66, 0.9), False)
        + band(180 - 32, (0.3, 0.6), False)
        + band(62, (0.2, 0.45, 0.7), True)
        + "</g>\n"
    )
    s += (
        f'<path d="M254,378 Q266,364 286,362" fill="none" stroke="#ff9aab" '
        'stroke-width="3.4" stroke-linecap="round"/>\n'
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" '
        'stroke-width="3.2"/>\n'
    )
    return s


def cover1_picture():
    s = (
        '<rect x="22" y="136" width="334" height="326" rx="14" fill="#fff7e6" '
        'stroke="#0f3478" stroke-width="3"/>\n'
        # a rug on the floor
        '<ellipse cx="190" cy="440" rx="150" ry="16" fill="#f6c978"/>'
        '<ellipse cx="190" cy="440" rx="138" ry="11" fill="none" stroke="#e89b3c" '
        'stroke-width="2.5" stroke-dasharray="7 5"/>\n'
        # big friendly counting numbers in the corner of the picture
    )
    for i, (d, colour) in enumerate(
        [("1", "#e8344f"), ("2", "#1f62c9"), ("3", "#1d8a4a")]
    ):
        s += text(262 + 30 * i, 200 + 22 * i, d, 40, colour) + "\n"
    s += cat() + wool()
    return s


# --- small drawings for the exercise panels ---------------------------------
# Each one is drawn in a box 100 wide and 76 high.

def outlined(shapes, fill, ink, width=4.4):
    """Draws the shapes as one figure: first all of them in ink and a little
    fatter, then all of them in colour, so the outline goes round the whole."""
    return (
        f'<g fill="{ink}" stroke="{ink}" stroke-width="{width}" '
        f'stroke-linejoin="round">{shapes}</g>'
        f'<g fill="{fill}">{shapes}</g>'
    )


def cannon():
    ink = "#1f1a17"
    s = ""
    # carriage
    s += outlined(
        f'<path d="M{pts(14, 62, 64, 62, 70, 52, 38, 40, 22, 44)} Z"/>',
        "#9a5b28", ink, 3.4)
    # barrel, aimed up to the right
    barrel = (
        '<path d="M0,-10 L60,-7 L60,7 L0,10 Z"/>'
        '<rect x="56" y="-9.5" width="8" height="19" rx="2"/>'
        '<circle cx="-3" cy="0" r="8"/>'
    )
    s += (
        '<g transform="translate(24,46) rotate(-24)">'
        + outlined(barrel, "#4a5561", ink, 3.4)
        + '<path d="M4,-6 L56,-4" stroke="#8a98a8" stroke-width="2.6" '
        'stroke-linecap="round"/>'
        '<ellipse cx="64" cy="0" rx="2" ry="6" fill="#111"/>'
        "</g>"
    )
    # wheel
    spokes = "".join(
        f'<path d="M38,58 L{num(38 + 14 * math.cos(math.radians(a)))},'
        f'{num(58 + 14 * math.sin(math.radians(a)))}"/>'
        for a in range(0, 360, 45)
    )
    s += (
        f'<circle cx="38" cy="58" r="16" fill="#b8793a" stroke="{ink}" stroke-width="3"/>'
        f'<circle cx="38" cy="58" r="12" fill="none" stroke="#7a4718" stroke-width="2"/>'
        f'<g stroke="{ink}" stroke-width="2.4">{spokes}</g>'
        f'<circle cx="38" cy="58" r="4" fill="{ink}"/>'
    )
    # cannon balls
    for x, y in ((80, 67), (95, 67), (87.5, 56)):
        s += (
            f'<circle cx="{x}" cy="{y}" r="7" fill="#2e3338" stroke="{ink}" '
            'stroke-width="1.6"/>'
            f'<circle cx="{x - 2.4}" cy="{y - 2.4}" r="2" fill="#8a949e"/>'
        )
    return s


def camel():
    ink = "#6b3d12"
    legs = "".join(
        f'<path d="M{x},44 L{x + 7},44 L{x + 6 + dx},67 L{x + 1 + dx},67 Z"/>'
        for x, dx in ((20, -2), (30, 1), (60, -1), (70, 2))
    )
    hoofs = "".join(
        f'<ellipse cx="{x + 3.5 + dx}" cy="68" rx="4.2" ry="2.4"/>'
        for x, dx in ((20, -2), (30, 1), (60, -1), (70, 2))
    )
    body = (
        legs + hoofs
        + '<ellipse cx="47" cy="42" rx="31" ry="13"/>'
        + '<ellipse cx="35" cy="30" rx="11" ry="13"/>'
        + '<ellipse cx="58" cy="30" rx="11" ry="13"/>'
        # neck and head, reaching forward
        + '<path d="M70,34 C80,36 82,30 83,20 L92,19 C93,34 90,48 76,52 Z"/>'
        + '<ellipse cx="90" cy="18" rx="10" ry="6.5" transform="rotate(8 90 18)"/>'
        + '<ellipse cx="84" cy="12" rx="2.6" ry="3.6"/>'
        # tail
        + '<path d="M16,38 C12,44 12,50 14,56 L17,56 C16,50 17,44 19,40 Z"/>'
    )
    s = outlined(body, "#e0ae62", ink, 3.6)
    # the knees, a blanket and the face
    s += (
        f'<g stroke="{ink}" stroke-width="1.6">'
        '<path d="M19,56 h7 M30,56 h7 M59,56 h7 M70,56 h7"/></g>'
        '<path d="M30,42 Q47,48 64,42 L62,52 Q47,57 32,52 Z" fill="#d93a3a" '
        f'stroke="{ink}" stroke-width="1.4"/>'
        '<path d="M34,50 Q47,54 60,50" fill="none" stroke="#ffd23f" stroke-width="2"/>'
        f'<circle cx="90" cy="16" r="1.8" fill="{ink}"/>'
        f'<path d="M98,20 q-2,2 -4,1" fill="none" stroke="{ink}" stroke-width="1.3"/>'
    )
    return s


def well():
    ink = "#2a2420"
    s = ""
    # posts and the bar with the rope
    s += (
        f'<rect x="20" y="12" width="7" height="40" fill="#8a5226" stroke="{ink}" stroke-width="2"/>'
        f'<rect x="73" y="12" width="7" height="40" fill="#8a5226" stroke="{ink}" stroke-width="2"/>'
        f'<rect x="23" y="20" width="54" height="5" rx="2" fill="#b5773d" stroke="{ink}" stroke-width="1.8"/>'
        f'<circle cx="83" cy="22.5" r="3" fill="#b5773d" stroke="{ink}" stroke-width="1.6"/>'
        f'<path d="M50,25 V34" stroke="#c9a46a" stroke-width="2"/>'
    )
    # the bucket
    s += (
        f'<path d="M{pts(42, 34, 58, 34, 56, 45, 44, 45)} Z" fill="#8fa3b5" '
        f'stroke="{ink}" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M43,35 Q50,28 57,35" fill="none" stroke="{ink}" stroke-width="1.4"/>'
        f'<path d="M43.5,38.5 h13" stroke="#5d7286" stroke-width="1.4"/>'
    )
    # the little tiled roof
    s += (
        f'<path d="M{pts(10, 16, 50, 1, 90, 16)} Z" fill="#d4452b" stroke="{ink}" '
        'stroke-width="2.2" stroke-linejoin="round"/>'
        f'<path d="M26,10 L30,14.5 M42,4 L44,12.5 M58,4 L56,12.5 M74,10 L70,14.5" '
        'stroke="#8e2412" stroke-width="1.4"/>'
    )
    # the round stone wall
    stones = ""
    for row, y in enumerate((54, 61, 68)):
        off = 6 if row % 2 else 0
        x = 22 + off
        while x < 78:
            stones += f"M{x},{y - 6.5} V{y}"
            x += 12
    s += (
        f'<path d="M16,48 L16,72 Q50,80 84,72 L84,48 Z" fill="#a8b0b8" stroke="{ink}" '
        'stroke-width="2.2" stroke-linejoin="round"/>'
        f'<path d="M16,54.5 Q50,62 84,54.5 M16,61.5 Q50,69 84,61.5 M{stones[1:]}" '
        'fill="none" stroke="#6d757e" stroke-width="1.4"/>'
        f'<ellipse cx="50" cy="48" rx="34" ry="7" fill="#c3cad1" stroke="{ink}" stroke-width="2.2"/>'
        f'<ellipse cx="50" cy="48" rx="26" ry="4.2" fill="#1f2a33"/>'
    )
    return s


def peacock():
    ink = "#143a2a"
    cx, cy = 50, 60
    s = (
        f'<path d="M{cx - 44},{cy} A44,44 0 0 1 {cx + 44},{cy} Z" fill="#1f8a53" '
        f'stroke="{ink}" stroke-width="2.2"/>'
    )
    feathers, eyes = "", ""
    n = 9
    for i in range(n):
        a = math.radians(180 + 12 + i * (156 / (n - 1)))
        ex, ey = cx + 34 * math.cos(a), cy + 34 * math.sin(a)
        feathers += (
            f'<path d="M{cx},{cy} L{num(ex)},{num(ey)}" />'
        )
        eyes += (
            f'<ellipse cx="{num(ex)}" cy="{num(ey)}" rx="6.4" ry="7.4" fill="#f0c53a" '
            f'transform="rotate({num(math.degrees(a) + 90)} {num(ex)} {num(ey)})"/>'
            f'<circle cx="{num(ex)}" cy="{num(ey)}" r="4.4" fill="#17a3b0"/>'
            f'<circle cx="{num(ex)}" cy="{num(ey + 0.6)}" r="2.3" fill="#1b2a78"/>'
        )
    s += f'<g stroke="#56c07a" stroke-width="1.6">{feathers}</g>' + eyes
    # body, neck and head
    s += (
        f'<path d="M{cx - 10},{cy + 8} C{cx - 12},{cy - 8} {cx - 6},{cy - 20} {cx - 3},{cy - 30} '
        f'L{cx + 4},{cy - 30} C{cx + 6},{cy - 18} {cx + 13},{cy - 6} {cx + 10},{cy + 8} Z" '
        f'fill="#1f5fd1" stroke="{ink}" stroke-width="2"/>'
        f'<circle cx="{cx + 1}" cy="{cy - 33}" r="5.6" fill="#1f5fd1" stroke="{ink}" stroke-width="2"/>'
        f'<path d="M{pts(cx + 6, cy - 35, cx + 12, cy - 32, cx + 6, cy - 30)} Z" '
        f'fill="#f0a020" stroke="{ink}" stroke-width="1.2"/>'
        f'<circle cx="{cx + 2.6}" cy="{cy - 34}" r="1.4" fill="#fff"/>'
        f'<path d="M{cx - 1},{cy - 38} l-3,-7 M{cx + 1},{cy - 38.5} v-8 M{cx + 3},{cy - 38} l3,-7" '
        f'stroke="{ink}" stroke-width="1.2"/>'
        f'<circle cx="{cx - 4}" cy="{cy - 45}" r="1.7" fill="#1f5fd1"/>'
        f'<circle cx="{cx + 1}" cy="{cy - 46.5}" r="1.7" fill="#1f5fd1"/>'
        f'<circle cx="{cx + 6}" cy="{cy - 45}" r="1.7" fill="#1f5fd1"/>'
        f'<path d="M{cx - 4},{cy + 8} v5 M{cx + 4},{cy + 8} v5" stroke="#c07a18" stroke-width="2"/>'
    )
    return s


def basket():
    ink = "#4a2a0e"
    s = (
        '<path d="M20,40 C20,-2 80,-2 80,40" fill="none" stroke="{0}" stroke-width="8"/>'
        '<path d="M20,40 C20,-2 80,-2 80,40" fill="none" stroke="#c68a3e" stroke-width="4.4"/>'
    ).format(ink)
    # apples peeping out
    for x, y, c in ((36, 36, "#e23b32"), (50, 32, "#6dbb3a"), (64, 36, "#f0a43a")):
        s += (
            f'<circle cx="{x}" cy="{y}" r="9" fill="{c}" stroke="{ink}" stroke-width="1.8"/>'
            f'<path d="M{x},{y - 9} l1.5,-4" stroke="{ink}" stroke-width="1.6"/>'
            f'<circle cx="{x - 3}" cy="{y - 3}" r="2.2" fill="#fff" opacity="0.6"/>'
        )
    # the woven bowl
    weave = ""
    for row, y in enumerate((47, 55, 63)):
        off = 5 if row % 2 else 0
        x = 22 + off
        while x < 80:
            weave += f'<path d="M{x},{y} q5,3 10,0" />'
            x += 10
    s += (
        f'<path d="M{pts(12, 42, 88, 42, 79, 73, 21, 73)} Z" fill="#d9a054" '
        f'stroke="{ink}" stroke-width="2.4" stroke-linejoin="round"/>'
        f'<g fill="none" stroke="#9a6224" stroke-width="2">{weave}</g>'
        f'<rect x="9" y="37" width="82" height="9" rx="4" fill="#b8772f" '
        f'stroke="{ink}" stroke-width="2.2"/>'
        f'<path d="M14,41.5 h72" stroke="#d9a054" stroke-width="1.4" stroke-dasharray="4 3"/>'
    )
    return s


def candle(cx, base, height, width, colour, stripe):
    top = base - height
    s = (
        f'<circle cx="{num(cx)}" cy="{num(top - 9)}" r="13" fill="url(#flameglow)"/>'
        f'<rect x="{num(cx - width / 2)}" y="{num(top)}" width="{num(width)}" '
        f'height="{num(height)}" rx="2" fill="{colour}" stroke="#3a2a20" stroke-width="1.8"/>'
        f'<rect x="{num(cx - width / 2 + 2)}" y="{num(top + 3)}" width="2.4" '
        f'height="{num(height - 6)}" fill="#ffffff" opacity="0.45"/>'
        f'<path d="M{num(cx + width / 2 - 3)},{num(top)} v7 q0,2.5 -1.5,0 v-7" '
        f'fill="{stripe}"/>'
        f'<path d="M{num(cx)},{num(top)} v-4" stroke="#222" stroke-width="1.6"/>'
        # the flame
        f'<path d="M{num(cx)},{num(top - 20)} C{num(cx + 7)},{num(top - 10)} '
        f'{num(cx + 6)},{num(top - 3)} {num(cx)},{num(top - 3)} '
        f'C{num(cx - 6)},{num(top - 3)} {num(cx - 7)},{num(top - 10)} {num(cx)},{num(top - 20)} Z" '
        'fill="#ff9d1c" stroke="#c2570a" stroke-width="1"/>'
        f'<path d="M{num(cx)},{num(top - 13)} C{num(cx + 3.5)},{num(top - 8)} '
        f'{num(cx + 3)},{num(top - 4.5)} {num(cx)},{num(top - 4.5)} '
        f'C{num(cx - 3)},{num(top - 4.5)} {num(cx - 3.5)},{num(top - 8)} {num(cx)},{num(top - 13)} Z" '
        'fill="#fff3a8"/>'
    )
    return s


CANDLE_COLOURS = [
    ("#e8344f", "#ffffff"),
    ("#2f7de0", "#ffffff"),
    ("#f4c430", "#ffffff"),
    ("#3fb463", "#ffffff"),
    ("#b455d6", "#ffffff"),
]


def candles(n):
    """n lit candles: one stands in a brass holder, more stand on a tray."""
    if n == 1:
        return (
            '<ellipse cx="50" cy="67" rx="28" ry="6" fill="#e3b341" '
            'stroke="#6b4a12" stroke-width="2"/>'
            '<path d="M76,64 q12,-2 10,7 q-2,5 -9,2" fill="none" stroke="#6b4a12" '
            'stroke-width="5"/>'
            '<path d="M76,64 q12,-2 10,7 q-2,5 -9,2" fill="none" stroke="#e3b341" '
            'stroke-width="2.4"/>'
            '<rect x="40" y="58" width="20" height="8" rx="2" fill="#e3b341" '
            'stroke="#6b4a12" stroke-width="2"/>'
            + candle(50, 59, 34, 16, "#e8344f", "#ffffff")
        )
    s = (
        '<rect x="6" y="64" width="88" height="7" rx="3.5" fill="#c9ced6" '
        'stroke="#3a2a20" stroke-width="1.6"/>'
    )
    step = 84 / n
    width = min(14, step - 4)
    for i in range(n):
        cx = 8 + step * (i + 0.5)
        h = 33 + (i % 2) * 6
        col, stripe = CANDLE_COLOURS[(i + n) % len(CANDLE_COLOURS)]
        s += candle(cx, 64, h, width, col, stripe)
    return s


def panel(x, y, w, h, st, inner):
    return (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="9" fill="#fffdf5" '
        f'stroke="{st["dark"]}" stroke-width="2.4"/>\n{inner}\n'
    )


def drawing_panel(x, y, w, h, st, drawing, label):
    """The drawing in its 100 x 76 box on the left, its name beside it: a
    word, or a big number over a small word."""
    inner = f'<g transform="translate({x + 3},{y + 1})">{drawing}</g>'
    lx = x + w - 30
    if isinstance(label, tuple):
        number, word = label
        inner += text(lx, y + 42, number, 36, "#d93a3a")
        inner += text(lx, y + 63, word, 14, "#1b2a5a")
    else:
        inner += text(lx, y + h / 2 + 5, label, 15, "#1b2a5a")
    return panel(x, y, w, h, st, inner)


def sum_panel(x, y, w, h, st, a, op, b, answer):
    """A little sum: a op b = answer, or an empty box to fill in."""
    cy = y + h / 2 + 10
    s = text(x + 8, cy, f"{a} {op} {b} =", 29, "#1b2a5a", "start")
    if answer is None:
        s += (
            f'<rect x="{x + w - 40}" y="{num(cy - 25)}" width="30" height="32" rx="4" '
            'fill="#ffffff" stroke="#d93a3a" stroke-width="2.4" stroke-dasharray="5 3"/>'
        )
    else:
        s += text(x + w - 24, cy, answer, 29, "#d93a3a")
    return panel(x, y, w, h, st, s)


GRID_X = (19, 192)
GRID_Y = (138, 221, 304, 387)
PANEL_W, PANEL_H = 161, 77


def cover_grid(volume, cells):
    st = COVER_STYLES[volume]
    s = ""
    for i, cell in enumerate(cells):
        x, y = GRID_X[i % 2], GRID_Y[i // 2]
        kind = cell[0]
        if kind == "draw":
            s += drawing_panel(x, y, PANEL_W, PANEL_H, st, cell[1], cell[2])
        else:
            s += sum_panel(x, y, PANEL_W, PANEL_H, st, *cell[1:])
    return s


def cover_svg(volume):
    body = cover_frame(volume)
    if volume == 1:
        body += cover1_picture()
    elif volume == 2:
        body += cover_grid(2, [
            ("draw", cannon(), "κανόνι"),
            ("sum", 7, MINUS, 2, "5"),
            ("draw", camel(), "καμήλα"),
            ("draw", well(), "πηγάδι"),
            ("sum", 10, MINUS, 4, None),
            ("draw", peacock(), "παγόνι"),
            ("draw", basket(), "καλάθι"),
            ("sum", 3, "+", 5, "8"),
        ])
    else:
        body += cover_grid(3, [
            ("draw", candles(1), ("1", "κερί")),
            ("sum", 10, MINUS, 1, "9"),
            ("draw", candles(2), ("2", "κεριά")),
            ("draw", candles(3), ("3", "κεριά")),
            ("sum", 10, MINUS, 3, None),
            ("draw", candles(4), ("4", "κεριά")),
            ("draw", candles(5), ("5", "κεριά")),
            ("sum", 5, MINUS, 2, "3"),
        ])
    return svg(COV_W, COV_H, body, cover_defs(volume))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_svgs.py OUTDIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    files = {}
    for f in range(1, 7):
        files[f"snowman{f}.svg"] = snowman_svg(f)
    files["car_plain.svg"] = car_svg(False)
    files["car_flaring.svg"] = car_svg(True)
    for p in range(1, 4):
        files[f"cover{p}.svg"] = cover_svg(p)
    for name, content in files.items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(content)


if __name__ == "__main__":
    main()
