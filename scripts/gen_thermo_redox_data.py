#!/usr/bin/env python3
"""Writes the shipped data files of the Thermochemistry and Electrochemistry tools into
dats/datfiles/atomdata/:

    thermody.dat   standard thermodynamic data at 298.15 K: backslash records of nine lines
                   (empty line, key = formula and phase mark, English name, Norwegian name,
                   "1", enthalpy of formation and Gibbs energy of formation in kJ/mol, entropy
                   and heat capacity in J/(K mol); an empty value line is a missing value)
    thermequ.dat   the Thermochemistry tool's saved unbalanced equations, one per line
    redox.dat      standard reduction potentials at 25 °C: backslash records of nine lines
                   (half reaction, English comment, Norwegian comment, four empty lines,
                   E° in volts, temperature in °C)

Run from anywhere when an entry changes; the generated files are committed and the build does
not run this script:
    python3 scripts/gen_thermo_redox_data.py

Sources (each entry names its own):
  NBS    The NBS tables of chemical thermodynamic properties (Wagman et al., J. Phys. Chem.
         Ref. Data 11, suppl. 2, 1982), with their decimals, as reprinted in the CRC Handbook of
         Chemistry and Physics. The 52 records thermody.dat has always held are of this source
         and keep their values.
  CRC    CRC Handbook of Chemistry and Physics, table "Standard thermodynamic properties of
         chemical substances" (values as printed there, to 0.1 kJ/mol), for substances added
         later; for aqueous ions the table "Thermodynamic properties of aqueous ions".
  CRCx4  As CRC, for white phosphorus, which the table gives per mole of P: written per mole
         of P4 (S and Cp times four) so that P4(s) can be typed in equations.
  ECS    CRC Handbook of Chemistry and Physics, table "Electrochemical series" (standard
         reduction potentials at 25 °C and 101.325 kPa).
Names are ours. The same substance may be stored under more than one key when students write
it in more than one way (C2H5OH(l) and CH3CH2OH(l), Ca+2(aq) and Ca++(aq)); such records hold
the same values.

Ions carry their charge as sign and number at the end (Fe+3, SO4-2), or as repeated signs (Ca++)
where a second writing is stored, as the formula parser reads both. Equations use '>' between
the sides. tests/core/thermo_data reads the shipped files and runs every record through the
balancer as the two tools call it.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_tool_data import check_unique, fail, no_backslash, write  # noqa: E402

# The balancer reads thermody.dat lines through a 120-byte buffer that keeps 118 characters of
# text; the editor writes names and formulas of up to 251 and numbers of up to 35 characters.
THERMO_LINE_LIMIT = 118
NUMBER_LIMIT = 35
# The Electrochemistry tool reads a half-reaction field with 93 characters, the balancer a
# species of at most 30 characters for the formula parser.
HALF_REACTION_LIMIT = 93
SPECIES_LIMIT = 30
EQUATION_LIMIT = 252   # the equation list's line buffer
PHASES = ('(s)', '(l)', '(g)', '(aq)')
NUMBER = re.compile(r'^-?[0-9]+(\.[0-9]+)?$')

# ---- thermody.dat ----------------------------------------------------------------------------
# (key, English name, Norwegian name, dHf kJ/mol, dGf kJ/mol, S J/(K mol), Cp J/(K mol), source)
S, L, G, AQ = '(s)', '(l)', '(g)', '(aq)'

THERMO = [
    # the records thermody.dat has always held (NBS), in their order
    ('H2O(l)', 'Water', 'Vann', '-285.83', '-237.13', '69.91', '75.291', 'NBS'),
    ('H2O(g)', 'Water vapour', 'Vanndamp', '-241.818', '-228.572', '188.825', '33.577', 'NBS'),
    ('H2O2(l)', 'Hydrogen peroxide', 'Hydrogenperoksid', '-187.78', '-120.35', '109.6', '89.1',
     'NBS'),
    ('H2(g)', 'Hydrogen', 'Hydrogen', '0', '0', '130.684', '28.824', 'NBS'),
    ('O2(g)', 'Oxygen', 'Oksygen', '0', '0', '205.138', '29.355', 'NBS'),
    ('O3(g)', 'Ozone', 'Ozon', '142.7', '163.2', '238.93', '39.2', 'NBS'),
    ('N2(g)', 'Nitrogen', 'Nitrogen', '0', '0', '191.61', '29.125', 'NBS'),
    ('Cl2(g)', 'Chlorine', 'Klor', '0', '0', '223.07', '33.907', 'NBS'),
    ('C(s)', 'Graphite', 'Grafitt', '0', '0', '5.74', '8.527', 'NBS'),
    ('CO(g)', 'Carbon monoxide', 'Karbonmonoksid', '-110.53', '-137.17', '197.67', '29.14', 'NBS'),
    ('CO2(g)', 'Carbon dioxide', 'Karbondioksid', '-393.51', '-394.36', '213.74', '37.11', 'NBS'),
    ('CH4(g)', 'Methane', 'Metan', '-74.81', '-50.72', '186.26', '35.31', 'NBS'),
    ('C2H6(g)', 'Ethane', 'Etan', '-84.68', '-32.82', '229.6', '52.63', 'NBS'),
    ('C3H8(g)', 'Propane', 'Propan', '-103.85', '-23.49', '269.91', '73.5', 'NBS'),
    ('C4H10(g)', 'Butane', 'Butan', '-126.15', '-17.03', '310.23', '97.45', 'NBS'),
    ('C2H4(g)', 'Ethene', 'Eten', '52.26', '68.15', '219.56', '43.56', 'NBS'),
    ('C2H2(g)', 'Ethyne', 'Etyn', '226.73', '209.2', '200.94', '43.93', 'NBS'),
    ('CH3OH(l)', 'Methanol', 'Metanol', '-238.66', '-166.27', '126.8', '81.6', 'NBS'),
    ('C2H5OH(l)', 'Ethanol', 'Etanol', '-277.69', '-174.78', '160.7', '111.46', 'NBS'),
    ('C6H12O6(s)', 'Glucose', 'Glukose', '-1273.3', '-910.4', '212.1', '218.6', 'NBS'),
    ('NH3(g)', 'Ammonia', 'Ammoniakk', '-46.11', '-16.45', '192.45', '35.06', 'NBS'),
    ('NO(g)', 'Nitrogen monoxide', 'Nitrogenmonoksid', '90.25', '86.55', '210.76', '29.844', 'NBS'),
    ('NO2(g)', 'Nitrogen dioxide', 'Nitrogendioksid', '33.18', '51.31', '240.06', '37.2', 'NBS'),
    ('N2O4(g)', 'Dinitrogen tetroxide', 'Dinitrogentetroksid', '9.16', '97.89', '304.29', '77.28',
     'NBS'),
    ('SO2(g)', 'Sulfur dioxide', 'Svoveldioksid', '-296.83', '-300.19', '248.22', '39.87', 'NBS'),
    ('SO3(g)', 'Sulfur trioxide', 'Svoveltrioksid', '-395.72', '-371.06', '256.76', '50.67', 'NBS'),
    ('H2S(g)', 'Hydrogen sulfide', 'Hydrogensulfid', '-20.63', '-33.56', '205.79', '34.23', 'NBS'),
    ('HCl(g)', 'Hydrogen chloride', 'Hydrogenklorid', '-92.31', '-95.3', '186.91', '29.12', 'NBS'),
    ('H+(aq)', 'Hydrogen ion', 'Hydrogenion', '0', '0', '0', '0', 'NBS'),
    ('OH-(aq)', 'Hydroxide ion', 'Hydroksidion', '-229.99', '-157.24', '-10.75', '-148.5', 'NBS'),
    ('Na+(aq)', 'Sodium ion', 'Natriumion', '-240.12', '-261.91', '59', '46.4', 'NBS'),
    ('Cl-(aq)', 'Chloride ion', 'Kloridion', '-167.16', '-131.23', '56.5', '-136.4', 'NBS'),
    ('Ag+(aq)', 'Silver ion', 'Sølvion', '105.58', '77.11', '72.68', '21.8', 'NBS'),
    ('Na(s)', 'Sodium', 'Natrium', '0', '0', '51.21', '28.24', 'NBS'),
    ('NaCl(s)', 'Sodium chloride', 'Natriumklorid', '-411.15', '-384.14', '72.13', '50.5', 'NBS'),
    ('NaOH(s)', 'Sodium hydroxide', 'Natriumhydroksid', '-425.61', '-379.49', '64.46', '59.54',
     'NBS'),
    ('AgCl(s)', 'Silver chloride', 'Sølvklorid', '-127.07', '-109.79', '96.2', '50.79', 'NBS'),
    ('CaCO3(s)', 'Calcium carbonate (calcite)', 'Kalsiumkarbonat (kalkspat)', '-1206.9', '-1128.8',
     '92.9', '81.88', 'NBS'),
    ('CaO(s)', 'Calcium oxide', 'Kalsiumoksid', '-635.09', '-604.03', '39.75', '42.8', 'NBS'),
    ('Ca(OH)2(s)', 'Calcium hydroxide', 'Kalsiumhydroksid (lesket kalk)', '-986.09', '-898.49',
     '83.39', '87.49', 'NBS'),
    ('Mg(s)', 'Magnesium', 'Magnesium', '0', '0', '32.68', '24.89', 'NBS'),
    ('MgO(s)', 'Magnesium oxide', 'Magnesiumoksid', '-601.7', '-569.43', '26.94', '37.15', 'NBS'),
    ('Al(s)', 'Aluminium', 'Aluminium', '0', '0', '28.33', '24.35', 'NBS'),
    ('Al2O3(s)', 'Aluminium oxide', 'Aluminiumoksid', '-1675.7', '-1582.3', '50.92', '79.04', 'NBS'),
    ('Fe(s)', 'Iron', 'Jern', '0', '0', '27.28', '25.1', 'NBS'),
    ('Fe2O3(s)', 'Iron(III) oxide', 'Jern(III)oksid', '-824.2', '-742.2', '87.4', '103.85', 'NBS'),
    ('Fe3O4(s)', 'Iron(II,III) oxide', 'Jern(II,III)oksid', '-1118.4', '-1015.4', '146.4', '143.43',
     'NBS'),
    ('FeS2(s)', 'Pyrite', 'Svovelkis', '-178.2', '-166.9', '52.93', '62.17', 'NBS'),
    ('Cu(s)', 'Copper', 'Kobber', '0', '0', '33.15', '24.44', 'NBS'),
    ('CuO(s)', 'Copper(II) oxide', 'Kobber(II)oksid', '-157.3', '-129.7', '42.63', '42.3', 'NBS'),
    ('Zn(s)', 'Zinc', 'Sink', '0', '0', '41.63', '25.4', 'NBS'),
    ('ZnO(s)', 'Zinc oxide', 'Sinkoksid', '-348.28', '-318.3', '43.64', '40.25', 'NBS'),

    # elements in their standard states
    ('Li(s)', 'Lithium', 'Litium', '0', '0', '29.1', '24.8', 'CRC'),
    ('K(s)', 'Potassium', 'Kalium', '0', '0', '64.7', '29.6', 'CRC'),
    ('Be(s)', 'Beryllium', 'Beryllium', '0', '0', '9.5', '16.4', 'CRC'),
    ('Ca(s)', 'Calcium', 'Kalsium', '0', '0', '41.6', '25.9', 'CRC'),
    ('Sr(s)', 'Strontium', 'Strontium', '0', '0', '55', '26.8', 'CRC'),
    ('Ba(s)', 'Barium', 'Barium', '0', '0', '62.5', '28.1', 'CRC'),
    ('B(s)', 'Boron', 'Bor', '0', '0', '5.9', '11.1', 'CRC'),
    ('Si(s)', 'Silicon', 'Silisium', '0', '0', '18.8', '20', 'CRC'),
    ('P4(s)', 'Phosphorus (white)', 'Fosfor (hvitt)', '0', '0', '164.4', '95.2', 'CRCx4'),
    ('S(s)', 'Sulfur (rhombic)', 'Svovel (rombisk)', '0', '0', '32.1', '22.6', 'CRC'),
    ('F2(g)', 'Fluorine', 'Fluor', '0', '0', '202.8', '31.3', 'CRC'),
    ('Br2(l)', 'Bromine', 'Brom', '0', '0', '152.2', '75.7', 'CRC'),
    ('I2(s)', 'Iodine', 'Jod', '0', '0', '116.1', '54.4', 'CRC'),
    ('He(g)', 'Helium', 'Helium', '0', '0', '126.2', '20.8', 'CRC'),
    ('Ar(g)', 'Argon', 'Argon', '0', '0', '154.8', '20.8', 'CRC'),
    ('Ti(s)', 'Titanium', 'Titan', '0', '0', '30.7', '25', 'CRC'),
    ('Cr(s)', 'Chromium', 'Krom', '0', '0', '23.8', '23.4', 'CRC'),
    ('Mn(s)', 'Manganese', 'Mangan', '0', '0', '32', '26.3', 'CRC'),
    ('Co(s)', 'Cobalt', 'Kobolt', '0', '0', '30', '24.8', 'CRC'),
    ('Ni(s)', 'Nickel', 'Nikkel', '0', '0', '29.9', '26.1', 'CRC'),
    ('Ag(s)', 'Silver', 'Sølv', '0', '0', '42.6', '25.4', 'CRC'),
    ('Cd(s)', 'Cadmium', 'Kadmium', '0', '0', '51.8', '26', 'CRC'),
    ('Sn(s)', 'Tin (white)', 'Tinn (hvitt)', '0', '0', '51.55', '26.99', 'NBS'),
    ('Pt(s)', 'Platinum', 'Platina', '0', '0', '41.6', '25.9', 'CRC'),
    ('Au(s)', 'Gold', 'Gull', '0', '0', '47.4', '25.4', 'CRC'),
    ('Hg(l)', 'Mercury', 'Kvikksølv', '0', '0', '75.9', '28', 'CRC'),
    ('Pb(s)', 'Lead', 'Bly', '0', '0', '64.8', '26.4', 'CRC'),

    # free atoms and elements outside their standard states
    ('H(g)', 'Hydrogen atom', 'Hydrogenatom', '218', '203.3', '114.7', '20.8', 'CRC'),
    ('C(g)', 'Carbon atom', 'Karbonatom', '716.7', '671.3', '158.1', '20.8', 'CRC'),
    ('N(g)', 'Nitrogen atom', 'Nitrogenatom', '472.7', '455.5', '153.3', '20.8', 'CRC'),
    ('O(g)', 'Oxygen atom', 'Oksygenatom', '249.2', '231.7', '161.1', '21.9', 'CRC'),
    ('Cl(g)', 'Chlorine atom', 'Kloratom', '121.3', '105.3', '165.2', '21.8', 'CRC'),
    ('I(g)', 'Iodine atom', 'Jodatom', '106.8', '70.2', '180.8', '20.8', 'CRC'),
    ('S(g)', 'Sulfur vapour', 'Svoveldamp', '277.2', '236.7', '167.8', '23.7', 'CRC'),
    ('Br2(g)', 'Bromine vapour', 'Bromdamp', '30.9', '3.1', '245.5', '36', 'CRC'),
    ('I2(g)', 'Iodine vapour', 'Joddamp', '62.4', '19.3', '260.7', '36.9', 'CRC'),
    ('Hg(g)', 'Mercury vapour', 'Kvikksølvdamp', '61.4', '31.8', '175', '20.8', 'CRC'),

    # hydrogen compounds, oxides and other small molecules
    ('HF(g)', 'Hydrogen fluoride', 'Hydrogenfluorid', '-273.3', '-275.4', '173.8', '', 'CRC'),
    ('HBr(g)', 'Hydrogen bromide', 'Hydrogenbromid', '-36.3', '-53.4', '198.7', '29.1', 'CRC'),
    ('HI(g)', 'Hydrogen iodide', 'Hydrogenjodid', '26.5', '1.7', '206.6', '29.2', 'CRC'),
    ('H2O2(g)', 'Hydrogen peroxide vapour', 'Hydrogenperoksiddamp', '-136.3', '-105.6', '232.7',
     '43.1', 'CRC'),
    ('N2O(g)', 'Dinitrogen oxide (laughing gas)', 'Dinitrogenoksid (lystgass)', '81.6', '103.7',
     '220', '38.6', 'CRC'),
    ('N2O5(s)', 'Dinitrogen pentoxide', 'Dinitrogenpentoksid', '-43.1', '113.9', '178.2', '143.1',
     'CRC'),
    ('N2O5(g)', 'Dinitrogen pentoxide', 'Dinitrogenpentoksid', '13.3', '117.1', '355.7', '95.3',
     'CRC'),
    ('N2H4(l)', 'Hydrazine', 'Hydrazin', '50.6', '149.3', '121.2', '98.9', 'CRC'),
    ('N2H4(g)', 'Hydrazine vapour', 'Hydrazindamp', '95.4', '159.4', '238.5', '48.4', 'CRC'),
    ('NOCl(g)', 'Nitrosyl chloride', 'Nitrosylklorid', '51.7', '66.1', '261.7', '44.7', 'CRC'),
    ('HNO3(l)', 'Nitric acid', 'Salpetersyre', '-174.1', '-80.7', '155.6', '109.9', 'CRC'),
    ('HNO3(g)', 'Nitric acid vapour', 'Salpetersyredamp', '-133.9', '-73.5', '266.9', '54.1',
     'CRC'),
    ('H2SO4(l)', 'Sulfuric acid', 'Svovelsyre', '-814', '-690', '156.9', '138.9', 'CRC'),
    ('H3PO4(s)', 'Phosphoric acid', 'Fosforsyre', '-1284.4', '-1124.3', '110.5', '106.1', 'CRC'),
    ('H3BO3(s)', 'Boric acid', 'Borsyre', '-1094.3', '-968.9', '90', '86.1', 'CRC'),
    ('HCN(l)', 'Hydrogen cyanide', 'Hydrogencyanid (blåsyre)', '108.9', '125', '112.8', '70.6',
     'CRC'),
    ('HCN(g)', 'Hydrogen cyanide', 'Hydrogencyanid (blåsyre)', '135.1', '124.7', '201.8', '35.9',
     'CRC'),
    ('CS2(l)', 'Carbon disulfide', 'Karbondisulfid', '89', '64.6', '151.3', '76.4', 'CRC'),
    ('CS2(g)', 'Carbon disulfide vapour', 'Karbondisulfiddamp', '116.7', '67.1', '237.8', '45.4',
     'CRC'),
    ('COCl2(g)', 'Phosgene (carbonyl chloride)', 'Fosgen (karbonylklorid)', '-219.1', '-204.9',
     '283.5', '57.7', 'CRC'),
    ('ClO2(g)', 'Chlorine dioxide', 'Klordioksid', '102.5', '120.5', '256.8', '42', 'CRC'),
    ('ICl(g)', 'Iodine monochloride', 'Jodmonoklorid', '17.8', '-5.5', '247.6', '35.6', 'CRC'),
    ('PH3(g)', 'Phosphine', 'Fosfin', '5.4', '13.5', '210.2', '37.1', 'CRC'),
    ('PCl3(l)', 'Phosphorus trichloride', 'Fosfortriklorid', '-319.7', '-272.3', '217.1', '', 'CRC'),
    ('PCl3(g)', 'Phosphorus trichloride', 'Fosfortriklorid', '-287', '-267.8', '311.8', '71.8',
     'CRC'),
    ('PCl5(g)', 'Phosphorus pentachloride', 'Fosforpentaklorid', '-374.9', '-305', '364.6', '112.8',
     'CRC'),
    ('P4O10(s)', 'Tetraphosphorus decoxide', 'Tetrafosfordekaoksid', '-2984', '-2697.7', '228.86',
     '211.71', 'NBS'),
    ('SF6(g)', 'Sulfur hexafluoride', 'Svovelheksafluorid', '-1220.5', '-1116.5', '291.5', '97',
     'CRC'),
    ('SiH4(g)', 'Silane', 'Silan', '34.3', '56.9', '204.6', '42.8', 'CRC'),
    ('SiCl4(l)', 'Silicon tetrachloride', 'Silisiumtetraklorid', '-687', '-619.8', '239.7', '145.3',
     'CRC'),
    ('SiF4(g)', 'Silicon tetrafluoride', 'Silisiumtetrafluorid', '-1615', '-1572.8', '282.8', '73.6',
     'CRC'),
    ('SiO2(s)', 'Silicon dioxide (quartz)', 'Silisiumdioksid (kvarts)', '-910.7', '-856.3', '41.5',
     '44.4', 'CRC'),
    ('BF3(g)', 'Boron trifluoride', 'Bortrifluorid', '-1136', '-1119.4', '254.4', '', 'CRC'),
    ('B2H6(g)', 'Diborane', 'Diboran', '36.4', '87.6', '232.1', '56.7', 'CRC'),
    ('B2O3(s)', 'Boron oxide', 'Boroksid', '-1273.5', '-1194.3', '54', '62.8', 'CRC'),
    ('TiCl4(l)', 'Titanium(IV) chloride', 'Titan(IV)klorid', '-804.2', '-737.2', '252.3', '145.2',
     'CRC'),
    ('TiCl4(g)', 'Titanium(IV) chloride vapour', 'Titan(IV)kloriddamp', '-763.2', '-726.3', '353.2',
     '95.4', 'CRC'),
    ('TiO2(s)', 'Titanium(IV) oxide (rutile)', 'Titan(IV)oksid (rutil)', '-944', '-888.8', '50.6',
     '55', 'CRC'),
    ('SnCl4(l)', 'Tin(IV) chloride', 'Tinn(IV)klorid', '-511.3', '-440.1', '258.6', '165.3', 'CRC'),

    # alkali metal compounds
    ('LiCl(s)', 'Lithium chloride', 'Litiumklorid', '-408.6', '-384.4', '59.3', '48', 'CRC'),
    ('LiF(s)', 'Lithium fluoride', 'Litiumfluorid', '-616', '-587.7', '35.7', '41.6', 'CRC'),
    ('Li2O(s)', 'Lithium oxide', 'Litiumoksid', '-597.9', '-561.2', '37.6', '54.1', 'CRC'),
    ('LiOH(s)', 'Lithium hydroxide', 'Litiumhydroksid', '-487.5', '-441.5', '42.8', '49.6', 'CRC'),
    ('Li2CO3(s)', 'Lithium carbonate', 'Litiumkarbonat', '-1215.9', '-1132.1', '90.4', '99.1',
     'CRC'),
    ('NaH(s)', 'Sodium hydride', 'Natriumhydrid', '-56.3', '-33.5', '40', '36.4', 'CRC'),
    ('NaF(s)', 'Sodium fluoride', 'Natriumfluorid', '-576.6', '-546.3', '51.1', '46.9', 'CRC'),
    ('NaBr(s)', 'Sodium bromide', 'Natriumbromid', '-361.1', '-349', '86.8', '51.4', 'CRC'),
    ('NaI(s)', 'Sodium iodide', 'Natriumjodid', '-287.8', '-286.1', '98.5', '52.1', 'CRC'),
    ('Na2O(s)', 'Sodium oxide', 'Natriumoksid', '-414.2', '-375.5', '75.1', '69.1', 'CRC'),
    ('Na2O2(s)', 'Sodium peroxide', 'Natriumperoksid', '-510.9', '-447.7', '95', '89.2', 'CRC'),
    ('NaHCO3(s)', 'Sodium hydrogen carbonate', 'Natriumhydrogenkarbonat (natron)', '-950.8',
     '-851', '101.7', '87.6', 'CRC'),
    ('Na2CO3(s)', 'Sodium carbonate', 'Natriumkarbonat (soda)', '-1130.7', '-1044.4', '135',
     '112.3', 'CRC'),
    ('NaNO3(s)', 'Sodium nitrate', 'Natriumnitrat', '-467.9', '-367', '116.5', '92.9', 'CRC'),
    ('Na2SO4(s)', 'Sodium sulfate', 'Natriumsulfat', '-1387.1', '-1270.2', '149.6', '128.2', 'CRC'),
    ('KF(s)', 'Potassium fluoride', 'Kaliumfluorid', '-567.3', '-537.8', '66.6', '49', 'CRC'),
    ('KCl(s)', 'Potassium chloride', 'Kaliumklorid', '-436.5', '-408.5', '82.6', '51.3', 'CRC'),
    ('KBr(s)', 'Potassium bromide', 'Kaliumbromid', '-393.8', '-380.7', '95.9', '52.3', 'CRC'),
    ('KI(s)', 'Potassium iodide', 'Kaliumjodid', '-327.9', '-324.9', '106.3', '52.9', 'CRC'),
    ('KOH(s)', 'Potassium hydroxide', 'Kaliumhydroksid', '-424.6', '-379.4', '81.2', '68.9', 'CRC'),
    ('K2CO3(s)', 'Potassium carbonate', 'Kaliumkarbonat (pottaske)', '-1151', '-1063.5', '155.5',
     '114.4', 'CRC'),
    ('KNO3(s)', 'Potassium nitrate', 'Kaliumnitrat (salpeter)', '-494.6', '-394.9', '133.1', '96.4',
     'CRC'),
    ('K2SO4(s)', 'Potassium sulfate', 'Kaliumsulfat', '-1437.8', '-1321.4', '175.6', '131.5', 'CRC'),
    ('KClO3(s)', 'Potassium chlorate', 'Kaliumklorat', '-397.7', '-296.3', '143.1', '100.3', 'CRC'),
    ('KClO4(s)', 'Potassium perchlorate', 'Kaliumperklorat', '-432.8', '-303.1', '151', '112.4',
     'CRC'),
    ('KMnO4(s)', 'Potassium permanganate', 'Kaliumpermanganat', '-837.2', '-737.6', '171.7',
     '117.6', 'CRC'),
    ('K2Cr2O7(s)', 'Potassium dichromate', 'Kaliumdikromat', '-2061.5', '-1881.8', '291.2',
     '219.24', 'NBS'),

    # alkaline earth metal compounds
    ('MgF2(s)', 'Magnesium fluoride', 'Magnesiumfluorid', '-1124.2', '-1071.1', '57.2', '61.6',
     'CRC'),
    ('MgCl2(s)', 'Magnesium chloride', 'Magnesiumklorid', '-641.3', '-591.8', '89.6', '71.4', 'CRC'),
    ('Mg(OH)2(s)', 'Magnesium hydroxide', 'Magnesiumhydroksid', '-924.5', '-833.5', '63.2', '77',
     'CRC'),
    ('MgCO3(s)', 'Magnesium carbonate', 'Magnesiumkarbonat', '-1095.8', '-1012.1', '65.7', '75.5',
     'CRC'),
    ('MgSO4(s)', 'Magnesium sulfate', 'Magnesiumsulfat', '-1284.9', '-1170.6', '91.6', '96.5',
     'CRC'),
    ('Mg3N2(s)', 'Magnesium nitride', 'Magnesiumnitrid', '-461.08', '-400.86', '87.86', '105',
     'NBS'),
    ('CaH2(s)', 'Calcium hydride', 'Kalsiumhydrid', '-181.5', '-142.5', '41.4', '41', 'CRC'),
    ('CaF2(s)', 'Calcium fluoride (fluorite)', 'Kalsiumfluorid (flusspat)', '-1228', '-1175.6',
     '68.5', '67', 'CRC'),
    ('CaCl2(s)', 'Calcium chloride', 'Kalsiumklorid', '-795.4', '-748.8', '108.4', '72.9', 'CRC'),
    ('CaC2(s)', 'Calcium carbide', 'Kalsiumkarbid', '-59.8', '-64.9', '70', '62.7', 'CRC'),
    ('CaSO4(s)', 'Calcium sulfate (anhydrite)', 'Kalsiumsulfat (anhydritt)', '-1434.5', '-1322',
     '106.5', '99.7', 'CRC'),
    ('CaSO4*2H2O(s)', 'Calcium sulfate dihydrate (gypsum)', 'Kalsiumsulfatdihydrat (gips)',
     '-2022.63', '-1797.28', '194.1', '186.02', 'NBS'),
    ('Ca(NO3)2(s)', 'Calcium nitrate', 'Kalsiumnitrat', '-938.2', '-742.8', '193.2', '149.4', 'CRC'),
    ('Ca3(PO4)2(s)', 'Calcium phosphate', 'Kalsiumfosfat', '-4120.8', '-3884.7', '236', '227.8',
     'CRC'),
    ('SrO(s)', 'Strontium oxide', 'Strontiumoksid', '-592', '-561.9', '54.4', '45', 'CRC'),
    ('SrCO3(s)', 'Strontium carbonate', 'Strontiumkarbonat', '-1220.1', '-1140.1', '97.1', '81.4',
     'CRC'),
    ('BaO(s)', 'Barium oxide', 'Bariumoksid', '-548', '-520.3', '72.1', '47.3', 'CRC'),
    ('BaF2(s)', 'Barium fluoride', 'Bariumfluorid', '-1207.1', '-1156.8', '96.4', '71.2', 'CRC'),
    ('BaCl2(s)', 'Barium chloride', 'Bariumklorid', '-855', '-806.7', '123.7', '75.1', 'CRC'),
    ('BaCO3(s)', 'Barium carbonate', 'Bariumkarbonat', '-1213', '-1134.4', '112.1', '86', 'CRC'),
    ('BaSO4(s)', 'Barium sulfate', 'Bariumsulfat', '-1473.2', '-1362.2', '132.2', '101.8', 'CRC'),
    ('Ba(NO3)2(s)', 'Barium nitrate', 'Bariumnitrat', '-988', '-792.6', '214', '151.4', 'CRC'),

    # aluminium, transition metal and other metal compounds
    ('AlF3(s)', 'Aluminium fluoride', 'Aluminiumfluorid', '-1510.4', '-1431.1', '66.5', '75.1',
     'CRC'),
    ('AlCl3(s)', 'Aluminium chloride', 'Aluminiumklorid', '-704.2', '-628.8', '109.3', '91.1', 'CRC'),
    ('Al2(SO4)3(s)', 'Aluminium sulfate', 'Aluminiumsulfat', '-3440.84', '-3099.94', '239.3',
     '259.41', 'NBS'),
    ('Cr2O3(s)', 'Chromium(III) oxide', 'Krom(III)oksid', '-1139.7', '-1058.1', '81.2', '118.7',
     'CRC'),
    ('MnO(s)', 'Manganese(II) oxide', 'Mangan(II)oksid', '-385.2', '-362.9', '59.7', '45.4', 'CRC'),
    ('MnO2(s)', 'Manganese(IV) oxide (pyrolusite)', 'Mangan(IV)oksid (brunstein)', '-520',
     '-465.1', '53.1', '54.1', 'CRC'),
    ('Mn2O3(s)', 'Manganese(III) oxide', 'Mangan(III)oksid', '-959', '-881.1', '110.5', '107.7',
     'CRC'),
    ('MnCl2(s)', 'Manganese(II) chloride', 'Mangan(II)klorid', '-481.3', '-440.5', '118.2', '72.9',
     'CRC'),
    ('FeO(s)', 'Iron(II) oxide', 'Jern(II)oksid', '-272', '', '', '', 'CRC'),
    ('FeS(s)', 'Iron(II) sulfide', 'Jern(II)sulfid', '-100', '-100.4', '60.3', '50.5', 'CRC'),
    ('FeCl2(s)', 'Iron(II) chloride', 'Jern(II)klorid', '-341.8', '-302.3', '118', '76.7', 'CRC'),
    ('FeCl3(s)', 'Iron(III) chloride', 'Jern(III)klorid', '-399.5', '-334', '142.3', '96.7', 'CRC'),
    ('FeCO3(s)', 'Iron(II) carbonate (siderite)', 'Jern(II)karbonat (jernspat)', '-740.6',
     '-666.7', '92.9', '82.1', 'CRC'),
    ('FeSO4(s)', 'Iron(II) sulfate', 'Jern(II)sulfat', '-928.4', '-820.8', '107.5', '100.6', 'CRC'),
    ('CoO(s)', 'Cobalt(II) oxide', 'Kobolt(II)oksid', '-237.9', '-214.2', '53', '55.2', 'CRC'),
    ('CoCl2(s)', 'Cobalt(II) chloride', 'Kobolt(II)klorid', '-312.5', '-269.8', '109.2', '78.5',
     'CRC'),
    ('NiO(s)', 'Nickel(II) oxide', 'Nikkel(II)oksid', '-239.7', '-211.7', '37.99', '44.31', 'NBS'),
    ('NiCl2(s)', 'Nickel(II) chloride', 'Nikkel(II)klorid', '-305.3', '-259', '97.7', '71.7', 'CRC'),
    ('Cu2O(s)', 'Copper(I) oxide', 'Kobber(I)oksid', '-168.6', '-146', '93.1', '63.6', 'CRC'),
    ('CuS(s)', 'Copper(II) sulfide', 'Kobber(II)sulfid', '-53.1', '-53.6', '66.5', '47.8', 'CRC'),
    ('Cu2S(s)', 'Copper(I) sulfide', 'Kobber(I)sulfid', '-79.5', '-86.2', '120.9', '76.3', 'CRC'),
    ('CuCl(s)', 'Copper(I) chloride', 'Kobber(I)klorid', '-137.2', '-119.9', '86.2', '48.5', 'CRC'),
    ('CuCl2(s)', 'Copper(II) chloride', 'Kobber(II)klorid', '-220.1', '-175.7', '108.1', '71.9',
     'CRC'),
    ('CuSO4(s)', 'Copper(II) sulfate', 'Kobber(II)sulfat', '-771.4', '-662.2', '109.2', '', 'CRC'),
    ('CuSO4*5H2O(s)', 'Copper(II) sulfate pentahydrate', 'Kobber(II)sulfatpentahydrat',
     '-2279.65', '-1879.745', '300.4', '280', 'NBS'),
    ('ZnS(s)', 'Zinc sulfide (sphalerite)', 'Sinksulfid (sinkblende)', '-206', '-201.3', '57.7',
     '46', 'CRC'),
    ('ZnCl2(s)', 'Zinc chloride', 'Sinkklorid', '-415.1', '-369.4', '111.5', '71.3', 'CRC'),
    ('ZnCO3(s)', 'Zinc carbonate', 'Sinkkarbonat', '-812.8', '-731.5', '82.4', '79.7', 'CRC'),
    ('ZnSO4(s)', 'Zinc sulfate', 'Sinksulfat', '-982.8', '-871.5', '110.5', '99.2', 'CRC'),
    ('Ag2O(s)', 'Silver oxide', 'Sølvoksid', '-31.1', '-11.2', '121.3', '65.9', 'CRC'),
    ('Ag2S(s)', 'Silver sulfide', 'Sølvsulfid', '-32.6', '-40.7', '144', '76.5', 'CRC'),
    ('AgBr(s)', 'Silver bromide', 'Sølvbromid', '-100.4', '-96.9', '107.1', '52.4', 'CRC'),
    ('AgI(s)', 'Silver iodide', 'Sølvjodid', '-61.8', '-66.2', '115.5', '56.8', 'CRC'),
    ('AgNO3(s)', 'Silver nitrate', 'Sølvnitrat', '-124.4', '-33.4', '140.9', '93.1', 'CRC'),
    ('Ag2CO3(s)', 'Silver carbonate', 'Sølvkarbonat', '-505.8', '-436.8', '167.4', '112.3', 'CRC'),
    ('Ag2SO4(s)', 'Silver sulfate', 'Sølvsulfat', '-715.9', '-618.4', '200.4', '131.4', 'CRC'),
    ('Ag2CrO4(s)', 'Silver chromate', 'Sølvkromat', '-731.7', '-641.8', '217.6', '142.3', 'CRC'),
    ('HgO(s)', 'Mercury(II) oxide', 'Kvikksølv(II)oksid', '-90.8', '-58.5', '70.3', '44.1', 'CRC'),
    ('HgS(s)', 'Mercury(II) sulfide (cinnabar)', 'Kvikksølv(II)sulfid (sinober)', '-58.2', '-50.6',
     '82.4', '48.4', 'CRC'),
    ('HgCl2(s)', 'Mercury(II) chloride', 'Kvikksølv(II)klorid', '-224.3', '-178.6', '146', '',
     'CRC'),
    ('Hg2Cl2(s)', 'Mercury(I) chloride (calomel)', 'Kvikksølv(I)klorid (kalomel)', '-265.4',
     '-210.7', '191.6', '', 'CRC'),
    ('SnO(s)', 'Tin(II) oxide', 'Tinn(II)oksid', '-280.7', '-251.9', '57.2', '44.3', 'CRC'),
    ('SnO2(s)', 'Tin(IV) oxide', 'Tinn(IV)oksid', '-577.6', '-515.8', '49', '52.6', 'CRC'),
    ('PbO(s)', 'Lead(II) oxide (litharge)', 'Bly(II)oksid (blyglete)', '-219', '-188.9', '66.5',
     '45.8', 'CRC'),
    ('PbO2(s)', 'Lead(IV) oxide', 'Bly(IV)oksid', '-277.4', '-217.3', '68.6', '64.6', 'CRC'),
    ('Pb3O4(s)', 'Lead(II,IV) oxide (red lead)', 'Bly(II,IV)oksid (mønje)', '-718.4', '-601.2',
     '211.3', '146.9', 'CRC'),
    ('PbS(s)', 'Lead(II) sulfide (galena)', 'Bly(II)sulfid (blyglans)', '-100.4', '-98.7', '91.2',
     '49.5', 'CRC'),
    ('PbCl2(s)', 'Lead(II) chloride', 'Bly(II)klorid', '-359.4', '-314.1', '136', '', 'CRC'),
    ('PbCO3(s)', 'Lead(II) carbonate', 'Bly(II)karbonat', '-699.1', '-625.5', '131', '87.4', 'CRC'),
    ('PbSO4(s)', 'Lead(II) sulfate', 'Bly(II)sulfat', '-920', '-813', '148.5', '103.2', 'CRC'),

    # ammonium salts
    ('NH4Cl(s)', 'Ammonium chloride', 'Ammoniumklorid (salmiakk)', '-314.4', '-202.9', '94.6',
     '84.1', 'CRC'),
    ('NH4NO3(s)', 'Ammonium nitrate', 'Ammoniumnitrat', '-365.6', '-183.9', '151.1', '139.3', 'CRC'),
    ('(NH4)2SO4(s)', 'Ammonium sulfate', 'Ammoniumsulfat', '-1180.9', '-901.7', '220.1', '187.5',
     'CRC'),

    # organic compounds
    ('C2H5OH(g)', 'Ethanol vapour', 'Etanoldamp', '-234.8', '-167.9', '281.6', '65.6', 'CRC'),
    ('CH3OH(g)', 'Methanol vapour', 'Metanoldamp', '-201', '-162.3', '239.9', '44.1', 'CRC'),
    ('C3H7OH(l)', '1-Propanol', '1-Propanol', '-302.6', '', '193.6', '143.9', 'CRC'),
    ('C4H9OH(l)', '1-Butanol', '1-Butanol', '-327.3', '', '225.8', '177.2', 'CRC'),
    ('CH3CHOHCH3(l)', '2-Propanol (isopropanol)', '2-Propanol (isopropanol)', '-318.1', '',
     '181.1', '156.5', 'CRC'),
    ('C3H5(OH)3(l)', 'Glycerol', 'Glyserol', '-669.6', '', '206.3', '218.9', 'CRC'),
    ('HCHO(g)', 'Formaldehyde (methanal)', 'Formaldehyd (metanal)', '-108.6', '-102.5', '218.8',
     '35.4', 'CRC'),
    ('CH3CHO(l)', 'Acetaldehyde (ethanal)', 'Acetaldehyd (etanal)', '-192.2', '-127.6', '160.2',
     '89', 'CRC'),
    ('CH3CHO(g)', 'Acetaldehyde vapour', 'Acetaldehyddamp', '-166.2', '-133', '263.8', '55.3', 'CRC'),
    ('CH3COCH3(l)', 'Acetone (propanone)', 'Aceton (propanon)', '-248.4', '', '199.8', '126.3',
     'CRC'),
    ('CH3COCH3(g)', 'Acetone vapour', 'Acetondamp', '-217.1', '-152.7', '295.3', '74.5', 'CRC'),
    ('HCOOH(l)', 'Formic acid (methanoic acid)', 'Maursyre (metansyre)', '-425', '-361.4', '129',
     '99', 'CRC'),
    ('CH3COOH(l)', 'Acetic acid (ethanoic acid)', 'Eddiksyre (etansyre)', '-484.3', '-389.9',
     '159.8', '123.3', 'CRC'),
    ('CH3COOH(g)', 'Acetic acid vapour', 'Eddiksyredamp', '-432.2', '-374.2', '283.5', '63.4', 'CRC'),
    ('(C2H5)2O(l)', 'Diethyl ether', 'Dietyleter', '-279.5', '', '253.5', '172.5', 'CRC'),
    ('CH3OCH3(g)', 'Dimethyl ether', 'Dimetyleter', '-184.1', '-112.6', '266.4', '64.4', 'CRC'),
    ('CH3Cl(g)', 'Chloromethane', 'Klormetan', '-81.9', '', '234.6', '40.8', 'CRC'),
    ('CH2Cl2(l)', 'Dichloromethane', 'Diklormetan', '-124.2', '', '177.8', '101.2', 'CRC'),
    ('CHCl3(l)', 'Trichloromethane (chloroform)', 'Triklormetan (kloroform)', '-134.1', '-73.7',
     '201.7', '114.2', 'CRC'),
    ('CCl4(l)', 'Tetrachloromethane', 'Tetraklormetan', '-135.44', '-65.21', '216.4', '131.75',
     'NBS'),
    ('C2H5Cl(l)', 'Chloroethane', 'Kloretan', '-136.8', '-59.3', '190.8', '104.3', 'CRC'),
    ('C2H5Cl(g)', 'Chloroethane vapour', 'Kloretandamp', '-112.1', '-60.4', '276', '62.8', 'CRC'),
    ('CH3NH2(g)', 'Methylamine', 'Metylamin', '-22.5', '32.7', '242.9', '50.1', 'CRC'),
    ('CO(NH2)2(s)', 'Urea', 'Urea (karbamid)', '-333.51', '-197.33', '104.6', '93.14', 'NBS'),
    ('C6H6(l)', 'Benzene', 'Benzen', '49.1', '124.5', '173.4', '136', 'CRC'),
    ('C6H6(g)', 'Benzene vapour', 'Benzendamp', '82.9', '129.7', '269.2', '82.4', 'CRC'),
    ('C10H8(s)', 'Naphthalene', 'Naftalen', '78.5', '201.6', '167.4', '165.7', 'CRC'),
    ('C6H5COOH(s)', 'Benzoic acid', 'Benzosyre', '-385.2', '', '167.6', '146.8', 'CRC'),
    ('C12H22O11(s)', 'Sucrose', 'Sukrose (sukker)', '-2226.1', '', '', '', 'CRC'),

    # aqueous ions and molecules (H+(aq) = 0)
    ('Li+(aq)', 'Lithium ion', 'Litiumion', '-278.5', '-293.3', '13.4', '68.6', 'CRC'),
    ('K+(aq)', 'Potassium ion', 'Kaliumion', '-252.4', '-283.3', '102.5', '21.8', 'CRC'),
    ('NH4+(aq)', 'Ammonium ion', 'Ammoniumion', '-132.5', '-79.3', '113.4', '79.9', 'CRC'),
    ('Cu+(aq)', 'Copper(I) ion', 'Kobber(I)ion', '71.7', '50', '40.6', '', 'CRC'),
    ('Mg+2(aq)', 'Magnesium ion', 'Magnesiumion', '-466.9', '-454.8', '-138.1', '', 'CRC'),
    ('Ca+2(aq)', 'Calcium ion', 'Kalsiumion', '-542.8', '-553.6', '-53.1', '', 'CRC'),
    ('Sr+2(aq)', 'Strontium ion', 'Strontiumion', '-545.8', '-559.5', '-32.6', '', 'CRC'),
    ('Ba+2(aq)', 'Barium ion', 'Bariumion', '-537.6', '-560.8', '9.6', '', 'CRC'),
    ('Mn+2(aq)', 'Manganese(II) ion', 'Mangan(II)ion', '-220.8', '-228.1', '-73.6', '50', 'CRC'),
    ('Fe+2(aq)', 'Iron(II) ion', 'Jern(II)ion', '-89.1', '-78.9', '-137.7', '', 'CRC'),
    ('Co+2(aq)', 'Cobalt(II) ion', 'Kobolt(II)ion', '-58.2', '-54.4', '-113', '', 'CRC'),
    ('Ni+2(aq)', 'Nickel(II) ion', 'Nikkel(II)ion', '-54', '-45.6', '-128.9', '', 'CRC'),
    ('Cu+2(aq)', 'Copper(II) ion', 'Kobber(II)ion', '64.8', '65.5', '-99.6', '', 'CRC'),
    ('Zn+2(aq)', 'Zinc ion', 'Sinkion', '-153.9', '-147.1', '-112.1', '46', 'CRC'),
    ('Cd+2(aq)', 'Cadmium ion', 'Kadmiumion', '-75.9', '-77.6', '-73.2', '', 'CRC'),
    ('Hg+2(aq)', 'Mercury(II) ion', 'Kvikksølv(II)ion', '171.1', '164.4', '-32.2', '', 'CRC'),
    ('Hg2+2(aq)', 'Mercury(I) ion', 'Kvikksølv(I)ion', '172.4', '153.5', '84.5', '', 'CRC'),
    ('Sn+2(aq)', 'Tin(II) ion', 'Tinn(II)ion', '-8.8', '-27.2', '-17', '', 'CRC'),
    ('Pb+2(aq)', 'Lead(II) ion', 'Bly(II)ion', '-1.7', '-24.4', '10.5', '', 'CRC'),
    ('Al+3(aq)', 'Aluminium ion', 'Aluminiumion', '-531', '-485', '-321.7', '', 'CRC'),
    ('Fe+3(aq)', 'Iron(III) ion', 'Jern(III)ion', '-48.5', '-4.7', '-315.9', '', 'CRC'),
    ('F-(aq)', 'Fluoride ion', 'Fluoridion', '-332.6', '-278.8', '-13.8', '-106.7', 'CRC'),
    ('Br-(aq)', 'Bromide ion', 'Bromidion', '-121.6', '-104', '82.4', '-141.8', 'CRC'),
    ('I-(aq)', 'Iodide ion', 'Jodidion', '-55.2', '-51.6', '111.3', '-142.3', 'CRC'),
    ('S-2(aq)', 'Sulfide ion', 'Sulfidion', '33.1', '85.8', '-14.6', '', 'CRC'),
    ('HS-(aq)', 'Hydrogen sulfide ion', 'Hydrogensulfidion', '-17.6', '12.1', '62.8', '', 'CRC'),
    ('CN-(aq)', 'Cyanide ion', 'Cyanidion', '150.6', '172.4', '94.1', '', 'CRC'),
    ('ClO-(aq)', 'Hypochlorite ion', 'Hypoklorittion', '-107.1', '-36.8', '42', '', 'CRC'),
    ('ClO3-(aq)', 'Chlorate ion', 'Kloration', '-104', '-8', '162.3', '', 'CRC'),
    ('ClO4-(aq)', 'Perchlorate ion', 'Perkloration', '-129.3', '-8.5', '182', '', 'CRC'),
    ('NO2-(aq)', 'Nitrite ion', 'Nitrittion', '-104.6', '-32.2', '123', '-97.5', 'CRC'),
    ('NO3-(aq)', 'Nitrate ion', 'Nitration', '-207.4', '-111.3', '146.4', '-86.6', 'CRC'),
    ('HCO3-(aq)', 'Hydrogen carbonate ion', 'Hydrogenkarbonation', '-692', '-586.8', '91.2', '',
     'CRC'),
    ('CO3-2(aq)', 'Carbonate ion', 'Karbonation', '-677.1', '-527.8', '-56.9', '', 'CRC'),
    ('HCOO-(aq)', 'Formate ion', 'Formiation', '-425.6', '-351', '92', '-87.9', 'CRC'),
    ('CH3COO-(aq)', 'Acetate ion', 'Acetation', '-486', '-369.3', '86.6', '-6.3', 'CRC'),
    ('C2O4-2(aq)', 'Oxalate ion', 'Oksalation', '-825.1', '-673.9', '45.6', '', 'CRC'),
    ('SO3-2(aq)', 'Sulfite ion', 'Sulfittion', '-635.5', '-486.5', '-29', '', 'CRC'),
    ('HSO4-(aq)', 'Hydrogen sulfate ion', 'Hydrogensulfation', '-887.3', '-755.9', '131.8', '-84',
     'CRC'),
    ('SO4-2(aq)', 'Sulfate ion', 'Sulfation', '-909.3', '-744.5', '20.1', '-293', 'CRC'),
    ('S2O3-2(aq)', 'Thiosulfate ion', 'Tiosulfation', '-652.3', '-522.5', '67', '', 'CRC'),
    ('H2PO4-(aq)', 'Dihydrogen phosphate ion', 'Dihydrogenfosfation', '-1296.3', '-1130.2', '90.4',
     '', 'CRC'),
    ('HPO4-2(aq)', 'Hydrogen phosphate ion', 'Hydrogenfosfation', '-1292.1', '-1089.2', '-33.5', '',
     'CRC'),
    ('PO4-3(aq)', 'Phosphate ion', 'Fosfation', '-1277.4', '-1018.7', '-220.5', '', 'CRC'),
    ('MnO4-(aq)', 'Permanganate ion', 'Permanganation', '-541.4', '-447.2', '191.2', '-82', 'CRC'),
    ('CrO4-2(aq)', 'Chromate ion', 'Kromation', '-881.2', '-727.8', '50.2', '', 'CRC'),
    ('Cr2O7-2(aq)', 'Dichromate ion', 'Dikromation', '-1490.3', '-1301.1', '261.9', '', 'CRC'),
    ('NH3(aq)', 'Ammonia (aqueous)', 'Ammoniakk (løst i vann)', '-80.29', '-26.5', '111.3', '',
     'NBS'),
    ('CO2(aq)', 'Carbon dioxide (aqueous)', 'Karbondioksid (løst i vann)', '-413.8', '-385.98',
     '117.6', '', 'NBS'),
]

# Second writings of the same substances: (key, key of the record whose values it repeats).
# The names are those of that record.
TWINS = [
    ('CH3CH2OH(l)', 'C2H5OH(l)'),
    ('CH3CH2OH(g)', 'C2H5OH(g)'),
    ('CH3CH2CH2OH(l)', 'C3H7OH(l)'),
    ('CH3CH2CH3(g)', 'C3H8(g)'),
    ('CH3CH3(g)', 'C2H6(g)'),
    ('CH2O(g)', 'HCHO(g)'),
    ('(CH3)2CO(l)', 'CH3COCH3(l)'),
    ('C2H5OC2H5(l)', '(C2H5)2O(l)'),
    ('NH2CONH2(s)', 'CO(NH2)2(s)'),
    ('Ca++(aq)', 'Ca+2(aq)'),
    ('Mg++(aq)', 'Mg+2(aq)'),
    ('Ba++(aq)', 'Ba+2(aq)'),
    ('Fe++(aq)', 'Fe+2(aq)'),
    ('Fe+++(aq)', 'Fe+3(aq)'),
    ('Cu++(aq)', 'Cu+2(aq)'),
    ('Zn++(aq)', 'Zn+2(aq)'),
    ('Pb++(aq)', 'Pb+2(aq)'),
    ('Al+++(aq)', 'Al+3(aq)'),
    ('CO3--(aq)', 'CO3-2(aq)'),
    ('SO4--(aq)', 'SO4-2(aq)'),
]

THERMO_SOURCES = ('NBS', 'CRC', 'CRCx4')

# ---- thermequ.dat ----------------------------------------------------------------------------
# Stored as typed; the tool drops the blanks before it balances. Every equation balances with
# the default limits (1, 10, 20) and finds the enthalpy of formation and the entropy of every
# species in thermody.dat.
THERMO_EQUATIONS = [
    # combustion
    'CH4(g) + O2(g) > CO2(g) + H2O(l)',
    'C2H6(g) + O2(g) > CO2(g) + H2O(l)',
    'C3H8(g) + O2(g) > CO2(g) + H2O(l)',
    'C2H2(g) + O2(g) > CO2(g) + H2O(l)',
    'CH3OH(l) + O2(g) > CO2(g) + H2O(l)',
    'C2H5OH(l) + O2(g) > CO2(g) + H2O(l)',
    'C6H12O6(s) + O2(g) > CO2(g) + H2O(l)',
    'H2(g) + O2(g) > H2O(l)',
    'H2(g) + O2(g) > H2O(g)',
    'C(s) + O2(g) > CO2(g)',
    'CO(g) + O2(g) > CO2(g)',
    'S(s) + O2(g) > SO2(g)',
    'Mg(s) + O2(g) > MgO(s)',
    'Fe(s) + O2(g) > Fe2O3(s)',
    'N2H4(l) + O2(g) > N2(g) + H2O(l)',
    # synthesis and industrial reactions
    'N2(g) + H2(g) > NH3(g)',
    'NH3(g) + O2(g) > NO(g) + H2O(g)',
    'NO(g) + O2(g) > NO2(g)',
    'NO2(g) > N2O4(g)',
    'SO2(g) + O2(g) > SO3(g)',
    'SO3(g) + H2O(l) > H2SO4(l)',
    'H2(g) + Cl2(g) > HCl(g)',
    'Na(s) + Cl2(g) > NaCl(s)',
    'C2H4(g) + H2(g) > C2H6(g)',
    'C2H4(g) + H2O(l) > C2H5OH(l)',
    'CO(g) + H2(g) > CH3OH(l)',
    'C(s) + H2O(g) > CO(g) + H2(g)',
    'CH4(g) + H2O(g) > CO(g) + H2(g)',
    'CaCO3(s) > CaO(s) + CO2(g)',
    'CaO(s) + H2O(l) > Ca(OH)2(s)',
    'Ca(OH)2(s) + CO2(g) > CaCO3(s) + H2O(l)',
    'Fe2O3(s) + CO(g) > Fe(s) + CO2(g)',
    'Fe2O3(s) + Al(s) > Al2O3(s) + Fe(s)',
    'CuO(s) + H2(g) > Cu(s) + H2O(l)',
    'ZnS(s) + O2(g) > ZnO(s) + SO2(g)',
    'KClO3(s) > KCl(s) + O2(g)',
    'H2O2(l) > H2O(l) + O2(g)',
    'NaHCO3(s) > Na2CO3(s) + H2O(g) + CO2(g)',
    'H2O(l) > H2O(g)',
    'Br2(l) > Br2(g)',
    # reactions in water
    'H+(aq) + OH-(aq) > H2O(l)',
    'Ag+(aq) + Cl-(aq) > AgCl(s)',
    'Ba+2(aq) + SO4-2(aq) > BaSO4(s)',
    'NaOH(s) > Na+(aq) + OH-(aq)',
    'NaCl(s) > Na+(aq) + Cl-(aq)',
    'NH4NO3(s) > NH4+(aq) + NO3-(aq)',
    'HCl(g) > H+(aq) + Cl-(aq)',
    'CaCO3(s) + H+(aq) > Ca+2(aq) + CO2(g) + H2O(l)',
    'Zn(s) + Cu+2(aq) > Zn+2(aq) + Cu(s)',
    'Zn(s) + H+(aq) > Zn+2(aq) + H2(g)',
    'Mg(s) + H+(aq) > Mg+2(aq) + H2(g)',
]

# ---- redox.dat -------------------------------------------------------------------------------
# (half reaction, E° in volts as printed in the table, English comment, Norwegian comment).
# Reductions, with '>' between the sides, e- for electrons and the coefficients of the table;
# ordered by the potential. Every half reaction balances (atoms and charge) as written. Where a
# half reaction takes 8 or more H+ (permanganate, dichromate, perchlorate, iodate, bromate), H+
# is written first: the balancer then puts H+ in one group with H2O, and the cell reactions of
# these oxidants with iron(II), halides and metals balance within the default limits (1, 10, 20),
# which they do not with H+ written second.
ACID = ('acid solution', 'sur løsning')
BASE = ('basic solution', 'basisk løsning')


def couple(english, norwegian, medium=None):
    if medium:
        return english + ', ' + medium[0], norwegian + ', ' + medium[1]
    return english, norwegian


REDOX = [
    ('Li+ + e- > Li', '-3.0401', couple('Lithium', 'Litium')),
    ('Cs+ + e- > Cs', '-3.026', couple('Caesium', 'Cesium')),
    ('Rb+ + e- > Rb', '-2.98', couple('Rubidium', 'Rubidium')),
    ('K+ + e- > K', '-2.931', couple('Potassium', 'Kalium')),
    ('Ba+2 + 2e- > Ba', '-2.912', couple('Barium', 'Barium')),
    ('Sr+2 + 2e- > Sr', '-2.899', couple('Strontium', 'Strontium')),
    ('Ca+2 + 2e- > Ca', '-2.868', couple('Calcium', 'Kalsium')),
    ('Na+ + e- > Na', '-2.71', couple('Sodium', 'Natrium')),
    ('Mg(OH)2 + 2e- > Mg + 2OH-', '-2.690', couple('Magnesium hydroxide', 'Magnesiumhydroksid',
                                                   BASE)),
    ('La+3 + 3e- > La', '-2.379', couple('Lanthanum', 'Lantan')),
    ('Mg+2 + 2e- > Mg', '-2.372', couple('Magnesium', 'Magnesium')),
    ('Al(OH)3 + 3e- > Al + 3OH-', '-2.31', couple('Aluminium hydroxide', 'Aluminiumhydroksid',
                                                  BASE)),
    ('Be+2 + 2e- > Be', '-1.847', couple('Beryllium', 'Beryllium')),
    ('Al+3 + 3e- > Al', '-1.662', couple('Aluminium', 'Aluminium')),
    ('Ti+2 + 2e- > Ti', '-1.630', couple('Titanium', 'Titan')),
    ('Zn(OH)2 + 2e- > Zn + 2OH-', '-1.249', couple('Zinc hydroxide', 'Sinkhydroksid', BASE)),
    ('Mn+2 + 2e- > Mn', '-1.185', couple('Manganese', 'Mangan')),
    ('V+2 + 2e- > V', '-1.175', couple('Vanadium', 'Vanadium')),
    ('Cr+2 + 2e- > Cr', '-0.913', couple('Chromium(II)', 'Krom(II)')),
    ('2H2O + 2e- > H2 + 2OH-', '-0.8277', couple('Water to hydrogen', 'Vann til hydrogen', BASE)),
    ('Cd(OH)2 + 2e- > Cd + 2OH-', '-0.809', couple('Cadmium hydroxide', 'Kadmiumhydroksid', BASE)),
    ('Zn+2 + 2e- > Zn', '-0.7618', couple('Zinc', 'Sink')),
    ('Cr+3 + 3e- > Cr', '-0.744', couple('Chromium(III)', 'Krom(III)')),
    ('Ni(OH)2 + 2e- > Ni + 2OH-', '-0.72', couple('Nickel hydroxide', 'Nikkelhydroksid', BASE)),
    ('Ag2S + 2e- > 2Ag + S-2', '-0.691', couple('Silver sulfide', 'Sølvsulfid')),
    ('Ga+3 + 3e- > Ga', '-0.549', couple('Gallium', 'Gallium')),
    ('2CO2 + 2H+ + 2e- > H2C2O4', '-0.49', couple('Carbon dioxide to oxalic acid',
                                                  'Karbondioksid til oksalsyre', ACID)),
    ('S + 2e- > S-2', '-0.47627', couple('Sulfur to sulfide', 'Svovel til sulfid')),
    ('Fe+2 + 2e- > Fe', '-0.447', couple('Iron(II)', 'Jern(II)')),
    ('Cr+3 + e- > Cr+2', '-0.407', couple('Chromium(III) to chromium(II)', 'Krom(III) til krom(II)')),
    ('Cd+2 + 2e- > Cd', '-0.4030', couple('Cadmium', 'Kadmium')),
    ('PbSO4 + 2e- > Pb + SO4-2', '-0.3588', couple('Lead sulfate (lead battery, negative plate)',
                                                   'Blysulfat (blyakkumulator, negativ plate)')),
    ('In+3 + 3e- > In', '-0.3382', couple('Indium', 'Indium')),
    ('Tl+ + e- > Tl', '-0.336', couple('Thallium', 'Tallium')),
    ('Co+2 + 2e- > Co', '-0.28', couple('Cobalt', 'Kobolt')),
    ('H3PO4 + 2H+ + 2e- > H3PO3 + H2O', '-0.276', couple('Phosphoric acid to phosphonic acid',
                                                         'Fosforsyre til fosfonsyre', ACID)),
    ('Ni+2 + 2e- > Ni', '-0.257', couple('Nickel', 'Nikkel')),
    ('V+3 + e- > V+2', '-0.255', couple('Vanadium(III) to vanadium(II)',
                                        'Vanadium(III) til vanadium(II)')),
    ('CO2 + 2H+ + 2e- > HCOOH', '-0.199', couple('Carbon dioxide to formic acid',
                                                 'Karbondioksid til maursyre', ACID)),
    ('AgI + e- > Ag + I-', '-0.15224', couple('Silver iodide', 'Sølvjodid')),
    ('Sn+2 + 2e- > Sn', '-0.1375', couple('Tin', 'Tinn')),
    ('CrO4-2 + 4H2O + 3e- > Cr(OH)3 + 5OH-', '-0.13', couple('Chromate', 'Kromat', BASE)),
    ('Pb+2 + 2e- > Pb', '-0.1262', couple('Lead', 'Bly')),
    ('Fe+3 + 3e- > Fe', '-0.037', couple('Iron(III)', 'Jern(III)')),
    ('2H+ + 2e- > H2', '0.00000', couple('Hydrogen (standard hydrogen electrode)',
                                         'Hydrogen (standard hydrogenelektrode)')),
    ('AgBr + e- > Ag + Br-', '0.07133', couple('Silver bromide', 'Sølvbromid')),
    ('S4O6-2 + 2e- > 2S2O3-2', '0.08', couple('Tetrathionate to thiosulfate',
                                              'Tetrationat til tiosulfat')),
    ('HgO + H2O + 2e- > Hg + 2OH-', '0.0977', couple('Mercury(II) oxide', 'Kvikksølv(II)oksid',
                                                     BASE)),
    ('S + 2H+ + 2e- > H2S', '0.142', couple('Sulfur to hydrogen sulfide',
                                            'Svovel til hydrogensulfid', ACID)),
    ('Sn+4 + 2e- > Sn+2', '0.151', couple('Tin(IV) to tin(II)', 'Tinn(IV) til tinn(II)')),
    ('Cu+2 + e- > Cu+', '0.153', couple('Copper(II) to copper(I)', 'Kobber(II) til kobber(I)')),
    ('SO4-2 + 4H+ + 2e- > H2SO3 + H2O', '0.172', couple('Sulfate to sulfurous acid',
                                                        'Sulfat til svovelsyrling', ACID)),
    ('AgCl + e- > Ag + Cl-', '0.22233', couple('Silver chloride', 'Sølvklorid')),
    ('Hg2Cl2 + 2e- > 2Hg + 2Cl-', '0.26808', couple('Calomel', 'Kalomel')),
    ('VO+2 + 2H+ + e- > V+3 + H2O', '0.337', couple('Vanadyl to vanadium(III)',
                                                    'Vanadyl til vanadium(III)', ACID)),
    ('Cu+2 + 2e- > Cu', '0.3419', couple('Copper(II)', 'Kobber(II)')),
    ('Ag2O + H2O + 2e- > 2Ag + 2OH-', '0.342', couple('Silver oxide', 'Sølvoksid', BASE)),
    ('Fe(CN)6-3 + e- > Fe(CN)6-4', '0.358', couple('Hexacyanoferrate(III) to hexacyanoferrate(II)',
                                                   'Heksacyanoferrat(III) til heksacyanoferrat(II)')),
    ('O2 + 2H2O + 4e- > 4OH-', '0.401', couple('Oxygen', 'Oksygen', BASE)),
    ('H2SO3 + 4H+ + 4e- > S + 3H2O', '0.449', couple('Sulfurous acid to sulfur',
                                                     'Svovelsyrling til svovel', ACID)),
    ('Cu+ + e- > Cu', '0.521', couple('Copper(I)', 'Kobber(I)')),
    ('I2 + 2e- > 2I-', '0.5355', couple('Iodine', 'Jod')),
    ('I3- + 2e- > 3I-', '0.536', couple('Triiodide', 'Trijodid')),
    ('MnO4- + e- > MnO4-2', '0.558', couple('Permanganate to manganate',
                                            'Permanganat til manganat')),
    ('MnO4- + 2H2O + 3e- > MnO2 + 4OH-', '0.595', couple('Permanganate to manganese dioxide',
                                                         'Permanganat til brunstein', BASE)),
    ('Hg2SO4 + 2e- > 2Hg + SO4-2', '0.6125', couple('Mercury(I) sulfate', 'Kvikksølv(I)sulfat')),
    ('O2 + 2H+ + 2e- > H2O2', '0.695', couple('Oxygen to hydrogen peroxide',
                                              'Oksygen til hydrogenperoksid', ACID)),
    ('Fe+3 + e- > Fe+2', '0.771', couple('Iron(III) to iron(II)', 'Jern(III) til jern(II)')),
    ('NO3- + 2H+ + e- > NO2 + H2O', '0.775', couple('Nitrate to nitrogen dioxide',
                                                    'Nitrat til nitrogendioksid', ACID)),
    ('Hg2+2 + 2e- > 2Hg', '0.7973', couple('Mercury(I)', 'Kvikksølv(I)')),
    ('Ag+ + e- > Ag', '0.7996', couple('Silver', 'Sølv')),
    ('ClO- + H2O + 2e- > Cl- + 2OH-', '0.81', couple('Hypochlorite', 'Hypokloritt', BASE)),
    ('Hg+2 + 2e- > Hg', '0.851', couple('Mercury(II)', 'Kvikksølv(II)')),
    ('HO2- + H2O + 2e- > 3OH-', '0.878', couple('Hydrogen peroxide', 'Hydrogenperoksid', BASE)),
    ('2Hg+2 + 2e- > Hg2+2', '0.920', couple('Mercury(II) to mercury(I)',
                                            'Kvikksølv(II) til kvikksølv(I)')),
    ('NO3- + 3H+ + 2e- > HNO2 + H2O', '0.934', couple('Nitrate to nitrous acid',
                                                      'Nitrat til salpetersyrling', ACID)),
    ('Pd+2 + 2e- > Pd', '0.951', couple('Palladium', 'Palladium')),
    ('NO3- + 4H+ + 3e- > NO + 2H2O', '0.957', couple('Nitrate to nitrogen monoxide',
                                                     'Nitrat til nitrogenmonoksid', ACID)),
    ('HNO2 + H+ + e- > NO + H2O', '0.983', couple('Nitrous acid to nitrogen monoxide',
                                                  'Salpetersyrling til nitrogenmonoksid', ACID)),
    ('VO2+ + 2H+ + e- > VO+2 + H2O', '0.991', couple('Vanadium(V) to vanadyl',
                                                     'Vanadium(V) til vanadyl', ACID)),
    ('Br2(l) + 2e- > 2Br-', '1.066', couple('Bromine (liquid)', 'Brom (væske)')),
    ('Br2(aq) + 2e- > 2Br-', '1.0873', couple('Bromine (dissolved)', 'Brom (løst i vann)')),
    ('Pt+2 + 2e- > Pt', '1.18', couple('Platinum', 'Platina')),
    ('ClO4- + 2H+ + 2e- > ClO3- + H2O', '1.189', couple('Perchlorate to chlorate',
                                                        'Perklorat til klorat', ACID)),
    ('12H+ + 2IO3- + 10e- > I2 + 6H2O', '1.195', couple('Iodate to iodine', 'Jodat til jod', ACID)),
    ('MnO2 + 4H+ + 2e- > Mn+2 + 2H2O', '1.224', couple('Manganese dioxide', 'Brunstein', ACID)),
    ('O2 + 4H+ + 4e- > 2H2O', '1.229', couple('Oxygen', 'Oksygen', ACID)),
    ('14H+ + Cr2O7-2 + 6e- > 2Cr+3 + 7H2O', '1.232', couple('Dichromate', 'Dikromat', ACID)),
    ('Tl+3 + 2e- > Tl+', '1.252', couple('Thallium(III) to thallium(I)',
                                         'Tallium(III) til tallium(I)')),
    ('Cl2 + 2e- > 2Cl-', '1.35827', couple('Chlorine', 'Klor')),
    ('8H+ + ClO4- + 8e- > Cl- + 4H2O', '1.389', couple('Perchlorate to chloride',
                                                       'Perklorat til klorid', ACID)),
    ('BrO3- + 6H+ + 6e- > Br- + 3H2O', '1.423', couple('Bromate to bromide', 'Bromat til bromid',
                                                       ACID)),
    ('ClO3- + 6H+ + 6e- > Cl- + 3H2O', '1.451', couple('Chlorate to chloride', 'Klorat til klorid',
                                                       ACID)),
    ('PbO2 + 4H+ + 2e- > Pb+2 + 2H2O', '1.455', couple('Lead dioxide', 'Blydioksid', ACID)),
    ('12H+ + 2BrO3- + 10e- > Br2 + 6H2O', '1.482', couple('Bromate to bromine', 'Bromat til brom',
                                                          ACID)),
    ('Au+3 + 3e- > Au', '1.498', couple('Gold(III)', 'Gull(III)')),
    ('8H+ + MnO4- + 5e- > Mn+2 + 4H2O', '1.507', couple('Permanganate', 'Permanganat', ACID)),
    ('Mn+3 + e- > Mn+2', '1.5415', couple('Manganese(III) to manganese(II)',
                                          'Mangan(III) til mangan(II)')),
    ('2HClO + 2H+ + 2e- > Cl2 + 2H2O', '1.611', couple('Hypochlorous acid to chlorine',
                                                       'Hypoklorsyrling til klor', ACID)),
    ('MnO4- + 4H+ + 3e- > MnO2 + 2H2O', '1.679', couple('Permanganate to manganese dioxide',
                                                        'Permanganat til brunstein', ACID)),
    ('PbO2 + SO4-2 + 4H+ + 2e- > PbSO4 + 2H2O', '1.6913',
     couple('Lead dioxide (lead battery, positive plate)',
            'Blydioksid (blyakkumulator, positiv plate)', ACID)),
    ('Au+ + e- > Au', '1.692', couple('Gold(I)', 'Gull(I)')),
    ('Ce+4 + e- > Ce+3', '1.72', couple('Cerium(IV) to cerium(III)', 'Cerium(IV) til cerium(III)')),
    ('H2O2 + 2H+ + 2e- > 2H2O', '1.776', couple('Hydrogen peroxide', 'Hydrogenperoksid', ACID)),
    ('Co+3 + e- > Co+2', '1.92', couple('Cobalt(III) to cobalt(II)', 'Kobolt(III) til kobolt(II)')),
    ('Ag+2 + e- > Ag+', '1.980', couple('Silver(II) to silver(I)', 'Sølv(II) til sølv(I)')),
    ('S2O8-2 + 2e- > 2SO4-2', '2.010', couple('Peroxodisulfate', 'Peroksodisulfat')),
    ('O3 + 2H+ + 2e- > O2 + H2O', '2.076', couple('Ozone', 'Ozon', ACID)),
    ('F2 + 2e- > 2F-', '2.866', couple('Fluorine', 'Fluor')),
]

REDOX_TEMPERATURE = '25'


# ---- writers ---------------------------------------------------------------------------------

def thermo_line(text, what):
    if len(text.encode('cp1252')) > THERMO_LINE_LIMIT:
        fail('%s longer than %d characters: %r' % (what, THERMO_LINE_LIMIT, text))
    return no_backslash(text)


def value(text, key):
    if text and (not NUMBER.match(text) or len(text) > NUMBER_LIMIT):
        fail('value of %s is not a plain number: %r' % (key, text))
    return text


def phase_of(key):
    for mark in PHASES:
        if key.endswith(mark) and len(key) > len(mark):
            return mark
    fail('key without a phase mark: %r' % key)


def thermo_records():
    by_key = {}
    records = []
    for key, english, norwegian, h, g, s, cp, source in THERMO:
        if source not in THERMO_SOURCES:
            fail('unknown source of %s: %r' % (key, source))
        phase_of(key)
        if len(key) - len(phase_of(key)) > SPECIES_LIMIT:
            fail('formula longer than the balancer reads: %r' % key)
        record = (key, english, norwegian, h, g, s, cp)
        by_key[key] = record
        records.append(record)
    for key, original in TWINS:
        if original not in by_key:
            fail('twin of an unknown record: %r' % original)
        if phase_of(key) != phase_of(original):
            fail('twin in another phase: %r' % key)
        records.append((key,) + by_key[original][1:])
    check_unique([r[0] for r in records], 'key')
    return records


def thermo_lines():
    lines = ['\\']
    for key, english, norwegian, h, g, s, cp in thermo_records():
        lines += ['', thermo_line(key, 'key'), thermo_line(english, 'name'),
                  thermo_line(norwegian, 'name'), '1']
        lines += [thermo_line(value(v, key), 'value') for v in (h, g, s, cp)]
        lines.append('\\')
    return lines


def equation_lines():
    check_unique(THERMO_EQUATIONS, 'equation')
    for eq in THERMO_EQUATIONS:
        if eq.count('>') != 1 or len(eq) > EQUATION_LIMIT:
            fail('equation needs one ">" and at most %d characters: %r' % (EQUATION_LIMIT, eq))
    return [no_backslash(eq) for eq in THERMO_EQUATIONS]


def redox_lines():
    check_unique([r[0] for r in REDOX], 'half reaction')
    lines = ['\\']
    last = None
    for reaction, potential, (english, norwegian) in REDOX:
        if reaction.count('>') != 1 or 'e-' not in reaction or len(reaction) > HALF_REACTION_LIMIT:
            fail('half reaction needs one ">", electrons and at most %d characters: %r'
                 % (HALF_REACTION_LIMIT, reaction))
        if not NUMBER.match(potential):
            fail('potential of %r: %r' % (reaction, potential))
        if last is not None and float(potential) < last:
            fail('half reactions out of the order of their potentials at %r' % reaction)
        last = float(potential)
        lines += [no_backslash(reaction), no_backslash(english), no_backslash(norwegian),
                  '', '', '', '', potential, REDOX_TEMPERATURE, '\\']
    return lines


def main():
    write('thermody.dat', thermo_lines())
    write('thermequ.dat', equation_lines())
    write('redox.dat', redox_lines())


if __name__ == '__main__':
    main()
