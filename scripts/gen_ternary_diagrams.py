#!/usr/bin/env python3
"""Writes the ternary plot's saved diagrams into dats/datfiles/atomdata/:

    notrplot.dat  Norwegian (bokmål) texts
    entrplot.dat  English texts

Both files hold the same diagrams, in the record layout the ternary plot's list editor writes:
a backslash line, then per diagram 49 field lines and a backslash line; code page 1252, CR LF.

    1       name               13-15  side texts (right side, under the base, left side)
    2-11    splines 0-9        16-18  corner texts (apex A, right corner B, left corner C)
    12      option string      19-24  data texts of sets 0-5 (line breaks as BEL)
    25-28   empty              29-34  legends of sets 0-5;  35-49 empty

A point of a data text is "A B [label]": A the percentage of the apex component, B of the right
base corner's; the left corner's is the rest. Spline points are logical units of the plot:
x = 4900 + 136 B + 68 A, y = 17600 - 136 A.

The diagrams (sources in dats/README.md):

  Liquid-liquid equilibrium of water, acetic acid and isopropyl ether at 20 C: the two layers'
  compositions (mass %) as published by Othmer, White and Trueger (1941), the binodal curve
  through them, and the tie lines joining the six upper pairs of layers in equilibrium (the
  three lowest lie along the base).

  Soil texture classes of the European Soil Database (after the FAO soil map): coarse,
  medium, medium fine, fine and very fine, their boundaries drawn as straight splines and the
  class names placed in the classes (medium fine, too narrow for its name, shortened in two
  lines).

Run from anywhere; the files are committed and the build does not run this script:
    python3 scripts/gen_ternary_diagrams.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, 'dats', 'datfiles', 'atomdata')
BEL = '\x07'


def logical(a, b):
    """The plot's logical point of a composition (A, B in percent)."""
    return round(4900 + 136 * b + 68 * a), round(17600 - 136 * a)


def spline(points, closed=False):
    return (closed, [logical(a, b) for a, b in points])


def options(grid_direction, data_set, percent, hide_symbols, hide_text, connect, numbers,
            legend_hidden):
    digits = [grid_direction, data_set, percent, hide_symbols, hide_text, connect, numbers,
              legend_hidden]
    return ''.join(str(d) for d in digits) + '0000'


def number(v):
    return ('%.2f' % v).rstrip('0').rstrip('.')


def data_text(points):
    """Lines "A B" or "A B label"."""
    lines = []
    for p in points:
        line = number(p[0]) + ' ' + number(p[1])
        if len(p) > 2:
            line += ' ' + p[2]
        lines.append(line)
    return BEL.join(lines)


def record(d):
    splines = d['splines'] + [(False, [])] * (10 - len(d['splines']))
    lines = [d['name']]
    for closed, pts in splines:
        lines.append(' '.join(['1' if closed else '0'] + ['%d %d' % p for p in pts]))
    lines.append(d['options'])
    lines += d['sides'] + d['corners']
    texts = d['data'] + [''] * (6 - len(d['data']))
    lines += texts + [''] * 4
    legends = d['legends'] + [''] * (6 - len(d['legends']))
    lines += legends + [''] * 15
    assert len(lines) == 49
    return lines


# ---- water - acetic acid - isopropyl ether, 20 C -------------------------------------------
# Othmer, White and Trueger (1941): (acetic acid, water, isopropyl ether) mass %, row k of each
# layer in equilibrium with row k of the other.
WATER_LAYER = [(0.69, 98.1, 1.2), (1.41, 97.1, 1.5), (2.89, 95.5, 1.6), (6.42, 91.7, 1.9),
               (13.30, 84.4, 2.3), (25.50, 71.1, 3.4), (36.70, 58.9, 4.4),
               (44.30, 45.1, 10.6), (46.40, 37.1, 16.5)]
ETHER_LAYER = [(0.18, 0.5, 99.3), (0.37, 0.7, 98.9), (0.79, 0.8, 98.4), (1.93, 1.0, 97.1),
               (4.82, 1.9, 93.3), (11.40, 3.9, 84.7), (21.60, 6.9, 71.5), (31.10, 10.8, 58.1),
               (36.20, 15.1, 48.7)]
TIE_LINES_DRAWN = range(3, 9)


def extraction(texts):
    water = [(acid, ether) for acid, _, ether in WATER_LAYER]
    ether = [(acid, eth) for acid, _, eth in ETHER_LAYER]
    binodal = spline(water + list(reversed(ether)))
    ties = [spline([water[k], ether[k]]) for k in TIE_LINES_DRAWN]
    return {
        'name': texts['name'],
        'splines': [binodal] + ties,
        'options': options(1, 0, 1, 0, 0, 0, 1, 0),
        'sides': texts['sides'],
        'corners': texts['corners'],
        'data': [data_text(water), data_text(ether)],
        'legends': texts['legends'],
    }


