#!/usr/bin/env python3
"""Writes the curve fit and function plot's saved data sets into dats/datfiles/atomdata/:

    noplot.dat  Norwegian (bokmål) texts
    enplot.dat  English texts

Both files hold the same data sets in the same order, in the record layout the plot's list
editor writes: a backslash line, then per data set 19 field lines and a backslash line; code
page 1252, CR LF.

    1   name                6-9  X-min, X-max, Y-min, Y-max     13  X Y data (line breaks as BEL)
    2   empty               10   option flags (ten digits)      14, 15  empty
    3   title               11   empty                          16  f(x)
    4   X-axis text         12   fit model code                 17  g(x,y)
    5   Y-axis text                                             18, 19  empty

The data sets (sources and constants in dats/README.md):

  Calibration line of the iron(II)-1,10-phenanthroline complex: absorbance against iron
  concentration (Beer-Lambert law), fitted with Y = A + B*X.
  Decay of iodine-131: net counts per minute against time, fitted with Y = A*exp(B*X).
  Arrhenius plot of the decomposition of N2O5: rate constants against 1/T, turned into ln k by
  the data manipulation ln(y) and fitted with Y = A + B*X.
  Titration of acetic acid with sodium hydroxide: pH against volume, drawn as a natural cubic
  spline.
  Boyle's law: pressure against volume of air in a gas syringe, fitted with Y = A*X^B.
  Gay-Lussac's law: pressure against temperature of air in a closed flask, fitted with
  Y = A + B*X; the range reaches absolute zero.

The computed series carry measurement noise from a fixed seed, so running the script again gives
the same files. Run from anywhere; the files are committed and the build does not run this
script:
    python3 scripts/gen_plot_datasets.py
"""
import math
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, 'dats', 'datfiles', 'atomdata')
BEL = '\x07'

# Fit model codes of the plot's lists.
LINEAR, EXPONENTIAL, POWER, CUBIC_SPLINE = 4, 5, 6, 1002

R = 8.314462618        # J/(mol K), CODATA 2022 (exact)
ZERO_CELSIUS = 273.15  # K


def gauss(rng, sigma):
    """A normal deviate (Box-Muller on the generator's own uniform numbers)."""
    u1 = 1.0 - rng.random()
    u2 = rng.random()
    return sigma * math.sqrt(-2.0 * math.log(u1)) * math.cos(2.0 * math.pi * u2)


def options(hide_points=0, grid=1, frame=1, derivative=0, radians=0, disabled=0,
            integral_off=1):
    return '%d%d%d%d%d%d%d000' % (hide_points, grid, frame, derivative, radians, disabled,
                                  integral_off)


def number(fmt, v):
    """A number as the data text holds it: C formatting, upper-case exponent, never a '+'
    (the plot's reader takes '+' for a separator)."""
    text = (fmt % v).upper()
    assert '+' not in text, text
    if text.startswith('-') and float(text) == 0.0:
        text = text[1:]
    return text


def data_text(points, fx, fy):
    return BEL.join(number(fx, x) + ' ' + number(fy, y) for x, y in points)


# ---- Beer-Lambert calibration: iron(II) with 1,10-phenanthroline ----------------------------
# Molar absorptivity of tris(1,10-phenanthroline)iron(II) at 508 nm, 1.00 cm cell; standards in
# mg of iron per litre, measured against the reagent blank; photometric noise 0.003.
PHEN_EPSILON = 1.11e4   # L/(mol cm)
IRON_MOLAR_MASS = 55.845  # g/mol
PHEN_STANDARDS = [0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0]


def beer_lambert():
    rng = random.Random(508)
    slope = PHEN_EPSILON * 1.0 * 1e-3 / IRON_MOLAR_MASS  # absorbance per mg/L
    pts = [(c, slope * c + gauss(rng, 0.003)) for c in PHEN_STANDARDS]
    return data_text(pts, '%.2f', '%.3f')


# ---- First-order decay: iodine-131 ------------------------------------------------------------
# Half-life 8.0252 d. Counts in one minute every second day, with counting (Poisson) scatter;
# the background, 45 counts per minute counted over ten minutes, is subtracted.
I131_HALF_LIFE = 8.0252  # d
I131_START = 15000.0      # counts per minute at t = 0
BACKGROUND = 45.0         # counts per minute


