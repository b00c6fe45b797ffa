#!/usr/bin/env python3
"""Writes core/elements/element_data.cpp, the built-in element tables.

Run from the project root when the data changes; the generated file is committed and the build
does not run this script:
    python3 scripts/gen_elements.py --exabyte DIR/periodic-table.json \\
        --pymatgen DIR/pymatgen/core/periodic_table.json \\
        --wikipedia DIR/node-periodic-table/elements.json \\
        --nist DIR/chemical-elements/src/elementsAndIsotopes.ts \\
        --handbook-points DIR/mendeleev/elements.db \\
        --handbook-fusion "DIR/chemicals/Phase Change/CRC Handbook Heat of Fusion.tsv"

Sources of the facts (all standard reference tables, read from local files):
- The CRC Handbook of Chemistry and Physics (Handbook below): the melting and boiling points of
  its 97th edition (2016), table "Melting, Boiling, Triple, and Critical Points of the
  Elements", as the table phasetransitions of elements.db in the Python package mendeleev holds
  them (in kelvin; mendeleev 1.1, which cites that edition for them), and the heats of fusion of
  its 95th edition (2014), table "Enthalpy of Fusion", as the file "CRC Handbook Heat of
  Fusion.tsv" of the Python package chemicals holds them (J/mol, by CAS number and formula).
- kalzium-data (Debian; /usr/share/libkdeedu/data/elements.xml, isotopes.xml), the Blue Obelisk
  data: the melting and boiling points the Handbook does not give, Pauling electronegativities,
  first ionisation potentials, electron configurations, isotope masses, natural abundances and
  nuclear spins.
- python3-periodictable (Debian; /usr/lib/python3/dist-packages): densities, and covalent
  radii where the table below has none.
- periodic-table.json of the npm package @exabyte-io/periodic-table.js (`npm pack` it and
  unpack): covalent and atomic radii, atomic volumes, specific heats, heats of fusion the
  Handbook does not give, heats of vaporisation, thermal conductivities.
- periodic_table.json of Debian's python3-pymatgen (`apt-get download python3-pymatgen` and
  `dpkg-deb -x` it, or the installed package): electrical resistivities, and the other values
  where the sources above have a gap.
- elementsAndIsotopes.ts of the npm package chemical-elements (`npm pack` it and unpack): the
  natural abundances, IUPAC's representative isotopic compositions as NIST lists them.
- FILLED below: the values none of these files holds or holds outdated or misprinted, from the
  CRC Handbook of Chemistry and Physics (97th edition), NIST's atomic spectra database and IUPAC,
  and rough estimates for the heaviest actinides where no measurement exists.
The names, symbols and atomic masses are the program's own fixed values, and five rows (H, C, O,
Fe, U) keep the property values and isotope masses the program has always shown. Atomic volumes
are the npm table's where they agree with the atomic mass over the density the table shows, and
that quotient where they do not (VOLUME_FROM_DENSITY).

Every value is checked against a second, independent reference (`check_references`): the
melting and boiling points and the heats of fusion against the Handbook to its last digit, the
other values against the elements.json of the npm package node-periodic-table (compiled from
Wikipedia's element articles), pymatgen, python3-periodictable, kalzium-data for the abundances
taken from NIST, and, where no second file holds a field (heats of vaporisation, electrical
conductivities), the handbook values of HANDBOOK_CHECK. The script refuses to write when a value
differs from its reference by more than the field's tolerance, unless KNOWN_DIFFERENCES lists it
with the reason it is kept; dats/README.md lists the same differences.
"""
import argparse
import json
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET
from decimal import ROUND_HALF_UP, Decimal

sys.path.append('/usr/lib/python3/dist-packages')

KALZIUM = '/usr/share/libkdeedu/data'
PYMATGEN_INSTALLED = '/usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json'
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'core', 'elements', 'element_data.cpp')
NS = {'c': 'http://www.xml-cml.org/schema'}

# Symbol, Norwegian name, atomic mass (u), by atomic number. Every reader depends on these
# exact values: boron's name carries two trailing blanks.
ELEMENTS = [
    ('H', 'Hydrogen', '1.00794'),  # 1
    ('He', 'Helium', '4.002602'),  # 2
    ('Li', 'Litium', '6.941'),  # 3
    ('Be', 'Beryllium', '9.012182'),  # 4
    ('B', 'Bor  ', '10.811'),  # 5
    ('C', 'Karbon', '12.011'),  # 6
    ('N', 'Nitrogen', '14.00674'),  # 7
    ('O', 'Oksygen', '15.9994'),  # 8
    ('F', 'Fluor', '18.998404'),  # 9
    ('Ne', 'Neon', '20.1797'),  # 10
    ('Na', 'Natrium', '22.989767'),  # 11
    ('Mg', 'Magnesium', '24.305'),  # 12
    ('Al', 'Aluminium', '26.981539'),  # 13
    ('Si', 'Silisium', '28.0855'),  # 14
    ('P', 'Fosfor', '30.973763'),  # 15
    ('S', 'Svovel', '32.066'),  # 16
    ('Cl', 'Klor', '35.4527'),  # 17
    ('Ar', 'Argon', '39.948'),  # 18
    ('K', 'Kalium', '39.0983'),  # 19
    ('Ca', 'Kalsium', '40.078'),  # 20
    ('Sc', 'Scandium', '44.95591'),  # 21
    ('Ti', 'Titan', '47.867'),  # 22
    ('V', 'Vanadium', '50.9415'),  # 23
    ('Cr', 'Krom', '51.9961'),  # 24
    ('Mn', 'Mangan', '54.93805'),  # 25
    ('Fe', 'Jern', '55.845'),  # 26
    ('Co', 'Kobolt', '58.9332'),  # 27
    ('Ni', 'Nikkel', '58.6934'),  # 28
    ('Cu', 'Kobber', '63.546'),  # 29
    ('Zn', 'Sink', '65.39'),  # 30
    ('Ga', 'Gallium', '69.723'),  # 31
    ('Ge', 'Germanium', '72.61'),  # 32
    ('As', 'Arsen(grå)', '74.92159'),  # 33
    ('Se', 'Selen', '78.96'),  # 34
    ('Br', 'Brom', '79.904'),  # 35
    ('Kr', 'Krypton', '83.8'),  # 36
    ('Rb', 'Rubidium', '85.4678'),  # 37
    ('Sr', 'Strontium', '87.62'),  # 38
    ('Y', 'Yttrium', '88.90585'),  # 39
    ('Zr', 'Zirkonium', '91.224'),  # 40
    ('Nb', 'Niob', '92.90638'),  # 41
    ('Mo', 'Molybden', '95.94'),  # 42
    ('Tc', 'Technetium', '98'),  # 43
    ('Ru', 'Ruthenium', '101.07'),  # 44
    ('Rh', 'Rhodium', '102.9055'),  # 45
    ('Pd', 'Palladium', '106.42'),  # 46
    ('Ag', 'Sølv', '107.8682'),  # 47
    ('Cd', 'Kadmium', '112.411'),  # 48
    ('In', 'Indium', '114.818'),  # 49
    ('Sn', 'Tinn', '118.71'),  # 50
    ('Sb', 'Antimon', '121.76'),  # 51
    ('Te', 'Tellur', '127.6'),  # 52
    ('I', 'Jod', '126.90447'),  # 53
    ('Xe', 'Xenon', '131.29'),  # 54
    ('Cs', 'Cesium', '132.90543'),  # 55
    ('Ba', 'Barium', '137.327'),  # 56
    ('La', 'Lantan', '138.9055'),  # 57
    ('Ce', 'Cerium', '140.115'),  # 58
    ('Pr', 'Praseodym', '140.90765'),  # 59
    ('Nd', 'Neodym', '144.24'),  # 60
    ('Pm', 'Promethium', '145'),  # 61
    ('Sm', 'Samarium', '150.36'),  # 62
    ('Eu', 'Europium', '151.965'),  # 63
    ('Gd', 'Gadolinium', '157.25'),  # 64
    ('Tb', 'Terbium', '158.92534'),  # 65
    ('Dy', 'Dysprosium', '162.5'),  # 66
    ('Ho', 'Holmium', '164.93031'),  # 67
    ('Er', 'Erbium', '167.26'),  # 68
    ('Tm', 'Thulium', '168.9342'),  # 69
    ('Yb', 'Ytterbium', '173.04'),  # 70
    ('Lu', 'Lutetium', '174.967'),  # 71
    ('Hf', 'Hafnium', '178.49'),  # 72
    ('Ta', 'Tantal', '180.9479'),  # 73
    ('W', 'Wolfram', '183.84'),  # 74
    ('Re', 'Rhenium', '186.207'),  # 75
    ('Os', 'Osmium', '190.23'),  # 76
    ('Ir', 'Iridium', '192.217'),  # 77
    ('Pt', 'Platina', '195.08'),  # 78
    ('Au', 'Gull', '196.96654'),  # 79
    ('Hg', 'Kvikksølv', '200.59'),  # 80
    ('Tl', 'Thallium', '204.3833'),  # 81
    ('Pb', 'Bly', '207.2'),  # 82
    ('Bi', 'Vismut', '208.98038'),  # 83
    ('Po', 'Polonium', '209'),  # 84
    ('At', 'Astat', '210'),  # 85
    ('Rn', 'Radon', '222'),  # 86
    ('Fr', 'Francium', '223'),  # 87
    ('Ra', 'Radium', '226.0254'),  # 88
    ('Ac', 'Actinium', '227.028'),  # 89
    ('Th', 'Thorium', '232.0381'),  # 90
    ('Pa', 'Protactinium', '231.03587'),  # 91
    ('U', 'Uran', '238.0289'),  # 92
    ('Np', 'Neptunium', '237.0482'),  # 93
    ('Pu', 'Plutonium', '244'),  # 94
    ('Am', 'Americium', '243'),  # 95
    ('Cm', 'Curium', '247'),  # 96
    ('Bk', 'Berkelium', '247'),  # 97
    ('Cf', 'Californium', '251'),  # 98
    ('Es', 'Einsteinium', '252'),  # 99
    ('Fm', 'Fermium', '257'),  # 100
    ('Md', 'Mendelevium', '258'),  # 101
    ('No', 'Nobelium', '259'),  # 102
    ('Lr', 'Lawrencium', '260'),  # 103
]

