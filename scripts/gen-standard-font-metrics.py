#!/usr/bin/python3
"""Generates pdf/fonts/StandardFontMetrics.cpp, the width tables of the standard fonts.

The widths are the published core-14 metrics as python3-reportlab ships them (its
_fontdata_widths_* and _fontdata_enc_* modules, taken from the standard AFM files), laid out
by character code through the fonts' encodings, with the writer's own departures applied on
top. The generated file is committed; this script is needed only to make it again:

    apt-get install python3-reportlab
    /usr/bin/python3 scripts/gen-standard-font-metrics.py > pdf/fonts/StandardFontMetrics.cpp

The script checks the result against known values and refuses to write a table that misses one.
"""
import importlib
import sys

try:
    from reportlab.pdfbase._fontdata_enc_winansi import WinAnsiEncoding
    from reportlab.pdfbase._fontdata_enc_symbol import SymbolEncoding
    from reportlab.pdfbase._fontdata_enc_zapfdingbats import ZapfDingbatsEncoding
    import reportlab
except ImportError:
    sys.exit("python3-reportlab is needed (apt-get install python3-reportlab); run with /usr/bin/python3")


def afm(name):
    return importlib.import_module("reportlab.pdfbase._fontdata_widths_" + name).widths


# Text families: the control codes carry one value per table rather than the space's width,
# because the program measures tabs and other control characters with it.
HELVETICA = [("helvetica", 272), ("helveticabold", 311), ("helveticaoblique", 259), ("helveticaboldoblique", 311)]
TIMES = [("timesroman", 333), ("timesbold", 333), ("timesitalic", 333), ("timesbolditalic", 333)]

# Codes that take the same width in every style of a family, replacing the standard metrics.
# The codes without a glyph in WinAnsiEncoding would otherwise take the bullet's width.
DEPARTURES = {
    "Arial": {127: 750, 129: 750, 141: 750, 143: 750, 144: 750, 157: 750, 175: 552, 177: 549, 181: 576, 247: 549},
    "Times": {127: 778, 129: 778, 141: 778, 143: 778, 144: 778, 157: 778, 175: 500, 177: 549, 181: 576, 247: 549},
}
EURO = {"Arial": 556, "Times": 500}


def text_table(afm_name, control_width, family):
    widths = afm(afm_name)
    table = []
    for code in range(256):
        if code < 32:
            table.append(control_width)
            continue
        glyph = WinAnsiEncoding[code]
        if code == 160:
            glyph = "space"
        elif code == 173:
            glyph = "hyphen"
        if code == 128:
            table.append(EURO[family])
        elif code in DEPARTURES[family]:
            table.append(DEPARTURES[family][code])
        else:
            table.append(widths[glyph])
    return table


def symbol_table():
    widths = afm("symbol")
    table = []
    for code in range(256):
        if 32 <= code <= 126 or 161 <= code <= 239 or 241 <= code <= 254:
            table.append(widths[SymbolEncoding[code]])
        elif code <= 29:
            table.append(332)
        else:
            # 160 stays 600 even where an edition of the metrics places a Euro there.
            table.append(600)
    return table


def dingbats_table():
    widths = afm("zapfdingbats")
    table = []
    for code in range(256):
        if 32 <= code <= 126 or 128 <= code <= 141 or 161 <= code <= 239 or 241 <= code <= 254:
            table.append(widths[ZapfDingbatsEncoding[code]])
        elif code <= 31:
            table.append(600)
        else:
            table.append(0)
    return table


arial = [text_table(n, c, "Arial") for n, c in HELVETICA]
times = [text_table(n, c, "Times") for n, c in TIMES]
symbol = symbol_table()
dingbats = dingbats_table()