def iodine_decay():
    rng = random.Random(131)
    decay = math.log(2.0) / I131_HALF_LIFE
    pts = []
    for t in range(0, 30, 2):
        gross = I131_START * math.exp(-decay * t) + BACKGROUND
        counted = round(gross + gauss(rng, math.sqrt(gross)))
        background = round(10 * BACKGROUND + gauss(rng, math.sqrt(10 * BACKGROUND))) / 10.0
        pts.append((t, round(counted - background)))
    return data_text(pts, '%d', '%d')


# ---- Arrhenius: thermal decomposition of gaseous N2O5 -----------------------------------------
# Rate constants of 2 N2O5 -> 4 NO2 + O2 (first order) as published (Daniels and Johnston, 1921)
# and reprinted in textbooks: temperature in degrees Celsius, k in 1/s.
N2O5_RATES = [(0, 7.87e-7), (25, 3.46e-5), (35, 1.35e-4), (45, 4.98e-4), (55, 1.50e-3),
              (65, 4.87e-3)]


def arrhenius():
    pts = [(1.0 / (t + ZERO_CELSIUS), k) for t, k in N2O5_RATES]
    return data_text(pts, '%.6G', '%.3G')


# ---- Titration: 25.00 mL 0.1000 M acetic acid with 0.1000 M NaOH, 25 C -----------------------
# pH from the charge balance [H+] + [Na+] = [OH-] + [CH3COO-], with pKa 4.756 and Kw 1.0E-14;
# pH meter scatter 0.01.
ACID_VOLUME = 25.00   # mL
ACID_CONC = 0.1000    # mol/L
BASE_CONC = 0.1000    # mol/L
ACETIC_PKA = 4.756
KW = 1.0e-14
TITRANT_VOLUMES = [0, 2, 4, 6, 8, 10, 12, 12.5, 14, 16, 18, 20, 22, 23, 24, 24.5, 24.8, 24.9, 25.0,
                   25.1, 25.2, 25.5, 26, 27, 28, 30, 33, 36, 40, 45, 50]


def titration_ph(vb):
    ka = 10.0 ** -ACETIC_PKA
    v = ACID_VOLUME + vb
    acid = ACID_CONC * ACID_VOLUME / v
    sodium = BASE_CONC * vb / v

    def excess(ph):  # positive charge minus negative charge; falls as the pH rises
        h = 10.0 ** -ph
        return h + sodium - KW / h - acid * ka / (ka + h)

    lo, hi = 0.0, 14.0
    for _ in range(100):
        mid = (lo + hi) / 2
        if excess(mid) > 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def titration():
    rng = random.Random(4756)
    pts = [(vb, titration_ph(vb) + gauss(rng, 0.01)) for vb in TITRANT_VOLUMES]
    return data_text(pts, '%g', '%.2f')


# ---- Boyle's law: air in a gas syringe at 20 C ---------------------------------------------
# 2.00 mmol of air; the volume is set at the syringe's marks (reading scatter 0.2 mL) and the
# pressure read from a sensor (scatter 0.3 kPa, shown to 0.1 kPa). p in kPa = nRT/V * 1000 with
# V in mL.
BOYLE_AMOUNT = 2.00e-3   # mol
BOYLE_TEMPERATURE = 293.15  # K
BOYLE_VOLUMES = [20, 25, 30, 35, 40, 45, 50, 55, 60]


def boyle():
    rng = random.Random(1662)
    nrt = BOYLE_AMOUNT * R * BOYLE_TEMPERATURE * 1000.0  # kPa mL
    pts = []
    for v in BOYLE_VOLUMES:
        true_volume = v + gauss(rng, 0.2)
        pts.append((v, nrt / true_volume + gauss(rng, 0.3)))
    return data_text(pts, '%g', '%.1f')


# ---- Gay-Lussac's law: air in a closed flask in a water bath -------------------------------
# 100.0 kPa at 0 C, constant volume; thermometer scatter 0.2 C, pressure scatter 0.2 kPa.
FLASK_PRESSURE_AT_ZERO = 100.0  # kPa