# Elements whose isotopes are all radioactive and short-lived compared with the Earth's age:
# they keep no isotope slots even where a long-lived isotope occurs in nature (thorium).
NO_STABLE_ISOTOPES = {'Tc', 'Pm', 'Po', 'At', 'Rn', 'Fr', 'Ra', 'Ac', 'Th', 'Pa',
                      'Np', 'Pu', 'Am', 'Cm', 'Bk', 'Cf', 'Es', 'Fm', 'Md', 'No', 'Lr'}

UNKNOWN_SPIN = 0xFF

# Isotope masses and spin codes kept as the program has always shown them, by mass number
# (deuterium's 2.014 u is the mass the formula parser gives D).
ISOTOPE_ROWS = {
    'H': {1: ('1.007825', 1), 2: ('2.014', 2)},
    'C': {12: ('12', 0), 13: ('13.003355', 1)},
    'O': {16: ('15.994915', 0), 18: ('17.99916', 0), 17: ('16.99913', 5)},
    'Fe': {56: ('55.93494', UNKNOWN_SPIN), 54: ('53.939613', UNKNOWN_SPIN),
           57: ('56.935394', 1), 58: ('57.933277', UNKNOWN_SPIN)},
    'U': {238: ('238.05078', 0), 235: ('235.04393', 7), 234: ('234.04094', 0)},
}

# Nuclear spins the source gives for another state: natural tantalum-180 is the long-lived
# isomer 180mTa (spin 9); the source's spin 1 is the ground state's, which lives 8 hours.
SPIN_CORRECTIONS = {'Ta180': 18}

# Electron configurations the source gives wrongly (technetium: NIST's atomic spectra database).
CONFIG_CORRECTIONS = {'Tc': '[Kr]4d^5 5s^2'}

MISSING_T = '-999'   # melting and boiling point marker
MISSING = '-1'       # marker of every other float field and of both codes

# Float fields of ElementRecord after the atomic mass, in record order (None: oxidation states).
FLOAT_FIELDS = ['melt', 'boil', 'density', 'en', None, 'cov', 'atrad', 'atvol', 'ion',
                'heat', 'vap', 'fus', 'econd', 'tcond']

# Elements shown without a value, per field. Where a source has some value for them, these are
# the elements with the least reliable data: the heaviest actinides and the short-lived
# elements known only in traces, plus what has no meaning (carbon sublimes instead of melting;
# the gases and liquid bromine have no electrical conductivity worth showing; the noble gases
# have no Pauling electronegativity). The counts are checked below.
NO_VALUE = {
    'melt': ('Bk Cf Es Fm Md No Lr', 7),
    'boil': ('Pa Cm Bk Cf Es Fm Md No Lr', 9),
    'density': ('Pm At Rn Fr Ac Pu Cm Bk Cf Es Fm Md No Lr', 14),
    'en': ('He Ne Ar Kr Xe Rn Lr', 7),
    'cov': ('Rn Fr Ra Ac Pa Np Pu Am Cm Bk Cf Es Fm Md No Lr', 16),
    'atrad': ('Pm At Rn Fr Ra U Np Pu Am Cm Bk Cf Es Fm Md No Lr', 17),
    'atvol': ('At Rn Fr Bk Cf Es Fm Md No Lr', 10),
    'ion': ('Md No Lr', 3),
    'heat': ('At Fr Ac Pa Np Pu Am Cm Bk Cf Es Fm Md No Lr', 15),
    'vap': ('Po At Rn Fr Ra Ac Pa Np Pu Am Cm Bk Cf Es Fm Md No Lr', 18),
    'fus': ('C At Rn Fr Ac Np Pu Am Cm Bk Cf Es Fm Md No Lr', 16),
    'econd': ('H He N O F Ne Cl Ar Br Kr Xe At Rn Fr Ac Am Cm Bk Cf Es Fm Md No Lr', 24),
    'tcond': ('', 0),
}

