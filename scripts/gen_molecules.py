#!/usr/bin/env python3
"""Writes the 3-D molecule viewer's data:

    dats/mwpara.dat         the element display table: radii, colours and names of every element
    dats/pdbfiles/*.pdb     small molecules in the Protein Data Bank format (vornat.pdb, the
                            viewer's default, is caffeine)

Run from anywhere when an entry changes; the generated files are committed and the build does
not run this script (standard library only):
    python3 scripts/gen_molecules.py

Element table (ELEMENTS below; the values were taken from these files once and are kept here):
- radius 1, the radius the viewer draws: the covalent radii of Cordero et al., "Covalent radii
  revisited", Dalton Trans. 2008, 2832 (sp3 carbon, low-spin Mn, Fe, Co), as tabled in Debian's
  python3-periodictable (periodictable/covalent_radius.py); Bk to Lr, which that paper does not
  give, take the single-bond radius of Pyykkoe and Atsumi (2009).
- radius 2: van der Waals radii and the colours: the Blue Obelisk element repository in Debian's
  kalzium-data (/usr/share/libkdeedu/data/elements.xml); it gives 2.0 where no measured radius
  is known. The colours are the usual colours of molecular graphics (white H, grey C, blue N,
  red O, ...).
- radius 3: the single-bond covalent radii of Pyykkoe and Atsumi, Chem. Eur. J. 15 (2009) 186,
  from the same periodictable table.
- English names: the Blue Obelisk repository; Norwegian names: the program's own element table
  (scripts/gen_elements.py), arsenic written without its "(grå)".
Entry 0 stands for every element the table lacks; its radii (those of carbon) and colour (the
Blue Obelisk's dummy atom) are our choice.

Molecules: every coordinate is computed here from standard bond lengths, bond angles and
torsions (internal coordinates), not typed in. The lengths and angles are the experimental
gas-phase structures for the small molecules (water, ammonia, methane, carbon dioxide, ethanol,
benzene), the standard values of the organic and protein structure tables (Allen et al.,
"Tables of bond lengths determined by X-ray and neutron diffraction", J. Chem. Soc. Perkin
Trans. 2, 1987, S1; Engh and Huber, Acta Cryst. A47 (1991) 392, for the peptide backbone)
for the larger ones, and for C60 its two bond lengths 1.40 A (between two hexagons) and 1.45 A
(pentagon edges) on the truncated icosahedron built from the golden ratio. Rings are closed by
a short least-squares pass over their bond lengths and angles. The script checks every bond
length and angle it asked for, the configuration of every stereocentre, and that no two atoms
that are not bonded come closer than 1.8 A (1.5 A for two atoms bonded to the same atom).
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATS = os.path.join(ROOT, 'dats')
PDB_DIR = os.path.join(DATS, 'pdbfiles')

# ---- the element display table ----------------------------------------------------------------
# symbol, English name, Norwegian name, radius 1 (Cordero), radius 2 (van der Waals),
# radius 3 (Pyykkoe single bond), colour (red, green, blue)
UNKNOWN = ('?', 'Unknown', 'Ukjent', 0.76, 1.7, 0.75, (18, 128, 178))
ELEMENTS = [
    ('H', 'Hydrogen', 'Hydrogen', 0.31, 1.2, 0.32, (255, 255, 255)),
    ('He', 'Helium', 'Helium', 0.28, 1.4, 0.46, (217, 255, 255)),
    ('Li', 'Lithium', 'Litium', 1.28, 2.2, 1.33, (204, 128, 255)),
    ('Be', 'Beryllium', 'Beryllium', 0.96, 1.9, 1.02, (194, 255, 0)),
    ('B', 'Boron', 'Bor', 0.84, 1.8, 0.85, (255, 181, 181)),
    ('C', 'Carbon', 'Karbon', 0.76, 1.7, 0.75, (128, 128, 128)),
    ('N', 'Nitrogen', 'Nitrogen', 0.71, 1.6, 0.71, (13, 13, 255)),
    ('O', 'Oxygen', 'Oksygen', 0.66, 1.55, 0.63, (255, 13, 13)),
    ('F', 'Fluorine', 'Fluor', 0.57, 1.5, 0.64, (178, 255, 255)),
    ('Ne', 'Neon', 'Neon', 0.58, 1.54, 0.67, (178, 227, 245)),
    ('Na', 'Sodium', 'Natrium', 1.66, 2.4, 1.55, (171, 92, 242)),
    ('Mg', 'Magnesium', 'Magnesium', 1.41, 2.2, 1.39, (138, 255, 0)),
    ('Al', 'Aluminium', 'Aluminium', 1.21, 2.1, 1.26, (191, 166, 166)),
    ('Si', 'Silicon', 'Silisium', 1.11, 2.1, 1.16, (128, 153, 153)),
    ('P', 'Phosphorus', 'Fosfor', 1.07, 1.95, 1.11, (255, 128, 0)),
    ('S', 'Sulfur', 'Svovel', 1.05, 1.8, 1.03, (255, 255, 48)),
    ('Cl', 'Chlorine', 'Klor', 1.02, 1.8, 0.99, (31, 240, 31)),
    ('Ar', 'Argon', 'Argon', 1.06, 1.88, 0.96, (128, 209, 227)),
    ('K', 'Potassium', 'Kalium', 2.03, 2.8, 1.96, (143, 64, 212)),
    ('Ca', 'Calcium', 'Kalsium', 1.76, 2.4, 1.71, (61, 255, 0)),
    ('Sc', 'Scandium', 'Scandium', 1.7, 2.3, 1.48, (230, 230, 230)),
    ('Ti', 'Titanium', 'Titan', 1.6, 2.15, 1.36, (191, 194, 199)),
    ('V', 'Vanadium', 'Vanadium', 1.53, 2.05, 1.34, (166, 166, 171)),
    ('Cr', 'Chromium', 'Krom', 1.39, 2.05, 1.22, (138, 153, 199)),
    ('Mn', 'Manganese', 'Mangan', 1.39, 2.05, 1.19, (156, 122, 199)),
    ('Fe', 'Iron', 'Jern', 1.32, 2.05, 1.16, (128, 122, 199)),
    ('Co', 'Cobalt', 'Kobolt', 1.26, 2.0, 1.11, (112, 122, 199)),
    ('Ni', 'Nickel', 'Nikkel', 1.24, 2.0, 1.1, (92, 122, 194)),
    ('Cu', 'Copper', 'Kobber', 1.32, 2.0, 1.12, (255, 122, 97)),
    ('Zn', 'Zinc', 'Sink', 1.22, 2.1, 1.18, (125, 128, 176)),
    ('Ga', 'Gallium', 'Gallium', 1.22, 2.1, 1.24, (194, 143, 143)),
    ('Ge', 'Germanium', 'Germanium', 1.2, 2.1, 1.21, (102, 143, 143)),
    ('As', 'Arsenic', 'Arsen', 1.19, 2.05, 1.21, (189, 128, 227)),
    ('Se', 'Selenium', 'Selen', 1.2, 1.9, 1.16, (255, 161, 0)),
    ('Br', 'Bromine', 'Brom', 1.2, 1.9, 1.14, (166, 41, 41)),
    ('Kr', 'Krypton', 'Krypton', 1.16, 2.02, 1.17, (92, 184, 209)),
    ('Rb', 'Rubidium', 'Rubidium', 2.2, 2.9, 2.1, (112, 46, 176)),
    ('Sr', 'Strontium', 'Strontium', 1.95, 2.55, 1.85, (0, 255, 0)),
    ('Y', 'Yttrium', 'Yttrium', 1.9, 2.4, 1.63, (148, 255, 255)),
    ('Zr', 'Zirconium', 'Zirkonium', 1.75, 2.3, 1.54, (148, 224, 224)),
    ('Nb', 'Niobium', 'Niob', 1.64, 2.15, 1.47, (115, 194, 201)),
    ('Mo', 'Molybdenum', 'Molybden', 1.54, 2.1, 1.38, (84, 181, 181)),
    ('Tc', 'Technetium', 'Technetium', 1.47, 2.05, 1.28, (59, 158, 158)),
    ('Ru', 'Ruthenium', 'Ruthenium', 1.46, 2.05, 1.25, (36, 143, 143)),
    ('Rh', 'Rhodium', 'Rhodium', 1.42, 2.0, 1.25, (10, 125, 140)),
    ('Pd', 'Palladium', 'Palladium', 1.39, 2.05, 1.2, (0, 105, 133)),
    ('Ag', 'Silver', 'Sølv', 1.45, 2.1, 1.28, (224, 224, 255)),
    ('Cd', 'Cadmium', 'Kadmium', 1.44, 2.2, 1.36, (255, 217, 143)),
    ('In', 'Indium', 'Indium', 1.42, 2.2, 1.42, (166, 117, 115)),
    ('Sn', 'Tin', 'Tinn', 1.39, 2.25, 1.4, (102, 128, 128)),
    ('Sb', 'Antimony', 'Antimon', 1.39, 2.2, 1.4, (158, 99, 181)),
    ('Te', 'Tellurium', 'Tellur', 1.38, 2.1, 1.36, (212, 122, 0)),
    ('I', 'Iodine', 'Jod', 1.39, 2.1, 1.33, (148, 0, 148)),
    ('Xe', 'Xenon', 'Xenon', 1.4, 2.16, 1.31, (66, 158, 176)),
    ('Cs', 'Caesium', 'Cesium', 2.44, 3.0, 2.32, (87, 23, 143)),
    ('Ba', 'Barium', 'Barium', 2.15, 2.7, 1.96, (0, 201, 0)),
    ('La', 'Lanthanum', 'Lantan', 2.07, 2.5, 1.8, (112, 212, 255)),
    ('Ce', 'Cerium', 'Cerium', 2.04, 2.48, 1.63, (255, 255, 199)),
    ('Pr', 'Praseodymium', 'Praseodym', 2.03, 2.47, 1.76, (217, 255, 199)),
    ('Nd', 'Neodymium', 'Neodym', 2.01, 2.45, 1.74, (199, 255, 199)),
    ('Pm', 'Promethium', 'Promethium', 1.99, 2.43, 1.73, (163, 255, 199)),
    ('Sm', 'Samarium', 'Samarium', 1.98, 2.42, 1.72, (143, 255, 199)),
    ('Eu', 'Europium', 'Europium', 1.98, 2.4, 1.68, (97, 255, 199)),
    ('Gd', 'Gadolinium', 'Gadolinium', 1.96, 2.38, 1.69, (69, 255, 199)),
    ('Tb', 'Terbium', 'Terbium', 1.94, 2.37, 1.68, (48, 255, 199)),
    ('Dy', 'Dysprosium', 'Dysprosium', 1.92, 2.35, 1.67, (31, 255, 199)),
    ('Ho', 'Holmium', 'Holmium', 1.92, 2.33, 1.66, (0, 255, 156)),
    ('Er', 'Erbium', 'Erbium', 1.89, 2.32, 1.65, (0, 230, 117)),
    ('Tm', 'Thulium', 'Thulium', 1.9, 2.3, 1.64, (0, 212, 82)),
    ('Yb', 'Ytterbium', 'Ytterbium', 1.87, 2.28, 1.7, (0, 191, 56)),
    ('Lu', 'Lutetium', 'Lutetium', 1.87, 2.27, 1.62, (0, 171, 36)),
    ('Hf', 'Hafnium', 'Hafnium', 1.75, 2.25, 1.52, (76, 194, 255)),
    ('Ta', 'Tantalum', 'Tantal', 1.7, 2.2, 1.46, (76, 166, 255)),
    ('W', 'Tungsten', 'Wolfram', 1.62, 2.1, 1.37, (33, 148, 214)),
    ('Re', 'Rhenium', 'Rhenium', 1.51, 2.05, 1.31, (38, 125, 171)),
    ('Os', 'Osmium', 'Osmium', 1.44, 2.0, 1.29, (38, 102, 150)),
    ('Ir', 'Iridium', 'Iridium', 1.41, 2.0, 1.22, (23, 84, 135)),
    ('Pt', 'Platinum', 'Platina', 1.36, 2.05, 1.23, (245, 237, 209)),
    ('Au', 'Gold', 'Gull', 1.36, 2.1, 1.24, (204, 209, 31)),
    ('Hg', 'Mercury', 'Kvikksølv', 1.32, 2.05, 1.33, (181, 181, 194)),
    ('Tl', 'Thallium', 'Thallium', 1.45, 2.2, 1.44, (166, 84, 76)),
    ('Pb', 'Lead', 'Bly', 1.46, 2.3, 1.44, (87, 89, 97)),
    ('Bi', 'Bismuth', 'Vismut', 1.48, 2.3, 1.51, (158, 79, 181)),
    ('Po', 'Polonium', 'Polonium', 1.4, 2.0, 1.45, (171, 92, 0)),
    ('At', 'Astatine', 'Astat', 1.5, 2.0, 1.47, (117, 79, 69)),
    ('Rn', 'Radon', 'Radon', 1.5, 2.0, 1.42, (66, 130, 150)),
    ('Fr', 'Francium', 'Francium', 2.6, 2.0, 2.23, (66, 0, 102)),
    ('Ra', 'Radium', 'Radium', 2.21, 2.0, 2.01, (0, 125, 0)),
    ('Ac', 'Actinium', 'Actinium', 2.15, 2.0, 1.86, (112, 171, 250)),
    ('Th', 'Thorium', 'Thorium', 2.06, 2.4, 1.75, (0, 186, 255)),
    ('Pa', 'Protactinium', 'Protactinium', 2.0, 2.0, 1.69, (0, 161, 255)),
    ('U', 'Uranium', 'Uran', 1.96, 2.3, 1.7, (0, 143, 255)),
    ('Np', 'Neptunium', 'Neptunium', 1.9, 2.0, 1.71, (0, 128, 255)),
    ('Pu', 'Plutonium', 'Plutonium', 1.87, 2.0, 1.72, (0, 107, 255)),
    ('Am', 'Americium', 'Americium', 1.8, 2.0, 1.66, (84, 92, 242)),
    ('Cm', 'Curium', 'Curium', 1.69, 2.0, 1.66, (120, 92, 227)),
    ('Bk', 'Berkelium', 'Berkelium', 1.66, 2.0, 1.66, (138, 79, 227)),
    ('Cf', 'Californium', 'Californium', 1.68, 2.0, 1.68, (161, 54, 212)),
    ('Es', 'Einsteinium', 'Einsteinium', 1.65, 2.0, 1.65, (178, 31, 212)),
    ('Fm', 'Fermium', 'Fermium', 1.67, 2.0, 1.67, (178, 31, 186)),
    ('Md', 'Mendelevium', 'Mendelevium', 1.73, 2.0, 1.73, (178, 13, 166)),
    ('No', 'Nobelium', 'Nobelium', 1.76, 2.0, 1.76, (189, 13, 135)),
    ('Lr', 'Lawrencium', 'Lawrencium', 1.61, 2.0, 1.61, (199, 0, 102)),
]

# Record 1 of mwpara.dat: each radius is multiplied by its factor as the file is read. The first
# scales the radius the viewer draws: at 0.8 of the covalent radius the atoms of a bond overlap
# a little, and the outline of each stays visible.
RADIUS_FACTORS = (0.8, 1.0, 1.0)
START_FOLDER = 'dats\\pdbfiles\\'
LINE_LIMIT = 253       # the viewer reads no more of a line of mwpara.dat
NAME_LIMIT = 14        # it keeps a name only when shorter than 15 characters


def mwpara_lines():
    lines = ['\\',
             'Radius scale factor 1 (radius 1: covalent radius, the radius drawn)',
             '%g' % RADIUS_FACTORS[0],
             'Radius scale factor 2 (radius 2: van der Waals radius)',
             '%g' % RADIUS_FACTORS[1],
             'Radius scale factor 3 (radius 3: single-bond covalent radius)',
             '%g' % RADIUS_FACTORS[2],
             'Start folder of the open dialog',
             START_FOLDER,
             '\\',
             'Element records: symbol, atomic number, radius 1, 2 and 3 (Angstrom), red, green, '
             'blue (0-255), English name, Norwegian name. Entry 0 stands for unknown elements.',
             '\\']
    for number, (symbol, english, norwegian, r1, r2, r3, rgb) in enumerate([UNKNOWN] + ELEMENTS):
        assert len(english) <= NAME_LIMIT and len(norwegian) <= NAME_LIMIT, symbol
        assert all(0 <= c <= 255 for c in rgb), symbol
        lines += [symbol, str(number), '%.2f' % r1, '%.2f' % r2, '%.2f' % r3,
                  str(rgb[0]), str(rgb[1]), str(rgb[2]), english, norwegian, '\\']
    assert len(ELEMENTS) + 1 == 104  # the viewer reads at most 104 entries
    for line in lines:
        assert len(line) <= LINE_LIMIT, line
    return lines


# ---- vectors ------------------------------------------------------------------------------------
def add(a, b): return (a[0] + b[0], a[1] + b[1], a[2] + b[2])
def sub(a, b): return (a[0] - b[0], a[1] - b[1], a[2] - b[2])
def mul(a, k): return (a[0] * k, a[1] * k, a[2] * k)
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def norm(a): return math.sqrt(dot(a, a))
def unit(a): return mul(a, 1.0 / norm(a))
def dist(a, b): return norm(sub(a, b))


def angle(a, b, c):
    """The angle a-b-c in degrees."""
    u, v = unit(sub(a, b)), unit(sub(c, b))
    return math.degrees(math.acos(max(-1.0, min(1.0, dot(u, v)))))


def dihedral(a, b, c, d):
    """The torsion a-b-c-d in degrees."""
    b0, b1, b2 = sub(a, b), unit(sub(c, b)), sub(d, c)
    v = sub(b0, mul(b1, dot(b0, b1)))
    w = sub(b2, mul(b1, dot(b2, b1)))
    return math.degrees(math.atan2(dot(cross(b1, v), w), dot(v, w)))


def place(a, b, c, bond, bend, torsion):
    """The point d with |cd| = bond, angle b-c-d = bend and torsion a-b-c-d = torsion."""
    bc = unit(sub(c, b))
    n = unit(cross(sub(b, a), bc))
    m = cross(n, bc)
    th, ph = math.radians(bend), math.radians(torsion)
    d = (-bond * math.cos(th), bond * math.sin(th) * math.cos(ph), bond * math.sin(th) * math.sin(ph))
    return add(c, add(mul(bc, d[0]), add(mul(m, d[1]), mul(n, d[2]))))


TETRAHEDRAL = math.degrees(math.acos(-1.0 / 3.0))  # 109.47


# ---- molecules ----------------------------------------------------------------------------------
class Molecule:
    def __init__(self, file_name, title, formula, remarks, residue, hetero=True):
        self.file_name, self.title, self.formula = file_name, title, formula
        self.remarks, self.hetero = remarks, hetero
        self.residue = (residue, 1)
        self.atoms = []        # [name, element, position, (residue name, number)]
        self.bonds = set()     # (i, j), i < j
        self.lengths = []      # (i, j, length) asked for
        self.angles = []       # (i, j, k, degrees) asked for
        self.centres = []      # (centre, [neighbours by priority], 'R' or 'S')
        self.ring = []         # atoms the ring pass may move

    def add(self, name, element, position, *bonded):
        self.atoms.append([name, element, position, self.residue])
        i = len(self.atoms) - 1
        for j in bonded:
            self.bond(i, j)
        return i

    def bond(self, i, j):
        self.bonds.add((min(i, j), max(i, j)))

    def p(self, i):
        return self.atoms[i][2]

    def z(self, name, element, c, length, b, bend, a, torsion):
        """An atom bonded to c from internal coordinates: |c-new|, angle b-c-new, torsion
        a-b-c-new (a may be a point instead of an atom, for the first atoms of a molecule)."""
        pa = a if isinstance(a, tuple) else self.p(a)
        i = self.add(name, element, place(pa, self.p(b), self.p(c), length, bend, torsion), c)
        self.lengths.append((c, i, length))
        self.angles.append((b, c, i, bend))
        return i

    def tetrahedral_directions(self, centre, a, b):
        """The directions of the two further bonds of an sp3 centre bonded to a and b: in the
        plane that bisects a-centre-b, 109.47 degrees apart."""
        x = self.p(centre)
        u, v = unit(sub(self.p(a), x)), unit(sub(self.p(b), x))
        bisector, normal = unit(mul(add(u, v), -1.0)), unit(cross(u, v))
        half = math.radians(TETRAHEDRAL / 2)
        return [add(mul(bisector, math.cos(half)), mul(normal, sign * math.sin(half)))
                for sign in (1, -1)]

    def along(self, name, element, centre, direction, length):
        i = self.add(name, element, add(self.p(centre), mul(direction, length)), centre)
        self.lengths.append((centre, i, length))
        return i

    def two_tetrahedral(self, centre, a, b, length, names, element='H'):
        """The two further substituents of an sp3 centre bonded to a and b."""
        return [self.along(name, element, centre, d, length)
                for d, name in zip(self.tetrahedral_directions(centre, a, b), names)]

    def chiral_pair(self, centre, a, b, first, second, by_priority, label):
        """Two substituents (name, element, length) of an sp3 centre bonded to a and b, put so
        that the centre has the configuration label; by_priority names them 'first' and
        'second' among its atoms."""
        d = self.tetrahedral_directions(centre, a, b)
        i = self.along(first[0], first[1], centre, d[0], first[2])
        j = self.along(second[0], second[1], centre, d[1], second[2])
        order = [{'first': i, 'second': j}.get(k, k) for k in by_priority]
        if self.configuration(centre, order) != label:
            self.atoms[i][2] = add(self.p(centre), mul(d[1], first[2]))
            self.atoms[j][2] = add(self.p(centre), mul(d[0], second[2]))
        self.chiral(centre, order, label)
        return i, j

    def last_tetrahedral(self, centre, neighbours, length, name, element='H'):
        """The fourth substituent of an sp3 centre, opposite the sum of the other three."""
        x = self.p(centre)
        s = (0.0, 0.0, 0.0)
        for n in neighbours:
            s = add(s, unit(sub(self.p(n), x)))
        i = self.add(name, element, add(x, mul(unit(mul(s, -1.0)), length)), centre)
        self.lengths.append((centre, i, length))
        return i

    def trigonal(self, centre, a, b, length, name, element):
        """A substituent of an sp2 ring atom bonded to a and b, on the outer bisector."""
        x = self.p(centre)
        direction = unit(mul(add(unit(sub(self.p(a), x)), unit(sub(self.p(b), x))), -1.0))
        i = self.add(name, element, add(x, mul(direction, length)), centre)
        self.lengths.append((centre, i, length))
        return i

    def methyl(self, carbon, a, b, length=1.09, start=180.0, names=('H1', 'H2', 'H3')):
        """Three hydrogens on carbon (bonded to a), staggered from torsion start against b."""
        return [self.z(n, 'H', carbon, length, a, 109.5, b, start + k * 120.0)
                for k, n in enumerate(names)]

    def close_rings(self, rings, rounds=4000):
        """Moves the ring atoms so that the rings' bonds and angles come to what was asked:
        least squares over the bond lengths and the distances that the angles give. rings:
        (atoms in ring order, length of each bond from that atom to the next, angle at each
        atom)."""
        targets, moving = [], set()
        for ring, lengths, bends in rings:
            n = len(ring)
            moving.update(ring)
            for k in range(n):
                i, j, m = ring[k], ring[(k + 1) % n], ring[(k + 2) % n]
                l1, l2 = lengths[k], lengths[(k + 1) % n]
                bend = math.radians(bends[(k + 1) % n])
                targets.append((i, j, l1))
                targets.append((i, m, math.sqrt(l1 * l1 + l2 * l2 - 2 * l1 * l2 * math.cos(bend))))
                self.bond(i, j)
                self.lengths.append((i, j, l1))
                self.angles.append((i, j, m, bends[(k + 1) % n]))
        ring = sorted(moving)
        for _ in range(rounds):
            moves = {i: (0.0, 0.0, 0.0) for i in ring}
            for i, j, t in targets:
                d = sub(self.p(j), self.p(i))
                r = norm(d)
                f = mul(d, 0.25 * (r - t) / r)
                moves[i] = add(moves[i], f)
                moves[j] = sub(moves[j], f)
            for i in ring:
                self.atoms[i][2] = add(self.p(i), moves[i])

    def chiral(self, centre, by_priority, label):
        self.centres.append((centre, by_priority, label))

    def configuration(self, centre, by_priority):
        x = self.p(centre)
        va, vb, vc = (unit(sub(self.p(i), x)) for i in by_priority[:3])
        return 'R' if dot(va, cross(vb, vc)) < 0 else 'S'

    def sort_by_residue(self):
        """Puts the atoms of each residue together (stable), keeping every bond and check."""
        order = sorted(range(len(self.atoms)), key=lambda i: self.atoms[i][3][1])
        new = {old: k for k, old in enumerate(order)}
        self.atoms = [self.atoms[i] for i in order]
        self.bonds = {(min(new[i], new[j]), max(new[i], new[j])) for i, j in self.bonds}
        self.lengths = [(new[i], new[j], v) for i, j, v in self.lengths]
        self.angles = [(new[i], new[j], new[k], v) for i, j, k, v in self.angles]
        self.centres = [(new[c], [new[i] for i in order_], label)
                        for c, order_, label in self.centres]

    def mirror(self):
        for atom in self.atoms:
            atom[2] = (-atom[2][0], atom[2][1], atom[2][2])


def neighbours(mol):
    near = {i: set() for i in range(len(mol.atoms))}
    for i, j in mol.bonds:
        near[i].add(j)
        near[j].add(i)
    return near


def check(mol):
    """Every asked-for length and angle, every stereocentre, bond lengths that make sense, no
    clashes, and the formula."""
    for i, j, length in mol.lengths:
        assert (min(i, j), max(i, j)) in mol.bonds, (mol.file_name, i, j)
        d = dist(mol.p(i), mol.p(j))
        assert abs(d - length) < 0.02, (mol.file_name, mol.atoms[i][0], mol.atoms[j][0], d, length)
    for i, j, k, bend in mol.angles:
        a = angle(mol.p(i), mol.p(j), mol.p(k))
        assert abs(a - bend) < 2.5, (mol.file_name, mol.atoms[j][0], a, bend)
    for centre, by_priority, label in mol.centres:
        assert mol.configuration(centre, by_priority) == label, (mol.file_name, mol.atoms[centre][0])
    near = neighbours(mol)
    for i, j in mol.bonds:
        d = dist(mol.p(i), mol.p(j))
        hydrogen = 'H' in (mol.atoms[i][1], mol.atoms[j][1])
        assert (0.9 <= d <= 1.15) if hydrogen else (1.15 <= d <= 1.6), (mol.file_name, i, j, d)
    for i in range(len(mol.atoms)):
        assert near[i], (mol.file_name, mol.atoms[i][0])
        for j in range(i + 1, len(mol.atoms)):
            if j in near[i]:
                continue
            d = dist(mol.p(i), mol.p(j))
            least = 1.5 if near[i] & near[j] else 1.8
            assert d >= least, (mol.file_name, mol.atoms[i][0], mol.atoms[j][0], d)
    count = {}
    for atom in mol.atoms:
        count[atom[1]] = count.get(atom[1], 0) + 1
    assert formula_text(count) == mol.formula, (mol.file_name, formula_text(count))


def formula_text(count):
    order = ['C', 'H'] + sorted(e for e in count if e not in ('C', 'H'))
    return ''.join(e + (str(count[e]) if count[e] > 1 else '') for e in order if e in count)


DUMMY = (0.0, 1.0, 0.0)  # a reference point for the third atom of a molecule


def pyramid(mol, centre, names, element, length, bend):
    """Three equal bonds from centre, each pair bend degrees apart, below it (C3v)."""
    cos_axis = math.sqrt((2 * math.cos(math.radians(bend)) + 1) / 3)
    sin_axis = math.sqrt(1 - cos_axis * cos_axis)
    out = []
    for k, name in enumerate(names):
        phi = math.radians(120 * k)
        direction = (sin_axis * math.cos(phi), sin_axis * math.sin(phi), -cos_axis)
        out.append(mol.along(name, element, centre, direction, length))
    for k in range(3):
        mol.angles.append((out[k], centre, out[(k + 1) % 3], bend))
    return out


def water():
    m = Molecule('water.pdb', 'WATER', 'H2O', ['Water, H2O: O-H 0.9572 A, H-O-H 104.52 degrees'], 'HOH')
    o = m.add('O', 'O', (0.0, 0.0, 0.0))
    h1 = m.along('H1', 'H', o, (1.0, 0.0, 0.0), 0.9572)
    m.z('H2', 'H', o, 0.9572, h1, 104.52, DUMMY, 0.0)
    return m


def ammonia():
    m = Molecule('ammonia.pdb', 'AMMONIA', 'H3N',
                 ['Ammonia, NH3: N-H 1.012 A, H-N-H 106.67 degrees'], 'NH3')
    n = m.add('N', 'N', (0.0, 0.0, 0.0))
    pyramid(m, n, ('H1', 'H2', 'H3'), 'H', 1.012, 106.67)
    return m


def methane():
    m = Molecule('methane.pdb', 'METHANE', 'CH4',
                 ['Methane, CH4: C-H 1.087 A, tetrahedral'], 'CH4')
    c = m.add('C', 'C', (0.0, 0.0, 0.0))
    m.along('H1', 'H', c, (0.0, 0.0, 1.0), 1.087)
    pyramid(m, c, ('H2', 'H3', 'H4'), 'H', 1.087, TETRAHEDRAL)
    return m


def carbon_dioxide():
    m = Molecule('co2.pdb', 'CARBON DIOXIDE', 'CO2',
                 ['Carbon dioxide, CO2: C=O 1.160 A, linear'], 'CO2')
    c = m.add('C', 'C', (0.0, 0.0, 0.0))
    m.along('O1', 'O', c, (1.0, 0.0, 0.0), 1.160)
    m.along('O2', 'O', c, (-1.0, 0.0, 0.0), 1.160)
    return m


def ethanol():
    m = Molecule('ethanol.pdb', 'ETHANOL', 'C2H6O',
                 ['Ethanol, C2H5OH, anti conformer: C-C 1.512, C-O 1.431, O-H 0.971 A'], 'EOH')
    c1 = m.add('C1', 'C', (0.0, 0.0, 0.0))
    c2 = m.along('C2', 'C', c1, (1.0, 0.0, 0.0), 1.512)
    o = m.z('O', 'O', c2, 1.431, c1, 107.8, DUMMY, 0.0)
    m.z('HO', 'H', o, 0.971, c2, 108.5, c1, 180.0)
    m.methyl(c1, c2, o, 1.09, 180.0, ('H11', 'H12', 'H13'))
    m.two_tetrahedral(c2, c1, o, 1.09, ('H21', 'H22'))
    return m


def hexagon(m, side):
    """A flat regular ring of six carbons C1 to C6 in the xy plane."""
    ring = [m.add('C%d' % (k + 1), 'C', (side * math.cos(math.radians(60 * k)),
                                        side * math.sin(math.radians(60 * k)), 0.0))
            for k in range(6)]
    for k in range(6):
        m.bond(ring[k], ring[(k + 1) % 6])
        m.lengths.append((ring[k], ring[(k + 1) % 6], side))
        m.angles.append((ring[k - 1], ring[k], ring[(k + 1) % 6], 120.0))
    return ring


def benzene():
    m = Molecule('benzene.pdb', 'BENZENE', 'C6H6',
                 ['Benzene, C6H6: C-C 1.397, C-H 1.084 A, regular hexagon'], 'BNZ')
    ring = hexagon(m, 1.397)
    for k in range(6):
        m.trigonal(ring[k], ring[k - 1], ring[(k + 1) % 6], 1.084, 'H%d' % (k + 1), 'H')
    return m


def ring_normal(mol, ring):
    c = mul(sum_points(mol.p(i) for i in ring), 1.0 / len(ring))
    n = (0.0, 0.0, 0.0)
    for k in range(len(ring)):
        n = add(n, cross(sub(mol.p(ring[k]), c), sub(mol.p(ring[(k + 1) % len(ring)]), c)))
    return unit(n)


def sum_points(points):
    s = (0.0, 0.0, 0.0)
    for p in points:
        s = add(s, p)
    return s


def glucose():
    """beta-D-glucopyranose in the 4C1 chair, every substituent equatorial."""
    m = Molecule('glucose.pdb', 'BETA-D-GLUCOSE', 'C6H12O6',
                 ['beta-D-Glucopyranose, C6H12O6, 4C1 chair: C-C 1.523, C-O 1.43 A'], 'BGC')
    c1 = m.add('C1', 'C', (0.0, 0.0, 0.0))
    c2 = m.along('C2', 'C', c1, (1.0, 0.0, 0.0), 1.523)
    c3 = m.z('C3', 'C', c2, 1.523, c1, 110.5, DUMMY, 0.0)
    c4 = m.z('C4', 'C', c3, 1.523, c2, 110.5, c1, 55.0)
    c5 = m.z('C5', 'C', c4, 1.523, c3, 110.5, c2, -55.0)
    o5 = m.z('O5', 'O', c5, 1.436, c4, 109.5, c3, 57.0)
    ring = [c1, c2, c3, c4, c5, o5]
    m.close_rings([(ring, [1.523, 1.523, 1.523, 1.523, 1.436, 1.427],
                    [109.5, 110.5, 110.5, 110.5, 109.5, 112.0])])
    normal = ring_normal(m, ring)
    heavy, hydrogen = {}, {}
    for k, (centre, name, element, length) in enumerate(
            [(c1, 'O1', 'O', 1.43), (c2, 'O2', 'O', 1.43), (c3, 'O3', 'O', 1.43),
             (c4, 'O4', 'O', 1.43), (c5, 'C6', 'C', 1.52)]):
        d = m.tetrahedral_directions(centre, ring[k - 1], ring[k + 1])
        axial, equatorial = sorted(d, key=lambda v: -abs(dot(v, normal)))
        heavy[centre] = m.along(name, element, centre, equatorial, length)
        hydrogen[centre] = m.along('H%d' % (k + 1), 'H', centre, axial, 1.09)
    c6 = heavy[c5]
    o6 = m.z('O6', 'O', c6, 1.43, c5, 111.0, o5, -60.0)
    m.two_tetrahedral(c6, c5, o6, 1.09, ('H61', 'H62'))
    for k, centre in enumerate([c1, c2, c3, c4]):
        m.z('HO%d' % (k + 1), 'H', heavy[centre], 0.96, centre, 108.5, hydrogen[centre], 180.0)
    m.z('HO6', 'H', o6, 0.96, c6, 108.5, c5, 180.0)
    o1, o2, o3, o4 = (heavy[c] for c in (c1, c2, c3, c4))
    centres = [(c1, [o5, o1, c2, hydrogen[c1]], 'R'), (c2, [o2, c1, c3, hydrogen[c2]], 'R'),
               (c3, [o3, c2, c4, hydrogen[c3]], 'S'), (c4, [o4, c5, c3, hydrogen[c4]], 'S'),
               (c5, [o5, c4, c6, hydrogen[c5]], 'R')]
    if m.configuration(c5, centres[4][1]) != 'R':
        m.mirror()  # the L sugar: its mirror image is the D sugar, still all equatorial
    for centre, order, label in centres:
        m.chiral(centre, order, label)
    return m


def caffeine(file_name='caffeine.pdb'):
    """1,3,7-trimethylxanthine: a flat purine skeleton with two carbonyls and three methyls."""
    m = Molecule(file_name, 'CAFFEINE', 'C8H10N4O2',
                 ['Caffeine, C8H10N4O2: 1,3,7-trimethylxanthine, flat purine rings'], 'CFF')
    n1 = m.add('N1', 'N', (0.0, 0.0, 0.0))
    c2 = m.along('C2', 'C', n1, (1.0, 0.0, 0.0), 1.395)
    n3 = m.z('N3', 'N', c2, 1.383, n1, 117.5, DUMMY, 0.0)
    c4 = m.z('C4', 'C', n3, 1.375, c2, 119.5, n1, 0.0)
    c5 = m.z('C5', 'C', c4, 1.360, n3, 122.0, c2, 0.0)
    c6 = m.z('C6', 'C', c5, 1.425, c4, 122.5, n3, 0.0)
    n7 = m.z('N7', 'N', c5, 1.385, c4, 106.0, n3, 180.0)
    c8 = m.z('C8', 'C', n7, 1.340, c5, 106.5, c4, 0.0)
    n9 = m.z('N9', 'N', c8, 1.335, n7, 113.5, c5, 0.0)
    m.close_rings([([n1, c2, n3, c4, c5, c6], [1.395, 1.383, 1.375, 1.360, 1.425, 1.405],
                    [126.9, 117.5, 119.5, 122.0, 122.5, 111.5]),
                   ([c4, c5, n7, c8, n9], [1.360, 1.385, 1.340, 1.335, 1.357],
                    [110.5, 106.0, 106.5, 113.5, 103.5])])
    m.trigonal(c2, n1, n3, 1.225, 'O2', 'O')
    m.trigonal(c6, c5, n1, 1.230, 'O6', 'O')
    m.trigonal(c8, n7, n9, 1.080, 'H8', 'H')
    for ring_n, a, b, name, length in [(n1, c2, c6, 'C1M', 1.470), (n3, c2, c4, 'C3M', 1.465),
                                       (n7, c5, c8, 'C7M', 1.460)]:
        carbon = m.trigonal(ring_n, a, b, length, name, 'C')
        m.methyl(carbon, ring_n, a, 1.09, 90.0, tuple('H' + name[1] + x for x in 'ABC'))
    return m


def aspirin():
    """Acetylsalicylic acid: the carboxyl in the ring's plane, the acetoxy group turned out of it."""
    m = Molecule('aspirin.pdb', 'ASPIRIN', 'C9H8O4',
                 ['Aspirin, C9H8O4: 2-acetoxybenzoic acid (acetylsalicylic acid)'], 'AIN')
    ring = hexagon(m, 1.39)
    c1, c2, c3, c4, c5, c6 = ring
    c7 = m.trigonal(c1, c6, c2, 1.48, 'C7', 'C')
    o1 = m.z('O1', 'O', c7, 1.22, c1, 122.5, c2, 0.0)
    o2 = m.z('O2', 'O', c7, 1.31, c1, 114.5, c2, 180.0)
    m.z('HO2', 'H', o2, 0.97, c7, 107.0, o1, 0.0)
    o3 = m.trigonal(c2, c1, c3, 1.40, 'O3', 'O')
    c8 = m.z('C8', 'C', o3, 1.36, c2, 118.0, c1, -80.0)
    m.z('O4', 'O', c8, 1.20, o3, 122.5, c2, 0.0)
    c9 = m.z('C9', 'C', c8, 1.49, o3, 110.5, c2, 180.0)
    m.methyl(c9, c8, o3, 1.09, 180.0, ('H91', 'H92', 'H93'))
    for k, centre in [(3, c3), (4, c4), (5, c5), (6, c6)]:
        m.trigonal(centre, ring[k - 2], ring[k % 6], 1.08, 'H%d' % k, 'H')
    return m