def gay_lussac():
    rng = random.Random(1802)
    pts = []
    for t in range(0, 101, 10):
        true_t = t + gauss(rng, 0.2)
        p = FLASK_PRESSURE_AT_ZERO * (true_t + ZERO_CELSIUS) / ZERO_CELSIUS + gauss(rng, 0.2)
        pts.append((t, p))
    return data_text(pts, '%.1f', '%.1f')


# ---- The data sets: what both languages share, then the texts ------------------------------
DATA_SETS = [
    {'data': beer_lambert, 'range': ['0', '6', '-0.1', '1.1'], 'model': LINEAR},
    {'data': iodine_decay, 'range': ['0', '30', '0', '16000'], 'model': EXPONENTIAL},
    {'data': arrhenius, 'range': ['0.0029', '0.0037', '-15', '-5'], 'model': LINEAR,
     'g': 'ln(y)'},
    {'data': titration, 'range': ['0', '50', '0', '14'], 'model': CUBIC_SPLINE},
    {'data': boyle, 'range': ['10', '70', '0', '300'], 'model': POWER},
    {'data': gay_lussac, 'range': ['-300', '100', '0', '150'], 'model': LINEAR},
]

# Per data set: name, title, X-axis text, Y-axis text.
NORWEGIAN = [
    ('Kalibreringslinje, jern(II)',
     'Jern(II)-fenantrolin, 508 nm', 'Jernkonsentrasjon (mg/L)', 'Absorbans'),
    ('Henfall av jod-131',
     'Henfall av jod-131', 'Tid (døgn)', 'Tellinger per minutt'),
    ('Arrhenius-plott, N2O5',
     'Arrhenius-plott for N2O5', '1/T (1/K)', 'ln k (k i 1/s)'),
    ('Titrering av eddiksyre',
     'Titrering av eddiksyre', 'Tilsatt NaOH (mL)', 'pH'),
    ('Boyles lov, luft ved 20 °C',
     'Boyles lov, luft ved 20 °C', 'Volum (mL)', 'Trykk (kPa)'),
    ('Gay-Lussacs lov, luft',
     'Gay-Lussacs lov, luft', 'Temperatur (°C)', 'Trykk (kPa)'),
]

ENGLISH = [
    ('Calibration line, iron(II)',
     'Fe(II)-phenanthroline, 508 nm', 'Iron concentration (mg/L)', 'Absorbance'),
    ('Decay of iodine-131',
     'Decay of iodine-131', 'Time (days)', 'Counts per minute'),
    ('Arrhenius plot, N2O5',
     'Arrhenius plot for N2O5', '1/T (1/K)', 'ln k (k in 1/s)'),
    ('Titration of acetic acid',
     'Titration of acetic acid', 'NaOH added (mL)', 'pH'),
    ("Boyle's law, air at 20 °C",
     "Boyle's law, air at 20 °C", 'Volume (mL)', 'Pressure (kPa)'),
    ("Gay-Lussac's law, air",
     "Gay-Lussac's law, air", 'Temperature (°C)', 'Pressure (kPa)'),
]


def record(shared, texts):
    name, title, x_text, y_text = texts
    lines = [name, '', title, x_text, y_text] + shared['range']
    lines += [options(), '', '%d' % shared['model'], shared['data'](), '', '']
    lines += ['', shared.get('g', ''), '', '']
    assert len(lines) == 19
    return lines


def check(texts):
    keys = [t[0].lower() for t in texts]
    assert len(set(keys)) == len(keys), 'duplicate names'
    for name, title, x_text, y_text in texts:
        assert all(len(t) <= 251 and not t.startswith('\\') for t in (name, title, x_text,
                                                                         y_text))
        assert len(title) <= 30 and len(x_text) <= 40 and len(y_text) <= 25, name


def write(path, texts):
    check(texts)
    lines = ['\\']
    for shared, t in zip(DATA_SETS, texts):
        lines += record(shared, t) + ['\\']
    data = ''.join(line + '\r\n' for line in lines).encode('cp1252')
    with open(path, 'wb') as f:
        f.write(data)


def main():
    assert len(NORWEGIAN) == len(ENGLISH) == len(DATA_SETS)
    write(os.path.join(OUT_DIR, 'noplot.dat'), NORWEGIAN)
    write(os.path.join(OUT_DIR, 'enplot.dat'), ENGLISH)


if __name__ == '__main__':
    main()