# ---- soil texture classes of the European Soil Database ------------------------------------
# A = clay, B = silt, C = sand (mass % of the fine earth). Classes: coarse clay < 18 and
# sand > 65; medium 18 < clay < 35 and sand > 15, or clay < 18 and 15 < sand < 65; medium fine
# clay < 35 and sand < 15; fine 35 < clay < 60; very fine clay > 60.
SOIL_BOUNDARIES = [
    [(18, 0), (18, 17)],   # clay 18, from sand 82 to sand 65
    [(0, 35), (18, 17)],   # sand 65, from clay 0 to clay 18
    [(0, 85), (35, 50)],   # sand 15, from clay 0 to clay 35
    [(35, 0), (35, 65)],   # clay 35 across
    [(60, 0), (60, 40)],   # clay 60 across
]
# Where each class name stands (clay, silt): inside its class, the text running to the right.
# The medium fine class has its own lines (below).
SOIL_LABELS = [(4, 8), (22, 30), None, (44, 22), (70, 5)]

# The medium fine class is a band 37 pixels wide on the screen, its sides leaning half a pixel
# per pixel of height, so a line 12 pixels high has about 31 pixels between them: narrower than
# the class name in any label font. It takes a shortened name in two lines of the small font,
# one over the other between the clay grid lines 20 and 30, each centred in the band at sand 7.5
# by its width in pixels. A label starts 6.075 pixels right of its point; a per cent along the
# base is 2.4786 pixels.
MEDIUM_FINE_CLAY = [27.5, 22.5]


def medium_fine_lines(words):
    lines = []
    for clay, (word, width) in zip(MEDIUM_FINE_CLAY, words):
        silt = 92.5 - clay - (width / 2 + 6.075) / 2.4786
        lines.append((clay, round(silt, 2), word + '[sf][-s]'))
    return lines


def soil(texts):
    labels = []
    for place, name in zip(SOIL_LABELS, texts['classes']):
        if place is None:
            labels += medium_fine_lines(texts['medium_fine'])
        else:
            labels.append((place[0], place[1], name + '[-s]'))
    return {
        'name': texts['name'],
        'splines': [spline(b) for b in SOIL_BOUNDARIES],
        'options': options(2, 0, 1, 0, 0, 0, 1, 0),
        'sides': texts['sides'],
        'corners': texts['corners'],
        'data': [data_text(labels)],
        'legends': [],
    }


NORWEGIAN = [
    extraction({
        'name': 'Eddiksyre og eter',
        'sides': ['Eddiksyre, masse-%', 'Isopropyleter, masse-%', 'Vann, masse-%'],
        'corners': ['Eddiksyre', 'Eter', 'Vann'],
        'legends': ['Vannrik fase', 'Eterrik fase'],
    }),
    soil({
        'name': 'Jordtekstur',
        'sides': ['Leire, masse-% (< 2 µm)', 'Silt, masse-% (2-50 µm)',
                  'Sand, masse-% (50-2000 µm)'],
        'corners': ['Leire', 'Silt', 'Sand'],
        'classes': ['Grov', 'Middels', 'Middels fin', 'Fin', 'Svært fin'],
        'medium_fine': [('Midd.', 28), ('fin', 13)],
    }),
]

ENGLISH = [
    extraction({
        'name': 'Acetic acid, ether',
        'sides': ['Acetic acid, mass %', 'Isopropyl ether, mass %', 'Water, mass %'],
        'corners': ['Acetic acid', 'Ether', 'Water'],
        'legends': ['Water-rich layer', 'Ether-rich layer'],
    }),
    soil({
        'name': 'Soil texture',
        'sides': ['Clay, mass % (< 2 µm)', 'Silt, mass % (2-50 µm)',
                  'Sand, mass % (50-2000 µm)'],
        'corners': ['Clay', 'Silt', 'Sand'],
        'classes': ['Coarse', 'Medium', 'Medium fine', 'Fine', 'Very fine'],
        'medium_fine': [('Med.', 24), ('fine', 18)],
    }),
]


def check(d):
    for layer in (WATER_LAYER, ETHER_LAYER):
        for row in layer:
            assert abs(sum(row) - 100) < 0.05, row
    assert len(d['name']) <= 251 and all(len(t) <= 54 for t in d['sides'])
    assert all(len(t) <= 20 for t in d['corners'])
    # The right corner's text stands beside the corner, 94 pixels from the plot's right edge.
    assert len(d['corners'][1]) <= 8
    assert len(d['splines']) <= 10


def write(path, diagrams):
    lines = ['\\']
    for d in diagrams:
        check(d)
        lines += record(d) + ['\\']
    data = ''.join(line + '\r\n' for line in lines).encode('cp1252')
    with open(path, 'wb') as f:
        f.write(data)


def main():
    write(os.path.join(OUT_DIR, 'notrplot.dat'), NORWEGIAN)
    write(os.path.join(OUT_DIR, 'entrplot.dat'), ENGLISH)


if __name__ == '__main__':
    main()
