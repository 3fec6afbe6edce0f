#!/usr/bin/env python3
"""Generates ui/editors/MunsellColors.cpp, the Munsell colour chooser's table.

The notations offered and the order in which the chooser's table is built are fixed: the 40 hue
pages from 2.5R to 10RP, on each page the values 9 down to 1, each value row headed by its
neutral and followed by the even chromas from 2 up to the row's maximum (MAX_CHROMA below).

Each chromatic colour is computed from the Munsell renotation data (real.dat of the Debian
package r-cran-munsell: x, y and Y under illuminant C): xyY to XYZ, Bradford adaptation from C
to D65, linear sRGB, the sRGB transfer curve, clipped to 0..1 and rounded to 8 bits. The nine
neutrals and the colours listed in PINNED keep their given values; the script checks that the
computed colour of every pinned notation lies within 12 units per channel of it.

It refuses to write the file unless the counts per page and per value, the listed assignment
positions, the distinctness of all 1,634 colours, the neutrals' greyness and order, and the two
orders of the table (the channel sum rising with the value at a fixed hue and chroma, the spread
rising with the chroma at a fixed hue and value) all hold.

    python3 scripts/munsell_table.py [path/to/real.dat] > ui/editors/MunsellColors.cpp
"""

import sys

REAL_DAT = "/usr/lib/R/site-library/munsell/raw/real.dat"

FAMILIES = ["R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"]
STEPS = ["2.5", "5", "7.5", "10"]
PAGES = [step + family for family in FAMILIES for step in STEPS]

# Highest chroma of each value row, values 9 down to 1.
MAX_CHROMA = {
    "2.5R": [6, 10, 16, 18, 16, 14, 10, 8, 6],
    "5R": [6, 10, 14, 18, 18, 14, 10, 8, 4],
    "7.5R": [6, 10, 16, 18, 18, 14, 10, 8, 4],
    "10R": [6, 10, 16, 16, 14, 12, 10, 8, 4],
    "2.5YR": [6, 12, 14, 14, 12, 10, 8, 6, 6],
    "5YR": [6, 14, 12, 12, 10, 8, 6, 6, 2],
    "7.5YR": [8, 12, 12, 10, 8, 8, 6, 4, 2],
    "10YR": [8, 12, 10, 10, 8, 6, 6, 4, 2],
    "2.5Y": [12, 12, 10, 8, 8, 6, 4, 4, 2],
    "5Y": [12, 10, 10, 8, 6, 6, 4, 4, 2],
    "7.5Y": [12, 10, 8, 8, 6, 6, 4, 4, 2],
    "10Y": [10, 10, 8, 8, 6, 6, 4, 4, 2],
    "2.5GY": [12, 10, 10, 8, 6, 6, 4, 4, 2],
    "5GY": [12, 10, 10, 8, 8, 6, 6, 4, 2],
    "7.5GY": [14, 12, 12, 10, 10, 8, 6, 6, 4],
    "10GY": [18, 16, 14, 12, 10, 8, 6, 6, 2],
    "2.5G": [12, 12, 10, 10, 8, 6, 6, 4, 2],
    "5G": [10, 10, 10, 8, 6, 6, 4, 4, 2],
    "7.5G": [10, 10, 8, 8, 6, 6, 4, 4, 2],
    "10G": [10, 10, 8, 8, 6, 4, 4, 4, 2],
    "2.5BG": [10, 8, 8, 6, 6, 4, 4, 4, 2],
    "5BG": [8, 8, 8, 6, 6, 4, 4, 2, 2],
    "7.5BG": [8, 8, 8, 6, 6, 4, 4, 2, 2],
    "10BG": [6, 8, 8, 6, 6, 4, 4, 2, 2],
    "2.5B": [4, 8, 8, 6, 6, 4, 4, 2, 2],
    "5B": [4, 8, 8, 6, 6, 4, 4, 2, 2],
    "7.5B": [4, 8, 8, 8, 6, 6, 4, 4, 2],
    "10B": [4, 8, 10, 8, 8, 6, 4, 4, 2],
    "2.5PB": [2, 6, 10, 10, 10, 8, 6, 4, 2],
    "5PB": [2, 6, 10, 14, 12, 10, 8, 6, 4],
    "7.5PB": [2, 6, 10, 14, 20, 26, 24, 18, 12],
    "10PB": [4, 8, 12, 16, 22, 26, 20, 14, 10],
    "2.5P": [4, 8, 12, 18, 26, 22, 18, 12, 8],
    "5P": [4, 10, 14, 20, 26, 20, 16, 12, 8],
    "7.5P": [6, 12, 18, 24, 22, 18, 14, 10, 6],
    "10P": [6, 14, 22, 24, 20, 16, 12, 10, 6],
    "2.5RP": [6, 14, 20, 22, 20, 16, 12, 10, 6],
    "5RP": [6, 12, 18, 22, 18, 14, 10, 8, 6],
    "7.5RP": [6, 12, 16, 20, 18, 14, 10, 8, 6],
    "10RP": [6, 10, 16, 18, 16, 14, 10, 8, 6],
}

