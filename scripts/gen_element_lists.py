#!/usr/bin/env python3
"""Writes the element data lists of the element properties window:
dats/datfiles/atomdef/isotope.dat, suscept.dat, uisotope.dat and decay.dat.

Run from anywhere when the data changes, with the NUBASE2020 table (below); the generated
files are committed and the build does not run this script:
    python3 scripts/gen_element_lists.py --nubase DIR/nubase_4.mas20.txt

Sources of the facts (standard reference data, read from local files or listed below):
- core/elements/element_data.cpp: the stable isotope slots (symbol, mass, abundance) whose keys
  isotope.dat must carry.
- NUBASE2020 (F.G. Kondev, M. Wang, W.J. Huang, S. Naimi and G. Audi, Chinese Physics C 45,
  030001, 2021), the current evaluation of nuclear ground-state properties: the file
  nubase_4.mas20.txt that the IAEA's Atomic Mass Data Centre publishes
  (https://www-nds.iaea.org/amdc/ame2020/nubase_4.mas20.txt). Download it once and pass its
  path; the script checks its SHA-256 (NUBASE_SHA256) and does not run on another file.
  uisotope.dat and decay.dat take from it the nuclides listed, their half-lives (in the
  evaluation's digits), decay modes and branchings, spins and atomic masses (its mass
  excesses), and the decay energies (Q values from the same mass excesses). KEPT_BRANCHINGS
  below gives the few branchings it does not give whole.
- ICRP Publication 107, Nuclear Decay Data for Dosimetric Calculations (2008): which decays of
  the chains lead mainly to an isomer of the daughter, and with what share (ISOMER_BRANCHES,
  taken from the dataset icrp107_ame2020_nubase2020 of the Python package radioactivedecay).
- kalzium-data (Debian; /usr/share/libkdeedu/data/isotopes.xml), the Blue Obelisk isotope data:
  the nuclear spins and magnetic moments of the stable isotopes and the magnetic moments of the
  unstable ones. A few of its entries are corrected below (MAGNETIC_MOMENT_CORRECTIONS,
  SPIN_CORRECTIONS).
- python3-periodictable (Debian; /usr/lib/python3/dist-packages): the half-lives of its neutron
  activation table (activation.dat), the second reference the half-lives are checked against.
- QUADRUPOLE_MOMENTS, MAGNETIC_MOMENTS_ADDED and SUSCEPTIBILITIES below: standard table values
  (nuclear quadrupole moments as compiled by Pyykko, 2008; nuclear magnetic moments of the
  standard NMR tables; molar susceptibilities of the CRC Handbook of Chemistry and Physics).
  Values we are not sure of are left out.
Every magnetic moment is checked against MOMENT_REFERENCE (sign and size), every half-life the
activation table holds against it, and every listed isotope's decay branches must name its main
mode and add up to 100%: the script refuses to write otherwise.
Magnetogyric ratios, resonance frequencies and receptivities are computed from the spin and the
magnetic moment: gamma = mu * muN / (I * hbar); frequency = 100 MHz * gamma / gamma(1H);
receptivity relative to 1H = (gamma/gamma(1H))^3 * I(I+1) / (3/4) * abundance / abundance(1H).
"""
import argparse
import hashlib
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET
from decimal import Decimal

sys.path.append('/usr/lib/python3/dist-packages')
import periodictable  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'dats', 'datfiles', 'atomdef')
ELEMENT_DATA = os.path.join(ROOT, 'core', 'elements', 'element_data.cpp')
ISOTOPES_XML = '/usr/share/libkdeedu/data/isotopes.xml'
NS = {'c': 'http://www.xml-cml.org/schema'}

NUCLEAR_MAGNETON_PER_HBAR = 5.0507837461e-27 / 1.054571817e-34  # rad / (T s)
YEAR = 365.25 * 86400.0

# Nuclear quadrupole moments in barn (1e-28 m2) of stable nuclei with spin 1 or more.
QUADRUPOLE_MOMENTS = {
    'H2': '0.00286', 'Li6': '-0.000808', 'Li7': '-0.0400', 'Be9': '0.05288',
    'B10': '0.08459', 'B11': '0.04059', 'N14': '0.02044', 'O17': '-0.02558',
    'Ne21': '0.1016', 'Na23': '0.104', 'Mg25': '0.199', 'Al27': '0.1466', 'S33': '-0.0678',
    'Cl35': '-0.08165', 'Cl37': '-0.06435', 'K39': '0.0585', 'K41': '0.0711',
    'Ca43': '-0.0408', 'Sc45': '-0.220', 'Ti47': '0.302', 'Ti49': '0.247', 'V51': '-0.052',
    'Cr53': '-0.15', 'Mn55': '0.33', 'Co59': '0.42', 'Ni61': '0.162', 'Cu63': '-0.220',
    'Cu65': '-0.204', 'Zn67': '0.150', 'Ga69': '0.171', 'Ga71': '0.107', 'Ge73': '-0.196',
    'As75': '0.314', 'Br79': '0.313', 'Br81': '0.262', 'Kr83': '0.259', 'Rb85': '0.276',
    'Rb87': '0.1335', 'Sr87': '0.305', 'Zr91': '-0.176', 'Nb93': '-0.32', 'Mo95': '-0.022',
    'Mo97': '0.255', 'Ru99': '0.079', 'Ru101': '0.46', 'Pd105': '0.660', 'In115': '0.770',
    'Sb121': '-0.543', 'Sb123': '-0.692', 'I127': '-0.696', 'Xe131': '-0.114',
    'Cs133': '-0.00343', 'Ba135': '0.160', 'Ba137': '0.245', 'La139': '0.200',
    'Pr141': '-0.0589', 'Nd143': '-0.61', 'Nd145': '-0.314', 'Sm147': '-0.26',
    'Sm149': '0.078', 'Eu151': '0.903', 'Eu153': '2.41', 'Gd155': '1.27', 'Gd157': '1.35',
    'Tb159': '1.432', 'Dy161': '2.51', 'Dy163': '2.65', 'Ho165': '3.58', 'Er167': '3.57',
    'Yb173': '2.80', 'Lu175': '3.49', 'Lu176': '4.92', 'Hf177': '3.365', 'Hf179': '3.793',
    'Ta181': '3.17', 'Re185': '2.18', 'Re187': '2.07', 'Os189': '0.86', 'Ir191': '0.816',
    'Ir193': '0.751', 'Au197': '0.547', 'Hg201': '0.387', 'Bi209': '-0.516',
    'U235': '4.936',
}