# Known values: (table, code, width).
CHECKS = []
for col, values in enumerate([
    # code: Arial regular, Arial bold, Times regular, Times bold, Times italic, Times bold italic
    (32, [278, 278, 250, 250, 250, 250]),
    (39, [191, 238, 180, 278, 214, 278]),
    (64, [1015, 975, 921, 930, 920, 832]),
    (65, [667, 722, 722, 722, 611, 667]),
    (87, [944, 944, 944, 1000, 833, 889]),
    (105, [222, 278, 278, 278, 278, 278]),
    (109, [833, 889, 778, 833, 722, 778]),
    (133, [1000, 1000, 1000, 1000, 889, 1000]),
    (198, [1000, 1000, 889, 1000, 889, 944]),
]):
    code, row = values
    for table, width in zip([arial[0], arial[1], times[0], times[1], times[2], times[3]], row):
        CHECKS.append((table, code, width))
for t in arial + times:
    CHECKS += [(t, 160, t[32]), (t, 173, t[45]), (t, 181, 576)]
for t, w in zip(arial, [272, 311, 259, 311]):
    CHECKS.append((t, 9, w))
for t in times:
    CHECKS.append((t, 9, 333))
CHECKS += [(arial[0], 127, 750), (times[0], 127, 778)]
for code, w in [(32, 250), (34, 713), (65, 722), (92, 863), (97, 631), (124, 200), (164, 167), (171, 1042),
                (183, 460), (188, 1000), (212, 890), (242, 274), (254, 494), (0, 332), (29, 332), (30, 600),
                (127, 600), (160, 600), (240, 600), (255, 600)]:
    CHECKS.append((symbol, code, w))
for code, w in [(32, 278), (33, 974), (61, 494), (120, 138), (128, 390), (138, 234), (161, 732), (212, 894),
                (214, 1016), (231, 463), (239, 874), (241, 874), (254, 918), (0, 600), (31, 600), (127, 0),
                (141, 334), (160, 0), (240, 0), (255, 0)]:
    CHECKS.append((dingbats, code, w))
CHECKS += [(dingbats, c, 788) for c in range(172, 212)]
assert arial[2][32:] == arial[0][32:] and arial[3][32:] == arial[1][32:]
assert arial[0][65] + arial[0][97] == 1223
assert symbol[97] + symbol[98] + symbol[99] == 1729
failed = [(code, table[code], width) for table, code, width in CHECKS if table[code] != width]
if failed:
    sys.exit("check values missed: %r" % failed)


def emit(name, table):
    out = ["const std::array<std::uint16_t, 256> %s = {{" % name]
    for row in range(16):
        out.append("    " + ", ".join("%4d" % w for w in table[row * 16:row * 16 + 16]) + ",")
    out.append("}};")
    return "\n".join(out)


print("// Generated by scripts/gen-standard-font-metrics.py from the core-14 metrics of reportlab %s." % reportlab.Version)
print("// Do not edit by hand: change the script and generate again.")
print('#include "pdf/fonts/StandardFontMetrics.h"')
print()
print("namespace qv {")
print("namespace {")
print()
for i, t in enumerate(arial):
    print(emit("kArial%d" % i, t))
    print()
for i, t in enumerate(times):
    print(emit("kTimes%d" % i, t))
    print()
print(emit("kSymbol", symbol))
print()
print(emit("kZapfDingbats", dingbats))
print()
print(emit("kCourier", [600] * 256))
print()
print("}  // namespace")
print()
print("""const std::array<std::uint16_t, 256>& standardFontWidths(StandardFamily family, std::int64_t style) {
  const std::int64_t face = style & 3;
  switch (family) {
    case StandardFamily::Arial: {
      static const std::array<const std::array<std::uint16_t, 256>*, 4> faces = {&kArial0, &kArial1, &kArial2, &kArial3};
      return *faces[static_cast<std::size_t>(face)];
    }
    case StandardFamily::TimesNewRoman: {
      static const std::array<const std::array<std::uint16_t, 256>*, 4> faces = {&kTimes0, &kTimes1, &kTimes2, &kTimes3};
      return *faces[static_cast<std::size_t>(face)];
    }
    case StandardFamily::CourierNew:
      return kCourier;
    case StandardFamily::Symbol:
      return kSymbol;
    case StandardFamily::ZapfDingbats:
      return kZapfDingbats;
  }
  return kCourier;
}

}  // namespace qv""")