# Check values: chromatic entries per page, and per value over all pages.
PAGE_COUNTS = [52, 51, 52, 48, 44, 38, 35, 33, 33, 31, 30, 29, 31, 33, 41, 46, 35, 30, 29, 28,
               26, 24, 24, 23, 22, 22, 25, 27, 29, 36, 66, 66, 64, 65, 65, 65, 63, 57, 55, 52]
VALUE_COUNTS = {9: 149, 8: 202, 7: 236, 6: 247, 5: 235, 4: 200, 3: 157, 2: 123, 1: 76}

NEUTRALS = {
    "N9": 0xE9E8E7, "N8": 0xCACACA, "N7": 0xB5B6B5, "N6": 0xA3A2A2, "N5": 0x888987,
    "N4": 0x6B6C6B, "N3": 0x525251, "N2": 0x3B3A3A, "N1": 0x222221,
}

# Listed colours with their positions in the build order (counted from 1).
PINNED = [
    (2, "2.5R 9/2", 0xF2E2E2), (3, "2.5R 9/4", 0xFFDADA), (4, "2.5R 9/6", 0xFFD3D2),
    (61, "2.5R 1/6", 0x3E0020), (63, "5R 9/2", 0xF4E2DF), (326, "5YR 4/2", 0x735D50),
    (327, "5YR 4/4", 0x805840), (328, "5YR 4/6", 0x8A542F), (329, "5YR 4/8", 0x92501B),
    (368, "7.5YR 5/6", 0xA3713F), (409, "10YR 5/2", 0x897865), (410, "10YR 5/4", 0x94764F),
    (411, "10YR 5/6", 0x9D7337), (412, "10YR 5/8", 0xA4711B), (447, "2.5Y 6/2", 0xA0947C),
    (1322, "7.5PB 4/26", 0x4137FF), (1402, "10PB 4/26", 0x7C17F4), (1466, "2.5P 5/26", 0xB32CFF),
    (1542, "5P 5/26", 0xC801F9), (1983, "10RP 1/2", 0x2C1620), (1984, "10RP 1/4", 0x350F23),
    (1985, "10RP 1/6", 0x3C0325),
]
NEUTRAL_POSITIONS = {"N9": 1, "N8": 5, "N7": 11, "N6": 20, "N5": 30, "N4": 39, "N3": 47, "N2": 53,
                     "N1": 58}

TOLERANCE = 12


def fail(message):
    sys.exit("munsell_table.py: " + message)


def build_order():
    order = []
    for page in PAGES:
        for value in range(9, 0, -1):
            order.append("N%d" % value)
            for chroma in range(2, MAX_CHROMA[page][9 - value] + 1, 2):
                order.append("%s %d/%d" % (page, value, chroma))
    return order