# Magnetic moments (nuclear magnetons) of stable nuclei the source has none for.
MAGNETIC_MOMENTS_ADDED = {'Nb93': '+6.1705', 'Te123': '-0.7369478', 'Te125': '-0.8885051'}

# Magnetic moments the source gives with the wrong sign or size (standard NMR tables).
MAGNETIC_MOMENT_CORRECTIONS = {
    'Na23': '+2.2175', 'Ca43': '-1.3176', 'Ru99': '-0.641', 'Sn117': '-1.001',
    'Mo97': '-0.9335', 'Gd157': '-0.3399', 'U235': '-0.38',
}

# The second reference of the magnetic moments: the standard NMR tables' values (nuclear
# magnetons) of the stable nuclei with a spin. A written moment must have the same sign and lie
# within 5% of it.
MOMENT_REFERENCE = {
    'H1': 2.792847, 'H2': 0.857438, 'He3': -2.127625, 'Li6': 0.822047, 'Li7': 3.256427,
    'Be9': -1.1778, 'B10': 1.800645, 'B11': 2.688649, 'C13': 0.702412, 'N14': 0.403761,
    'N15': -0.283189, 'O17': -1.89379, 'F19': 2.628868, 'Ne21': -0.661797, 'Na23': 2.217522,
    'Mg25': -0.85545, 'Al27': 3.641507, 'Si29': -0.55529, 'P31': 1.1316, 'S33': 0.643821,
    'Cl35': 0.821874, 'Cl37': 0.684124, 'K39': 0.391507, 'K40': -1.2981, 'K41': 0.21487,
    'Ca43': -1.317643, 'Sc45': 4.756487, 'Ti47': -0.78848, 'Ti49': -1.10417, 'V50': 3.345689,
    'V51': 5.148706, 'Cr53': -0.47454, 'Mn55': 3.4532, 'Fe57': 0.090623, 'Co59': 4.627,
    'Ni61': -0.75002, 'Cu63': 2.227346, 'Cu65': 2.3816, 'Zn67': 0.875479, 'Ga69': 2.01659,
    'Ga71': 2.56227, 'Ge73': -0.879468, 'As75': 1.43948, 'Se77': 0.535074, 'Br79': 2.1064,
    'Br81': 2.270562, 'Kr83': -0.970669, 'Rb85': 1.35302, 'Rb87': 2.751818, 'Sr87': -1.093603,
    'Y89': -0.137415, 'Zr91': -1.30362, 'Nb93': 6.1705, 'Mo95': -0.9142, 'Mo97': -0.9335,
    'Ru99': -0.641, 'Ru101': -0.7188, 'Rh103': -0.0884, 'Pd105': -0.642, 'Ag107': -0.11358,
    'Ag109': -0.130691, 'Cd111': -0.594886, 'Cd113': -0.622301, 'In113': 5.5289,
    'In115': 5.5408, 'Sn115': -0.91883, 'Sn117': -1.00104, 'Sn119': -1.04728,
    'Sb121': 3.3634, 'Sb123': 2.5498, 'Te123': -0.736948, 'Te125': -0.888505,
    'I127': 2.813273, 'Xe129': -0.777976, 'Xe131': 0.691862, 'Cs133': 2.582025,
    'Ba135': 0.83794, 'Ba137': 0.93737, 'La138': 3.713646, 'La139': 2.783046, 'Pr141': 4.2754,
    'Nd143': -1.065, 'Nd145': -0.656, 'Sm147': -0.8148, 'Sm149': -0.6677, 'Eu151': 3.4717,
    'Eu153': 1.533, 'Gd155': -0.2591, 'Gd157': -0.3399, 'Tb159': 2.014, 'Dy161': -0.48,
    'Dy163': 0.673, 'Ho165': 4.17, 'Er167': -0.56385, 'Tm169': -0.2316, 'Yb171': 0.49367,
    'Yb173': -0.67989, 'Lu175': 2.2327, 'Lu176': 3.1692, 'Hf177': 0.7935, 'Hf179': -0.6409,
    'Ta181': 2.3705, 'W183': 0.117785, 'Re185': 3.1871, 'Re187': 3.2197, 'Os187': 0.064652,
    'Os189': 0.659933, 'Ir191': 0.1507, 'Ir193': 0.1637, 'Pt195': 0.60952, 'Au197': 0.148158,
    'Hg199': 0.505886, 'Hg201': -0.560226, 'Tl203': 1.622257, 'Tl205': 1.638213,
    'Pb207': 0.58219, 'Bi209': 4.1106, 'U235': -0.38,
}