def alanine():
    m = Molecule('alanine.pdb', 'L-ALANINE', 'C3H7NO2',
                 ['L-Alanine, C3H7NO2: (S)-2-aminopropanoic acid, neutral form'], 'ALA')
    n = m.add('N', 'N', (0.0, 0.0, 0.0))
    ca = m.along('CA', 'C', n, (1.0, 0.0, 0.0), 1.458)
    c = m.z('C', 'C', ca, 1.525, n, 111.2, DUMMY, 0.0)
    o = m.z('O', 'O', c, 1.21, ca, 122.5, n, -20.0)
    oxt = m.z('OXT', 'O', c, 1.31, ca, 113.0, n, 160.0)
    m.z('HXT', 'H', oxt, 0.97, c, 107.0, o, 0.0)
    cb, _ = m.chiral_pair(ca, n, c, ('CB', 'C', 1.53), ('HA', 'H', 1.09),
                          [n, c, 'first', 'second'], 'S')
    m.methyl(cb, ca, n, 1.09, 180.0, ('HB1', 'HB2', 'HB3'))
    m.z('H', 'H', n, 1.01, ca, 109.5, c, 60.0)
    m.z('H2', 'H', n, 1.01, ca, 109.5, c, -60.0)
    return m


def aromatic_ring(m, cb, ca, n, chi1):
    """The benzene ring of phenylalanine or tyrosine on CB: CG, CD1, CD2, CE1, CE2, CZ."""
    cg = m.z('CG', 'C', cb, 1.51, ca, 113.8, n, chi1)
    cd1 = m.z('CD1', 'C', cg, 1.39, cb, 120.0, ca, 90.0)
    cd2 = m.z('CD2', 'C', cg, 1.39, cb, 120.0, ca, -90.0)
    ce1 = m.z('CE1', 'C', cd1, 1.39, cg, 120.0, cb, 180.0)
    ce2 = m.z('CE2', 'C', cd2, 1.39, cg, 120.0, cb, 180.0)
    cz = m.z('CZ', 'C', ce1, 1.39, cd1, 120.0, cg, 0.0)
    m.bond(cz, ce2)
    m.lengths.append((cz, ce2, 1.39))
    for centre, a, b, name in [(cd1, cg, ce1, 'HD1'), (cd2, cg, ce2, 'HD2'),
                               (ce1, cd1, cz, 'HE1'), (ce2, cd2, cz, 'HE2')]:
        m.trigonal(centre, a, b, 1.08, name, 'H')
    m.two_tetrahedral(cb, ca, cg, 1.09, ('HB2', 'HB3'))
    return cg, ce1, ce2, cz