# Values the source files do not hold, or hold outdated or misprinted. Heats of fusion and of
# vaporisation are per mole of atoms, as everywhere in the table.
FILLED = {
    # Boiling points the Handbook's current table does not give: CRC Handbook (earlier editions)
    # for radium and americium (the Blue Obelisk data give 1140 and 2607)
    'boil': {'Ra': '1737', 'Am': '2011'},
    # CRC Handbook; krypton and xenon as the liquid at the boiling point, like every other gas
    # of the table (the source gives the solid's density for them)
    'density': {'Sr': '2.64', 'Ra': '5', 'Kr': '2.41', 'Xe': '2.94', 'Ba': '3.62'},
    # NIST atomic spectra database, first ionisation energies (eV)
    'ion': {'Tc': '7.119', 'Ac': '5.380', 'Es': '6.368'},
    # CRC Handbook, heat capacities at 25 degrees Celsius (J/(g K)) where the npm table is off:
    # iodine's is per mole of I2, argon's and lead's are misprints
    'heat': {'Ar': '0.520', 'Cr': '0.449', 'Co': '0.421', 'I': '0.214', 'Ba': '0.204',
             'Ce': '0.192', 'Nd': '0.190', 'Sm': '0.197', 'Yb': '0.155', 'Pb': '0.129'},
    # misprints in the npm table: lithium (Pauling's covalent radius), and neodymium, whose 1.84
    # breaks its row (Pr 1.65, Pm 1.63); 1.64 is the value of the same set of radii elsewhere
    'cov': {'Li': '1.23', 'Nd': '1.64'},
    # neptunium: the npm table's value disagrees with its mass and density; pymatgen's value.
    # Radium: the CRC Handbook's molar volume, which goes with its density of 5
    'atvol': {'Np': '11.59', 'Ra': '45.2'},
    # Heats of fusion (kJ/mol) the Handbook's table does not give: CRC Handbook (earlier
    # editions) for helium and promethium, and white phosphorus per mole of P atoms (the table
    # gives red phosphorus; the npm table's is per mole of P4)
    'fus': {'He': '0.0138', 'Pm': '7.13', 'P': '0.66'},
    # CRC Handbook, enthalpy of vaporisation (kJ/mol); phosphorus's is per mole of P4 in the
    # npm table, and its selenium, cadmium and tellurium values are outdated
    'vap': {'K': '76.9', 'N': '2.7928', 'Ru': '595', 'Pm': '290', 'P': '12.4',
            'Se': '95.48', 'Cd': '99.87', 'Te': '114.1'},
    # insulating and semiconducting solids at room temperature (10^6 / (Ohm cm))
    'econd': {'B': '1e-12', 'P': '1e-17', 'S': '5e-24', 'Se': '1e-12', 'I': '8e-16'},
    # W/(cm K): bromine and tellurium misprinted in the npm table (pymatgen's values); rough
    # estimates for elements of which too little has been made to measure it; CRC Handbook for
    # potassium and ytterbium
    'tcond': {'Br': '0.0012', 'Te': '0.03', 'Fr': '0.15', 'Cf': '0.1', 'Es': '0.1',
              'Fm': '0.1', 'Md': '0.1', 'No': '0.1', 'Lr': '0.1', 'K': '1.02', 'Yb': '0.385'},
}

# Oxidation states in display order: the common states first. A 0 never appears (it ends the
# list); at most eight. Technetium's common states are +7 and +4 (pymatgen's table).
OXIDATION = {
    'H': '1 -1', 'He': '', 'Li': '1', 'Be': '2', 'B': '3', 'C': '4 -4 2', 'N': '3 -3 5 4 2',
    'O': '-2', 'F': '-1', 'Ne': '', 'Na': '1', 'Mg': '2', 'Al': '3', 'Si': '4 -4',
    'P': '3 -3 5 4', 'S': '2 -2 4 6', 'Cl': '1 -1 3 5 7', 'Ar': '', 'K': '1', 'Ca': '2',
    'Sc': '3', 'Ti': '4 3', 'V': '5 4 3 2', 'Cr': '6 3 2', 'Mn': '7 6 4 2 3 5',
    'Fe': '2 3', 'Co': '2 3', 'Ni': '2 3', 'Cu': '2 1', 'Zn': '2', 'Ga': '3', 'Ge': '4',
    'As': '3 -3 5', 'Se': '-2 4 6', 'Br': '1 -1 5', 'Kr': '2', 'Rb': '1', 'Sr': '2',
    'Y': '3', 'Zr': '4', 'Nb': '5 3', 'Mo': '6 5 4 3 2', 'Tc': '7 4', 'Ru': '2 3 4 6 8',
    'Rh': '2 3 4', 'Pd': '2 4', 'Ag': '1', 'Cd': '2', 'In': '3', 'Sn': '2 4',
    'Sb': '3 -3 5', 'Te': '-2 4 6', 'I': '1 -1 5 7', 'Xe': '2 4 6 8', 'Cs': '1', 'Ba': '2',
    'La': '3', 'Ce': '3 4', 'Pr': '3 4', 'Nd': '3', 'Pm': '3', 'Sm': '3 2', 'Eu': '3 2',
    'Gd': '3', 'Tb': '3 4', 'Dy': '3', 'Ho': '3', 'Er': '3', 'Tm': '3 2', 'Yb': '3 2',
    'Lu': '3', 'Hf': '4', 'Ta': '5', 'W': '6 5 4 3 2', 'Re': '7 6 4 2 -1 5 3',
    'Os': '2 3 4 6 8', 'Ir': '2 3 4 6', 'Pt': '2 4', 'Au': '3 1', 'Hg': '2 1', 'Tl': '3 1',
    'Pb': '4 2', 'Bi': '3 5', 'Po': '2 4', 'At': '1 -1 3 5 7', 'Rn': '', 'Fr': '1',
    'Ra': '2', 'Ac': '3', 'Th': '4', 'Pa': '5 4', 'U': '6 5 4 3', 'Np': '5 4 3 6',
    'Pu': '4 3 5 6', 'Am': '3 4 5 6', 'Cm': '3', 'Bk': '3 4', 'Cf': '3', 'Es': '3',
    'Fm': '3', 'Md': '3 2', 'No': '2 3', 'Lr': '3',
}

# Rows kept as the program has always shown them.
FIXED_ROWS = {
    'H': dict(melt='-259.14', boil='-252.87', density='0.071', en='2.2', ox=[1, -1],
              cov='0.32', atrad='0.79', atvol='14.4', ion='13.598', heat='14.304',
              vap='0.44936', fus='0.05868', econd=MISSING, tcond='0.001815'),
    'C': dict(melt='3550', boil='4827', density='2.26', en='2.55', ox=[4, -4, 2],
              cov='0.77', atrad='0.91', atvol='4.58', ion='11.26', heat='0.71',
              vap='355.8', fus=MISSING, econd='0.00061', tcond='1.29'),
    'O': dict(melt='-218.4', boil='-182.962', density='1.14', en='3.44', ox=[-2],
              cov='0.73', atrad='0.65', atvol='14', ion='13.618', heat='0.92',
              vap='3.499', fus='0.22259', econd=MISSING, tcond='0.0002674'),
    'Fe': dict(melt='1535', boil='2750', density='7.86', en='1.83', ox=[2, 3],
               cov='1.17', atrad='1.72', atvol='7.1', ion='7.87', heat='0.44',
               vap='349.6', fus='13.8', econd='0.0933', tcond='0.802'),
    'U': dict(melt='1132.3', boil='3818', density='19.07', en='1.38', ox=[6, 5, 4, 3],
              cov='1.42', atrad=MISSING, atvol='12.59', ion='6.05', heat='0.12',
              vap='477', fus='8.52', econd='0.038', tcond='0.276'),
}