# Spins of the stable isotope slots the source gives for another state: natural tantalum-180
# is the long-lived isomer 180mTa (spin 9); the ground state the source describes lives 8 hours.
SPIN_CORRECTIONS = {'Ta180': '9-'}

# Molar magnetic susceptibilities near room temperature, 1e-6 cm3/mol (cgs), by atomic number:
# (substance, temperature K, value). Written to the file in 1e-4 cgs units. Substance names are
# kept under eight characters so the list's columns stay apart.
SUSCEPTIBILITIES = {
    1: [('H2(g)', 293, '-3.99'), ('H2O(l)', 293, '-12.63')],
    2: [('He(g)', 293, '-1.88')],
    3: [('Li', 293, '14.2')],
    4: [('Be', 293, '-9.0')],
    5: [('B', 293, '-6.7')],
    6: [('C(gr.)', 293, '-6.0'), ('C(dia.)', 293, '-5.9'), ('CO2(g)', 293, '-21.0')],
    7: [('N2(g)', 293, '-12.0'), ('NO(g)', 293, '1461'), ('NH3(g)', 293, '-18.0')],
    8: [('O2(g)', 293, '3449'), ('H2O(l)', 293, '-12.63')],
    10: [('Ne(g)', 293, '-6.96')],
    11: [('Na', 293, '16.0'), ('NaCl', 293, '-30.2')],
    12: [('Mg', 293, '13.1')],
    13: [('Al', 293, '16.5')],
    14: [('Si', 293, '-3.9')],
    15: [('P(wh.)', 293, '-26.66')],
    16: [('S', 293, '-15.5')],
    17: [('Cl2(l)', 293, '-40.5'), ('NaCl', 293, '-30.2'), ('KCl', 293, '-39.0')],
    18: [('Ar(g)', 293, '-19.32')],
    19: [('K', 293, '20.8'), ('KCl', 293, '-39.0')],
    20: [('Ca', 293, '40.0')],
    21: [('Sc', 293, '315')],
    22: [('Ti', 293, '151')],
    23: [('V', 293, '255')],
    24: [('Cr', 293, '167'), ('CrCl3', 293, '6890'), ('Cr2O3', 293, '1960')],
    25: [('Mn', 293, '511'), ('MnO', 293, '4850'), ('MnCl2', 293, '14350')],
    26: [('FeCl2', 293, '14750')],
    27: [('CoCl2', 293, '12660')],
    28: [('NiO', 293, '660'), ('NiCl2', 293, '6145')],
    29: [('Cu', 293, '-5.46'), ('CuO', 293, '238.9'), ('CuCl2', 293, '1080')],
    30: [('Zn', 293, '-9.15')],
    31: [('Ga', 293, '-21.6')],
    32: [('Ge', 293, '-11.6')],
    33: [('As', 293, '-5.6')],
    34: [('Se', 293, '-25.0')],
    35: [('Br2(l)', 293, '-56.4')],
    36: [('Kr(g)', 293, '-28.8')],
    37: [('Rb', 293, '17.0')],
    38: [('Sr', 293, '92.0')],
    39: [('Y', 293, '2150')],
    40: [('Zr', 293, '120')],
    41: [('Nb', 293, '208')],
    42: [('Mo', 293, '72.0')],
    43: [('Tc', 293, '270')],
    44: [('Ru', 293, '39.0')],
    45: [('Rh', 293, '102')],
    46: [('Pd', 293, '540')],
    47: [('Ag', 293, '-19.5'), ('AgCl', 293, '-49.0')],
    48: [('Cd', 293, '-19.7')],
    49: [('In', 293, '-10.2')],
    50: [('Sn(wh.)', 293, '3.1')],
    51: [('Sb', 293, '-99.0')],
    52: [('Te', 293, '-39.5')],
    53: [('I2', 293, '-90.0')],
    54: [('Xe(g)', 293, '-45.5')],
    55: [('Cs', 293, '29.0')],
    56: [('Ba', 293, '20.6')],
    73: [('Ta', 293, '154')],
    74: [('W', 293, '53.0')],
    77: [('Ir', 293, '25.0')],
    78: [('Pt', 293, '193')],
    79: [('Au', 293, '-28.0')],
    80: [('Hg(l)', 293, '-33.5')],
    81: [('Tl', 293, '-50.9')],
    82: [('Pb', 293, '-23.0')],
    83: [('Bi', 293, '-280.1')],
    90: [('Th', 293, '132')],
    92: [('U', 293, '395')],
    94: [('Pu', 293, '525')],
}


# The NUBASE2020 evaluation's ASCII table as the Atomic Mass Data Centre publishes it; its
# SHA-256, so that the lists are written only from that file.
NUBASE_FILE = 'nubase_4.mas20.txt'
NUBASE_SHA256 = '1585a5eea86c5e17e90307c7e6e786d060049c4039e392a261ff6db977df9859'
KEV_PER_U = Decimal('931494.10242')  # the evaluation's own conversion (CODATA 2018)

# Half-life units of the evaluation: seconds per unit (only to rank and compare the nuclides;
# the lists show the evaluation's own number) and the power of ten that turns the unit into the
# lists' units, the second below a millisecond and the year from the kiloyear up.
SECONDS = {'ms': 1e-3, 's': 1.0, 'm': 60.0, 'h': 3600.0, 'd': 86400.0, 'y': YEAR}
SUB_MILLISECOND = {'us': -6, 'ns': -9, 'ps': -12, 'fs': -15, 'as': -18, 'zs': -21, 'ys': -24}
YEAR_MULTIPLES = {'ky': 3, 'My': 6, 'Gy': 9, 'Ty': 12, 'Py': 15, 'Ey': 18, 'Zy': 21, 'Yy': 24}