def enkephalin():
    """Leu-enkephalin, Tyr-Gly-Gly-Phe-Leu, as an extended strand (phi -120, psi 130 degrees),
    uncharged ends."""
    m = Molecule('enkephal.pdb', 'LEU-ENKEPHALIN', 'C28H37N5O7',
                 ['Leu-enkephalin, C28H37N5O7: the pentapeptide Tyr-Gly-Gly-Phe-Leu',
                  'Extended strand: phi -120, psi 130, omega 180 degrees'], 'TYR', hetero=False)
    sequence = ['TYR', 'GLY', 'GLY', 'PHE', 'LEU']
    phi, psi = -120.0, 130.0
    backbone = []
    for k, residue in enumerate(sequence):
        m.residue = (residue, k + 1)
        if k == 0:
            n = m.add('N', 'N', (0.0, 0.0, 0.0))
            ca = m.along('CA', 'C', n, (1.0, 0.0, 0.0), 1.458)
            c = m.z('C', 'C', ca, 1.525, n, 111.2, DUMMY, 0.0)
        else:
            pn, pca, pc = backbone[-1]
            n = m.z('N', 'N', pc, 1.329, pca, 116.2, pn, psi)
            ca = m.z('CA', 'C', n, 1.458, pc, 121.7, pca, 180.0)
            c = m.z('C', 'C', ca, 1.525, n, 111.2, pc, phi)
        backbone.append((n, ca, c))
    for k, residue in enumerate(sequence):
        m.residue = (residue, k + 1)
        n, ca, c = backbone[k]
        if k + 1 < len(sequence):
            m.z('O', 'O', c, 1.231, ca, 120.8, backbone[k + 1][0], 180.0)
        else:
            o = m.z('O', 'O', c, 1.21, ca, 122.5, n, -50.0)
            oxt = m.z('OXT', 'O', c, 1.31, ca, 113.0, n, 130.0)
            m.z('HXT', 'H', oxt, 0.97, c, 107.0, o, 0.0)
        if k == 0:
            m.z('H', 'H', n, 1.01, ca, 109.5, c, 60.0)
            m.z('H2', 'H', n, 1.01, ca, 109.5, c, -60.0)
        else:
            m.z('H', 'H', n, 1.01, ca, 119.0, backbone[k - 1][2], 180.0)
        if residue == 'GLY':
            m.two_tetrahedral(ca, n, c, 1.09, ('HA2', 'HA3'))
            continue
        cb, _ = m.chiral_pair(ca, n, c, ('CB', 'C', 1.53), ('HA', 'H', 1.09),
                              [n, c, 'first', 'second'], 'S')
        if residue in ('TYR', 'PHE'):
            cg, ce1, ce2, cz = aromatic_ring(m, cb, ca, n, -60.0)
            if residue == 'TYR':
                oh = m.trigonal(cz, ce1, ce2, 1.36, 'OH', 'O')
                m.z('HH', 'H', oh, 0.97, cz, 109.5, ce1, 0.0)
            else:
                m.trigonal(cz, ce1, ce2, 1.08, 'HZ', 'H')
        else:  # leucine
            cg = m.z('CG', 'C', cb, 1.53, ca, 116.3, n, -60.0)
            cd1 = m.z('CD1', 'C', cg, 1.52, cb, 110.7, ca, 180.0)
            cd2 = m.z('CD2', 'C', cg, 1.52, cb, 110.7, ca, 60.0)
            m.last_tetrahedral(cg, [cb, cd1, cd2], 1.09, 'HG')
            m.methyl(cd1, cg, cb, 1.09, 180.0, ('HD11', 'HD12', 'HD13'))
            m.methyl(cd2, cg, cb, 1.09, 180.0, ('HD21', 'HD22', 'HD23'))
            m.two_tetrahedral(cb, ca, cg, 1.09, ('HB2', 'HB3'))
    m.sort_by_residue()
    return m


