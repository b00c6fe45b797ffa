#!/usr/bin/env python3
"""Writes the shipped data files of the Weak acid/base and Solubility product tools into
dats/datfiles/atomdata/:

    acconst.dat    weak acids and bases: formula, English and Norwegian name, the ion of water
                   they make (H3O+ or OH-), the conjugate ion, K at 25 °C
    solprod.dat    sparingly soluble salts: formula, names, non-dissociated component, cation
                   and anion with their coefficients, Ksp at 25 °C

Both are backslash record files of nine field lines (see tools/equilibria/equilibrium_records.h).
Run from anywhere when an entry changes; the generated files are committed and the build does
not run this script:
    python3 scripts/gen_equilibria_data.py

Sources of the constants (each entry names its own):
  CRC    CRC Handbook of Chemistry and Physics (97th edition): the tables "Dissociation
         constants of inorganic acids and bases", "Dissociation constants of organic acids and
         bases" (pKa at 25 °C) and "Solubility product constants" (Ksp at 25 °C).
  Skoog  Skoog, West, Holler and Crouch, Fundamentals of Analytical Chemistry, the appendix of
         dissociation constants at 25 °C (Ka).
  Lange  Lange's Handbook of Chemistry (Dean, 15th edition), table "Solubility products"
         (Ksp at 18-25 °C), for the sulfides and hydroxides the CRC table leaves out.
An acid's K is 10^-pKa; a base's K is Kb = 10^(pKa - 14) from the pKa of its conjugate acid
(pKw = 14 at 25 °C, as the tool computes). Both are written with three significant digits.

Ions carry their charge as sign and number at the end (Fe+3, SO4-2), as the formula parser
reads them. Every record must balance as stored: for an acid or base, formula + H2O = conjugate
+ H3O+ (or OH-) with all coefficients 1; for a salt, formula = cation + anion (+ component) with
the coefficients written in front of the ions. tests/tools/equilibria checks each record with the
editors' own checks and computes with it as the tools do.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_tool_data import check_unique, fail, no_backslash, write  # noqa: E402

FIELD_LIMIT = 35   # the editors store formula, ions, component and constant with 35 characters
NAME_LIMIT = 251   # and the names with 251
TEMPERATURE = '25'

ACID = 'H3O+'
BASE = 'OH-'

# ---- acconst.dat -----------------------------------------------------------------------------
# (formula, English name, Norwegian name, ion of water, conjugate ion, pKa, source)
# For a base the pKa is that of its conjugate acid; K is computed from it.
ACIDS_AND_BASES = [
    # carboxylic acids
    ('HCOOH', 'Formic acid', 'Maursyre', ACID, 'HCOO-', 3.75, 'CRC'),
    ('CH3COOH', 'Acetic acid', 'Eddiksyre', ACID, 'CH3COO-', 4.756, 'CRC'),
    ('C2H5COOH', 'Propanoic acid', 'Propansyre (propionsyre)', ACID, 'C2H5COO-', 4.87, 'CRC'),
    ('C3H7COOH', 'Butanoic acid', 'Butansyre (smørsyre)', ACID, 'C3H7COO-', 4.83, 'CRC'),
    ('C4H9COOH', 'Pentanoic acid', 'Pentansyre (valeriansyre)', ACID, 'C4H9COO-', 4.84, 'CRC'),
    ('CH2FCOOH', 'Fluoroacetic acid', 'Fluoreddiksyre', ACID, 'CH2FCOO-', 2.59, 'CRC'),
    ('CH2ClCOOH', 'Chloroacetic acid', 'Kloreddiksyre', ACID, 'CH2ClCOO-', 2.87, 'CRC'),
    ('CHCl2COOH', 'Dichloroacetic acid', 'Dikloreddiksyre', ACID, 'CHCl2COO-', 1.35, 'CRC'),
    ('CCl3COOH', 'Trichloroacetic acid', 'Trikloreddiksyre', ACID, 'CCl3COO-', 0.66, 'CRC'),
    ('CH2BrCOOH', 'Bromoacetic acid', 'Bromeddiksyre', ACID, 'CH2BrCOO-', 2.90, 'CRC'),
    ('CH2ICOOH', 'Iodoacetic acid', 'Jodeddiksyre', ACID, 'CH2ICOO-', 3.18, 'CRC'),
    ('HOCH2COOH', 'Glycolic acid', 'Glykolsyre', ACID, 'HOCH2COO-', 3.83, 'CRC'),
    ('CH3CH(OH)COOH', 'Lactic acid', 'Melkesyre', ACID, 'CH3CH(OH)COO-', 3.86, 'CRC'),
    ('C6H5COOH', 'Benzoic acid', 'Benzosyre', ACID, 'C6H5COO-', 4.204, 'CRC'),
    ('HOC6H4COOH', 'Salicylic acid', 'Salisylsyre', ACID, 'HOC6H4COO-', 2.98, 'CRC'),
    ('HOOCCOOH', 'Oxalic acid', 'Oksalsyre', ACID, 'HOOCCOO-', 1.25, 'CRC'),
    ('HOOCCOO-', 'Hydrogen oxalate ion', 'Hydrogenoksalation', ACID, 'C2O4-2', 4.266, 'Skoog'),
    ('HOOCCH2COOH', 'Malonic acid', 'Malonsyre', ACID, 'HOOCCH2COO-', 2.83, 'CRC'),
    ('HOOC(CH2)2COOH', 'Succinic acid', 'Ravsyre', ACID, 'HOOC(CH2)2COO-', 4.21, 'CRC'),
    ('C6H8O7', 'Citric acid', 'Sitronsyre', ACID, 'C6H7O7-', 3.13, 'CRC'),
    ('C6H5OH', 'Phenol', 'Fenol', ACID, 'C6H5O-', 9.99, 'CRC'),
    # inorganic acids
    ('HF', 'Hydrofluoric acid', 'Flussyre (hydrogenfluorid)', ACID, 'F-', 3.20, 'CRC'),
    ('HCN', 'Hydrocyanic acid', 'Blåsyre (hydrogencyanid)', ACID, 'CN-', 9.21, 'CRC'),
    ('HNO2', 'Nitrous acid', 'Salpetersyrling', ACID, 'NO2-', 3.25, 'CRC'),
    ('HN3', 'Hydrazoic acid', 'Hydrogenazid', ACID, 'N3-', 4.6, 'CRC'),
    ('HOCN', 'Cyanic acid', 'Cyansyre', ACID, 'OCN-', 3.46, 'CRC'),
    ('HClO', 'Hypochlorous acid', 'Hypoklorsyrling', ACID, 'ClO-', 7.40, 'CRC'),
    ('HBrO', 'Hypobromous acid', 'Hypobromsyrling', ACID, 'BrO-', 8.55, 'CRC'),
    ('HIO', 'Hypoiodous acid', 'Hypojodsyrling', ACID, 'IO-', 10.5, 'CRC'),
    ('HClO2', 'Chlorous acid', 'Klorsyrling', ACID, 'ClO2-', 1.94, 'CRC'),
    ('HIO3', 'Iodic acid', 'Jodsyre', ACID, 'IO3-', 0.78, 'CRC'),
    ('HSO4-', 'Hydrogen sulfate ion', 'Hydrogensulfation', ACID, 'SO4-2', 1.99, 'CRC'),
    ('H2SO3', 'Sulfurous acid', 'Svovelsyrling', ACID, 'HSO3-', 1.85, 'CRC'),
    ('HSO3-', 'Hydrogen sulfite ion', 'Hydrogensulfittion', ACID, 'SO3-2', 7.2, 'CRC'),
    ('H2CO3', 'Carbonic acid', 'Karbonsyre', ACID, 'HCO3-', 6.35, 'CRC'),
    ('HCO3-', 'Hydrogen carbonate ion', 'Hydrogenkarbonation', ACID, 'CO3-2', 10.33, 'CRC'),
    ('H2S', 'Hydrogen sulfide', 'Hydrogensulfid', ACID, 'HS-', 7.05, 'CRC'),
    ('H3PO4', 'Phosphoric acid', 'Fosforsyre', ACID, 'H2PO4-', 2.16, 'CRC'),
    ('H2PO4-', 'Dihydrogen phosphate ion', 'Dihydrogenfosfation', ACID, 'HPO4-2', 7.21, 'CRC'),
    ('HPO4-2', 'Hydrogen phosphate ion', 'Hydrogenfosfation', ACID, 'PO4-3', 12.32, 'CRC'),
    ('H3PO3', 'Phosphorous acid', 'Fosforsyrling', ACID, 'H2PO3-', 1.3, 'CRC'),
    ('H3AsO4', 'Arsenic acid', 'Arsensyre', ACID, 'H2AsO4-', 2.26, 'CRC'),
    ('H3BO3', 'Boric acid', 'Borsyre', ACID, 'H2BO3-', 9.27, 'CRC'),
    ('H2O2', 'Hydrogen peroxide', 'Hydrogenperoksid', ACID, 'HO2-', 11.62, 'CRC'),
    ('NH4+', 'Ammonium ion', 'Ammoniumion', ACID, 'NH3', 9.25, 'CRC'),
    # bases (pKa of the conjugate acid)
    ('NH3', 'Ammonia', 'Ammoniakk', BASE, 'NH4+', 9.25, 'CRC'),
    ('CH3NH2', 'Methylamine', 'Metylamin', BASE, 'CH3NH3+', 10.66, 'CRC'),
    ('(CH3)2NH', 'Dimethylamine', 'Dimetylamin', BASE, '(CH3)2NH2+', 10.73, 'CRC'),
    ('(CH3)3N', 'Trimethylamine', 'Trimetylamin', BASE, '(CH3)3NH+', 9.80, 'CRC'),
    ('C2H5NH2', 'Ethylamine', 'Etylamin', BASE, 'C2H5NH3+', 10.65, 'CRC'),
    ('(C2H5)2NH', 'Diethylamine', 'Dietylamin', BASE, '(C2H5)2NH2+', 10.84, 'CRC'),
    ('(C2H5)3N', 'Triethylamine', 'Trietylamin', BASE, '(C2H5)3NH+', 10.75, 'CRC'),
    ('C4H9NH2', 'Butylamine', 'Butylamin', BASE, 'C4H9NH3+', 10.60, 'CRC'),
    ('HOCH2CH2NH2', 'Ethanolamine', 'Etanolamin', BASE, 'HOCH2CH2NH3+', 9.50, 'CRC'),
    ('C5H10NH', 'Piperidine', 'Piperidin', BASE, 'C5H10NH2+', 11.12, 'CRC'),
    ('C5H5N', 'Pyridine', 'Pyridin', BASE, 'C5H5NH+', 5.23, 'CRC'),
    ('C6H5NH2', 'Aniline', 'Anilin', BASE, 'C6H5NH3+', 4.60, 'Skoog'),
    ('N2H4', 'Hydrazine', 'Hydrazin', BASE, 'N2H5+', 8.10, 'CRC'),
    ('NH2OH', 'Hydroxylamine', 'Hydroksylamin', BASE, 'NH3OH+', 5.94, 'CRC'),
    # anions of weak acids as bases
    ('CH3COO-', 'Acetate ion', 'Acetation', BASE, 'CH3COOH', 4.756, 'CRC'),
    ('F-', 'Fluoride ion', 'Fluoridion', BASE, 'HF', 3.20, 'CRC'),
    ('CN-', 'Cyanide ion', 'Cyanidion', BASE, 'HCN', 9.21, 'CRC'),
    ('CO3-2', 'Carbonate ion', 'Karbonation', BASE, 'HCO3-', 10.33, 'CRC'),
]

# ---- solprod.dat -----------------------------------------------------------------------------
# (formula, English name, Norwegian name, component, cation, anion, Ksp, source)
SALTS = [
    # silver
    ('AgCl', 'Silver chloride', 'Sølvklorid', '', 'Ag+', 'Cl-', '1.77E-10', 'CRC'),
    ('AgBr', 'Silver bromide', 'Sølvbromid', '', 'Ag+', 'Br-', '5.35E-13', 'CRC'),
    ('AgI', 'Silver iodide', 'Sølvjodid', '', 'Ag+', 'I-', '8.52E-17', 'CRC'),
    ('AgCN', 'Silver cyanide', 'Sølvcyanid', '', 'Ag+', 'CN-', '5.97E-17', 'CRC'),
    ('AgSCN', 'Silver thiocyanate', 'Sølvtiocyanat', '', 'Ag+', 'SCN-', '1.03E-12', 'CRC'),
    ('AgIO3', 'Silver iodate', 'Sølvjodat', '', 'Ag+', 'IO3-', '3.17E-08', 'CRC'),
    ('AgBrO3', 'Silver bromate', 'Sølvbromat', '', 'Ag+', 'BrO3-', '5.38E-05', 'CRC'),
    ('Ag2CrO4', 'Silver chromate', 'Sølvkromat', '', '2Ag+', 'CrO4-2', '1.12E-12', 'CRC'),
    ('Ag2CO3', 'Silver carbonate', 'Sølvkarbonat', '', '2Ag+', 'CO3-2', '8.46E-12', 'CRC'),
    ('Ag2C2O4', 'Silver oxalate', 'Sølvoksalat', '', '2Ag+', 'C2O4-2', '5.40E-12', 'CRC'),
    ('Ag2SO4', 'Silver sulfate', 'Sølvsulfat', '', '2Ag+', 'SO4-2', '1.20E-05', 'CRC'),
    ('Ag2SO3', 'Silver sulfite', 'Sølvsulfitt', '', '2Ag+', 'SO3-2', '1.50E-14', 'CRC'),
    ('Ag3PO4', 'Silver phosphate', 'Sølvfosfat', '', '3Ag+', 'PO4-3', '8.89E-17', 'CRC'),
    ('Ag2S', 'Silver sulfide', 'Sølvsulfid', '', '2Ag+', 'S-2', '6.3E-50', 'Lange'),
    # barium, strontium, calcium, magnesium
    ('BaSO4', 'Barium sulfate', 'Bariumsulfat', '', 'Ba+2', 'SO4-2', '1.08E-10', 'CRC'),
    ('BaCO3', 'Barium carbonate', 'Bariumkarbonat', '', 'Ba+2', 'CO3-2', '2.58E-09', 'CRC'),
    ('BaCrO4', 'Barium chromate', 'Bariumkromat', '', 'Ba+2', 'CrO4-2', '1.17E-10', 'CRC'),
    ('BaF2', 'Barium fluoride', 'Bariumfluorid', '', 'Ba+2', '2F-', '1.84E-07', 'CRC'),
    ('Ba(IO3)2', 'Barium iodate', 'Bariumjodat', '', 'Ba+2', '2IO3-', '4.01E-09', 'CRC'),
    ('SrSO4', 'Strontium sulfate', 'Strontiumsulfat', '', 'Sr+2', 'SO4-2', '3.44E-07', 'CRC'),
    ('SrCO3', 'Strontium carbonate', 'Strontiumkarbonat', '', 'Sr+2', 'CO3-2', '5.60E-10',
     'CRC'),
    ('SrF2', 'Strontium fluoride', 'Strontiumfluorid', '', 'Sr+2', '2F-', '4.33E-09', 'CRC'),
    ('CaSO4', 'Calcium sulfate', 'Kalsiumsulfat', '', 'Ca+2', 'SO4-2', '4.93E-05', 'CRC'),
    ('CaSO4*2H2O', 'Calcium sulfate dihydrate (gypsum)', 'Kalsiumsulfatdihydrat (gips)',
     '2H2O', 'Ca+2', 'SO4-2', '3.14E-05', 'CRC'),
    ('CaCO3', 'Calcium carbonate (calcite)', 'Kalsiumkarbonat (kalkspat)', '', 'Ca+2', 'CO3-2',
     '3.36E-09', 'CRC'),
    ('CaF2', 'Calcium fluoride', 'Kalsiumfluorid (flusspat)', '', 'Ca+2', '2F-', '3.45E-11',
     'CRC'),
    ('Ca(OH)2', 'Calcium hydroxide', 'Kalsiumhydroksid (lesket kalk)', '', 'Ca+2', '2OH-',
     '5.02E-06', 'CRC'),
    ('Ca(IO3)2', 'Calcium iodate', 'Kalsiumjodat', '', 'Ca+2', '2IO3-', '6.47E-06', 'CRC'),
    ('CaC2O4*H2O', 'Calcium oxalate monohydrate', 'Kalsiumoksalatmonohydrat', 'H2O', 'Ca+2',
     'C2O4-2', '2.32E-09', 'CRC'),
    ('Ca3(PO4)2', 'Calcium phosphate', 'Kalsiumfosfat', '', '3Ca+2', '2PO4-3', '2.07E-33',
     'CRC'),
    ('MgCO3', 'Magnesium carbonate', 'Magnesiumkarbonat', '', 'Mg+2', 'CO3-2', '6.82E-06',
     'CRC'),
    ('MgF2', 'Magnesium fluoride', 'Magnesiumfluorid', '', 'Mg+2', '2F-', '5.16E-11', 'CRC'),
    ('Mg(OH)2', 'Magnesium hydroxide', 'Magnesiumhydroksid', '', 'Mg+2', '2OH-', '5.61E-12',
     'CRC'),
    ('Mg3(PO4)2', 'Magnesium phosphate', 'Magnesiumfosfat', '', '3Mg+2', '2PO4-3', '1.04E-24',
     'CRC'),
    ('Li2CO3', 'Lithium carbonate', 'Litiumkarbonat', '', '2Li+', 'CO3-2', '8.15E-04', 'CRC'),
    # lead
    ('PbCl2', 'Lead(II) chloride', 'Bly(II)klorid', '', 'Pb+2', '2Cl-', '1.70E-05', 'CRC'),
    ('PbBr2', 'Lead(II) bromide', 'Bly(II)bromid', '', 'Pb+2', '2Br-', '6.60E-06', 'CRC'),
    ('PbI2', 'Lead(II) iodide', 'Bly(II)jodid', '', 'Pb+2', '2I-', '9.8E-09', 'CRC'),
    ('PbF2', 'Lead(II) fluoride', 'Bly(II)fluorid', '', 'Pb+2', '2F-', '3.3E-08', 'CRC'),
    ('PbSO4', 'Lead(II) sulfate', 'Bly(II)sulfat', '', 'Pb+2', 'SO4-2', '2.53E-08', 'CRC'),
    ('PbCO3', 'Lead(II) carbonate', 'Bly(II)karbonat', '', 'Pb+2', 'CO3-2', '7.40E-14', 'CRC'),
    ('Pb(OH)2', 'Lead(II) hydroxide', 'Bly(II)hydroksid', '', 'Pb+2', '2OH-', '1.43E-20',
     'CRC'),
    ('PbCrO4', 'Lead(II) chromate', 'Bly(II)kromat', '', 'Pb+2', 'CrO4-2', '2.8E-13', 'Lange'),
    ('PbS', 'Lead(II) sulfide', 'Bly(II)sulfid', '', 'Pb+2', 'S-2', '8.0E-28', 'Lange'),
    # mercury and copper
    ('Hg2Cl2', 'Mercury(I) chloride (calomel)', 'Kvikksølv(I)klorid (kalomel)', '', 'Hg2+2',
     '2Cl-', '1.43E-18', 'CRC'),
    ('Hg2Br2', 'Mercury(I) bromide', 'Kvikksølv(I)bromid', '', 'Hg2+2', '2Br-', '6.40E-23',
     'CRC'),
    ('Hg2I2', 'Mercury(I) iodide', 'Kvikksølv(I)jodid', '', 'Hg2+2', '2I-', '5.2E-29', 'CRC'),
    ('Hg2SO4', 'Mercury(I) sulfate', 'Kvikksølv(I)sulfat', '', 'Hg2+2', 'SO4-2', '6.5E-07',
     'CRC'),
    ('HgS', 'Mercury(II) sulfide (black)', 'Kvikksølv(II)sulfid (svart)', '', 'Hg+2', 'S-2',
     '1.6E-52', 'Lange'),
    ('CuCl', 'Copper(I) chloride', 'Kobber(I)klorid', '', 'Cu+', 'Cl-', '1.72E-07', 'CRC'),
    ('CuBr', 'Copper(I) bromide', 'Kobber(I)bromid', '', 'Cu+', 'Br-', '6.27E-09', 'CRC'),
    ('CuI', 'Copper(I) iodide', 'Kobber(I)jodid', '', 'Cu+', 'I-', '1.27E-12', 'CRC'),
    ('CuSCN', 'Copper(I) thiocyanate', 'Kobber(I)tiocyanat', '', 'Cu+', 'SCN-', '1.77E-13',
     'CRC'),
    ('Cu(OH)2', 'Copper(II) hydroxide', 'Kobber(II)hydroksid', '', 'Cu+2', '2OH-', '2.2E-20',
     'Lange'),
    ('CuS', 'Copper(II) sulfide', 'Kobber(II)sulfid', '', 'Cu+2', 'S-2', '6.3E-36', 'Lange'),
    # iron, aluminium, chromium, manganese, cobalt, nickel, zinc, cadmium
    ('Fe(OH)2', 'Iron(II) hydroxide', 'Jern(II)hydroksid', '', 'Fe+2', '2OH-', '4.87E-17',
     'CRC'),
    ('Fe(OH)3', 'Iron(III) hydroxide', 'Jern(III)hydroksid', '', 'Fe+3', '3OH-', '2.79E-39',
     'CRC'),
    ('FeCO3', 'Iron(II) carbonate', 'Jern(II)karbonat', '', 'Fe+2', 'CO3-2', '3.13E-11', 'CRC'),
    ('FeS', 'Iron(II) sulfide', 'Jern(II)sulfid', '', 'Fe+2', 'S-2', '6.3E-18', 'Lange'),
    ('Al(OH)3', 'Aluminium hydroxide', 'Aluminiumhydroksid', '', 'Al+3', '3OH-', '1.3E-33',
     'Lange'),
    ('AlPO4', 'Aluminium phosphate', 'Aluminiumfosfat', '', 'Al+3', 'PO4-3', '9.84E-21', 'CRC'),
    ('Cr(OH)3', 'Chromium(III) hydroxide', 'Krom(III)hydroksid', '', 'Cr+3', '3OH-', '6.3E-31',
     'Lange'),
    ('Mn(OH)2', 'Manganese(II) hydroxide', 'Mangan(II)hydroksid', '', 'Mn+2', '2OH-', '2E-13',
     'CRC'),
    ('MnCO3', 'Manganese(II) carbonate', 'Mangan(II)karbonat', '', 'Mn+2', 'CO3-2', '2.24E-11',
     'CRC'),
    ('MnS', 'Manganese(II) sulfide (crystalline)', 'Mangan(II)sulfid (krystallinsk)', '',
     'Mn+2', 'S-2', '2.5E-13', 'Lange'),
    ('Co(OH)2', 'Cobalt(II) hydroxide', 'Kobolt(II)hydroksid', '', 'Co+2', '2OH-', '5.92E-15',
     'CRC'),
    ('CoS', 'Cobalt(II) sulfide (alpha)', 'Kobolt(II)sulfid (alfa)', '', 'Co+2', 'S-2',
     '4.0E-21', 'Lange'),
    ('Ni(OH)2', 'Nickel(II) hydroxide', 'Nikkel(II)hydroksid', '', 'Ni+2', '2OH-', '5.48E-16',
     'CRC'),
    ('NiCO3', 'Nickel(II) carbonate', 'Nikkel(II)karbonat', '', 'Ni+2', 'CO3-2', '1.42E-07',
     'CRC'),
    ('NiS', 'Nickel(II) sulfide (alpha)', 'Nikkel(II)sulfid (alfa)', '', 'Ni+2', 'S-2',
     '3.2E-19', 'Lange'),
    ('Zn(OH)2', 'Zinc hydroxide', 'Sinkhydroksid', '', 'Zn+2', '2OH-', '3E-17', 'CRC'),
    ('ZnCO3', 'Zinc carbonate', 'Sinkkarbonat', '', 'Zn+2', 'CO3-2', '1.46E-10', 'CRC'),
    ('ZnS', 'Zinc sulfide (sphalerite)', 'Sinksulfid (sinkblende)', '', 'Zn+2', 'S-2',
     '1.6E-24', 'Lange'),
    ('Cd(OH)2', 'Cadmium hydroxide', 'Kadmiumhydroksid', '', 'Cd+2', '2OH-', '7.2E-15', 'CRC'),
    ('CdCO3', 'Cadmium carbonate', 'Kadmiumkarbonat', '', 'Cd+2', 'CO3-2', '1.0E-12', 'CRC'),
    ('CdS', 'Cadmium sulfide', 'Kadmiumsulfid', '', 'Cd+2', 'S-2', '8.0E-27', 'Lange'),
]

SOURCES = ('CRC', 'Skoog', 'Lange')


def field(text, what):
    if len(text) > FIELD_LIMIT:
        fail('%s longer than %d characters: %r' % (what, FIELD_LIMIT, text))
    return no_backslash(text)


def name(text):
    if len(text) > NAME_LIMIT:
        fail('name longer than %d characters: %r' % (NAME_LIMIT, text))
    return no_backslash(text)


def constant(value):
    text = '%.3G' % value
    if not value > 0 or float(text) <= 0:
        fail('constant not above 0: %r' % value)
    return text


def record(formula, english, norwegian, component, first_ion, second_ion, k):
    return [field(formula, 'formula'), name(english), name(norwegian), '',
            field(component, 'component'), field(first_ion, 'ion'),
            field(second_ion, 'ion'), field(k, 'constant'), TEMPERATURE, '\\']


def acid_lines():
    check_unique([a[0] for a in ACIDS_AND_BASES], 'formula')
    lines = ['\\']
    for formula, english, norwegian, ion, conjugate, pka, source in ACIDS_AND_BASES:
        if source not in SOURCES or ion not in (ACID, BASE):
            fail('entry %r' % formula)
        k = 10 ** -pka if ion == ACID else 10 ** (pka - 14)
        lines += record(formula, english, norwegian, '', ion, conjugate, constant(k))
    return lines


def salt_lines():
    check_unique([s[0] for s in SALTS], 'formula')
    lines = ['\\']
    for formula, english, norwegian, component, cation, anion, ksp, source in SALTS:
        if source not in SOURCES:
            fail('entry %r' % formula)
        if not float(ksp) > 0 or math.isinf(float(ksp)):
            fail('Ksp not above 0: %r' % formula)
        lines += record(formula, english, norwegian, component, cation, anion, ksp)
    return lines


def main():
    write('acconst.dat', acid_lines())
    write('solprod.dat', salt_lines())


if __name__ == '__main__':
    main()