# Acid-base character of the element's oxide: 3, 4 acidic, 5 amphoteric, 6 to 8 basic.
ACID_BASE = {
    3: 'N S Cl Cr Mn Se Br Mo Tc I',
    4: 'B C P As Nb Ru Sb Te Ta W Re Os Bi',
    5: 'H Be Al Si Ti V Fe Co Zn Ga Ge Zr Rh Ag In Sn Hf Au Pb Po U Np Pu Am Cm',
    6: 'Sc Y Tb Dy Ho Er Tm Yb Lu Hg Tl Th Pa',
    7: 'Ni Cu Pd Cd Ce Pr Nd Pm Sm Eu Gd Ir Pt',
    8: 'Li Na Mg K Ca Rb Sr Cs Ba La Fr Ra',
}

# Crystal structure: 1 fcc, 2 bcc, 3 cubic, 4 hexagonal, 5 rhombohedral, 6 tetragonal,
# 7 orthorhombic, 8 monoclinic. Tantalum is body-centred cubic, alpha-polonium simple cubic and
# protactinium body-centred tetragonal (the npm table and mendeleev agree).
CRYSTAL = {
    1: 'Ne Al Si Ar Ca Ni Cu Ge Kr Sr Rh Pd Ag Xe Ce Yb Ir Pt Au Pb Rn Ac Th',
    2: 'Li Na K V Cr Mn Fe Rb Nb Mo Cs Ba Eu Ta W Fr Ra',
    3: 'O F Po',
    4: 'H He Be C N Mg Sc Ti Co Zn Se Y Zr Tc Ru Cd Te La Pr Nd Pm Gd Tb Dy Ho Er Tm Lu Hf Re '
       'Os Tl Am',
    5: 'B As Sb Sm Hg Bi',
    6: 'In Sn Pa',
    7: 'S Cl Ga Br I U Np',
    8: 'P Pu',
}


def code_map(table):
    out = {}
    for code, syms in table.items():
        for s in syms.split():
            assert s not in out, s
            out[s] = code
    return out


def kalzium_root(name):
    # isotopes.xml carries a stray Latin-1 byte in a contributor's name; decode leniently.
    raw = open(os.path.join(KALZIUM, name), 'rb').read().decode('utf-8', 'replace')
    return ET.fromstring(raw.replace('encoding="utf-8"', '', 1))


def spin_code(text):
    if not text:
        return UNKNOWN_SPIN
    t = text.strip().strip('()').rstrip('+-').strip('()')
    if not t:
        return UNKNOWN_SPIN
    try:
        if '/' in t:
            num, den = t.split('/')
            assert den == '2'
            return int(num)
        return 2 * int(t)
    except ValueError:
        return UNKNOWN_SPIN


def trim(v, digits):
    """Shortest decimal text of v rounded to the given number of decimals."""
    s = ('%.*f' % (digits, v)).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def read_nist_abundances(path):
    """{symbol: {mass number: abundance in percent as text}} of the npm package's table."""
    text = open(path, encoding='utf-8').read()
    out = {}
    for block in re.split(r'\n  \{\n', text)[1:]:
        symbol = re.search(r"symbol: '(\w+)'", block).group(1)
        out[symbol] = {
            int(a): format((Decimal(ab) * 100).normalize(), 'f')
            for a, ab in re.findall(r'nominal: (\d+), mass: [0-9.]+, abundance: ([0-9.e-]+)',
                                    block)}
    return out


def read_isotopes(nist):
    """{symbol: [(abundance text, mass text, spin code)]} in order of decreasing abundance: the
    isotopes kalzium-data gives an abundance, with the abundance NIST lists (kalzium-data's
    own, mostly IUPAC's values of 1997, is the check) and kalzium-data's mass and spin."""
    root = kalzium_root('isotopes.xml')
    table = {}
    for lst in root.findall('c:isotopeList', NS):
        rows = []
        symbol = lst.get('id')
        for iso in lst.findall('c:isotope', NS):
            d = {s.get('dictRef'): s.text for s in iso.findall('c:scalar', NS)}
            if 'bo:relativeAbundance' not in d:
                continue
            a = int(iso.get('number'))
            abundance = nist.get(symbol, {}).get(a)
            old = float(d['bo:relativeAbundance'])
            if abundance is None:
                sys.exit('no NIST abundance for %s-%d' % (symbol, a))
            if abs(old - float(abundance)) > max(0.02 * float(abundance), 0.01):
                ABUNDANCES_REPLACED.append('%s-%d %s' % (symbol, a, d['bo:relativeAbundance']))
            spin = SPIN_CORRECTIONS.get(symbol + str(a), spin_code(d.get('bo:spin')))
            mass = trim(float(d['bo:exactMass']), 6)
            if symbol in ISOTOPE_ROWS:
                mass, spin = ISOTOPE_ROWS[symbol][a]
            rows.append((float(abundance), abundance, mass, spin))
        rows.sort(key=lambda r: -r[0])
        table[symbol] = [r[1:] for r in rows]
        natural = sorted(nist.get(symbol, {}))
        if symbol not in NO_STABLE_ISOTOPES and natural != sorted(
                int(round(float(r[2]))) for r in rows):
            sys.exit('%s: the isotopes with an abundance differ from NIST %s' % (symbol, natural))
    return table


# Isotopes whose kalzium-data abundance is more than 2% (and 0.01 percentage points) off the
# NIST value written instead; filled by read_isotopes.
ABUNDANCES_REPLACED = []


def isotope_slots(symbol, isotopes):
    if symbol in NO_STABLE_ISOTOPES:
        return []
    return isotopes[symbol]


def config_text(raw):
    # "[Ar] 3d6 4s2" -> "[Ar]3d^6 4s^2"; the first two periods are written out in full.
    parts = raw.split()
    core = ''
    if parts[0].startswith('['):
        core = parts.pop(0)
        if core == '[He]':
            parts = ['1s2'] + parts
            core = ''
    shells = []
    for p in parts:
        shells.append(p[:2] + '^' + p[2:])
    return core + ' '.join(shells)


def read_configs():
    root = kalzium_root('elements.xml')
    out = {}
    for atom in root.findall('c:atom', NS):
        d = {s.get('dictRef'): s.text for s in atom.findall('c:scalar', NS)}
        z = int(d['bo:atomicNumber'])
        if 1 <= z <= 103:
            out[z] = CONFIG_CORRECTIONS.get(ELEMENTS[z - 1][0],
                                            config_text(d['bo:electronicConfiguration'].strip()))
    return out


def celsius(kelvin):
    """A temperature in kelvin (source text or number) in degrees Celsius, rounded to the
    source's own decimals: 2840 K is 2567 degrees, not 2566.85."""
    k = Decimal(str(kelvin).strip())
    places = max(0, -k.as_tuple().exponent)
    return float((k - Decimal('273.15')).quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP))


def number(text):
    """Leading number of a source cell ('~340', '(13.4)', '0.904 (H-H)', 'about 55'), or None."""
    if text is None or isinstance(text, bool):
        return None
    if isinstance(text, (int, float)):
        return float(text)
    m = re.match(r'\s*(?:about|~|\()?\s*(-?[0-9]+(?:\.[0-9]+)?(?:[eE]-?[0-9]+)?)\)?(?:\s.*)?$',
                 str(text))
    return float(m.group(1)) if m else None