def fullerene():
    """C60: the truncated icosahedron. Each edge of an icosahedron of edge 2 x 1.45 + 1.40 A
    carries two atoms, 1.45 A from its ends: the pentagons round the icosahedron's corners have
    edges of 1.45 A, and the bond between the two atoms of one edge (two hexagons meet there)
    is 1.40 A."""
    m = Molecule('c60.pdb', 'BUCKMINSTERFULLERENE', 'C60',
                 ['Buckminsterfullerene, C60: truncated icosahedron',
                  'Bonds 1.40 A between two hexagons, 1.45 A in the pentagons'], 'C60')
    phi = (1 + math.sqrt(5)) / 2
    corners = []
    for a in (-1.0, 1.0):
        for b in (-phi, phi):
            corners += [(0.0, a, b), (a, b, 0.0), (b, 0.0, a)]
    double, single = 1.40, 1.45
    edge = 2 * single + double
    corners = [mul(c, edge / 2.0) for c in corners]  # the icosahedron's edge is 2 before scaling
    edges = [(i, j) for i in range(12) for j in range(i + 1, 12)
             if abs(dist(corners[i], corners[j]) - edge) < 1e-6]
    assert len(edges) == 30
    t = single / edge
    atom = {}
    for i, j in edges:
        for a, b in ((i, j), (j, i)):
            point = add(corners[a], mul(sub(corners[b], corners[a]), t))
            atom[(a, b)] = m.add('C%d' % (len(m.atoms) + 1), 'C', point)
        m.bond(atom[(i, j)], atom[(j, i)])
        m.lengths.append((atom[(i, j)], atom[(j, i)], double))
    for i in range(12):  # the pentagon round corner i: atoms on two edges of adjacent corners
        near = [j for j in range(12) if (min(i, j), max(i, j)) in edges]
        for j in near:
            for k in near:
                if j < k and (j, k) in edges:
                    m.bond(atom[(i, j)], atom[(i, k)])
                    m.lengths.append((atom[(i, j)], atom[(i, k)], single))
    assert len(m.bonds) == 90, len(m.bonds)
    return m