def read_renotation(path):
    data = {}
    with open(path) as f:
        header = f.readline().split()
        if header != ["h", "V", "C", "x", "y", "Y"]:
            fail("unexpected header in %s: %r" % (path, header))
        for line in f:
            fields = line.split()
            if len(fields) != 6:
                continue
            hue, value, chroma = fields[0], float(fields[1]), float(fields[2])
            if value != int(value) or chroma != int(chroma):
                continue
            data["%s %d/%d" % (hue, int(value), int(chroma))] = tuple(float(v) for v in fields[3:])
    return data


# Bradford chromatic adaptation from illuminant C to D65, then XYZ to linear sRGB.
WHITE_C = (0.98074, 1.0, 1.18232)
WHITE_D65 = (0.95047, 1.0, 1.08883)
BRADFORD = [[0.8951, 0.2664, -0.1614], [-0.7502, 1.7135, 0.0367], [0.0389, -0.0685, 1.0296]]
XYZ_TO_SRGB = [[3.2404542, -1.5371385, -0.4985314], [-0.9692660, 1.8760108, 0.0415560],
               [0.0556434, -0.2040259, 1.0572252]]


def mat_vec(m, v):
    return [sum(m[i][j] * v[j] for j in range(3)) for i in range(3)]


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def inverse(m):
    a, b, c = m[0]
    d, e, f = m[1]
    g, h, i = m[2]
    det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g)
    return [[(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det],
            [(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det],
            [(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det]]


def adaptation():
    source = mat_vec(BRADFORD, WHITE_C)
    target = mat_vec(BRADFORD, WHITE_D65)
    scale = [[target[0] / source[0], 0, 0], [0, target[1] / source[1], 0], [0, 0, target[2] / source[2]]]
    return mat_mul(inverse(BRADFORD), mat_mul(scale, BRADFORD))


ADAPT = adaptation()


def srgb(x, y, big_y):
    big_y /= 100.0
    xyz = [x * big_y / y, big_y, (1 - x - y) * big_y / y]
    linear = mat_vec(XYZ_TO_SRGB, mat_vec(ADAPT, xyz))
    channels = []
    for c in linear:
        c = min(max(c, 0.0), 1.0)
        c = 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
        channels.append(int(round(c * 255)))
    return (channels[0] << 16) | (channels[1] << 8) | channels[2]


def rgb(color):
    return ((color >> 16) & 255, (color >> 8) & 255, color & 255)


def check_order(order):
    if len(order) != 1985:
        fail("%d assignments, not 1985" % len(order))
    position = 0
    for page, expected in zip(PAGES, PAGE_COUNTS):
        chromatic = sum(c // 2 for c in MAX_CHROMA[page])
        if chromatic != expected:
            fail("page %s holds %d chromatic entries, not %d" % (page, chromatic, expected))
    for value, expected in VALUE_COUNTS.items():
        total = sum(MAX_CHROMA[page][9 - value] // 2 for page in PAGES)
        if total != expected:
            fail("value %d holds %d chromatic entries, not %d" % (value, total, expected))
    if sum(PAGE_COUNTS) != 1625 or sum(VALUE_COUNTS.values()) != 1625:
        fail("the check values do not add up to 1625")
    for position, notation, _ in PINNED:
        if order[position - 1] != notation:
            fail("assignment %d is %s, not %s" % (position, order[position - 1], notation))
    for notation, position in NEUTRAL_POSITIONS.items():
        if order[position - 1] != notation:
            fail("assignment %d is %s, not %s" % (position, order[position - 1], notation))
    if order[61] != "N9" or order[324] != "N4":
        fail("the neutrals do not head their rows")
    first = list(dict.fromkeys(order))
    if len(first) != 1634:
        fail("%d distinct notations, not 1634" % len(first))
    if first[:6] != ["N9", "2.5R 9/2", "2.5R 9/4", "2.5R 9/6", "N8", "2.5R 8/2"]:
        fail("first keys %r" % first[:6])
    if first[-3:] != ["10RP 1/2", "10RP 1/4", "10RP 1/6"]:
        fail("last keys %r" % first[-3:])
    return first


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else REAL_DAT
    renotation = read_renotation(path)
    order = build_order()
    keys = check_order(order)

    colors = dict(NEUTRALS)
    for key in keys:
        if key.startswith("N"):
            continue
        if key not in renotation:
            fail("%s is missing from %s" % (key, path))
        colors[key] = srgb(*renotation[key])

    for _, notation, color in PINNED:
        computed = rgb(colors[notation])
        given = rgb(color)
        worst = max(abs(a - b) for a, b in zip(computed, given))
        if worst > TOLERANCE:
            fail("%s converts to %06X, %d units from the listed %06X" % (notation, colors[notation], worst, color))
        colors[notation] = color

    for value in range(1, 10):
        r, g, b = rgb(NEUTRALS["N%d" % value])
        if max(r, g, b) - min(r, g, b) > 2:
            fail("N%d is not grey" % value)
        if value > 1 and sum(rgb(NEUTRALS["N%d" % value])) <= sum(rgb(NEUTRALS["N%d" % (value - 1)])):
            fail("N%d is not lighter than N%d" % (value, value - 1))

    if len(set(colors[k] for k in keys)) != len(keys):
        seen = {}
        for k in keys:
            if colors[k] in seen:
                fail("%s and %s share the colour %06X" % (seen[colors[k]], k, colors[k]))
            seen[colors[k]] = k

    for page in PAGES:
        for value in range(1, 10):
            spreads = []
            for chroma in range(2, MAX_CHROMA[page][9 - value] + 1, 2):
                channels = rgb(colors["%s %d/%d" % (page, value, chroma)])
                spreads.append((chroma, max(channels) - min(channels)))
            for (c1, s1), (c2, s2) in zip(spreads, spreads[1:]):
                if s2 <= s1:
                    fail("%s %d/%d is not more saturated than %s %d/%d" % (page, value, c2, page, value, c1))
        for chroma in range(2, 27, 2):
            sums = [(v, sum(rgb(colors["%s %d/%d" % (page, v, chroma)])))
                    for v in range(1, 10) if MAX_CHROMA[page][9 - v] >= chroma]
            for (v1, s1), (v2, s2) in zip(sums, sums[1:]):
                if v2 == v1 + 1 and s2 <= s1:
                    fail("%s %d/%d is not lighter than %s %d/%d" % (page, v2, chroma, page, v1, chroma))

    out = sys.stdout
    out.write("// Generated by scripts/munsell_table.py from the Munsell renotation data; do not edit.\n")
    out.write('#include "ui/editors/MunsellTable.h"\n\n')
    out.write("namespace qv::munsell::detail {\n\n")
    out.write("extern const std::array<std::string_view, kPages> kHuePages = {\n")
    for i in range(0, len(PAGES), 8):
        out.write("    " + ", ".join('"%s"' % p for p in PAGES[i:i + 8]) + ",\n")
    out.write("};\n\n")
    out.write("// Highest chroma of each value row, values 9 down to 1.\n")
    out.write("extern const std::uint8_t kMaxChroma[kPages][9] = {\n")
    for page in PAGES:
        out.write("    {%s},  // %s\n" % (", ".join(str(c) for c in MAX_CHROMA[page]), page))
    out.write("};\n\n")
    out.write("// In the order of first insertion.\n")
    out.write("extern const Entry kTable[kEntries] = {\n")
    for key in keys:
        out.write('    {"%s", 0x%06X},\n' % (key, colors[key]))
    out.write("};\n\n")
    out.write("}  // namespace qv::munsell::detail\n")


if __name__ == "__main__":
    main()