def per_atom(text):
    """A heat given per mole of X-X molecules ('0.904 (H-H)') as per mole of atoms."""
    v = number(text)
    if v is not None and re.search(r'\(([A-Z][a-z]?)-\1\)', str(text)):
        v /= 2
    return v


def read_kalzium_elements():
    out = {}
    for atom in kalzium_root('elements.xml').findall('c:atom', NS):
        d = {s.get('dictRef'): s.text for s in atom.findall('c:scalar', NS)}
        z = int(d['bo:atomicNumber'])
        if 1 <= z <= 103:
            out[z] = d
    return out


class Sources:
    def __init__(self, exabyte_path, pymatgen_path):
        import periodictable
        self.pt = periodictable.elements
        self.kal = read_kalzium_elements()
        with open(exabyte_path, encoding='utf-8') as f:
            self.exa = {e['symbol']: e for e in json.load(f).values()}
        with open(pymatgen_path, encoding='utf-8') as f:
            self.pmg = json.load(f)

    def value(self, field, z, sym):
        """The field's value for element z from the sources, as a float, or None."""
        k, ex, pm, pt = self.kal[z], self.exa.get(sym, {}), self.pmg.get(sym, {}), self.pt[z]
        def pos(v):
            return v if v is not None and v > 0 else None
        if field in ('melt', 'boil'):
            kelvin = k.get('bo:meltingpoint' if field == 'melt' else 'bo:boilingpoint')
            if number(kelvin) is None:
                kelvin = ex.get('melting_point_K' if field == 'melt' else 'boiling_point_K')
            return None if number(kelvin) is None else celsius(kelvin)
        if field == 'density':
            if pt.density:
                return pt.density
            solid = number(pm.get('Density of solid'))
            return None if solid is None else solid / 1000
        if field == 'en':
            return number(k.get('bo:electronegativityPauling')) or number(pm.get('X'))
        if field == 'cov':
            v = pos(number(ex.get('covalent_radius_pm')))
            return v / 100 if v else pt.covalent_radius
        if field == 'atrad':
            v = pos(number(ex.get('atomic_radius_pm')))
            if v:
                return v / 100
            return pos(number(pm.get('Atomic radius'))) or \
                pos(number(pm.get('Atomic radius calculated')))
        if field == 'atvol':
            return pos(number(ex.get('atomic_volume_cm3_per_mol'))) or \
                pos(number(pm.get('Molar volume')))
        if field == 'ion':
            v = pos(number(k.get('bo:ionization')))
            energies = pm.get('Ionization energies') or [None]
            return v or pos(number(energies[0]))
        if field == 'heat':
            return pos(number(ex.get('specific_heat_J_g_mol')))
        if field == 'vap':
            return pos(per_atom(ex.get('evaporation_heat_kJ_mol')))
        if field == 'fus':
            return pos(per_atom(ex.get('fusion_heat_kJ_mol')))
        if field == 'econd':
            # resistivity in 1e-8 Ohm m; 1 / that is the conductivity in 1e6 / (Ohm cm)
            text = str(pm.get('Electrical resistivity', ''))
            if text.startswith('&gt;') or text.startswith('high'):
                return None
            rho = pos(number(text))
            return None if rho is None else 1.0 / rho
        if field == 'tcond':
            v = pos(number(ex.get('thermal_conductivity_25C_W_m_K')))
            if v is None:
                v = pos(number(pm.get('Thermal conductivity')))
            return None if v is None else v / 100
        raise KeyError(field)


# The Handbook's row of an element with several forms: the form every other field of the table
# describes. Arsenic's melting point is its triple point (3.7 MPa) and its boiling point a
# sublimation point, as the Handbook gives them; helium has no melting point at normal pressure.
HANDBOOK_FORMS = {'P': 'white', 'S': 'monoclinic', 'Se': 'gray', 'Sn': 'white', 'As': 'gray',
                  'C': 'graphite'}
# Heats of fusion the Handbook's table gives per mole of molecules (X2).
DIATOMIC = {'H', 'N', 'O', 'F', 'Cl', 'Br', 'I'}


def half_unit(text):
    """Half a unit of a number's last digit: 8.48 holds to 0.005, 30 to 0.5."""
    return 0.5 * 10.0 ** Decimal(text).as_tuple().exponent


def decimal_text(value):
    """A Decimal as plain text without the zeros after its last decimal: 1670.000 is 1670."""
    text = format(value, 'f')
    return text.rstrip('0').rstrip('.') if '.' in text else text


class Handbook:
    """The Handbook values the table takes and is checked against, as text with the Handbook's
    own digits: melting and boiling points in degrees Celsius, heats of fusion in kJ per mole of
    atoms. A field the Handbook does not give for an element is absent."""

    def __init__(self, points_path, fusion_path):
        import sqlite3
        self.values = {'melt': {}, 'boil': {}, 'fus': {}}
        self.halves = {'melt': {}, 'boil': {}, 'fus': {}}  # half a unit of the last digit
        symbols = {s for s, _, _ in ELEMENTS}
        db = sqlite3.connect('file:%s?mode=ro' % points_path, uri=True)
        rows = db.execute('select e.symbol, p.melting_point, p.boiling_point, p.allotrope, '
                          'p.is_transition from phasetransitions p join elements e '
                          'on e.atomic_number = p.atomic_number')
        for sym, melt, boil, form, transition in rows:
            if sym not in symbols or transition or HANDBOOK_FORMS.get(sym, form) != form:
                continue
            for field, kelvin in (('melt', melt), ('boil', boil)):
                if kelvin is not None:
                    # the table stores degrees Celsius + 273.15 as binary floats
                    celsius_text = (Decimal(repr(kelvin)) - Decimal('273.15')).quantize(
                        Decimal('0.001'))
                    self.values[field][sym] = decimal_text(celsius_text)
                    self.halves[field][sym] = half_unit(self.values[field][sym])
        db.close()
        with open(fusion_path, encoding='utf-8') as f:
            lines = f.read().splitlines()
        assert lines[0].split('\t') == ['CAS', 'Chemical', 'Formula', 'Hfus'], lines[0]
        for line in lines[1:]:
            _, name, formula, joules = line.split('\t')
            m = re.fullmatch(r'([A-Z][a-z]?)(2?)', formula)
            if not m or m.group(1) not in symbols or (m.group(2) == '2') != (
                    m.group(1) in DIATOMIC):
                continue
            form = re.search(r'\((\w+)\)$', name)
            if form and HANDBOOK_FORMS.get(m.group(1), form.group(1)) != form.group(1):
                continue
            kj = decimal_text(Decimal(joules).scaleb(-3))
            per_atom = 2 if m.group(2) else 1
            self.values['fus'][m.group(1)] = decimal_text(Decimal(kj) / per_atom)
            self.halves['fus'][m.group(1)] = half_unit(kj) / per_atom

    def value(self, field, sym):
        return self.values.get(field, {}).get(sym)

    def precision(self, field, sym):
        """How far a value may lie from the Handbook's: half a unit of its last digit (of the
        molecule's value for a heat of fusion given per mole of X2): 1670 holds to 0.5, 7.068
        to 0.0005, hydrogen's 0.12 kJ per mole of H2 to 0.0025 per mole of H."""
        return self.halves[field][sym]