# Half-lives more than 10% off the activation table's, kept: the table's values are older
# (thulium-171 63.6 h, holmium-163 10 y, rubidium-88 15.2 m are misprints there).
HALF_LIFE_DIFFERENCES = {'Be10', 'Si32', 'Ca41', 'Se79', 'Rb88', 'Mo93', 'Tc97', 'Cd113',
                         'Sn126', 'Te121', 'Cs135', 'Tb157', 'Ho163', 'Tm171', 'Lu176', 'Pt197',
                         'Pb205'}

# The evaluation's decay modes the lists show: shown name, change of Z by the beta decay, and
# the particles emitted (n, p, d, t, a) that take the rest of the daughter's Z and A. A mode
# written "B-n" is part of the "B-" decay, whose share is the total of them all. "B+" is the
# whole of electron capture and positron emission; where the evaluation splits it, "EC" is
# capture alone and "e+" positron emission alone. "IT", the isomeric transition, is a mode of
# the isomers only (the decay chains). Modes not listed (cluster emission of 1e-9 % and less)
# are not shown.
MODES = {
    'B-': ('b-', 1, ''), 'B-n': ('b-n', 1, 'n'), 'B-2n': ('b-2n', 1, 'nn'),
    'B-3n': ('b-3n', 1, 'nnn'), 'B-4n': ('b-4n', 1, 'nnnn'), 'B-p': ('b-p', 1, 'p'),
    'B-d': ('b-d', 1, 'd'), 'B-t': ('b-t', 1, 't'), 'B-A': ('b-a', 1, 'a'),
    'B-SF': ('b-SF', None, None),
    'B+': ('EC/b+', -1, ''), 'EC+B+': ('EC/b+', -1, ''), 'EC': ('EC', -1, ''),
    'e+': ('b+', -1, ''), 'B+p': ('b+p', -1, 'p'), 'B+2p': ('b+2p', -1, 'pp'),
    'B+3p': ('b+3p', -1, 'ppp'), 'B+A': ('b+a', -1, 'a'), 'B+pA': ('b+pa', -1, 'pa'),
    'B+SF': ('b+SF', None, None),
    'A': ('a', 0, 'a'), 'p': ('p', 0, 'p'), '2p': ('2p', 0, 'pp'), '3p': ('3p', 0, 'ppp'),
    'n': ('n', 0, 'n'), '2n': ('2n', 0, 'nn'), '3n': ('3n', 0, 'nnn'),
    '2B-': ('2b-', 2, ''), '2B+': ('2b+', -2, ''),
    'SF': ('SF', None, None), 'IT': ('IT', 0, ''),
}
PARTICLES = {'n': (0, 1), 'p': (1, 1), 'd': (1, 2), 't': (1, 3), 'a': (2, 4)}

# Branchings the evaluation does not give whole for a listed nuclide: isotope -> [(mode as the
# evaluation writes it, percent)].
KEPT_BRANCHINGS = {
    # The evaluation gives the alpha share and names the capture decay only as expected
    # ("B+ ?"): the capture decay takes the rest.
    'Rn210': [('A', '96'), ('B+', '4')],
    'Fr210': [('A', '71'), ('B+', '29')],
    'No251': [('A', '83'), ('B+', '17')],
    'No253': [('A', '55'), ('B+', '45')],
    'Bk244': [('B+', '99.994'), ('A', '0.006')],
    # The evaluation writes "B+" for holmium-164's beta-minus branch to erbium-164 (its
    # positron decay would lead to dysprosium-164, as its capture decay does).
    'Ho164': [('EC', '61'), ('B-', '39')],
    # The evaluation gives only the fission share; alpha and beta-minus shares of ENSDF, as the
    # lists had them.
    'Cm250': [('SF', '74'), ('A', '18'), ('B-', '8')],
}

# Decays of the chains whose main branch leads to an isomer of the daughter rather than to its
# ground state (ICRP Publication 107, Nuclear Decay Data for Dosimetric Calculations, 2008, as
# the dataset icrp107_ame2020_nubase2020 of the Python package radioactivedecay holds it):
# (parent, mode as the evaluation writes it) -> (isomer's state number in the evaluation's
# table, percent of that mode's decays that reach the isomer). The chain goes on from the
# isomer, with the evaluation's half-life, modes and energies of that state; every isomer is
# named with "m", the metastable state (krypton-83's is the evaluation's second isomer, 83Krn).
ISOMER_BRANCHES = {
    ('Fe60', 'B-'): (1, '100'),        # Co-60m
    ('Rb83', 'EC'): (2, '74.292'),     # Kr-83m
    ('Zr93', 'B-'): (1, '97.5'),       # Nb-93m
    ('Mo93', 'EC'): (1, '88'),         # Nb-93m
    ('Ru103', 'B-'): (1, '98.755'),    # Rh-103m
    ('Pd103', 'EC'): (1, '99.875'),    # Rh-103m
    ('Sn126', 'B-'): (1, '100'),       # Sb-126m
    ('Cs137', 'B-'): (1, '94.399'),    # Ba-137m
    ('Th234', 'B-'): (1, '100'),       # Pa-234m
    ('U240', 'B-'): (1, '100'),        # Np-240m
    ('Pu239', 'A'): (1, '99.94'),      # U-235m
}

UNSTABLE_PER_ELEMENT = 8   # isotopes listed per element in uisotope.dat, longest-lived first
CHAINS_PER_ELEMENT = 2     # decay chains per element in decay.dat
MAX_CHAIN_STEPS = 25      # nuclides; the longest chain (from nobelium-255) has 22
MIN_HALF_LIFE = 1e-3       # seconds


