#!/usr/bin/env python3
"""Writes the Spectroscopy tool's shipped lists into dats/datfiles/atomdata/:

    enirdata.dat, noirdata.dat   IR group frequencies (absorption ranges in cm-1)
    enhnmr.dat, nohnmr.dat       H[1] shift patterns of common compounds and solvents (ppm)
    encnmr.dat, nocnmr.dat       C[13] shift patterns of the same kind (ppm)
    enmsfrag.dat, nomsfrag.dat   MS fragment ions with their masses
    spectral.dat                 worked experiments (both languages)

Run when an entry changes; the generated files are committed and the build does not run this
script:
    python3 scripts/gen_spectra_data.py [BUILD_DIR]

BUILD_DIR (default build/) is a configured CMake build folder of this repository. The fragment
masses are the program's own: the script builds the helper vornat_fragment_masses there and hands
it the fragment formulas; the helper answers with the mass the MS list editor computes and
stores for each (the formula parser's mass, six decimals).

The tables below are UTF-8; the files are written as code page 1252 with CR LF line ends, one
backslash line in front of every record and one after the last. The script refuses what the
editors would not store: a field longer than they read, a key twice (letter case ignored), an
IR range whose lower bound is not below its upper bound or that overlaps another range of its
record, a shift outside -1000 to 1000, a Norwegian and an English list that differ in anything
but their words.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, 'dats', 'datfiles', 'atomdata')

FIELD_LIMIT = 251    # what the editors read from a text field
FORMULA_LIMIT = 77   # the longest formula the formula parser reads
NUMBER = re.compile(r'^-?[0-9]+(\.[0-9]+)?$')

# ---- IR group frequencies ----------------------------------------------------------------------
# Standard IR correlation tables: the ranges in which a group absorbs, in cm-1. A group with
# several characteristic bands has one range for each, as far apart as the tables give them (the
# engine lets a band take one range only, so the ranges of a record never overlap).
# (English assignment, Norwegian assignment, English comment, Norwegian comment, ranges)
IR = [
    ('Alcohol, O-H (hydrogen-bonded) and C-O', 'Alkohol, O-H (hydrogenbundet) og C-O',
     'O-H strong and broad; C-O strong', 'O-H sterk og bred; C-O sterk',
     [(3200, 3550), (1000, 1260)]),
    ('O-H, free (dilute solution or gas)', 'O-H, fri (fortynnet løsning eller gass)',
     'sharp, medium', 'skarp, middels', [(3580, 3670)]),
    ('Phenol, O-H and C-O', 'Fenol, O-H og C-O',
     'O-H broad; C-O strong near 1230', 'O-H bred; C-O sterk nær 1230',
     [(3200, 3550), (1180, 1260)]),
    ('Carboxylic acid, O-H, C=O and C-O', 'Karboksylsyre, O-H, C=O og C-O',
     'O-H very broad, under the C-H bands; O-H bend broad near 930',
     'O-H svært bred, under C-H-båndene; O-H-bøyning bred nær 930',
     [(2500, 3300), (1700, 1725), (1210, 1320), (900, 960)]),
    ('Aldehyde, C-H and C=O', 'Aldehyd, C-H og C=O',
     'two weak C-H bands (Fermi doublet); C=O strong',
     'to svake C-H-bånd (Fermi-dublett); C=O sterk',
     [(2800, 2860), (2695, 2760), (1720, 1740)]),
    ('Aldehyde, conjugated (aryl or alpha,beta-unsaturated)',
     'Aldehyd, konjugert (aryl eller alfa,beta-umettet)',
     'C=O lowered by conjugation; C-H doublet as in other aldehydes',
     'C=O senket av konjugasjon; C-H-dublett som hos andre aldehyder',
     [(2800, 2860), (2695, 2760), (1685, 1710)]),
    ('Ketone, saturated open-chain', 'Keton, mettet åpen kjede',
     'C=O strong; C-C(=O)-C stretch medium', 'C=O sterk; C-C(=O)-C-strekk middels',
     [(1705, 1725), (1100, 1230)]),
    ('Ketone, alpha,beta-unsaturated', 'Keton, alfa,beta-umettet',
     'C=O strong; C=C medium', 'C=O sterk; C=C middels', [(1665, 1685), (1600, 1640)]),
    ('Ketone, aryl', 'Keton, aryl',
     'C=O strong; aromatic ring band', 'C=O sterk; bånd fra den aromatiske ringen',
     [(1680, 1700), (1580, 1600)]),
    ('Ketone, five-membered ring', 'Keton, femring',
     'C=O raised by ring strain', 'C=O hevet av ringspenning', [(1740, 1750)]),
    ('Ester, saturated', 'Ester, mettet',
     'C=O strong; two C-O bands, the upper strong', 'C=O sterk; to C-O-bånd, det øvre sterkt',
     [(1735, 1750), (1150, 1300), (1000, 1100)]),
    ('Ester, conjugated (aryl or alpha,beta-unsaturated)',
     'Ester, konjugert (aryl eller alfa,beta-umettet)',
     'C=O strong; C-O strong', 'C=O sterk; C-O sterk', [(1715, 1730), (1250, 1310)]),
    ('Lactone, five-membered ring', 'Lakton, femring',
     'C=O raised by ring strain', 'C=O hevet av ringspenning', [(1760, 1780)]),
    ('Acid chloride', 'Syreklorid',
     'C=O very strong; C-Cl', 'C=O svært sterk; C-Cl', [(1785, 1815), (550, 730)]),
    ('Acid anhydride', 'Syreanhydrid',
     'two C=O bands; C-O strong', 'to C=O-bånd; C-O sterk',
     [(1800, 1830), (1740, 1775), (1000, 1300)]),
    ('Amide, primary', 'Amid, primært',
     'two N-H bands; C=O (amide I) strong; N-H bend (amide II)',
     'to N-H-bånd; C=O (amid I) sterk; N-H-bøyning (amid II)',
     [(3330, 3370), (3160, 3200), (1650, 1690), (1590, 1649)]),
    ('Amide, secondary', 'Amid, sekundært',
     'one N-H band; amide I strong; amide II', 'ett N-H-bånd; amid I sterk; amid II',
     [(3250, 3330), (1630, 1680), (1510, 1570)]),
    ('Amide, tertiary', 'Amid, tertiært',
     'no N-H; C=O strong', 'ingen N-H; C=O sterk', [(1630, 1670)]),
    ('Amine, primary', 'Amin, primært',
     'two N-H bands; N-H bend; C-N', 'to N-H-bånd; N-H-bøyning; C-N',
     [(3390, 3500), (3290, 3380), (1580, 1650), (1020, 1250)]),
    ('Amine, secondary', 'Amin, sekundært',
     'one weak N-H band; C-N', 'ett svakt N-H-bånd; C-N', [(3310, 3350), (1020, 1250)]),
    ('Imine, C=N', 'Imin, C=N', 'medium', 'middels', [(1640, 1690)]),
    ('Nitrile, C#N', 'Nitril, C#N', 'sharp, medium', 'skarp, middels', [(2210, 2260)]),
    ('Isocyanate, N=C=O', 'Isocyanat, N=C=O', 'very strong, broad', 'svært sterk, bred',
     [(2250, 2275)]),
    ('Nitro compound, N=O', 'Nitroforbindelse, N=O',
     'asymmetric and symmetric stretch, both strong',
     'asymmetrisk og symmetrisk strekk, begge sterke', [(1500, 1570), (1300, 1370)]),
    ('Alkane, C-H', 'Alkan, C-H',
     'C-H stretch strong; CH2 scissoring; CH3 bend', 'C-H-strekk sterk; CH2-saksing; CH3-bøyning',
     [(2850, 2960), (1450, 1470), (1370, 1380)]),
    ('Isopropyl or gem-dimethyl group', 'Isopropyl- eller gem-dimetylgruppe',
     'CH3 bend split into a doublet', 'CH3-bøyningen delt i en dublett',
     [(1380, 1385), (1365, 1370)]),
    ('Methylene chain, (CH2)n with n of 4 or more', 'Metylenkjede, (CH2)n med n på 4 eller mer',
     'CH2 rock, weak', 'CH2-vippesvingning, svak', [(720, 725)]),
    ('Alkene, C=C and =C-H', 'Alken, C=C og =C-H',
     '=C-H stretch medium; C=C variable; =C-H out of plane strong',
     '=C-H-strekk middels; C=C variabel; =C-H ut av planet sterk',
     [(3010, 3100), (1620, 1680), (650, 1000)]),
    ('Vinyl group, R-CH=CH2', 'Vinylgruppe, R-CH=CH2',
     'two strong out-of-plane bands; C=C', 'to sterke bånd ut av planet; C=C',
     [(985, 1000), (905, 920), (1640, 1650)]),
    ('Alkene, trans-disubstituted', 'Alken, trans-disubstituert',
     'out of plane strong; C=C weak', 'ut av planet sterk; C=C svak', [(960, 970), (1665, 1675)]),
    ('Alkene, cis-disubstituted', 'Alken, cis-disubstituert',
     'out of plane, broad; C=C', 'ut av planet, bred; C=C', [(675, 730), (1650, 1660)]),
    ('Diene, conjugated', 'Dien, konjugert',
     'two C=C bands', 'to C=C-bånd', [(1640, 1660), (1590, 1610)]),
    ('Alkyne, terminal', 'Alkyn, terminalt',
     '#C-H sharp and strong; C#C weak; #C-H bend', '#C-H skarp og sterk; C#C svak; #C-H-bøyning',
     [(3260, 3330), (2100, 2140), (610, 700)]),
    ('Alkyne, internal', 'Alkyn, internt',
     'C#C weak or absent', 'C#C svak eller fraværende', [(2190, 2260)]),
    ('Aromatic ring', 'Aromatisk ring',
     'C-H stretch; two ring stretch bands; C-H out of plane strong',
     'C-H-strekk; to ringstrekkbånd; C-H ut av planet sterk',
     [(3000, 3100), (1580, 1610), (1450, 1510), (690, 900)]),
    ('Benzene, monosubstituted', 'Benzen, monosubstituert',
     'two strong out-of-plane bands', 'to sterke bånd ut av planet', [(730, 770), (690, 710)]),
    ('Benzene, ortho-disubstituted', 'Benzen, orto-disubstituert',
     'one strong out-of-plane band', 'ett sterkt bånd ut av planet', [(735, 770)]),
    ('Benzene, meta-disubstituted', 'Benzen, meta-disubstituert',
     'three out-of-plane bands', 'tre bånd ut av planet', [(860, 900), (750, 810), (680, 725)]),
    ('Benzene, para-disubstituted', 'Benzen, para-disubstituert',
     'one strong out-of-plane band', 'ett sterkt bånd ut av planet', [(800, 860)]),
    ('Ether, aliphatic, C-O-C', 'Eter, alifatisk, C-O-C',
     'asymmetric C-O-C stretch strong', 'asymmetrisk C-O-C-strekk sterk', [(1070, 1150)]),
    ('Ether, aryl alkyl', 'Eter, arylalkyl',
     'two strong C-O bands', 'to sterke C-O-bånd', [(1200, 1275), (1020, 1075)]),
    ('Carboxylate ion, COO-', 'Karboksylation, COO-',
     'asymmetric and symmetric stretch', 'asymmetrisk og symmetrisk strekk',
     [(1550, 1610), (1300, 1420)]),
    ('Thiol, S-H', 'Tiol, S-H', 'weak', 'svak', [(2550, 2600)]),
    ('Sulfoxide, S=O', 'Sulfoksid, S=O', 'strong', 'sterk', [(1030, 1070)]),
    ('Sulfone, SO2', 'Sulfon, SO2',
     'asymmetric and symmetric stretch, both strong',
     'asymmetrisk og symmetrisk strekk, begge sterke', [(1300, 1350), (1120, 1160)]),
    ('Phosphate ester, P=O and P-O-C', 'Fosfatester, P=O og P-O-C',
     'both strong', 'begge sterke', [(1250, 1300), (1000, 1050)]),
    ('Fluoroalkane, C-F', 'Fluoralkan, C-F', 'strong, often several bands',
     'sterk, ofte flere bånd', [(1000, 1400)]),
    ('Chloroalkane, C-Cl', 'Kloralkan, C-Cl', 'strong', 'sterk', [(550, 850)]),
    ('Bromoalkane, C-Br', 'Bromalkan, C-Br', 'strong', 'sterk', [(515, 690)]),
    ('Carbon dioxide (air in the beam)', 'Karbondioksid (luft i strålegangen)',
     'asymmetric stretch and bend', 'asymmetrisk strekk og bøyning', [(2335, 2365), (660, 670)]),
]

# ---- NMR shift patterns --------------------------------------------------------------------------
# Chemical shifts in CDCl3 at room temperature, from the standard tables of solvent and impurity
# signals and of common compounds. One tolerance per record (the half-width of the window around
# each shift): 0.03 ppm for H[1], 0.3 ppm for C[13]; water, whose shift moves with concentration
# and temperature, gets a wider one. Exchangeable O-H and N-H protons are left out.
# (English assignment, Norwegian assignment, English comment, Norwegian comment, tolerance,
#  shifts)
H1 = [
    ('Tetramethylsilane (TMS)', 'Tetrametylsilan (TMS)',
     'reference, singlet', 'referanse, singlett', '0.03', ['0.00']),
    ('Chloroform (CHCl3 in CDCl3)', 'Kloroform (CHCl3 i CDCl3)',
     'solvent residue, singlet', 'løsemiddelrest, singlett', '0.03', ['7.26']),
    ('Water (in CDCl3)', 'Vann (i CDCl3)',
     'broad singlet, moves with concentration', 'bred singlett, flytter seg med konsentrasjonen',
     '0.1', ['1.56']),
    ('Acetone', 'Aceton', 'CH3 singlet', 'CH3 singlett', '0.03', ['2.17']),
    ('Acetonitrile', 'Acetonitril', 'CH3 singlet', 'CH3 singlett', '0.03', ['2.10']),
    ('Benzene', 'Benzen', 'singlet', 'singlett', '0.03', ['7.36']),
    ('Cyclohexane', 'Sykloheksan', 'singlet', 'singlett', '0.03', ['1.43']),
    ('Dichloromethane', 'Diklormetan', 'CH2 singlet', 'CH2 singlett', '0.03', ['5.30']),
    ('Diethyl ether', 'Dietyleter', 'CH3 triplet, CH2 quartet', 'CH3 triplett, CH2 kvartett',
     '0.03', ['1.21', '3.48']),
    ('N,N-Dimethylformamide (DMF)', 'N,N-dimetylformamid (DMF)',
     'CHO singlet, two CH3 singlets', 'CHO singlett, to CH3-singletter',
     '0.03', ['8.02', '2.96', '2.88']),
    ('Dimethyl sulfoxide (DMSO)', 'Dimetylsulfoksid (DMSO)',
     'CH3 singlet', 'CH3 singlett', '0.03', ['2.62']),
    ('1,4-Dioxane', '1,4-dioksan', 'CH2 singlet', 'CH2 singlett', '0.03', ['3.71']),
    ('Ethanol', 'Etanol', 'CH3 triplet, CH2 quartet', 'CH3 triplett, CH2 kvartett',
     '0.03', ['1.25', '3.72']),
    ('Ethyl acetate', 'Etylacetat',
     'CH3CO singlet, OCH2 quartet, CH3 triplet', 'CH3CO singlett, OCH2 kvartett, CH3 triplett',
     '0.03', ['2.05', '4.12', '1.26']),
    ('n-Hexane', 'n-heksan', 'CH3 triplet, CH2 multiplet', 'CH3 triplett, CH2 multiplett',
     '0.03', ['0.88', '1.26']),
    ('Methanol', 'Metanol', 'CH3 singlet', 'CH3 singlett', '0.03', ['3.49']),
    ('2-Propanol', '2-propanol', 'CH3 doublet, CH septet', 'CH3 dublett, CH septett',
     '0.03', ['1.22', '4.04']),
    ('Pyridine', 'Pyridin', 'H-2, H-3 and H-4 multiplets', 'H-2, H-3 og H-4 multipletter',
     '0.03', ['8.62', '7.29', '7.68']),
    ('Tetrahydrofuran (THF)', 'Tetrahydrofuran (THF)',
     'two CH2 multiplets', 'to CH2-multipletter', '0.03', ['1.85', '3.76']),
    ('Toluene', 'Toluen', 'CH3 singlet, ring multiplets', 'CH3 singlett, ringmultipletter',
     '0.03', ['2.36', '7.17', '7.25']),
    ('Triethylamine', 'Trietylamin', 'CH3 triplet, CH2 quartet', 'CH3 triplett, CH2 kvartett',
     '0.03', ['1.03', '2.53']),
    ('tert-Butanol', 'tert-butanol', 'CH3 singlet', 'CH3 singlett', '0.03', ['1.28']),
    ('Methyl tert-butyl ether (MTBE)', 'Metyl-tert-butyleter (MTBE)',
     'C(CH3)3 singlet, OCH3 singlet', 'C(CH3)3 singlett, OCH3 singlett',
     '0.03', ['1.19', '3.22']),
    ('Nitromethane', 'Nitrometan', 'CH3 singlet', 'CH3 singlett', '0.03', ['4.33']),
    ('Benzaldehyde', 'Benzaldehyd',
     'CHO singlet; ortho, para and meta ring protons', 'CHO singlett; orto-, para- og metaprotoner',
     '0.03', ['10.00', '7.86', '7.61', '7.51']),
    ('Anisole (methoxybenzene)', 'Anisol (metoksybenzen)',
     'OCH3 singlet; meta, para and ortho ring protons', 'OCH3 singlett; meta-, para- og ortoprotoner',
     '0.03', ['3.80', '7.29', '6.94', '6.90']),
]

C13 = [
    ('Tetramethylsilane (TMS)', 'Tetrametylsilan (TMS)',
     'reference', 'referanse', '0.3', ['0.00']),
    ('Chloroform-d (CDCl3 solvent)', 'Kloroform-d (løsemidlet CDCl3)',
     '1:1:1 triplet', '1:1:1-triplett', '0.3', ['77.16']),
    ('Acetone', 'Aceton', 'C=O, CH3', 'C=O, CH3', '0.3', ['207.07', '30.92']),
    ('Acetonitrile', 'Acetonitril', 'CN, CH3', 'CN, CH3', '0.3', ['116.43', '1.89']),
    ('Acetic acid', 'Eddiksyre', 'C=O, CH3', 'C=O, CH3', '0.3', ['175.99', '20.81']),
    ('Benzene', 'Benzen', 'one signal', 'ett signal', '0.3', ['128.37']),
    ('Cyclohexane', 'Sykloheksan', 'one signal', 'ett signal', '0.3', ['26.94']),
    ('Dichloromethane', 'Diklormetan', 'CH2', 'CH2', '0.3', ['53.52']),
    ('Diethyl ether', 'Dietyleter', 'CH2, CH3', 'CH2, CH3', '0.3', ['65.91', '15.20']),
    ('N,N-Dimethylformamide (DMF)', 'N,N-dimetylformamid (DMF)',
     'CHO, two CH3', 'CHO, to CH3', '0.3', ['162.62', '36.50', '31.39']),
    ('Dimethyl sulfoxide (DMSO)', 'Dimetylsulfoksid (DMSO)', 'CH3', 'CH3', '0.3', ['40.76']),
    ('1,4-Dioxane', '1,4-dioksan', 'CH2', 'CH2', '0.3', ['67.14']),
    ('Ethanol', 'Etanol', 'CH2, CH3', 'CH2, CH3', '0.3', ['58.28', '18.41']),
    ('Ethyl acetate', 'Etylacetat', 'C=O, OCH2, CH3CO, CH3', 'C=O, OCH2, CH3CO, CH3',
     '0.3', ['171.36', '60.49', '21.04', '14.19']),
    ('n-Hexane', 'n-heksan', 'C-3, C-2, C-1', 'C-3, C-2, C-1', '0.3', ['31.64', '22.70', '14.14']),
    ('Methanol', 'Metanol', 'CH3', 'CH3', '0.3', ['50.41']),
    ('2-Propanol', '2-propanol', 'CH, CH3', 'CH, CH3', '0.3', ['64.50', '25.14']),
    ('Pyridine', 'Pyridin', 'C-2, C-4, C-3', 'C-2, C-4, C-3', '0.3', ['149.90', '135.96', '123.75']),
    ('Tetrahydrofuran (THF)', 'Tetrahydrofuran (THF)', 'OCH2, CH2', 'OCH2, CH2',
     '0.3', ['67.97', '25.62']),
    ('Toluene', 'Toluen', 'ipso, ortho, meta, para, CH3', 'ipso, orto, meta, para, CH3',
     '0.3', ['137.89', '129.07', '128.26', '125.33', '21.46']),
    ('Triethylamine', 'Trietylamin', 'CH2, CH3', 'CH2, CH3', '0.3', ['46.25', '11.61']),
    ('tert-Butanol', 'tert-butanol', 'C-O, CH3', 'C-O, CH3', '0.3', ['69.15', '31.25']),
    ('Methyl tert-butyl ether (MTBE)', 'Metyl-tert-butyleter (MTBE)',
     'quaternary C, OCH3, CH3', 'kvartært C, OCH3, CH3', '0.3', ['72.87', '49.45', '27.01']),
    ('Nitromethane', 'Nitrometan', 'CH3', 'CH3', '0.3', ['62.50']),
    ('Benzaldehyde', 'Benzaldehyd', 'CHO, ipso, para, ortho, meta',
     'CHO, ipso, para, orto, meta', '0.3', ['192.35', '136.40', '134.45', '129.70', '128.98']),
    ('Anisole (methoxybenzene)', 'Anisol (metoksybenzen)', 'ipso, meta, para, ortho, OCH3',
     'ipso, meta, para, orto, OCH3', '0.3', ['159.65', '129.50', '120.70', '114.00', '55.10']),
]

# ---- MS fragment ions ----------------------------------------------------------------------------
# Common ions of electron-impact mass spectra, as cations of their most abundant isotopes, so that
# the stored mass is the exact mass a high-resolution spectrum shows. The masses are not written
# here: the helper computes them with the program's formula parser.
# (isotope formula, English assignment, Norwegian assignment)
MS = [
    ('C[12]H[1]3+', 'CH3+, methyl; M-15 is the loss of a methyl group',
     'CH3+, metyl; M-15 er tap av en metylgruppe'),
    ('H[1]2O[16]+', 'H2O+, water (moisture, air)', 'H2O+, vann (fuktighet, luft)'),
    ('H[1]3O[16]+', 'H3O+, protonated water', 'H3O+, protonert vann'),
    ('C[12]2H[1]3+', 'C2H3+, vinyl', 'C2H3+, vinyl'),
    ('C[12]O[16]+', 'CO+, carbon monoxide; M-28 from carbonyl compounds',
     'CO+, karbonmonoksid; M-28 fra karbonylforbindelser'),
    ('N[14]2+', 'N2+, nitrogen (air)', 'N2+, nitrogen (luft)'),
    ('C[12]2H[1]4+', 'C2H4+, ethene; M-28 by loss of ethene',
     'C2H4+, eten; M-28 ved tap av eten'),
    ('C[12]H[1]O[16]+', 'CHO+, formyl; aldehydes', 'CHO+, formyl; aldehyder'),
    ('C[12]2H[1]5+', 'C2H5+, ethyl; M-29 is the loss of an ethyl group',
     'C2H5+, etyl; M-29 er tap av en etylgruppe'),
    ('N[14]O[16]+', 'NO+, nitro compounds and nitrates', 'NO+, nitroforbindelser og nitrater'),
    ('C[12]H[1]4N[14]+', 'CH2=NH2+, iminium ion of primary amines (alpha cleavage)',
     'CH2=NH2+, iminiumion fra primære aminer (alfaspalting)'),
    ('C[12]H[1]3O[16]+', 'CH2=OH+, primary alcohols and methyl ethers',
     'CH2=OH+, primære alkoholer og metyletere'),
    ('O[16]2+', 'O2+, oxygen (air)', 'O2+, oksygen (luft)'),
    ('Cl[35]+', 'Cl+, chlorine-35', 'Cl+, klor-35'),
    ('Cl[37]+', 'Cl+, chlorine-37 (about a third as much as chlorine-35)',
     'Cl+, klor-37 (omtrent en tredjedel av klor-35)'),
    ('C[12]3H[1]3+', 'C3H3+, cyclopropenyl; aromatic compounds',
     'C3H3+, syklopropenyl; aromatiske forbindelser'),
    ('Ar[40]+', 'Ar+, argon (air)', 'Ar+, argon (luft)'),
    ('C[12]3H[1]5+', 'C3H5+, allyl', 'C3H5+, allyl'),
    ('C[12]2H[1]3O[16]+', 'CH3CO+, acetyl; methyl ketones and acetates',
     'CH3CO+, acetyl; metylketoner og acetater'),
    ('C[12]3H[1]7+', 'C3H7+, propyl or isopropyl', 'C3H7+, propyl eller isopropyl'),
    ('C[12]O[16]2+', 'CO2+, carbon dioxide; M-44 from acids and esters',
     'CO2+, karbondioksid; M-44 fra syrer og estere'),
    ('C[12]H[1]O[16]2+', 'COOH+, carboxylic acids', 'COOH+, karboksylsyrer'),
    ('C[12]2H[1]5O[16]+', 'CH3CH=OH+, ethanol, secondary alcohols, ethyl ethers',
     'CH3CH=OH+, etanol, sekundære alkoholer, etyletere'),
    ('N[14]O[16]2+', 'NO2+, nitro compounds', 'NO2+, nitroforbindelser'),
    ('C[12]2H[1]6O[16]+', 'C2H6O+, molecular ion of ethanol', 'C2H6O+, molekylion av etanol'),
    ('C[12]4H[1]9+', 'C4H9+, butyl; tert-butyl compounds', 'C4H9+, butyl; tert-butylforbindelser'),
    ('C[12]3H[1]5O[16]+', 'C2H5CO+, propanoyl; ethyl ketones and propanoates',
     'C2H5CO+, propanoyl; etylketoner og propanoater'),
    ('C[12]3H[1]6O[16]+', 'C3H6O+, molecular ion of acetone; McLafferty ion of methyl ketones',
     'C3H6O+, molekylion av aceton; McLafferty-ion fra metylketoner'),
    ('C[12]3H[1]7O[16]+', '(CH3)2C=OH+, tertiary alcohols such as tert-butanol',
     '(CH3)2C=OH+, tertiære alkoholer som tert-butanol'),
    ('C[12]2H[1]4O[16]2+', 'C2H4O2+, McLafferty ion of carboxylic acids; acetic acid',
     'C2H4O2+, McLafferty-ion fra karboksylsyrer; eddiksyre'),
    ('C[12]2H[1]5O[16]2+', 'CH3C(OH)2+, protonated acetic acid from ethyl and higher acetates',
     'CH3C(OH)2+, protonert eddiksyre fra etylacetat og høyere acetater'),
    ('C[12]5H[1]5+', 'C5H5+, cyclopentadienyl; tropylium less C2H2',
     'C5H5+, syklopentadienyl; tropylium minus C2H2'),
    ('C[12]F[19]3+', 'CF3+, trifluoromethyl', 'CF3+, trifluormetyl'),
    ('C[12]4H[1]7O[16]+', 'C3H7CO+, butanoyl; propyl ketones and butanoates',
     'C3H7CO+, butanoyl; propylketoner og butanoater'),
    ('C[12]6H[1]5+', 'C6H5+, phenyl', 'C6H5+, fenyl'),
    ('C[12]6H[1]6+', 'C6H6+, molecular ion of benzene', 'C6H6+, molekylion av benzen'),
    ('Br[79]+', 'Br+, bromine-79', 'Br+, brom-79'),
    ('Br[81]+', 'Br+, bromine-81 (about as much as bromine-79)',
     'Br+, brom-81 (omtrent like mye som brom-79)'),
    ('C[12]4H[1]8O[16]2+', 'C4H8O2+, molecular ion of ethyl acetate',
     'C4H8O2+, molekylion av etylacetat'),
    ('C[12]7H[1]7+', 'C7H7+, tropylium (benzyl); alkylbenzenes',
     'C7H7+, tropylium (benzyl); alkylbenzener'),
    ('C[12]7H[1]8+', 'C7H8+, molecular ion of toluene', 'C7H8+, molekylion av toluen'),
    ('C[12]7H[1]5O[16]+', 'C6H5CO+, benzoyl; aryl ketones and benzoates',
     'C6H5CO+, benzoyl; arylketoner og benzoater'),
]

# ---- Worked experiments --------------------------------------------------------------------------
# Spectra of four compounds as a student records them: exact masses of the molecular ion and the
# main fragments (the molecular formula written with isotope marks, so that the iteration uses
# exact masses too; tolerance 10 electron masses, about 5.5 mu), the main IR bands, and the H[1]
# and C[13] shifts in CDCl3. The tests hold what each one assigns.
# (name, formula, tolerance, MS, IR, H[1], C[13])
EXPERIMENTS = [
    ('Acetone / aceton', 'C[12]3H[1]6O[16]+', '10',
     '58.0413 43.0178 15.0229', '3005 2965 1715 1420 1360 1220',
     '2.17 7.26', '207.07 30.92 77.16'),
    ('Ethanol / etanol', 'C[12]2H[1]6O[16]+', '10',
     '46.0413 45.0335 31.0178 29.0386 27.0229', '3340 2975 2930 1380 1090 1050',
     '3.72 1.25', '58.28 18.41'),
    ('Ethyl acetate / etylacetat', 'C[12]4H[1]8O[16]2+', '10',
     '88.0519 73.0284 61.0284 45.0335 43.0178 29.0386', '2985 1742 1375 1240 1047',
     '4.12 2.05 1.26', '171.36 60.49 21.04 14.19'),
    ('Toluene / toluen', 'C[12]7H[1]8+', '10',
     '92.0621 91.0542 65.0386 39.0229', '3030 2920 1605 1495 730 695',
     '7.25 7.17 2.36', '137.89 129.07 128.26 125.33 21.46'),
]


def fail(message):
    sys.exit('gen_spectra_data: ' + message)


def encode(text):
    """The 1252 bytes of one line; refuses what the editors would not store whole."""
    try:
        data = text.encode('cp1252')
    except UnicodeEncodeError:
        fail('not in code page 1252: %r' % text)
    if len(data) > FIELD_LIMIT:
        fail('line longer than %d characters: %r' % (FIELD_LIMIT, text))
    if any(b < 0x20 for b in data):
        fail('control character in %r' % text)
    if text.startswith('\\'):
        fail('a field line may not begin with a backslash: %r' % text)
    return data


def write(name, records):
    lines = ['\\']
    for record in records:
        lines += record + ['\\']
    path = os.path.join(OUT_DIR, name)
    os.makedirs(OUT_DIR, exist_ok=True)
    with open(path, 'wb') as f:
        f.write(b''.join((b'\\' if line == '\\' else encode(line)) + b'\r\n' for line in lines))
    print('%s: %d records' % (os.path.relpath(path, ROOT), len(records)))


def check_unique(keys, what):
    seen = set()
    for key in keys:
        if key.casefold() in seen:
            fail('%s twice (the list editors refuse duplicates): %r' % (what, key))
        seen.add(key.casefold())


def ir_records(column):
    check_unique([entry[column] for entry in IR], 'IR assignment')
    records = []
    for entry in IR:
        ranges = entry[4]
        if not 1 <= len(ranges) <= 8:
            fail('an IR record holds 1 to 8 ranges: %r' % entry[0])
        for i, (low, high) in enumerate(ranges):
            if not 0 < low < high:
                fail('range %d-%d of %r' % (low, high, entry[0]))
            for other_low, other_high in ranges[:i]:
                if low <= other_high and other_low <= high:
                    fail('overlapping ranges in %r' % entry[0])
        bounds = [str(v) for pair in ranges for v in pair] + [''] * (16 - 2 * len(ranges))
        records.append([entry[column], '', entry[column + 2]] + bounds)
    return records


def nmr_records(table, column):
    check_unique([entry[column] for entry in table], 'NMR assignment')
    records = []
    for entry in table:
        tolerance, shifts = entry[4], entry[5]
        if not 1 <= len(shifts) <= 45:
            fail('an NMR record holds 1 to 45 shifts: %r' % entry[0])
        for value in [tolerance] + shifts:
            if not NUMBER.match(value) or abs(float(value)) > 1000:
                fail('shift or tolerance %r of %r' % (value, entry[0]))
        if float(tolerance) < 0:
            fail('negative tolerance of %r' % entry[0])
        records.append([entry[column], entry[column + 2], tolerance] + shifts +
                       [''] * (45 - len(shifts)) + [''])
    return records


def fragment_masses(build_dir):
    formulas = [entry[0] for entry in MS]
    for formula in formulas:
        if len(formula) > FORMULA_LIMIT or ' ' in formula:
            fail('fragment formula %r' % formula)
    check_unique(formulas, 'fragment formula')
    subprocess.run(['cmake', '--build', build_dir, '--target', 'vornat_fragment_masses'],
                   check=True, stdout=subprocess.DEVNULL)
    helper = os.path.join(build_dir, 'tools', 'instrumental', 'vornat_fragment_masses')
    answer = subprocess.run([helper], input='\n'.join(formulas) + '\n', capture_output=True,
                            text=True, check=True).stdout.splitlines()
    if len(answer) != len(formulas):
        fail('the helper answered %d lines for %d formulas' % (len(answer), len(formulas)))
    for formula, mass in zip(formulas, answer):
        if not re.match(r'^[0-9]+\.[0-9]{6}$', mass):
            fail('the formula parser refuses %r: %s' % (formula, mass))
    return answer


def ms_records(masses, column):
    check_unique([entry[column] for entry in MS], 'fragment assignment')
    return [[entry[0], mass, '', entry[column], '', '', '', '', '']
            for entry, mass in zip(MS, masses)]


def experiment_records():
    check_unique([e[0] for e in EXPERIMENTS], 'experiment name')
    records = []
    for name, formula, tolerance, ms, ir, h1, c13 in EXPERIMENTS:
        if len(formula) > 70:
            fail('the settings keep 70 characters of a formula: %r' % formula)
        records.append([name, formula, tolerance, '', ms, ir, '', h1, c13] + [''] * 10)
    return records


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build'))
    if not os.path.isfile(os.path.join(build_dir, 'CMakeCache.txt')):
        fail('%s is not a configured build folder (cmake -S . -B build first)' % build_dir)
    masses = fragment_masses(build_dir)
    write('enirdata.dat', ir_records(0))
    write('noirdata.dat', ir_records(1))
    write('enhnmr.dat', nmr_records(H1, 0))
    write('nohnmr.dat', nmr_records(H1, 1))
    write('encnmr.dat', nmr_records(C13, 0))
    write('nocnmr.dat', nmr_records(C13, 1))
    write('enmsfrag.dat', ms_records(masses, 1))
    write('nomsfrag.dat', ms_records(masses, 2))
    write('spectral.dat', experiment_records())


if __name__ == '__main__':
    main()