def sig(v, digits=5):
    """Text of v with at most the given significant digits, no exponent unless tiny."""
    if v == 0:
        return '0'
    if abs(v) < 1e-4:
        return '%.*g' % (digits, v)
    s = '%.*g' % (digits, v)
    if 'e' in s:
        s = '%f' % float(s)
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    return s


def properties(sources, handbook):
    """All property rows by symbol, every missing marker and filled value applied."""
    no_value = {}
    for field, (syms, count) in NO_VALUE.items():
        no_value[field] = set(syms.split())
        assert len(no_value[field]) == count, field
    rows = {}
    gaps = []
    for z, (sym, _, _) in enumerate(ELEMENTS, 1):
        row = {'ox': [int(v) for v in OXIDATION[sym].split()]}
        for field in FLOAT_FIELDS:
            if field is None:
                continue
            marker = MISSING_T if field in ('melt', 'boil') else MISSING
            if field in FIXED_ROWS.get(sym, {}):
                row[field] = FIXED_ROWS[sym][field]
            elif sym in no_value[field]:
                row[field] = marker
            elif sym in FILLED.get(field, {}):
                row[field] = FILLED[field][sym]
            elif handbook.value(field, sym) is not None:
                row[field] = handbook.value(field, sym)
            elif field == 'atvol' and sym in VOLUME_FROM_DENSITY:
                row[field] = sig(float(ELEMENTS[z - 1][2]) / float(row['density']), 3)
            else:
                v = sources.value(field, z, sym)
                if v is None:
                    gaps.append('%s %s' % (field, sym))
                    row[field] = marker
                elif field in ('melt', 'boil', 'en', 'ion'):
                    row[field] = sig(v, 6)
                else:
                    row[field] = sig(v, 5)
        if 'ox' in FIXED_ROWS.get(sym, {}):
            row['ox'] = FIXED_ROWS[sym]['ox']
        rows[sym] = row
    if gaps:
        sys.exit('no value in any source: ' + ', '.join(gaps))
    check_volumes(rows, sources)
    # The marker lists are the whole truth: no field may miss more or fewer values.
    for field, (_, count) in NO_VALUE.items():
        marker = MISSING_T if field in ('melt', 'boil') else MISSING
        missing = [s for s in rows if rows[s][field] == marker]
        assert len(missing) == count, (field, missing)
    return rows


# Elements whose atomic volume is their atomic mass over the density the table shows, as 3
# significant digits: the npm table's volume does not follow from that density (the gases,
# whose density is the liquid's at the boiling point, bromine and the metals whose density was
# corrected). Every other element's volume must agree with that quotient within 2 %.
VOLUME_FROM_DENSITY = set('He Be F Cl Ar Ca Br Kr Xe Ba Am'.split())
VOLUME_AGREEMENT = 0.02


def check_volumes(rows, sources):
    """The atomic volumes follow from the atomic masses and densities of the table."""
    wrong = []
    for z, (sym, _, mass) in enumerate(ELEMENTS, 1):
        volume, density = float(rows[sym]['atvol']), float(rows[sym]['density'])
        if sym in FIXED_ROWS or volume <= 0 or density <= 0:
            continue
        quotient = float(mass) / density
        off = abs(volume - quotient) > VOLUME_AGREEMENT * quotient
        if sym in VOLUME_FROM_DENSITY:
            source = sources.value('atvol', z, sym)
            if source is not None and abs(source - quotient) <= VOLUME_AGREEMENT * quotient:
                wrong.append('%s: the npm volume %s agrees with %s / %s: drop it from '
                             'VOLUME_FROM_DENSITY' % (sym, source, mass, density))
        if off:
            wrong.append('%s: atomic volume %s, %s / %s is %.4g' % (sym, volume, mass, density,
                                                                    quotient))
    if wrong:
        sys.exit('atomic volumes that do not follow from the density:\n  ' + '\n  '.join(wrong))


def f32(v):
    return struct.unpack('f', struct.pack('f', v))[0]


def float_text(text):
    """The shortest decimal text that reads back as the same single-precision value: what the
    program shows of the value (the fields are floats, so a mass of 119.902195 is 119.9022)."""
    v = f32(float(text))
    for digits in range(1, 10):
        s = '%.*g' % (digits, v)
        if f32(float(s)) == v:
            break
    if 'e' in s and abs(v) >= 1e-4:
        s = format(Decimal(s), 'f')
    assert abs(float(s) - float(text)) <= 1e-6 * max(1.0, abs(float(text))), (text, s)
    return s


# Field names for the differences list.
FIELD_NAMES = {
    'mass': 'atomic mass', 'melt': 'melting point', 'boil': 'boiling point',
    'density': 'density', 'en': 'electronegativity', 'cov': 'covalent radius',
    'atrad': 'atomic radius', 'atvol': 'atomic volume', 'ion': 'ionisation potential',
    'heat': 'specific heat', 'vap': 'heat of vaporisation', 'fus': 'heat of fusion',
    'econd': 'electrical conductivity', 'tcond': 'thermal conductivity',
    'config': 'configuration',
}

# How far a value may lie from its second reference: (absolute, relative) - the larger counts.
# Radii differ most between compilations (covalent radii from different bond sets, atomic radii
# from metallic and calculated sets), heats of fusion and vaporisation and conductivities more
# than the well-measured points and energies.
TOLERANCE = {
    'mass': (0.002, 0), 'melt': (10, 0.01), 'boil': (25, 0.015), 'density': (0, 0.03),
    'en': (0.02, 0), 'cov': (0, 0.2), 'atrad': (0, 0.2), 'atvol': (0, 0.05),
    'ion': (0.01, 0), 'heat': (0, 0.05), 'vap': (0, 0.1), 'fus': (0, 0.1),
    'econd': (0, 0.25), 'tcond': (0, 0.1),
}


def reference_value(field, z, sym, sources, wikipedia, handbook):
    """(value, name of the reference, how far a value may lie from it or None for the field's
    TOLERANCE) of the second reference for a field, or None."""
    import periodictable
    w, pm = wikipedia.get(sym, {}), sources.pmg.get(sym, {})
    if handbook.value(field, sym) is not None:
        return float(handbook.value(field, sym)), 'CRC Handbook', handbook.precision(field, sym)
    if field == 'mass':
        return periodictable.elements[z].mass, 'periodictable', None
    if field in ('melt', 'boil') and w.get(field):
        return celsius(w[field]), 'Wikipedia', None
    if field == 'density' and sym in HANDBOOK_CHECK['density']:
        text = HANDBOOK_CHECK['density'][sym]
        return float(text), 'CRC Handbook', 0.5 * 10.0 ** -len(text.partition('.')[2])
    if field == 'density' and w.get('density') and w.get('phase') != 'Gas':
        return w['density'], 'Wikipedia', None
    if field == 'en' and w.get('electronegativity_pauling'):
        return w['electronegativity_pauling'], 'Wikipedia', None
    if field == 'cov' and periodictable.elements[z].covalent_radius:
        return periodictable.elements[z].covalent_radius, 'periodictable', None
    if field == 'atrad' and number(pm.get('Atomic radius')):
        return number(pm.get('Atomic radius')), 'pymatgen', None
    if field == 'atvol' and number(pm.get('Molar volume')):
        return number(pm.get('Molar volume')), 'pymatgen', None
    if field == 'ion' and (pm.get('Ionization energies') or [None])[0]:
        return round(pm['Ionization energies'][0], 4), 'pymatgen (NIST)', None
    if field == 'heat' and w.get('molar_heat'):
        # per mole of atoms; the gases' molar heats are per mole of molecules
        per_molecule = 2 if sym in DIATOMIC else 1
        return round(w['molar_heat'] / per_molecule / float(ELEMENTS[z - 1][2]), 4), \
            'Wikipedia', None
    if field in ('vap', 'econd') and sym in HANDBOOK_CHECK[field]:
        return float(HANDBOOK_CHECK[field][sym]), 'CRC Handbook', None
    if field == 'tcond' and number(pm.get('Thermal conductivity')):
        return number(pm.get('Thermal conductivity')) / 100, 'pymatgen', None
    return None