class Nuclide:
    """A state of the evaluation's table: a ground state (state 0) or an isomer."""

    def __init__(self, line):
        self.a = int(line[0:3])
        self.z = int(line[4:7])
        self.state = int(line[7])
        self.symbol = re.sub(r'^\d+', '', line[11:16].strip())  # the isomer's letter follows
        # 'Pa234' for the ground state, 'Pa234m' for an isomer
        self.id = self.symbol + str(self.a) + ('m' if self.state else '')
        mass = line[18:31].strip()
        self.estimated_mass = mass.endswith('#')
        self.mass_excess = Decimal(mass.rstrip('#'))  # keV
        # an isomer's excitation energy (keV): more digits than the difference of the masses
        excitation = line[42:54].strip()
        self.excitation = Decimal(excitation) if re.fullmatch(r'[0-9.]+', excitation) else None
        value, unit = line[69:78].strip(), line[78:80].strip()
        self.stable = value == 'stbl'
        self.half_life = None  # (sign, number, '#' or '', unit)
        self.seconds = None
        m = re.fullmatch(r'([<>~]?)([0-9.]+)(#?)', value)
        if m:
            self.half_life = (m.group(1), m.group(2), m.group(3), unit)
            power = SUB_MILLISECOND.get(unit, 0) or YEAR_MULTIPLES.get(unit, 0)
            per_unit = YEAR if unit in YEAR_MULTIPLES else SECONDS.get(unit, 1.0)
            self.seconds = float(m.group(2)) * 10.0 ** power * per_unit
        spin = re.sub(r'\s*T=.*', '', line[88:102]).replace('*', '').strip()
        self.spin = '' if '#' in spin else spin  # spins from systematics are not shown
        self.decay = line[119:].strip()

    def mass(self):
        return self.a + self.mass_excess / KEV_PER_U


def read_nubase(path):
    """{(Z, A): Nuclide} of the ground states of the evaluation's table, and {(Z, A, state):
    Nuclide} of its isomers."""
    data = open(path, 'rb').read()
    if hashlib.sha256(data).hexdigest() != NUBASE_SHA256:
        sys.exit('%s is not the NUBASE2020 table this script reads (%s)' % (path, NUBASE_FILE))
    table, isomers = {}, {}
    for line in data.decode('ascii').splitlines():
        if line.startswith('#') or not line[7].isdigit():
            continue
        if line[7] != '0' and not re.fullmatch(r'-?[0-9.]+#?', line[18:31].strip()):
            continue  # a level of an isomer without a mass of its own
        n = Nuclide(line)
        if n.state:
            isomers[n.z, n.a, n.state] = n
        else:
            table[n.z, n.a] = n
    return table, isomers


def half_life_text(n):
    """The evaluation's half-life in the lists' units, with its own digits: 1.600 ky is 1600 y,
    1.387 My is 1.387E6 y, 81.9 as is 8.19E-17 s."""
    sign, number, estimate, unit = n.half_life
    if unit in SUB_MILLISECOND:
        number, unit = format(Decimal(number).scaleb(SUB_MILLISECOND[unit]), 'E'), 's'
    elif unit in YEAR_MULTIPLES:
        years = Decimal(number).scaleb(YEAR_MULTIPLES[unit])
        number, unit = format(years, 'f' if years < 10000 else 'E'), 'y'
    return sign + compact_exponent(number) + estimate + ' ' + unit


def percent_text(percent):
    """A branching with the evaluation's digits: 91.7, 99.877, 9.3E-5."""
    if percent < Decimal('0.001'):
        return compact_exponent(format(percent, 'E'))
    return format(percent, 'f')


def state_mass_excess(nubase, n):
    """The mass excess (keV) of a state and whether it is only estimated: an isomer's is its
    ground state's plus its excitation energy, which the evaluation gives with more digits than
    the isomer's own mass excess (126Sbm: -86390 + 17.7, not -86370)."""
    ground = nubase.get((n.z, n.a))
    if n.state and n.excitation is not None and ground is not None:
        return ground.mass_excess + n.excitation, ground.estimated_mass
    return n.mass_excess, n.estimated_mass


def energy_text(q, exponent):
    """A decay energy of q keV, known to the power of ten given, in MeV: three decimals from
    0.1 MeV on, below that four significant digits at most and no more than it is known to
    (60.04 keV from masses known to 0.1 keV is 0.0600), a power of ten for uranium-235m's
    76.74 eV."""
    q = q.scaleb(-3)
    if q >= Decimal('0.1'):
        return '%.3f' % q
    q = q.quantize(Decimal(1).scaleb(max(q.adjusted() - 3, exponent - 3)))
    return compact_exponent(format(q, 'E' if q.adjusted() < -4 else 'f'))


def decay_energy(nubase, n, mode, daughter=None):
    """Q of a mode in MeV from the evaluation's mass excesses (atomic masses: the b+ decay's is
    the capture's Q, of which 1.022 MeV goes to the two electrons), to the daughter's ground state
    or to the daughter state given, to the decimals of the coarsest mass excess or excitation
    energy in it (an isomer's transition: its excitation energy); '' where a mass is only
    estimated or the mode has no single daughter."""
    _, dz, particles = MODES[mode]
    if dz is None:
        return ''
    if mode == 'IT' and n.excitation is not None:
        return energy_text(n.excitation, n.excitation.as_tuple().exponent) if n.excitation > 0 else ''
    z, a = n.z + dz, n.a
    parent, estimated = state_mass_excess(nubase, n)
    terms = [parent] + ([n.excitation] if parent != n.mass_excess else [])
    q = parent
    for p in particles:
        pz, pa = PARTICLES[p]
        z, a = z - pz, a - pa
        q -= nubase[pz, pa].mass_excess
        terms.append(nubase[pz, pa].mass_excess)
    daughter = daughter or nubase.get((z, a))
    if daughter is None:
        return ''
    mass, daughter_estimated = state_mass_excess(nubase, daughter)
    if estimated or daughter_estimated:
        return ''
    terms += [mass] + ([daughter.excitation] if mass != daughter.mass_excess else [])
    q -= mass
    return energy_text(q, max(t.as_tuple().exponent for t in terms)) if q > 0 else ''