# ---- writing ------------------------------------------------------------------------------------
def atom_record(mol, serial, atom, centre):
    name, element, position, (residue, number) = atom
    field = ' ' + name.ljust(3) if len(element) == 1 and len(name) < 4 else name.ljust(4)
    x, y, z = (round(v, 3) + 0.0 for v in sub(position, centre))  # no "-0.000"
    return '%-6s%5d %-4s %3s %1s%4d    %8.3f%8.3f%8.3f%6.2f%6.2f          %2s' % (
        'HETATM' if mol.hetero else 'ATOM', serial, field, residue, 'A', number, x, y, z,
        1.0, 0.0, element.upper().rjust(2))


# Where each molecule's bond lengths and angles come from, as the viewer shows it to the user.
GAS_PHASE = 'Geometry: gas-phase structure, CRC Handbook of Chemistry and Physics'
CRYSTAL = 'Geometry: Allen et al., J. Chem. Soc. Perkin Trans. 2 (1987) S1'
GEOMETRY_SOURCES = {
    'water.pdb': [GAS_PHASE], 'ammonia.pdb': [GAS_PHASE], 'methane.pdb': [GAS_PHASE],
    'co2.pdb': [GAS_PHASE], 'ethanol.pdb': [GAS_PHASE], 'benzene.pdb': [GAS_PHASE],
    'glucose.pdb': [CRYSTAL], 'caffeine.pdb': [CRYSTAL], 'vornat.pdb': [CRYSTAL],
    'aspirin.pdb': [CRYSTAL], 'alanine.pdb': [CRYSTAL],
    'enkephal.pdb': ['Backbone geometry: Engh and Huber, Acta Cryst. A47 (1991) 392',
                     'Side chains: Allen et al., J. Chem. Soc. Perkin Trans. 2 (1987) S1'],
    'c60.pdb': ['Geometry: truncated icosahedron, the measured bond lengths of C60'],
}