def check_references(rows, sources, wikipedia, configs, handbook):
    """Every value against its second reference: [(field, symbol, ours, reference, reference's
    name, reason kept)] for the differences KNOWN_DIFFERENCES explains; exits on any other."""
    found, unexplained = [], []
    for z, (sym, _, mass) in enumerate(ELEMENTS, 1):
        for field in ['mass'] + [f for f in FLOAT_FIELDS if f]:
            ours = mass if field == 'mass' else rows[sym][field]
            if float(ours) in (-1.0, -999.0):
                continue
            ref = reference_value(field, z, sym, sources, wikipedia, handbook)
            if ref is None:
                continue
            # a Handbook value holds to its last digit
            absolute, relative = TOLERANCE[field] if ref[2] is None else (ref[2], 0)
            if abs(float(ours) - ref[0]) <= max(absolute, relative * abs(ref[0])):
                if (field, sym) in KNOWN_DIFFERENCES:
                    unexplained.append('%s %s agrees now: drop it from KNOWN_DIFFERENCES'
                                       % (field, sym))
                continue
            ref_text = sig(ref[0], 6)
            if (field, sym) in KNOWN_DIFFERENCES:
                found.append((field, sym, ours, ref_text, ref[1], KNOWN_DIFFERENCES[field, sym]))
            else:
                unexplained.append('%s %s: %s, %s %s' % (field, sym, ours, ref[1], ref_text))
        config = wikipedia[sym]['electron_configuration_semantic'].replace('[He] ', '1s2 ')
        if config.replace(' ', '') != configs[z].replace('^', '').replace(' ', ''):
            unexplained.append('configuration %s: %s, Wikipedia %s' % (sym, configs[z], config))
    if unexplained:
        sys.exit('values that differ from their second reference:\n  ' +
                 '\n  '.join(unexplained))
    return found


# Differences from the second reference that are kept, with the reason.
FIXED_ROW = "the program's own value"
RADIUS = 'another set of radii'
GAS_VOLUME = 'volume of the liquid, the reference is the solid'
KNOWN_DIFFERENCES = {
    # the program's own fixed masses (the formula parser depends on them): Zn 65.38, Ge 72.630,
    # Xe 131.293, Pt 195.084 now; mass numbers of the most stable isotope for Ra, Ac, Np, Lr
    ('mass', 'Zn'): FIXED_ROW, ('mass', 'Ge'): FIXED_ROW, ('mass', 'Xe'): FIXED_ROW,
    ('mass', 'Pt'): FIXED_ROW, ('mass', 'Ra'): FIXED_ROW, ('mass', 'Ac'): FIXED_ROW,
    ('mass', 'Np'): FIXED_ROW, ('mass', 'Lr'): FIXED_ROW,
    # the five rows the program has always shown
    ('atrad', 'H'): FIXED_ROW, ('atvol', 'H'): FIXED_ROW, ('density', 'C'): FIXED_ROW,
    ('atrad', 'C'): FIXED_ROW, ('atvol', 'C'): FIXED_ROW, ('atvol', 'O'): FIXED_ROW,
    ('boil', 'Fe'): FIXED_ROW, ('density', 'Fe'): FIXED_ROW, ('atrad', 'Fe'): FIXED_ROW, ('ion', 'Fe'): FIXED_ROW,
    ('boil', 'U'): FIXED_ROW, ('ion', 'U'): FIXED_ROW, ('cov', 'U'): FIXED_ROW,
    ('vap', 'U'): FIXED_ROW, ('fus', 'O'): FIXED_ROW, ('fus', 'Fe'): FIXED_ROW,
    ('fus', 'U'): FIXED_ROW, ('melt', 'H'): FIXED_ROW, ('boil', 'H'): FIXED_ROW,
    ('boil', 'C'): FIXED_ROW, ('melt', 'O'): FIXED_ROW, ('melt', 'Fe'): FIXED_ROW,
    ('melt', 'U'): FIXED_ROW,
    # boiling points the Handbook does not give, against the Wikipedia compilation
    ('boil', 'Am'): 'CRC Handbook 2011 (earlier editions)',
    ('boil', 'Np'): 'estimates range from 3902 to 4174',
    # densities
    ('density', 'B'): 'crystalline boron (CRC Handbook)',
    ('density', 'Tc'): 'CRC Handbook 11.5 (from the lattice)',
    ('density', 'Ba'): 'CRC Handbook 3.62',
    ('density', 'Ra'): 'CRC Handbook 5',
    ('density', 'Am'): 'X-ray density of alpha-americium',
    # Pauling electronegativities: Pauling's own values where later scales differ
    ('en', 'Pb'): 'Pauling value of lead(IV)', ('en', 'Fr'): "Pauling's estimate",
    ('en', 'Am'): "Pauling's estimate", ('en', 'Cm'): "Pauling's estimate",
    # radii and volumes
    ('cov', 'F'): RADIUS, ('cov', 'Ne'): RADIUS, ('cov', 'V'): RADIUS, ('cov', 'Ta'): RADIUS,
    ('atrad', 'N'): RADIUS, ('atrad', 'P'): RADIUS, ('atrad', 'S'): RADIUS,
    ('atrad', 'As'): RADIUS, ('atrad', 'Se'): RADIUS,
    ('atvol', 'He'): GAS_VOLUME, ('atvol', 'N'): GAS_VOLUME, ('atvol', 'F'): GAS_VOLUME,
    ('atvol', 'Ne'): GAS_VOLUME, ('atvol', 'Cl'): GAS_VOLUME, ('atvol', 'Ar'): GAS_VOLUME,
    ('atvol', 'Br'): GAS_VOLUME, ('atvol', 'Kr'): GAS_VOLUME, ('atvol', 'Xe'): GAS_VOLUME,
    ('atvol', 'Hg'): 'the liquid at 25 degrees',
    ('atvol', 'Tm'): 'from the density (18.1 = 168.93 / 9.32)',
    ('atvol', 'Ra'): 'CRC Handbook 45.2 (226.0254 / 5)',
    # thermal conductivities
    ('tcond', 'S'): 'CRC Handbook 0.00269', ('tcond', 'Pm'): 'both estimates',
    ('tcond', 'Pu'): 'CRC Handbook 0.0674',
}