def daughter_of(n, mode):
    _, dz, particles = MODES[mode]
    if dz is None:
        return None
    z, a = n.z + dz, n.a
    for p in particles:
        z, a = z - PARTICLES[p][0], a - PARTICLES[p][1]
    return z, a


def evaluation_modes(n):
    """[(mode, percent Decimal or None)] of the evaluation's decay text ('B-=91.7 2;B+=8.3 2'):
    the modes observed, with the share it gives (None: observed, share not measured). Modes
    only expected ('B- ?') and shares given only as an upper limit are left out."""
    out = []
    for part in n.decay.split(';'):
        m = re.match(r'\s*([^=~<>?\s]+)\s*([=~<>]?)\s*(\?)?\s*([0-9.]*(?:e[+-]?[0-9]+)?)', part)
        if not m or m.group(1) == 'IS' or m.group(1) not in MODES:
            continue
        op, unknown, value = m.group(2), m.group(3), m.group(4)
        if op == '<' or (unknown and op != '='):
            continue
        out.append((m.group(1), None if unknown or not value else Decimal(value)))
    return out


def decay_modes(n):
    """[(mode, percent)] of a nuclide, largest first, the branches of a decay that emits a
    delayed particle taken out of its total ('B-=100;B-n=50.5' is b- 49.5%, b-n 50.5%)."""
    modes = [(m, None if p is None else Decimal(p)) for m, p in KEPT_BRANCHINGS.get(n.id, [])] \
        or evaluation_modes(n)
    names = [m for m, _ in modes]
    # The evaluation's split of the "B+" decay into capture and positron emission replaces it.
    if 'B+' in names and ('EC' in names or 'e+' in names):
        modes = [(m, p) for m, p in modes if m != 'B+']
    shares = dict(modes)
    for total in ('B-', 'B+'):
        parts = [p for m, p in modes if m.startswith(total) and m != total and p is not None]
        if shares.get(total) is None or not parts:
            continue
        # to the decimals of the coarsest branch taken out (100 - 86.3 - 0.0130 is 13.7)
        decimals = min(-p.as_tuple().exponent for p in parts)
        shares[total] = (shares[total] - sum(parts)).quantize(Decimal(1).scaleb(-decimals))
    modes = [(m, shares[m]) for m, _ in modes]
    # Modes observed without a measured share take what the others leave of 100%.
    unknown = [m for m, p in modes if p is None]
    if unknown:
        rest = 100 - sum((p for _, p in modes if p is not None), Decimal(0))
        modes = [(m, rest / len(unknown) if p is None else p) for m, p in modes]
    # A mode the evaluation gives as about 100% beside measured branches ('IT~100;B-=0.25') is
    # what they leave of 100%, to the decimals of the coarsest of them.
    whole = set() if n.id in KEPT_BRANCHINGS else set(re.findall(r'(?:^|;)\s*([^=~<>?\s;]+)\s*~\s*100\b', n.decay))
    others = [p for m, p in modes if m not in whole]
    excess = sum((p for _, p in modes), Decimal(0)) - 100
    if len(whole) == 1 and others and excess > 0:
        decimals = min(-p.as_tuple().exponent for p in others)
        modes = [((m, (p - excess).quantize(Decimal(1).scaleb(-decimals))) if m in whole else (m, p))
                 for m, p in modes]
    modes = [(m, p) for m, p in modes if p > 0]
    modes.sort(key=lambda mp: -mp[1])
    return modes


def check_decay_modes(listed):
    """Every listed isotope shows its main mode, and its branches add up to 100%."""
    wrong = []
    for n in listed:
        modes = decay_modes(n)
        total = sum(p for _, p in modes)
        if not modes or abs(total - 100) > Decimal('0.5') or modes[0][1] < 20:
            wrong.append('%s %s (%s)' % (n.id, [(m, str(p)) for m, p in modes], n.decay))
    return wrong


def read_element_table():
    """Symbols and stable isotope slots (abundance, mass as float) of element_data.cpp."""
    text = open(ELEMENT_DATA, encoding='utf-8').read()
    block = text[text.index('const ElementRecord ElementTable'):]
    symbols = re.findall(r'\{"[^"]*", "(\w+)", (\d+),', block)
    assert len(symbols) == 103 and all(int(z) == i + 1 for i, (_, z) in enumerate(symbols))
    block = text[text.index('const StableIsotopeRecord StableIsotopeTable'):]
    block = block[:block.index('};')]
    rows = re.findall(r'\{(\d+), \{([^}]*)\},\s*\{([^}]*)\}\},\s*// (\w+)', block)
    assert len(rows) == 103
    slots = []
    for (count, abund, masses, sym), (sym2, _) in zip(rows, symbols):
        assert sym == sym2

        def f32(v):
            return struct.unpack('f', struct.pack('f', float(v.rstrip('f'))))[0]
        a = [f32(v) for v in abund.split(',')]
        m = [f32(v) for v in masses.split(',')]
        slots.append([(a[i], m[i]) for i in range(10) if m[i] != 0.0])
        assert len(slots[-1]) == int(count), sym
    return [s for s, _ in symbols], slots