def pdb_lines(mol):
    lines = ['COMPND    ' + mol.title]
    remarks = mol.remarks + ['Coordinates computed from standard bond lengths, angles and torsions']
    for k, remark in enumerate(remarks + GEOMETRY_SOURCES[mol.file_name]):
        lines.append('REMARK %3d %s' % (k + 1, remark))
    lines.append('AUTHOR    VORNAT DEVELOPERS, FROM PUBLISHED BOND LENGTHS AND ANGLES')
    centre = mul(sum_points(a[2] for a in mol.atoms), 1.0 / len(mol.atoms))
    for k, atom in enumerate(mol.atoms):
        lines.append(atom_record(mol, k + 1, atom, centre))
    near = neighbours(mol)
    for i in range(len(mol.atoms)):
        bonded = sorted(near[i])
        for start in range(0, len(bonded), 4):
            lines.append('CONECT%5d' % (i + 1) + ''.join('%5d' % (j + 1) for j in bonded[start:start + 4]))
    lines.append('END')
    for line in lines:
        assert len(line) <= 80, line
    return lines


def write(path, lines):
    data = b''.join(line.encode('cp1252') + b'\r\n' for line in lines)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


MOLECULES = [water, ammonia, methane, carbon_dioxide, ethanol, benzene, glucose, caffeine,
             aspirin, alanine, enkephalin, fullerene]


def main():
    # place() and dihedral() agree: a torsion asked for is the torsion measured.
    p = place((1.0, 1.0, 0.0), (0.0, 0.0, 0.0), (1.5, 0.0, 0.0), 1.2, 110.0, -65.0)
    assert abs(dihedral((1.0, 1.0, 0.0), (0.0, 0.0, 0.0), (1.5, 0.0, 0.0), p) + 65.0) < 1e-9
    write(os.path.join(DATS, 'mwpara.dat'), mwpara_lines())
    for build in MOLECULES:
        mol = build()
        check(mol)
        write(os.path.join(PDB_DIR, mol.file_name), pdb_lines(mol))
        print('%-16s %3d atoms %3d bonds  %s' % (mol.file_name, len(mol.atoms), len(mol.bonds), mol.formula))
    default = caffeine('vornat.pdb')
    check(default)
    write(os.path.join(PDB_DIR, 'vornat.pdb'), pdb_lines(default))


if __name__ == '__main__':
    main()