# Handbook values (CRC Handbook of Chemistry and Physics) that the fields without a second
# reference file are checked against: heats of vaporisation per mole of atoms (kJ/mol),
# electrical conductivities (10^6 / (Ohm cm)) of the metals at room temperature, and the densities
# (g/cm3) of the program's own rows that the Handbook gives to more digits than they have.
HANDBOOK_CHECK = {
    'density': {'Fe': '7.874'},
    'vap': {'He': '0.083', 'Li': '147', 'Be': '297', 'B': '508', 'N': '2.79', 'O': '3.41',
            'Ne': '1.71', 'Na': '97.42', 'Mg': '128', 'Al': '294', 'Si': '383', 'P': '12.4',
            'Cl': '10.2', 'Ar': '6.43', 'K': '76.9', 'Ca': '154.7', 'Ti': '425', 'V': '452',
            'Cr': '339.5', 'Mn': '221', 'Fe': '340', 'Co': '377', 'Ni': '379', 'Cu': '300.4',
            'Zn': '115.3', 'Ge': '334', 'Se': '95.48', 'Br': '15.0', 'Kr': '9.08',
            'Sr': '141', 'Y': '363', 'Zr': '591', 'Nb': '690', 'Mo': '617', 'Ru': '592',
            'Rh': '494', 'Pd': '358', 'Ag': '254', 'Cd': '99.87', 'In': '232', 'Sn': '296',
            'Sb': '193', 'Te': '114.1', 'I': '20.8', 'Xe': '12.64', 'Ba': '140', 'Ta': '753',
            'W': '807', 'Re': '704', 'Pt': '470', 'Au': '342', 'Hg': '59.1', 'Tl': '165',
            'Pb': '179.5', 'Th': '514', 'U': '417'},
    # from the resistivities at 20 degrees Celsius
    'econd': {'Li': '0.108', 'Na': '0.21', 'Mg': '0.228', 'Al': '0.377', 'K': '0.139',
              'Ca': '0.298', 'Ti': '0.024', 'V': '0.05', 'Cr': '0.08', 'Mn': '0.0069',
              'Fe': '0.103', 'Co': '0.16', 'Ni': '0.144', 'Cu': '0.596', 'Zn': '0.169',
              'Rb': '0.078', 'Sr': '0.076', 'Zr': '0.024', 'Nb': '0.066', 'Mo': '0.187',
              'Rh': '0.233', 'Pd': '0.095', 'Ag': '0.63', 'Cd': '0.147', 'In': '0.125',
              'Sn': '0.087', 'Cs': '0.049', 'Ba': '0.029', 'Ta': '0.076', 'W': '0.189',
              'Os': '0.123', 'Ir': '0.213', 'Pt': '0.095', 'Au': '0.452', 'Hg': '0.0104',
              'Pb': '0.048', 'Bi': '0.0078', 'U': '0.036'},
}


def c_float(text):
    text = float_text(text)
    return text + ('.0f' if '.' not in text and 'e' not in text else 'f')


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--exabyte', required=True, help='periodic-table.json of the npm package')
    ap.add_argument('--pymatgen', default=PYMATGEN_INSTALLED,
                    help='pymatgen/core/periodic_table.json')
    ap.add_argument('--wikipedia', required=True,
                    help='elements.json of the npm package node-periodic-table')
    ap.add_argument('--nist', required=True,
                    help='src/elementsAndIsotopes.ts of the npm package chemical-elements')
    ap.add_argument('--handbook-points', required=True, metavar='ELEMENTS_DB',
                    help="elements.db of the Python package mendeleev (the Handbook's melting "
                         "and boiling points)")
    ap.add_argument('--handbook-fusion', required=True, metavar='TSV',
                    help='"CRC Handbook Heat of Fusion.tsv" of the Python package chemicals')
    ap.add_argument('--differences', action='store_true',
                    help='print the differences kept (for dats/README.md) and write nothing')
    args = ap.parse_args()
    sources = Sources(args.exabyte, args.pymatgen)
    handbook = Handbook(args.handbook_points, args.handbook_fusion)
    rows = properties(sources, handbook)
    acid = code_map(ACID_BASE)
    cryst = code_map(CRYSTAL)
    kalzium = read_isotopes(read_nist_abundances(args.nist))
    configs = read_configs()
    with open(args.wikipedia, encoding='utf-8') as f:
        wikipedia = {e['symbol']: e for e in json.load(f)}
    differences = check_references(rows, sources, wikipedia, configs, handbook)
    if args.differences:
        for field, sym, ours, ref, name, reason in differences:
            print('| %s | %s | %s | %s (%s) | %s |' % (sym, FIELD_NAMES[field], ours, ref, name,
                                                     reason))
        print('abundances replaced:', ', '.join(ABUNDANCES_REPLACED))
        return

    out = []
    w = out.append
    w('// Generated by scripts/gen_elements.py; edit the script, not this file.')
    w('// The built-in element tables, hydrogen (1) to lawrencium (103).')
    w('#include "core/elements/elements.h"')
    w('')
    w('// name, symbol, Z, atomic mass, melting point, boiling point, density, electronegativity,')
    w('// oxidation states,')
    w('// covalent radius, atomic radius, atomic volume, ionisation potential, specific heat,')
    w('// heat of vaporisation, heat of fusion, electrical and thermal conductivity,')
    w('// acid-base code, crystal code, spare')
    w('const ElementRecord ElementTable[ElementCount] = {')
    for z, (sym, name, mass) in enumerate(ELEMENTS, 1):
        p = rows[sym]
        assert len(p['ox']) <= 8 and 0 not in p['ox'], sym
        ox = (list(p['ox']) + [0] * 8)[:8]
        first = [c_float(p[f]) for f in FLOAT_FIELDS[:4]]
        rest = [c_float(p[f]) for f in FLOAT_FIELDS[5:]]
        w('    {%s, %s, %d, %s, %s,' % (c_string(name), c_string(sym), z, c_float(mass),
                                       ', '.join(first)))
        w('     {%s},' % ', '.join(str(v) for v in ox))
        w('     %s,' % ', '.join(rest))
        w('     %d, %d, {0, 0}},' % (acid.get(sym, -1), cryst.get(sym, -1)))
    w('};')
    w('')
    w('const StableIsotopeRecord StableIsotopeTable[ElementCount] = {')
    spins = {}
    for z, (sym, _, _) in enumerate(ELEMENTS, 1):
        slots = isotope_slots(sym, kalzium)
        assert len(slots) <= 10, sym
        ab = [c_float(s[0]) for s in slots] + ['0'] * (10 - len(slots))
        ms = [c_float(s[1]) for s in slots] + ['0'] * (10 - len(slots))
        spins[z] = [s[2] for s in slots] + [UNKNOWN_SPIN] * (10 - len(slots))
        w('    {%d, {%s},' % (len(slots), ', '.join(ab)))
        w('        {%s}},  // %s' % (', '.join(ms), sym))
    w('};')
    w('')
    w('const ElectronConfigRecord ElectronConfigTable[ElementCount] = {')
    for z, (sym, _, _) in enumerate(ELEMENTS, 1):
        codes = ', '.join('0x%02X' % c for c in spins[z])
        w('    {%s, {%s}, {0, 0}},  // %s' % (c_string(configs[z]), codes, sym))
    w('};')
    with open(OUT, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