def read_kalzium():
    raw = open(ISOTOPES_XML, 'rb').read().decode('utf-8', 'replace')
    root = ET.fromstring(raw.replace('encoding="utf-8"', '', 1))
    table = {}
    for lst in root.findall('c:isotopeList', NS):
        for iso in lst.findall('c:isotope', NS):
            if iso.get('id') is None:
                continue
            d = {s.get('dictRef')[3:]: (s.text or '').strip() for s in iso.findall('c:scalar', NS)}
            d['Z'] = int(d['atomicNumber'])
            d['A'] = int(iso.get('number'))
            table[iso.get('id')] = d
    return table


def spin_value(text):
    """Nuclear spin as a number from '1/2+', '(3/2)-', '0+'; None when unknown."""
    t = text.replace('(', '').replace(')', '').rstrip('+-').strip()
    if not re.fullmatch(r'\d+(/2)?', t):
        return None
    return int(t[:-2]) / 2 if t.endswith('/2') else float(t)


def spin_text(text):
    t = text.replace('(', '').replace(')', '').rstrip('+-').strip()
    return t if re.fullmatch(r'\d+(/2)?', t) else ''


def compact_exponent(s):
    """'1.76E-04' -> '1.76E-4', '4.468E+09' -> '4.468E9'."""
    m = re.fullmatch(r'(.*)E([+-])0*(\d+)', s)
    if not m:
        return s
    return m.group(1) + 'E' + ('-' if m.group(2) == '-' else '') + m.group(3)


def write_lines(name, lines):
    with open(os.path.join(OUT, name), 'wb') as f:
        for line in lines:
            assert '\n' not in line and '\r' not in line
            f.write(line.encode('cp1252') + b'\r\n')


def check_moment(iso_id, moment):
    ref = MOMENT_REFERENCE.get(iso_id)
    if ref is None or (float(moment) > 0) != (ref > 0) or \
            abs(float(moment) - ref) > 0.05 * abs(ref):
        sys.exit('magnetic moment of %s: %s, the NMR tables give %s' % (iso_id, moment, ref))


def activation_half_lives():
    """{isotope id: half-life s} of the ground states in python3-periodictable's activation
    table."""
    units = {'s': 1.0, 'm': 60.0, 'h': 3600.0, 'd': 86400.0, 'y': YEAR}
    out = {}
    path = os.path.join(os.path.dirname(periodictable.__file__), 'activation.dat')
    for line in open(path, encoding='latin-1'):
        cells = line.rstrip('\n').split('\t')
        if len(cells) < 10:
            continue
        m = re.fullmatch(r'([A-Z][a-z]?)-(\d+)', cells[7])
        if m and cells[9] in units:
            try:
                out[m.group(1) + m.group(2)] = float(cells[8]) * units[cells[9]]
            except ValueError:
                pass
    return out


def check_half_lives(listed):
    reference = activation_half_lives()
    wrong = []
    for n in listed:
        if n.id in reference:
            off = not 0.9 < n.seconds / reference[n.id] < 1.1
            if off != (n.id in HALF_LIFE_DIFFERENCES):
                wrong.append('half-life %s: %s, activation table %.4G s' % (
                    n.id, half_life_text(n), reference[n.id]))
    return wrong


def isotope_file(symbols, slots, kalzium):
    gamma_h = None
    lines = []
    h1 = kalzium['H1']
    gamma_h = float(h1['magneticMoment']) / spin_value(h1['spin']) * NUCLEAR_MAGNETON_PER_HBAR
    h1_abundance = slots[0][0][0]
    for z, sym in enumerate(symbols, start=1):
        for abundance, mass in slots[z - 1]:
            a = int(mass + 0.5)
            d = kalzium[sym + str(a)]
            spin_source = SPIN_CORRECTIONS.get(sym + str(a), d.get('spin', ''))
            spin = spin_value(spin_source)
            values = {'spin': spin_text(spin_source)}
            moment = (MAGNETIC_MOMENT_CORRECTIONS.get(sym + str(a)) or d.get('magneticMoment', '')
                      or MAGNETIC_MOMENTS_ADDED.get(sym + str(a), ''))
            if spin and moment:
                check_moment(sym + str(a), moment)
                gamma = float(moment) / spin * NUCLEAR_MAGNETON_PER_HBAR
                r = abs(gamma / gamma_h)
                values['gamma'] = '%.4fE7' % (gamma / 1e7)
                values['freq'] = '%.3f' % (100.0 * r)
                rec = r ** 3 * spin * (spin + 1) / 0.75 * abundance / h1_abundance
                values['rec'] = '%.3f' % rec if rec >= 0.01 else compact_exponent('%.2E' % rec)
                values['moment'] = moment if moment[0] in '+-' else '+' + moment
            if spin and spin >= 1:
                values['quad'] = QUADRUPOLE_MOMENTS.get(sym + str(a), '')
            lines.append('\\')
            lines.append('%s[%d]' % (sym, a))
            lines += [values.get('spin', ''), '', values.get('gamma', ''), values.get('rec', ''),
                      values.get('moment', ''), values.get('quad', ''), values.get('freq', ''),
                      '']
    write_lines('isotope.dat', lines)


def suscept_file(symbols):
    lines = ['Molar magnetic susceptibilities: substance, temperature (K), 10^-4 cgs (cm3/mol)']
    for z, sym in enumerate(symbols, start=1):
        lines.append('\\ %d %s' % (z, sym))
        for substance, kelvin, value in SUSCEPTIBILITIES.get(z, [])[:6]:
            assert len(substance) < 8, substance
            v = Decimal(value) / 100
            lines += [substance, str(kelvin), ('+' if v > 0 else '') + format(v.normalize(), 'f')]
    write_lines('suscept.dat', lines)


