#!/usr/bin/env python3
"""Writes core/elements/element_data.cpp, the built-in element tables.

Run once from the project root when the data changes:
    PYTHONPATH=/usr/lib/python3/dist-packages python3 scripts/gen_elements.py
The generated file is committed; the build does not run this script.

Sources: Debian's kalzium-data (/usr/share/libkdeedu/data/elements.xml and isotopes.xml) for
melting and boiling points, electronegativities, ionisation potentials, electron configurations,
isotope masses, abundances and nuclear spins; python3-periodictable for densities. The names,
symbols and atomic masses are the program's own fixed values, and a few rows keep the values the
program has always shown.
"""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.append('/usr/lib/python3/dist-packages')

KALZIUM = '/usr/share/libkdeedu/data'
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
    ('Mn', 'Mangan', '54.93085'),  # 25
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

# Isotope slots kept as the program has always shown them: (abundance %, mass u, twice spin).
ISOTOPE_ROWS = {
    'H': [('99.985', '1.007825', 1), ('0.015', '2.014', 2)],
    'C': [('98.9', '12', 0), ('1.1', '13.003355', 1)],
    'O': [('99.63', '15.994915', 0), ('0.37', '17.99916', 0), ('0.037', '16.99913', 5)],
    'Fe': [('91.72', '55.93494', UNKNOWN_SPIN), ('5.9', '53.939613', UNKNOWN_SPIN),
           ('2.1', '56.935394', 1), ('0.28', '57.933277', UNKNOWN_SPIN)],
    'U': [('99.2745', '238.05078', 0), ('0.72', '235.04393', 7), ('0.0055', '234.04094', 0)],
}

MISSING_T = '-999'   # melting and boiling point marker
MISSING = '-1'       # marker of every other float field and of both codes

# Float fields of ElementRecord after the atomic mass, in record order.
FLOAT_FIELDS = ['melt', 'boil', 'density', 'en', None, 'cov', 'atrad', 'atvol', 'ion',
                'heat', 'vap', 'fus', 'econd', 'tcond']

# Rows kept as the program has always shown them.
FIXED_ROWS = {
    'H': dict(melt='-259.14', boil='-252.87', density='0.071', en='2.2', ox=[1, -1],
              cov='0.32', atrad='0.79', atvol='14.4', ion='13.598', heat='14.304',
              vap='0.44936', fus='0.05868', econd=MISSING, tcond='0.001815', acid=5, cryst=4),
    'C': dict(melt='3550', boil='4827', density='2.26', en='2.55', ox=[4, -4, 2],
              cov='0.77', atrad='0.91', atvol='4.58', ion='11.26', heat='0.71',
              vap='355.8', fus=MISSING, econd='0.00061', tcond='1.29', acid=4, cryst=4),
    'O': dict(melt='-218.4', boil='-182.962', density='1.14', en='3.44', ox=[-2],
              cov='0.73', atrad='0.65', atvol='14', ion='13.618', heat='0.92',
              vap='3.499', fus='0.22259', econd=MISSING, tcond='0.0002674', acid=-1, cryst=3),
    'Fe': dict(melt='1535', boil='2750', density='7.86', en='1.83', ox=[2, 3],
               cov='1.17', atrad='1.72', atvol='7.1', ion='7.87', heat='0.44',
               vap='349.6', fus='13.8', econd='0.0933', tcond='0.802', acid=5, cryst=2),
    'U': dict(melt='1132.3', boil='3818', density='19.07', en='1.38', ox=[6, 5, 4, 3],
              cov='1.42', atrad=MISSING, atvol='12.59', ion='6.05', heat='0.12',
              vap='477', fus='8.52', econd='0.038', tcond='0.276', acid=5, cryst=7),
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
# 7 orthorhombic, 8 monoclinic.
CRYSTAL = {
    1: 'Ne Al Si Ar Ca Ni Cu Ge Kr Sr Rh Pd Ag Xe Ce Yb Ta Ir Pt Au Pb Rn Ac Th',
    2: 'Li Na K V Cr Mn Fe Rb Nb Mo Cs Ba Eu W Fr Ra',
    3: 'O F',
    4: 'H He Be C N Mg Sc Ti Co Zn Se Y Zr Tc Ru Cd Te La Pr Nd Pm Gd Tb Dy Ho Er Tm Lu Hf Re '
       'Os Tl Am',
    5: 'B As Sb Sm Hg Bi',
    6: 'In Sn',
    7: 'S Cl Ga Br I Pa U Np',
    8: 'P Po Pu',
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


def read_isotopes():
    root = kalzium_root('isotopes.xml')
    table = {}
    for lst in root.findall('c:isotopeList', NS):
        rows = []
        for iso in lst.findall('c:isotope', NS):
            d = {s.get('dictRef'): s.text for s in iso.findall('c:scalar', NS)}
            if 'bo:relativeAbundance' not in d:
                continue
            rows.append((float(d['bo:relativeAbundance']), d['bo:relativeAbundance'].strip(),
                         trim(float(d['bo:exactMass']), 6), spin_code(d.get('bo:spin'))))
        rows.sort(key=lambda r: -r[0])
        table[lst.get('id')] = [r[1:] for r in rows]
    return table


def isotope_slots(symbol, kalzium):
    if symbol in NO_STABLE_ISOTOPES:
        return []
    if symbol in ISOTOPE_ROWS:
        return ISOTOPE_ROWS[symbol]
    return kalzium[symbol]


def config_text(raw, z):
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
            out[z] = config_text(d['bo:electronicConfiguration'].strip(), z)
    return out


def properties(symbol):
    row = dict((f, MISSING) for f in FLOAT_FIELDS if f)
    row['melt'] = MISSING_T
    row['boil'] = MISSING_T
    row['ox'] = []
    row.update(FIXED_ROWS.get(symbol, {}))
    return row


def c_float(text):
    return text + ('.0f' if '.' not in text and 'e' not in text else 'f')


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def main():
    acid = code_map(ACID_BASE)
    cryst = code_map(CRYSTAL)
    kalzium = read_isotopes()
    configs = read_configs()

    out = []
    w = out.append
    w('// Generated by scripts/gen_elements.py; edit the script, not this file.')
    w('// The built-in element tables, hydrogen (1) to lawrencium (103).')
    w('#include "core/elements/elements.h"')
    w('')
    w('const ElementRecord ElementTable[ElementCount] = {')
    for z, (sym, name, mass) in enumerate(ELEMENTS, 1):
        p = properties(sym)
        ox = (list(p['ox']) + [0] * 8)[:8]
        assert len(p['ox']) <= 8
        floats = []
        for f in FLOAT_FIELDS:
            if f is None:
                floats.append('{' + ', '.join(str(v) for v in ox) + '}')
            else:
                floats.append(c_float(p[f]))
        w('    {%s, %s, %d, %s, %s, %d, %d, {0, 0}},' % (
            c_string(name), c_string(sym), z, c_float(mass), ', '.join(floats),
            acid.get(sym, -1), cryst.get(sym, -1)))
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