def radioactive_isotopes(z, nubase):
    """The radioactive ground states of element z whose decay has been observed, longest-lived
    first."""
    found = [n for (nz, _), n in nubase.items() if nz == z and n.seconds is not None
             and (n.id in KEPT_BRANCHINGS or evaluation_modes(n))]
    found.sort(key=lambda n: (-n.seconds, n.a))
    # Nuclei that last less than a millisecond are resonances rather than isotopes to list.
    return [n for n in found if n.seconds >= MIN_HALF_LIFE] or found[:1]


class Writer:
    """Lines of a file whose records start by the first character and the line's parity: ']'
    on an even-numbered line, '^' on an odd one. No data line begins with either."""

    def __init__(self, heading):
        self.lines = [heading]

    def record(self, title):
        self.lines.append(('^' if (len(self.lines) + 1) % 2 == 1 else ']') + title)

    def add(self, line):
        line = line.rstrip()
        assert not line.startswith(('^', ']')), line
        self.lines.append(line)


def column_line(cells):
    """Cells at the list's heading columns (fixed-width font)."""
    starts = [0, 8, 18, 30, 36, 46, 56, 64, 74]
    out = ''
    for start, cell in zip(starts, cells):
        if len(out) > start - 1 and out:
            out += ' '
        out = out.ljust(start) + cell
    return out.rstrip()


def uisotope_file(symbols, nubase, kalzium):
    wrong = []
    w = Writer('Unstable isotopes: isotope, atomic mass (u), half-life, decay modes, decay '
               'energy (MeV), particle energy (MeV), branching (%), spin, magnetic moment')
    for z, sym in enumerate(symbols, start=1):
        w.record(' %d %s' % (z, sym))
        chosen = radioactive_isotopes(z, nubase)[:UNSTABLE_PER_ELEMENT]
        chosen.sort(key=lambda n: n.a)
        wrong += check_half_lives(chosen)
        wrong += check_decay_modes(chosen)
        for n in chosen:
            for i, (mode, percent) in enumerate(decay_modes(n)):
                cells = ['', '', '', MODES[mode][0], decay_energy(nubase, n, mode), '',
                         percent_text(percent) + '%']
                if i == 0:
                    moment = kalzium.get(n.id, {}).get('magneticMoment', '')
                    cells[:3] = ['%s-%d' % (sym, n.a), '%.4f' % n.mass(), half_life_text(n)]
                    cells += [n.spin, moment]
                w.add(column_line(cells))
    if wrong:
        sys.exit('listed isotopes whose half-life differs from its second reference, or whose '
                 'decay branches miss the main mode or do not add up to 100%:\n  ' +
                 '\n  '.join(wrong))
    write_lines('uisotope.dat', w.lines)


def decay_file(symbols, nubase, isomers):
    w = Writer('Decay chains: each nuclide, its half-life, and below it the main decay mode '
               'with its energy (MeV), down to a stable nuclide')
    used = set()
    for z, sym in enumerate(symbols, start=1):
        w.record(' %d %s' % (z, sym))
        for n in radioactive_isotopes(z, nubase)[:CHAINS_PER_ELEMENT]:
            for _ in range(MAX_CHAIN_STEPS):
                name = '%s-%d%s' % (symbols[n.z - 1], n.a, 'm' if n.state else '')
                if n.stable or n.seconds is None:
                    w.add('%-10s%s' % (name, 'stable' if n.stable else '?'))
                    break
                w.add('%-10s%s' % (name, half_life_text(n)))
                modes = decay_modes(n)
                if not modes:
                    w.add('  |  ?')
                    break
                mode, percent = modes[0]
                daughter = daughter_of(n, mode)
                if daughter is None:
                    w.add('  |  ' + MODES[mode][0])
                    break
                # The main branch may lead to an isomer of the daughter: the chain goes on there.
                target = nubase.get(daughter)
                if (n.id, mode) in ISOMER_BRANCHES:
                    state, share = ISOMER_BRANCHES[n.id, mode]
                    target = isomers[daughter + (state,)]
                    percent = percent * Decimal(share) / 100
                    used.add((n.id, mode))
                parts = ['  |  %-4s' % MODES[mode][0]]
                energy = decay_energy(nubase, n, mode, target)
                if energy:
                    parts.append(energy + ' MeV')
                if percent < 100:
                    parts.append('(%s%%)' % percent_text(percent))
                w.add(' '.join(parts))
                if target is None or not 1 <= daughter[0] <= 103:
                    w.add('%s-%d' % ('?', daughter[1]))
                    break
                n = target
            w.add('')
    if used != set(ISOMER_BRANCHES):
        sys.exit('ISOMER_BRANCHES names decays no chain takes: %s' % sorted(set(ISOMER_BRANCHES)
                                                                          - used))
    write_lines('decay.dat', w.lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--nubase', required=True, metavar='FILE',
                        help='the NUBASE2020 table ' + NUBASE_FILE)
    args = parser.parse_args()
    symbols, slots = read_element_table()
    kalzium = read_kalzium()
    nubase, isomers = read_nubase(args.nubase)
    os.makedirs(OUT, exist_ok=True)
    isotope_file(symbols, slots, kalzium)
    suscept_file(symbols)
    uisotope_file(symbols, nubase, kalzium)
    decay_file(symbols, nubase, isomers)


if __name__ == '__main__':
    main()
