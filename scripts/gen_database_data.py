#!/usr/bin/env python3
"""Writes the shipped data of the chemical database, the data sheet and the quick phrase editor:

    dats/opendats.dat                       the list of database files
    dats/database/uorganisk.dat             inorganic chemicals (elements, gases, acids, bases, salts)
    dats/database/organisk.dat              organic chemicals
    dats/database/avslutt.dat               the record-less database that closes the list
    dats/datfiles/fastedit/fsyhelse.dat     hazard symbols: health
    dats/datfiles/fastedit/fsybrann.dat     hazard symbols: fire
    dats/datfiles/fastedit/fsymiljo.dat     hazard symbols: environment
    dats/datfiles/fastedit/fare.dat         phrases: hazard marking
    dats/datfiles/fastedit/rsetn.dat        phrases: the risk phrases (R1-R68 and combinations)
    dats/datfiles/fastedit/ssetn.dat        phrases: the safety phrases (S1-S64 and combinations)
    dats/datfiles/fastedit/hfare.dat        phrases: health hazard
    dats/datfiles/fastedit/bfare.dat        phrases: fire hazard
    dats/datfiles/fastedit/fhjelp.dat       phrases: first aid
    dats/datfiles/fastedit/ftiltak.dat      phrases: preventive measures
    dats/datfiles/fastedit/lagring.dat      phrases: storage
    dats/datfiles/fastedit/destruer.dat     phrases: disposal

Run it with a configured build folder when an entry changes (default build/; the generated files
are committed and the build does not run this script):
    python3 scripts/gen_database_data.py [build-folder]
It builds the helper vornat_database_derive there: the formula mass, stoichiometric and quality
formula of every record (fields 10, 11 and 39) are the ones the program's own store derives, so
that storing a shipped record again changes nothing.

Every record is written as the database stores it: 200 lines, names in upper case, field lines
of at most 48 characters, the data sheet on line 199 as the data sheet window joins it (ten
sections, each followed by '|', line breaks as BEL), within the 3990 characters the window
counts. Every line of a section that has several ends in a blank, as the quick phrase editor's
phrases do, so that a reader that drops the line breaks (one line of text, a search) still
sees words apart ("Brannfarlig. R15", not "Brannfarlig.R15"). The data sheet texts are our own teaching texts for a school laboratory, in Norwegian
bokmål; the risk and safety phrases are those of the EU system of Directive 67/548/EEC (R and S
numbers), their Norwegian wording ours. tests/tools/database/database_shipped_data_test.cpp runs every
record through the engine and the checks of the dialogs.

Sources of the values (each record names its own; see SOURCES):
  CRC     CRC Handbook of Chemistry and Physics, 97th edition (2016): "Physical Constants of
          Inorganic Compounds", "Physical Constants of Organic Compounds" (melting and boiling
          points, densities), "Flammability of Chemical Substances" (flash points, closed cup,
          "Permittivity (Dielectric Constant) of Liquids". Values are rounded to the digits
          shown.
  CRC80   CRC Handbook of Chemistry and Physics, 80th edition (1999), densities of the elements
          at 20 °C, as the X-ray Data Booklet (LBNL, section 5.2) and Debian's
          python3-periodictable reproduce them: where the 97th edition's rounded value differs
          from them (potassium: 0.89 there, 0.862 at 20 °C here).
Every density was checked against a second source: the elements against python3-periodictable
(CRC 80th edition), the compounds against the CRC Handbook's tables of physical constants.
  NFPA    NFPA, Fire Protection Guide to Hazardous Materials (flammability limits in air).
  EU      Directive 67/548/EEC, Annex I as last consolidated (hazard symbols, R and S phrases).
  SUP     The classification suppliers gave under Directive 67/548/EEC for substances Annex I
          does not list.
  IAPWS   IAPWS-95 properties of water (density and vapour pressure at 20 °C).
  CALC    Relative vapour density of a gas computed as M / 28.96 g/mol (air = 1, ideal gas).
CAS registry numbers are those of the public registries (CAS Common Chemistry, PubChem); a
number we were not sure of is left out.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATS = os.path.join(ROOT, 'dats')

SOURCES = {
    'CRC': 'CRC Handbook of Chemistry and Physics, 97th ed.',
    'CRC80': 'CRC Handbook of Chemistry and Physics, 80th ed. (element densities at 20 °C)',
    'EU': 'Directive 67/548/EEC, Annex I',
    'SUP': "suppliers' classification under 67/548/EEC",
    'IAPWS': 'IAPWS-95',
    'NFPA': 'NFPA Fire Protection Guide to Hazardous Materials',
    'CALC': 'computed from the molar mass',
}

FIELD_LIMIT = 48          # longest field line the database reads as itself
PHRASE_LIMIT = 251        # longest phrase the phrase editor's entry field takes
SYMBOL_LIMIT = 253        # what the data sheet window reads of a symbol file line
SHEET_COUNT_LIMIT = 3990  # the data sheet window drops a section when its count reaches this
SECTIONS = 10
REVISED = '2026-12-14, VORNAT'
BEL = '\x07'
CRLF = '\r\n'


def fail(message):
    sys.exit('gen_database_data: ' + message)


# ---- hazard symbols ----------------------------------------------------------------------------
# One entry per line: the code, '-' and the description. The first entry of each list has no
# code: choosing it clears the symbol.
HEALTH_SYMBOLS = [
    ('', 'Ingen helsefaremerking'),
    ('T+', 'Meget giftig'),
    ('T', 'Giftig'),
    ('C', 'Etsende'),
    ('Xn', 'Helseskadelig'),
    ('Xi', 'Irriterende'),
]
FIRE_SYMBOLS = [
    ('', 'Ingen brannfaremerking'),
    ('E', 'Eksplosiv'),
    ('O', 'Oksiderende'),
    ('F+', 'Ekstremt brannfarlig'),
    ('F', 'Meget brannfarlig'),
]
ENVIRONMENT_SYMBOLS = [
    ('', 'Ingen miljøfaremerking'),
    ('N', 'Miljøskadelig'),
]


def symbol_lines(symbols):
    return [code + '-' + text if code else text for code, text in symbols]


def stored_code(code):
    """The code the data sheet window keeps for a symbol: T+ and F+ as Tx and Fx."""
    return code.replace('+', 'x')


# ---- risk phrases (R) --------------------------------------------------------------------------
RISK = {
    '1': 'Eksplosiv i tørr tilstand.',
    '2': 'Eksplosjonsfare ved støt, friksjon, brann eller andre antennelseskilder.',
    '3': 'Stor eksplosjonsfare ved støt, friksjon, brann eller andre antennelseskilder.',
    '4': 'Danner svært følsomme eksplosive metallforbindelser.',
    '5': 'Eksplosjonsfare ved oppvarming.',
    '6': 'Eksplosjonsfarlig både med og uten kontakt med luft.',
    '7': 'Kan forårsake brann.',
    '8': 'Kan forårsake brann i kontakt med brennbart materiale.',
    '9': 'Eksplosjonsfarlig i blanding med brennbart materiale.',
    '10': 'Brannfarlig.',
    '11': 'Meget brannfarlig.',
    '12': 'Ekstremt brannfarlig.',
    '14': 'Reagerer voldsomt med vann.',
    '15': 'Utvikler ekstremt brannfarlig gass i kontakt med vann.',
    '16': 'Eksplosjonsfarlig i blanding med oksiderende stoffer.',
    '17': 'Selvantenner i luft.',
    '18': 'Ved bruk kan det dannes brennbare eller eksplosive blandinger av damp og luft.',
    '19': 'Kan danne eksplosive peroksider.',
    '20': 'Helseskadelig ved innånding.',
    '21': 'Helseskadelig ved hudkontakt.',
    '22': 'Helseskadelig ved svelging.',
    '23': 'Giftig ved innånding.',
    '24': 'Giftig ved hudkontakt.',
    '25': 'Giftig ved svelging.',
    '26': 'Meget giftig ved innånding.',
    '27': 'Meget giftig ved hudkontakt.',
    '28': 'Meget giftig ved svelging.',
    '29': 'Utvikler giftig gass i kontakt med vann.',
    '30': 'Kan bli meget brannfarlig under bruk.',
    '31': 'Utvikler giftig gass i kontakt med syre.',
    '32': 'Utvikler meget giftig gass i kontakt med syre.',
    '33': 'Fare for kumulative virkninger (stoffet hoper seg opp i kroppen).',
    '34': 'Etsende.',
    '35': 'Sterkt etsende.',
    '36': 'Irriterer øynene.',
    '37': 'Irriterer luftveiene.',
    '38': 'Irriterer huden.',
    '39': 'Fare for meget alvorlige, varige skader.',
    '40': 'Begrenset dokumentasjon for kreftfremkallende virkning.',
    '41': 'Fare for alvorlig øyeskade.',
    '42': 'Kan gi overfølsomhet ved innånding.',
    '43': 'Kan gi overfølsomhet ved hudkontakt.',
    '44': 'Eksplosjonsfare ved oppvarming i lukket beholder.',
    '45': 'Kan forårsake kreft.',
    '46': 'Kan forårsake arvelige genetiske skader.',
    '48': 'Fare for alvorlig helseskade ved langvarig eksponering.',
    '49': 'Kan forårsake kreft ved innånding.',
    '50': 'Meget giftig for vannlevende organismer.',
    '51': 'Giftig for vannlevende organismer.',
    '52': 'Skadelig for vannlevende organismer.',
    '53': 'Kan forårsake uønskede langtidsvirkninger i vannmiljøet.',
    '54': 'Giftig for planter.',
    '55': 'Giftig for dyr.',
    '56': 'Giftig for organismer i jord.',
    '57': 'Giftig for bier.',
    '58': 'Kan forårsake uønskede langtidsvirkninger i miljøet.',
    '59': 'Farlig for ozonlaget.',
    '60': 'Kan skade forplantningsevnen.',
    '61': 'Kan gi fosterskader.',
    '62': 'Mulig fare for skade på forplantningsevnen.',
    '63': 'Mulig fare for fosterskader.',
    '64': 'Kan skade barn som ammes.',
    '65': 'Helseskadelig: kan gi lungeskade ved svelging.',
    '66': 'Gjentatt eksponering kan gi tørr eller sprukken hud.',
    '67': 'Damp kan gi døsighet og svimmelhet.',
    '68': 'Mulig fare for varige skader.',
}

# The combinations: the routes of exposure of R20-R28, and the effects combined with them.
ROUTE = {'20': 'innånding', '21': 'hudkontakt', '22': 'svelging',
         '23': 'innånding', '24': 'hudkontakt', '25': 'svelging',
         '26': 'innånding', '27': 'hudkontakt', '28': 'svelging'}
LEVEL = {'20': 'Helseskadelig', '23': 'Giftig', '26': 'Meget giftig'}


def listing(words):
    return words[0] if len(words) == 1 else ', '.join(words[:-1]) + ' og ' + words[-1]


def route_groups(first):
    """The route combinations of one level (first is 20, 23 or 26): pairs and the triple."""
    a, b, c = str(first), str(first + 1), str(first + 2)
    return [[a, b], [a, c], [b, c], [a, b, c]]


def risk_combinations():
    combos = {}
    level_of = {}
    for first in (20, 23, 26):
        for n in range(first, first + 3):
            level_of[str(n)] = LEVEL[str(first)]
    for first in (20, 23, 26):
        for group in route_groups(first):
            combos['/'.join(group)] = '%s ved %s.' % (
                LEVEL[str(first)], listing([ROUTE[n] for n in group]))
    # R39 (irreversible effects) with the toxic and very toxic routes
    for first in (23, 26):
        for group in [[str(n)] for n in range(first, first + 3)] + route_groups(first):
            combos['39/' + '/'.join(group)] = '%s: fare for meget alvorlige, varige skader ved %s.' % (
                level_of[group[0]], listing([ROUTE[n] for n in group]))
    # R48 (serious damage by prolonged exposure) with the harmful and toxic routes
    for first in (20, 23):
        for group in [[str(n)] for n in range(first, first + 3)] + route_groups(first):
            combos['48/' + '/'.join(group)] = (
                '%s: fare for alvorlig helseskade ved langvarig eksponering ved %s.' % (
                    level_of[group[0]], listing([ROUTE[n] for n in group])))
    # R68 (possible irreversible effects) with the harmful routes
    for group in [[str(n)] for n in range(20, 23)] + route_groups(20):
        combos['68/' + '/'.join(group)] = 'Helseskadelig: mulig fare for varige skader ved %s.' % (
            listing([ROUTE[n] for n in group]))
    irritation = {'36': 'øynene', '37': 'luftveiene', '38': 'huden'}
    for group in (['36', '37'], ['36', '38'], ['37', '38'], ['36', '37', '38']):
        combos['/'.join(group)] = 'Irriterer %s.' % listing([irritation[n] for n in group])
    combos.update({
        '14/15': 'Reagerer voldsomt med vann og utvikler ekstremt brannfarlig gass.',
        '15/29': 'Utvikler giftig og ekstremt brannfarlig gass i kontakt med vann.',
        '42/43': 'Kan gi overfølsomhet ved innånding og hudkontakt.',
        '50/53': 'Meget giftig for vannlevende organismer; kan forårsake uønskede '
                 'langtidsvirkninger i vannmiljøet.',
        '51/53': 'Giftig for vannlevende organismer; kan forårsake uønskede '
                 'langtidsvirkninger i vannmiljøet.',
        '52/53': 'Skadelig for vannlevende organismer; kan forårsake uønskede '
                 'langtidsvirkninger i vannmiljøet.',
    })
    return combos


# ---- safety phrases (S) ------------------------------------------------------------------------
# A phrase with "... (explanation)" takes a word chosen for the substance in its place.
SAFETY = {
    '1': 'Oppbevares innelåst.',
    '2': 'Oppbevares utilgjengelig for barn.',
    '3': 'Oppbevares kjølig.',
    '4': 'Oppbevares borte fra boliger.',
    '5': 'Innholdet oppbevares under ... (en egnet væske, angis for stoffet).',
    '6': 'Oppbevares under ... (en inert gass, angis for stoffet).',
    '7': 'Hold beholderen tett lukket.',
    '8': 'Hold beholderen tørr.',
    '9': 'Oppbevar beholderen på et godt ventilert sted.',
    '12': 'Beholderen må ikke lukkes lufttett.',
    '13': 'Holdes borte fra mat, drikke og dyrefôr.',
    '14': 'Holdes borte fra ... (stoffer det ikke tåler, angis for stoffet).',
    '15': 'Beskyttes mot varme.',
    '16': 'Holdes borte fra antennelseskilder - røyking forbudt.',
    '17': 'Holdes borte fra brennbart materiale.',
    '18': 'Beholderen håndteres og åpnes forsiktig.',
    '20': 'Det må ikke spises eller drikkes under bruk.',
    '21': 'Det må ikke røykes under bruk.',
    '22': 'Unngå innånding av støv.',
    '23': 'Unngå innånding av ... (gass, røyk, damp eller aerosol, angis for stoffet).',
    '24': 'Unngå kontakt med huden.',
    '25': 'Unngå kontakt med øynene.',
    '26': 'Ved kontakt med øynene: skyll straks med rikelig vann og kontakt lege.',
    '27': 'Tilsølte klær fjernes straks.',
    '28': 'Ved kontakt med huden: vask straks med rikelig ... (angis for stoffet).',
    '29': 'Må ikke tømmes i avløp.',
    '30': 'Tilsett aldri vann til stoffet.',
    '33': 'Treff tiltak mot statisk elektrisitet.',
    '35': 'Stoffet og beholderen må tas hånd om på en sikker måte.',
    '36': 'Bruk egnede verneklær.',
    '37': 'Bruk egnede vernehansker.',
    '38': 'Ved utilstrekkelig ventilasjon: bruk egnet åndedrettsvern.',
    '39': 'Bruk vernebriller eller ansiktsskjerm.',
    '40': 'Gulv og gjenstander som er forurenset av stoffet, rengjøres med ... (angis for stoffet).',
    '41': 'Ved brann eller eksplosjon: unngå innånding av røyken.',
    '42': 'Bruk egnet åndedrettsvern ved gassing eller sprøyting (angis for stoffet).',
    '43': 'Ved brannslokking brukes ... (slokkemiddel angis; øker vann faren: Bruk aldri vann).',
    '45': 'Ved uhell eller ubehag: kontakt straks lege (vis etiketten om mulig).',
    '46': 'Ved svelging: kontakt straks lege og vis beholderen eller etiketten.',
    '47': 'Oppbevares ved en temperatur under ... (angis) °C.',
    '48': 'Holdes fuktig med ... (angis for stoffet).',
    '49': 'Oppbevares bare i originalbeholderen.',
    '50': 'Må ikke blandes med ... (angis for stoffet).',
    '51': 'Brukes bare på godt ventilerte steder.',
    '52': 'Anbefales ikke til innendørs bruk på store flater.',
    '53': 'Unngå eksponering - skaff særskilt instruks før bruk.',
    '56': 'Stoffet og beholderen leveres til mottak for farlig avfall.',
    '57': 'Bruk egnet oppsamling for å unngå forurensning av miljøet.',
    '59': 'Spør produsent eller leverandør om gjenvinning.',
    '60': 'Stoffet og beholderen skal behandles som farlig avfall.',
    '61': 'Unngå utslipp til miljøet. Se særskilte instrukser eller sikkerhetsdatablad.',
    '62': 'Ved svelging: fremkall ikke brekninger; kontakt straks lege og vis beholderen '
          'eller etiketten.',
    '63': 'Ved ulykke ved innånding: flytt den skadde ut i frisk luft og hold vedkommende i ro.',
    '64': 'Ved svelging: skyll munnen med vann (bare hvis personen er ved bevissthet).',
    '1/2': 'Oppbevares innelåst og utilgjengelig for barn.',
    '3/7': 'Hold beholderen tett lukket på et kjølig sted.',
    '3/7/9': 'Hold beholderen tett lukket på et kjølig og godt ventilert sted.',
    '3/9/14': 'Oppbevares kjølig og godt ventilert, borte fra ... (stoffer det ikke tåler, '
              'angis for stoffet).',
    '3/9/14/49': 'Oppbevares bare i originalbeholderen, kjølig og godt ventilert, borte fra ... '
                 '(stoffer det ikke tåler, angis for stoffet).',
    '3/9/49': 'Oppbevares bare i originalbeholderen, kjølig og godt ventilert.',
    '3/14': 'Oppbevares kjølig, borte fra ... (stoffer det ikke tåler, angis for stoffet).',
    '7/8': 'Hold beholderen tett lukket og tørr.',
    '7/9': 'Hold beholderen tett lukket og på et godt ventilert sted.',
    '7/47': 'Hold beholderen tett lukket og ved en temperatur under ... (angis) °C.',
    '20/21': 'Det må ikke spises, drikkes eller røykes under bruk.',
    '24/25': 'Unngå kontakt med huden og øynene.',
    '27/28': 'Ved kontakt med huden: fjern straks tilsølte klær og vask straks med rikelig ... '
             '(angis for stoffet).',
    '29/35': 'Må ikke tømmes i avløp; stoffet og beholderen må tas hånd om på en sikker måte.',
    '29/56': 'Må ikke tømmes i avløp; stoffet og beholderen leveres til mottak for farlig avfall.',
    '36/37': 'Bruk egnede verneklær og vernehansker.',
    '36/37/39': 'Bruk egnede verneklær, vernehansker og vernebriller eller ansiktsskjerm.',
    '36/39': 'Bruk egnede verneklær og vernebriller eller ansiktsskjerm.',
    '37/39': 'Bruk egnede vernehansker og vernebriller eller ansiktsskjerm.',
    '47/49': 'Oppbevares bare i originalbeholderen ved en temperatur under ... (angis) °C.',
}
BLANK = re.compile(r'\.\.\. \([^)]*\)')


def code_key(code):
    return [int(part) for part in code.split('/')]


def phrase_list(prefix, table):
    return [(prefix + code, table[code]) for code in sorted(table, key=code_key)]


RISK_PHRASES = phrase_list('R', {**RISK, **risk_combinations()})
SAFETY_PHRASES = phrase_list('S', SAFETY)
PHRASE_TEXT = dict(RISK_PHRASES + SAFETY_PHRASES)


def phrase(code, filler=None):
    """The phrase of a code as a data sheet shows it, its blank filled for the substance."""
    if code not in PHRASE_TEXT:
        fail('no phrase %s' % code)
    text = PHRASE_TEXT[code]
    if BLANK.search(text):
        if filler is None:
            fail('phrase %s needs a word for its blank' % code)
        text = BLANK.sub(filler, text)
    elif filler is not None:
        fail('phrase %s has no blank' % code)
    return '%s %s' % (code, text)


# ---- data sheet texts --------------------------------------------------------------------------
# The building blocks of the data sheets. Each table is also a phrase file of the quick phrase
# editor, so that a phrase picked there reads like the shipped sheets. A record names a block by
# its key, or gives its own text.

# Health hazard (section 3), by route: the lines of the section template.
HEALTH_EYE = {
    'etse': 'Etsende: kan gi varig synsskade og blindhet.',
    'alvorlig': 'Fare for alvorlig øyeskade.',
    'irr': 'Irriterer: svie, rødhet og tåreflod.',
    'damp': 'Damp og sprut irriterer øynene.',
    'mild': 'Kan gi forbigående svie.',
    'frost': 'Flytende gass gir frostskader.',
}
HEALTH_SWALLOW = {
    'etse': 'Etseskader i munn, svelg og spiserør; fare for sjokk.',
    'giftig': 'Giftig: små mengder kan gi alvorlig forgiftning.',
    'skadelig': 'Helseskadelig: kvalme, oppkast og magesmerter.',
    'aspirasjon': 'Væsken kan komme ned i lungene ved svelging eller oppkast og gi alvorlig '
                  'lungebetennelse.',
    'mild': 'Store mengder kan gi kvalme og magebesvær.',
    'gass': 'Lite aktuelt for en gass.',
}
HEALTH_INHALE = {
    'etse': 'Etsende gass, damp eller tåke: hoste, pustebesvær og skader i luftveiene; '
            'lungeødem kan komme etter flere timer.',
    'narkose': 'Høye konsentrasjoner av damp gir hodepine, svimmelhet og døsighet, i verste '
               'fall bevisstløshet.',
    'irr': 'Støv eller damp irriterer nese, hals og luftveier.',
    'kvelning': 'Fortrenger luften: kvelningsfare i trange og dårlig ventilerte rom.',
    'mild': 'Støv kan gi lett irritasjon i nese og hals.',
}
HEALTH_SKIN = {
    'etse': 'Etsende: gir sår som gror langsomt.',
    'irr': 'Irriterer huden: rødhet og svie.',
    'avfetting': 'Avfetter huden; gjentatt kontakt gir tørr og sprukken hud.',
    'opptak': 'Tas opp gjennom huden og kan gi forgiftning.',
    'mild': 'Normalt uten virkning.',
    'frost': 'Flytende gass gir frostskader.',
    'lut': 'Fuktighet på huden gir lutskader og brannsår.',
}
HEALTH_ROUTES = (('ØYE', HEALTH_EYE), ('SVELGING', HEALTH_SWALLOW),
                 ('INNÅNDING', HEALTH_INHALE), ('HUDKONTAKT', HEALTH_SKIN))

# First aid (section 5), by route.
AID_EYE = {
    'etse': 'Skyll straks med rikelig vann i minst 15 minutter med øyelokkene godt åpne; ta ut '
            'kontaktlinser. Fortsett skyllingen på vei til lege.',
    'irr': 'Skyll med rikelig vann i 10-15 minutter. Kontakt lege hvis ubehaget ikke går over.',
    'mild': 'Skyll med vann. Kontakt lege ved vedvarende ubehag.',
    'frost': 'Skyll forsiktig med lunkent vann. Kontakt lege.',
}
AID_SWALLOW = {
    'etse': 'Skyll munnen og gi et glass vann å drikke. Fremkall ikke brekninger. Kontakt lege '
            'straks.',
    'giftig': 'Skyll munnen. Kontakt lege straks og ring Giftinformasjonen (22 59 13 00).',
    'aspirasjon': 'Fremkall ikke brekninger (fare for lungeskade). Skyll munnen og kontakt lege.',
    'skadelig': 'Skyll munnen og drikk litt vann. Kontakt lege eller Giftinformasjonen '
                '(22 59 13 00) for råd.',
    'mild': 'Skyll munnen og drikk vann. Kontakt lege ved ubehag.',
    'gass': 'Ikke aktuelt.',
}
AID_INHALE = {
    'frisk': 'Frisk luft og ro. Kontakt lege ved ubehag.',
    'lungeødem': 'Flytt den skadde straks ut i frisk luft; hold vedkommende i ro, halvt sittende '
                 'og varm. Kontakt lege straks; lungeødem kan komme etter flere timer.',
    'bevisstløs': 'Frisk luft og ro. Bevisstløs person legges i stabilt sideleie; ved pustestans '
                  'gis kunstig åndedrett. Kontakt lege.',
}
AID_SKIN = {
    'etse': 'Ta av tilsølte klær og skyll huden straks med rikelig vann i minst 15 minutter. '
            'Kontakt lege ved etseskade.',
    'vask': 'Ta av tilsølte klær og vask huden med såpe og vann. Kontakt lege ved vedvarende '
            'hudirritasjon.',
    'mild': 'Vask med såpe og vann.',
    'frost': 'Ved frostskade: varm opp langsomt med lunkent vann, ikke gni. Kontakt lege.',
    'metall': 'Fjern metallbiter tørt (pinsett), skyll deretter med rikelig vann i minst '
              '15 minutter. Kontakt lege.',
}
AID_ROUTES = (('ØYE', AID_EYE), ('SVELGING', AID_SWALLOW), ('INNÅNDING', AID_INHALE),
              ('HUDKONTAKT', AID_SKIN))

# Fire hazard (section 4).
FIRE = {
    'ikke': 'Ikke brennbart.',
    'brennbar': 'Brennbar væske; dampen kan antennes når væsken er varmere enn flammepunktet.',
    'F': 'Meget brannfarlig væske: dampen antennes lett av gnister, varme flater og åpen flamme.',
    'F+': 'Ekstremt brannfarlig: antennes svært lett, også langt under romtemperatur.',
    'damp-tung': 'Dampen er tyngre enn luft, sprer seg langs gulvet og kan antennes på avstand.',
    'gass': 'Ekstremt brannfarlig gass; danner eksplosive blandinger med luft.',
    'oksid': 'Oksiderende: kan gi brann eller gjøre en brann kraftigere i kontakt med brennbart '
             'materiale.',
    'metall-vann': 'Reagerer med vann og utvikler hydrogen, som kan antennes.',
    'fast': 'Brennbart fast stoff.',
    'lut': 'Løses i vann med sterk varmeutvikling; reagerer med aluminium og sink og utvikler '
           'hydrogen.',
    'støv': 'Fint støv kan danne eksplosive blandinger med luft.',
    'røyk': 'Ved brann dannes giftige og irriterende gasser.',
    'slokk-vanlig': 'Slokkes med vann, skum, pulver eller CO2.',
    'slokk-løsemiddel': 'Slokkes med pulver, CO2 eller alkoholbestandig skum; vannstråle sprer '
                        'brannen.',
    'slokk-metall': 'Slokkes med tørr sand eller metallbrannpulver. Bruk aldri vann, CO2 eller '
                    'skum.',
    'slokk-omgivelse': 'Velg slokkemiddel etter brannen i omgivelsene.',
    'kjøl': 'Kjøl beholdere som utsettes for varme, med vann fra trygg avstand.',
    'gass-steng': 'Steng gasstilførselen om mulig; la gassen brenne ut hvis lekkasjen ikke kan '
                  'stanses.',
}

# Preventive measures (section 6).
PREVENT = {
    'avtrekk': 'Arbeid i avtrekkskap.',
    'ventilasjon': 'Sørg for god ventilasjon.',
    'briller': 'Bruk vernebriller.',
    'skjerm': 'Bruk vernebriller og ansiktsskjerm ved fare for sprut.',
    'nitril': 'Bruk vernehansker av nitril.',
    'hansker-kort': 'Vanlige nitrilhansker beskytter bare kort tid: skift straks ved søl.',
    'frakk': 'Bruk laboratoriefrakk.',
    'flamme': 'Ingen åpen flamme, gnister eller varme flater i nærheten.',
    'statisk': 'Unngå statisk elektrisitet ved tapping av større mengder.',
    'lut': 'Løs fast stoff porsjonsvis i kaldt vann.',
    'syre-i-vann': 'Ved fortynning: hell syren langsomt i vannet under omrøring, aldri vann i '
                   'syren.',
    'støv': 'Unngå støvdannelse; vei opp med forsiktighet.',
    'småmengder': 'Bruk minst mulig mengder og helst fortynnede løsninger.',
    'lærer': 'Håndteres bare av lærer eller under direkte tilsyn av lærer.',
    'gravid': 'Gravide bør ikke arbeide med stoffet.',
    'hygiene': 'Ikke spis eller drikk i laboratoriet; vask hendene etter arbeidet.',
    'gassflaske': 'Gassflasker sikres mot velt; bruk riktig reduksjonsventil og se etter '
                  'lekkasjer.',
    'brennbart': 'Hold borte fra brennbart materiale.',
    'tørt': 'Hold stoffet borte fra vann og fuktighet.',
    'øyedusj': 'Øyedusj skal være lett tilgjengelig.',
}

# Storage (section 7).
STORAGE = {
    'brannskap': 'Oppbevares i skap for brannfarlige væsker, kjølig og godt ventilert, borte fra '
                 'antennelseskilder.',
    'syreskap': 'Oppbevares i ventilert skap for syrer, atskilt fra baser, metaller og brennbare '
                'stoffer.',
    'baseskap': 'Oppbevares i tett lukket beholder i skap for baser, atskilt fra syrer.',
    'giftskap': 'Oppbevares i låst skap for giftige stoffer.',
    'oksid': 'Oppbevares atskilt fra brennbare stoffer og reduksjonsmidler.',
    'tørt': 'Oppbevares tørt i tett lukket beholder.',
    'kjølig': 'Oppbevares kjølig og mørkt.',
    'vanlig': 'Oppbevares tett lukket i kjemikalieskap.',
    'gassflaske': 'Gassflasker oppbevares stående og sikret mot velt, godt ventilert og '
                  'beskyttet mot varme.',
    'olje': 'Oppbevares under parafinolje i tett lukket beholder, borte fra vann.',
    'original': 'Oppbevares bare i originalbeholderen.',
    'mat': 'Holdes borte fra mat og drikke.',
    'lys': 'Beskyttes mot lys.',
    'peroksid': 'Merk flasken med åpningsdato; gamle flasker kan inneholde eksplosive '
                'peroksider og må ikke destilleres til tørrhet.',
    'ventilert-kork': 'Bruk beholder med ventilert kork (stoffet avgir gass).',
}

# Disposal (section 8): the two lines of the section template.
WASTE_GROUP = {
    'løsemiddel': 'Organiske løsemidler uten halogen; leveres som farlig avfall.',
    'halogen': 'Organiske løsemidler med halogen; samles for seg og leveres som farlig avfall.',
    'organisk': 'Organiske kjemikalier; leveres som farlig avfall.',
    'syre': 'Syrer; små mengder fortynnes, nøytraliseres og skylles ned med rikelig vann; '
            'større mengder leveres som farlig avfall.',
    'base': 'Baser; små mengder fortynnes, nøytraliseres og skylles ned med rikelig vann; '
            'større mengder leveres som farlig avfall.',
    'tungmetall': 'Tungmetallholdig avfall; samles og leveres som farlig avfall. Må ikke tømmes '
                  'i avløp.',
    'kvikksølv': 'Kvikksølvholdig avfall; samles i tett beholder og leveres som farlig avfall.',
    'oksid': 'Oksidasjonsmidler; samles for seg og leveres som farlig avfall.',
    'reaktiv': 'Rester av reaktive metaller leveres som farlig avfall eller ødelegges forsiktig '
               'av lærer.',
    'gass': 'Gassflasker returneres til leverandøren.',
    'ufarlig': 'Ikke farlig avfall; små mengder kan kastes i restavfall eller skylles ned med '
               'vann.',
}
WASTE_SPILL = {
    'absorber': 'Sug opp med absorberende materiale (vermikulitt, kattesand), samle i tett '
                'beholder og lever som farlig avfall. Luft godt ut.',
    'syre': 'Nøytraliser med natriumhydrogenkarbonat eller soda, tørk opp og skyll med rikelig '
            'vann.',
    'base': 'Tørk opp, fortynn med vann og nøytraliser med fortynnet syre (f.eks. '
            'sitronsyre); skyll med rikelig vann.',
    'fei': 'Fei opp uten å virvle opp støv og samle i merket beholder.',
    'tørk': 'Tørk opp og skyll med vann.',
    'kvikksølv': 'Samle dråper med kvikksølvsett eller sprøyte; strø svovel- eller sinkpulver '
                 'over restene. Luft godt ut.',
    'gass': 'Luft ut rommet; steng gasstilførselen om mulig.',
    'metall': 'Dekk med tørr sand og samle i tørr beholder under olje. Bruk aldri vann.',
}

# Hazard marking phrases (category 0).
MARKING = [
    'Faremerking: T+ Meget giftig.',
    'Faremerking: T Giftig.',
    'Faremerking: C Etsende.',
    'Faremerking: Xn Helseskadelig.',
    'Faremerking: Xi Irriterende.',
    'Faremerking: E Eksplosiv.',
    'Faremerking: O Oksiderende.',
    'Faremerking: F+ Ekstremt brannfarlig.',
    'Faremerking: F Meget brannfarlig.',
    'Faremerking: N Miljøskadelig.',
    'Ingen faremerking etter EU-systemet med R- og S-setninger.',
]


def block(table, key):
    """The text of a block by its key; a text that is no key is the record's own."""
    return table.get(key, key)


def prefixed(prefix, text):
    return '%s> %s' % (prefix, text)


def phrase_file_lines(lines):
    """Phrases as the phrase editor joins them: each ends in a blank, so that phrases joined
    without a separator stay words apart."""
    for line in lines:
        if len(line) + 1 > PHRASE_LIMIT:
            fail('phrase longer than %d characters: %r' % (PHRASE_LIMIT - 1, line))
    return [line + ' ' for line in lines]


def route_phrases(routes):
    return [prefixed(route, text) for route, table in routes for text in table.values()]


PHRASE_FILES = [
    ('fare.dat', MARKING),
    ('rsetn.dat', ['%s %s' % p for p in RISK_PHRASES]),
    ('ssetn.dat', ['%s %s' % p for p in SAFETY_PHRASES]),
    ('hfare.dat', route_phrases(HEALTH_ROUTES)),
    ('bfare.dat', list(FIRE.values())),
    ('fhjelp.dat', route_phrases(AID_ROUTES)),
    ('ftiltak.dat', list(PREVENT.values())),
    ('lagring.dat', list(STORAGE.values())),
    ('destruer.dat', [prefixed('AVFALLSGRUPPE', t) for t in WASTE_GROUP.values()] +
                     [prefixed('SPILL/SØL', t) for t in WASTE_SPILL.values()]),
]


# ---- records -----------------------------------------------------------------------------------
NO_RISK = 'Ikke klassifisert som farlig: ingen R-setninger.'
NO_SAFETY = 'Ingen S-setninger.'
AIR_MOLAR_MASS = 28.96

# Where each kind of value comes from unless a record says otherwise (srcs=...).
DEFAULT_SOURCES = {'mp': 'CRC', 'bp': 'CRC', 'density': 'CRC', 'flash': 'CRC', 'eps': 'CRC',
                   'limits': 'NFPA', 'vp': 'CRC', 'vapour': 'CALC'}


class Chemical:
    """One record: the fields the database dialog shows and the data sheet's ten sections."""

    def __init__(self, name, formula, cas, *, alt='', fourth='', english='',
                 mp='', mp_q='', bp='', bp_q='', density='', density_q='', note='',
                 flash='', gas=False, limits='', eps='', eps_t='', vp='', vp_t='',
                 colour='', look='', smell='', water='', water_t='20', solvents='',
                 symbols=('', '', ''), R='', S='', fill=None, hazard_src='EU', srcs=None,
                 instr='Behandles symptomatisk.', general='', health=(), fire=(), aid=(),
                 prevent=(), storage=(), waste=('', ''), other=''):
        self.name, self.formula, self.cas = name, formula, cas
        self.alt, self.fourth, self.english = alt, fourth, english
        self.values = {'mp': mp, 'bp': bp, 'density': density, 'flash': flash, 'eps': eps,
                       'limits': limits, 'vp': vp}
        self.qualifiers = {'mp': mp_q, 'bp': bp_q, 'density': density_q}
        self.note, self.gas = note, gas
        self.eps_t, self.vp_t = eps_t, vp_t
        self.colour, self.look, self.smell = colour, look, smell
        self.water, self.water_t, self.solvents = water, water_t, solvents
        self.symbols = symbols
        self.R = R.split('-') if R else []
        self.S = S.split('-') if S else []
        self.fill = fill or {}
        self.hazard_src = hazard_src
        self.sources = dict(DEFAULT_SOURCES, **(srcs or {}))
        self.instr, self.general = instr, general
        self.health, self.fire, self.aid = health, fire, aid
        self.prevent, self.storage, self.waste, self.other = prevent, storage, waste, other

    def classified(self):
        return bool(self.R or any(self.symbols))

    def references(self):
        used = {self.sources[k] for k, v in self.values.items() if v}
        if self.gas:
            used.add(self.sources['vapour'])
        parts = ['CRC Handbook 80./97. utg.' if 'CRC80' in used else 'CRC Handbook 97. utg.']
        if 'IAPWS' in used:
            parts.append('IAPWS-95')
        if 'NFPA' in used:
            parts.append('NFPA')
        if self.classified():
            parts.append('EU 67/548 vedl. I' if self.hazard_src == 'EU' else 'leverandørklass.')
        for key in used:
            if key not in SOURCES:
                fail('%s: unknown source %r' % (self.name, key))
        return '; '.join(parts)

    def phrases(self, codes, prefix):
        filled = []
        for code in codes:
            full = prefix + code
            filled.append(phrase(full, self.fill.get(full)) + ' ')
        for full in self.fill:
            if full[len(prefix):] not in codes and full.startswith(prefix):
                fail('%s: a word for %s, which the record does not name' % (self.name, full))
        return CRLF.join(filled)

    @staticmethod
    def lines(texts):
        """Lines of a section, each but the last ending in a blank (the phrases end in one)."""
        return (' ' + CRLF).join(texts)

    def sections(self):
        if len(self.health) != 4 or len(self.aid) != 4:
            fail('%s: health and first aid need the four routes' % self.name)
        health = [prefixed('GENERELT', self.general)] + [
            prefixed(route, block(table, key)) for (route, table), key in zip(HEALTH_ROUTES,
                                                                               self.health)]
        aid = [prefixed(route, block(table, key))
               for (route, table), key in zip(AID_ROUTES, self.aid)]
        waste = [prefixed('AVFALLSGRUPPE', block(WASTE_GROUP, self.waste[0])),
                 prefixed('SPILL/SØL', block(WASTE_SPILL, self.waste[1]))]
        return [
            self.instr,
            self.phrases(self.R, 'R') if self.R else NO_RISK,
            self.phrases(self.S, 'S') if self.S else NO_SAFETY,
            self.lines(health),
            ' '.join(block(FIRE, k) for k in self.fire),
            self.lines(aid),
            ' '.join(block(PREVENT, k) for k in self.prevent),
            ' '.join(block(STORAGE, k) for k in self.storage),
            self.lines(waste),
            self.other,
        ]


def C(*args, **kwargs):
    return Chemical(*args, **kwargs)


SODIUM_METAL_FILL = {'S5': 'parafinolje',
                     'S43': 'tørr sand eller metallbrannpulver; bruk aldri vann'}
METAL_FIRE_FILL = {'S43': 'tørr sand eller metallbrannpulver; bruk aldri vann'}
NOT_CLASSIFIED = 'Ikke klassifisert som farlig.'
HARMLESS = ('mild', 'mild', 'mild', 'mild')
HARMLESS_AID = ('mild', 'mild', 'frisk', 'mild')
NO_EFFECT = 'Ingen virkning.'

INORGANIC = [
    C('ALUMINIUM', 'Al', '7429-90-5', alt='ALUMINIUMSPULVER', english='ALUMINIUM',
      mp='660.3', bp='2519', density='2.70', colour='sølvgrå', look='metallpulver (stabilisert)',
      smell='luktfri', water='uløselig', symbols=('', 'F', ''), R='10-15', S='2-7/8-43',
      fill=METAL_FIRE_FILL,
      general='Metallet er lite giftig; faren ligger i at pulveret brenner.',
      health=('Støv kan irritere mekanisk.', 'mild', 'mild', 'mild'),
      fire=('støv', 'Pulveret brenner med sterk hvit flamme og svært høy temperatur; reagerer '
            'med vann, syrer og baser og utvikler hydrogen.', 'slokk-metall'),
      aid=HARMLESS_AID, prevent=('briller', 'støv', 'flamme', 'tørt'),
      storage=('tørt', 'Holdes borte fra syrer, baser og oksidasjonsmidler.'),
      waste=('Pulverrester leveres som farlig avfall; folie og tråd til metallgjenvinning.',
             'fei'),
      other='Folie og tråd er ikke klassifisert. Pulveret brukes som reduksjonsmiddel, '
            'f.eks. i termittforsøk.'),
    C('AMMONIAKK', 'NH3', '7664-41-7', alt='SALMIAKKSPIRITUS (LØSNING)', english='AMMONIA',
      mp='-77.7', bp='-33.3', gas=True, limits='15-28', colour='fargeløs',
      look='gass; som regel løst i vann', smell='stikkende', water='meget lett løselig',
      symbols=('T', '', 'N'), R='10-23-34-50', S='1/2-9-16-26-36/37/39-45-61',
      instr='Etsende gass: observer for lungeødem i minst 24 timer etter betydelig innånding. '
            'Øyeskader skylles lenge.',
      general='Giftig og etsende gass med kraftig lukt. Konsentrert ammoniakkløsning (25 %) er '
              'også etsende og avgir gassen.',
      health=('etse', 'etse', 'etse', 'etse'),
      fire=('Brennbar, men vanskelig å antenne; kan danne eksplosive blandinger med luft i '
            'lukkede rom.', 'røyk', 'slokk-omgivelse', 'kjøl'),
      aid=('etse', 'etse', 'lungeødem', 'etse'),
      prevent=('avtrekk', 'skjerm', 'nitril', 'gassflaske', 'øyedusj'),
      storage=('gassflaske', 'Løsninger oppbevares tett lukket og kjølig i skap for baser, '
               'atskilt fra syrer.'),
      waste=('base', 'Luft ut. Søl av løsning fortynnes med mye vann og nøytraliseres med '
             'fortynnet syre.'),
      other='I skolen brukes fortynnet ammoniakkløsning (2 mol/L). Gassen danner hvit røyk av '
            'ammoniumklorid med hydrogenklorid.'),
    C('AMMONIUMKLORID', 'NH4Cl', '12125-02-9', alt='SALMIAKK', english='AMMONIUM CHLORIDE',
      bp='338', bp_q='subl.', density='1.52', colour='hvit', look='krystallinsk pulver',
      smell='luktfri', water='lett løselig', symbols=('Xn', '', ''), R='22-36', S='2-22',
      general='Helseskadelig ved svelging og irriterer øynene.',
      health=('irr', 'skadelig', 'irr', 'mild'),
      fire=('ikke', 'Ved oppvarming spaltes stoffet til ammoniakk og hydrogenklorid, som '
            'danner salmiakk igjen når de kjøles.', 'slokk-omgivelse'),
      aid=('irr', 'skadelig', 'frisk', 'mild'),
      prevent=('briller', 'nitril', 'Varm opp bare i avtrekkskap.'),
      storage=('tørt', 'Holdes atskilt fra sterke baser (utvikler ammoniakk).'),
      waste=('Små mengder løses og skylles ned med rikelig vann.', 'fei'),
      other='Ved oppvarming i reagensrør ser stoffet ut til å sublimere: det feller seg ut '
            'igjen lenger opp i røret.'),
    C('BARIUMKLORID', 'BaCl2', '10361-37-2', english='BARIUM CHLORIDE', mp='961', bp='1560',
      density='3.9', colour='hvit', look='krystaller (som regel dihydrat)', smell='luktfri',
      water='lett løselig', symbols=('T', '', ''), R='20-25', S='1/2-45',
      instr='Løselige bariumsalter gir lavt kalium i blodet, muskelsvakhet og '
            'hjerterytmeforstyrrelser. Gi natrium- eller magnesiumsulfat gjennom munnen for å '
            'felle uløselig bariumsulfat, og følg kaliumnivået.',
      general='Giftig ved svelging; løselige bariumforbindelser virker på muskler og hjerte.',
      health=('irr', 'giftig', 'Støv er helseskadelig ved innånding.', 'mild'),
      fire=('ikke', 'slokk-omgivelse'),
      aid=('irr', 'giftig', 'frisk', 'mild'),
      prevent=('briller', 'nitril', 'støv', 'hygiene'),
      storage=('giftskap', 'tørt'),
      waste=('Bariumholdig avfall; samles og leveres som farlig avfall.', 'fei'),
      other='Bariumkloridløsning påviser sulfat (hvitt bunnfall av bariumsulfat). Dihydratet '
            'BaCl2*2H2O har CAS-nr. 10326-27-9.'),
    C('BLY(II)NITRAT', 'Pb(NO3)2', '10099-74-8', alt='BLYNITRAT', english='LEAD(II) NITRATE',
      mp='470', mp_q='spalt.', density='4.53', colour='hvit', look='krystaller',
      smell='luktfri', water='lett løselig', symbols=('T', 'O', 'N'),
      R='61-8-20/22-33-62-50/53', S='53-45-60-61',
      instr='Blyforgiftning: mål bly i blodet; behandling med kompleksbindere vurderes av '
            'spesialist.',
      general='Kan gi fosterskader og skade forplantningsevnen. Bly hoper seg opp i kroppen og '
              'skader nervesystem, blod og nyrer.',
      health=('irr', 'giftig', 'Støv er helseskadelig ved innånding.',
              'Lite opptak gjennom huden.'),
      fire=('oksid', 'Spaltes ved oppvarming og avgir giftige nitrøse gasser.', 'slokk-vanlig'),
      aid=('irr', 'giftig', 'frisk', 'vask'),
      prevent=('lærer', 'gravid', 'briller', 'nitril', 'støv', 'hygiene'),
      storage=('giftskap', 'oksid'),
      waste=('tungmetall', 'fei'),
      other='Gir gult bunnfall av blyjodid med jodid. Bør erstattes med mindre farlige salter '
            'i elevforsøk.'),
    C('BROM', 'Br2', '7726-95-6', english='BROMINE', mp='-7.2', bp='58.8', density='3.10',
      colour='mørk rødbrun', look='tung væske med rødbrun damp', smell='stikkende',
      water='lite løselig', solvents='heksan, diklormetan', symbols=('T+', '', 'N'),
      R='26-35-50', S='1/2-7/9-26-45-61',
      instr='Etsende og meget giftig damp: observer for lungeødem i minst 24 timer etter '
            'innånding. Hudskader behandles som etseskader.',
      general='Meget giftig ved innånding og sterkt etsende; dampen skader luftveiene alvorlig.',
      health=('etse', 'etse', 'etse', 'Sterkt etsende: gir dype, smertefulle sår.'),
      fire=('ikke', 'oksid', 'slokk-omgivelse'),
      aid=('etse', 'etse', 'lungeødem', 'etse'),
      prevent=('lærer', 'avtrekk', 'skjerm', 'Bruk hansker av fluorgummi (Viton); tynne '
               'engangshansker beskytter dårlig.', 'øyedusj'),
      storage=('giftskap', 'Oppbevares i glassflaske med glasspropp i ventilert skap, atskilt '
               'fra metaller og brennbare stoffer.'),
      waste=('Reduseres med natriumtiosulfatløsning og leveres som farlig avfall.',
             'Dekk søl med natriumtiosulfatløsning (gjør brom om til bromid), sug opp og lever '
             'som farlig avfall.'),
      other='Bromvann avfarges av stoffer med dobbeltbindinger.'),
    C('FOSFORSYRE', 'H3PO4', '7664-38-2', alt='ORTOFOSFORSYRE', english='PHOSPHORIC ACID',
      mp='42.4', density='1.83', note='Tetthet: fast stoff', colour='fargeløs',
      look='krystaller; som regel 85 % løsning', smell='luktfri', water='meget lett løselig',
      symbols=('C', '', ''), R='34', S='1/2-26-45',
      general='Etsende syre; mindre aggressiv enn svovelsyre og saltsyre, men gir etseskader '
              'på hud og øyne.',
      health=('etse', 'etse', 'Tåke irriterer luftveiene.', 'etse'),
      fire=('ikke', 'Reagerer med mange metaller og utvikler hydrogen.', 'slokk-omgivelse'),
      aid=('etse', 'etse', 'frisk', 'etse'),
      prevent=('skjerm', 'nitril', 'frakk', 'syre-i-vann'),
      storage=('syreskap',), waste=('syre', 'syre'),
      other='Brukes i titreringsforsøk og som surhetsregulerende middel i mat (E 338).'),
    C('HYDROGEN', 'H2', '1333-74-0', alt='VANNSTOFF', english='HYDROGEN', mp='-259.2',
      bp='-252.9', gas=True, limits='4.0-75', colour='fargeløs',
      look='gass, mye lettere enn luft', smell='luktfri', water='svært lite løselig',
      symbols=('', 'F+', ''), R='12', S='2-9-16-33',
      general='Ikke giftig; høye konsentrasjoner fortrenger luften.',
      health=(NO_EFFECT, 'gass', 'kvelning', NO_EFFECT),
      fire=('gass', 'Flammen er nesten usynlig i dagslys. Blandinger med luft eller oksygen '
            'eksploderer ved antenning (knallgass).', 'gass-steng'),
      aid=('mild', 'gass', 'bevisstløs', 'mild'),
      prevent=('flamme', 'ventilasjon', 'gassflaske',
               'Gjør knallgassprøve før gassen antennes i en apparatur.'),
      storage=('gassflaske', 'Lagres atskilt fra oksygen og andre oksiderende gasser.'),
      waste=('gass', 'gass'),
      other='Lages i skolen av sink og fortynnet saltsyre. Ren hydrogen brenner stille; et '
            'knall ved antenning viser at gassen er blandet med luft.'),
    C('HYDROGENKLORID', 'HCl', '7647-01-0', alt='SALTSYRE (LØSNING I VANN)',
      english='HYDROGEN CHLORIDE', mp='-114.2', bp='-85.1', gas=True, colour='fargeløs',
      look='gass som ryker i fuktig luft', smell='stikkende', water='meget lett løselig',
      symbols=('T', '', ''), R='23-35', S='1/2-9-26-36/37/39-45',
      instr='Etsende gass: observer for lungeødem i minst 24 timer etter betydelig innånding.',
      general='Giftig og sterkt etsende gass. Konsentrert saltsyre (over 25 %) er etsende og '
              'avgir gassen; fortynnet saltsyre irriterer øyne og hud.',
      health=('etse', 'etse', 'etse', 'etse'),
      fire=('ikke', 'Saltsyre reagerer med uedle metaller og utvikler hydrogen.',
            'slokk-omgivelse'),
      aid=('etse', 'etse', 'lungeødem', 'etse'),
      prevent=('avtrekk', 'skjerm', 'nitril', 'syre-i-vann', 'øyedusj'),
      storage=('syreskap',), waste=('syre', 'syre'),
      other='Gassen merkes også som etsende (C). Konsentrert saltsyre er ca. 37 % HCl.'),
    C('HYDROGENPEROKSID', 'H2O2', '7722-84-1', english='HYDROGEN PEROXIDE', mp='-0.4',
      bp='150.2', density='1.44', note='Tetthet ved 25 °C', colour='fargeløs',
      look='væske; som regel løsning i vann', smell='svak, skarp', water='blandbar',
      symbols=('C', 'O', ''), R='5-8-20/22-35', S='1/2-17-26-28-36/37/39-45',
      fill={'S28': 'vann'},
      general='Konsentrert hydrogenperoksid er sterkt etsende og oksiderende. En 30 % løsning '
              'er helseskadelig ved svelging og kan gi alvorlig øyeskade (Xn; R22-41); 3 % '
              'løsning er lite farlig.',
      health=('etse', 'etse', 'Tåke irriterer luftveiene.',
              'Bleker huden hvitt og svir; konsentrert løsning gir etsesår.'),
      fire=('oksid', 'Spaltes til oksygen og vann, raskt ved oppvarming og i kontakt med '
            'metaller, rust og brunstein; tette beholdere kan sprekke.',
            'Slokkes med rikelig vann.'),
      aid=('etse', 'etse', 'frisk', 'etse'),
      prevent=('skjerm', 'nitril', 'brennbart'),
      storage=('kjølig', 'ventilert-kork', 'oksid'),
      waste=('Små mengder fortynnes med rikelig vann og skylles ned; konsentrert løsning '
             'leveres som farlig avfall.',
             'Fortynn med rikelig vann og tørk opp; bruk ikke sagflis eller papir.'),
      other='Spaltes til oksygen med brunstein (mangan(IV)oksid) som katalysator.'),
    C('JOD', 'I2', '7553-56-2', english='IODINE', mp='113.7', bp='184.4', density='4.93',
      colour='gråsvart; fiolett damp', look='krystallflak med metallglans',
      smell='skarp, karakteristisk', water='svært lite løselig',
      solvents='etanol, heksan, kaliumjodidløsning', symbols=('Xn', '', 'N'), R='20/21-50',
      S='2-23-25-61', fill={'S23': 'damp'},
      general='Helseskadelig ved innånding og hudkontakt. Damp irriterer øyne og luftveier.',
      health=('irr', 'skadelig', 'irr',
              'Gir brune flekker; lengre kontakt irriterer og kan etse.'),
      fire=('ikke', 'Sublimerer ved oppvarming og avgir fiolett, irriterende damp.',
            'slokk-omgivelse'),
      aid=('irr', 'skadelig', 'frisk', 'vask'),
      prevent=('avtrekk', 'briller', 'nitril'),
      storage=('Oppbevares kjølig i glass med tett propp; dampen angriper metaller.',),
      waste=('Reduseres med natriumtiosulfatløsning og leveres som farlig avfall.',
             'Strø over natriumtiosulfat, tørk opp og lever som farlig avfall.'),
      other='Jod løst i kaliumjodidløsning påviser stivelse (blåsvart farge).'),
    C('KALIUM', 'K', '7440-09-7', english='POTASSIUM', mp='63.5', bp='759', density='0.862',
      srcs={'density': 'CRC80'},
      colour='sølvhvit, anløper raskt', look='mykt metall', smell='luktfri',
      water='reagerer voldsomt', symbols=('C', 'F', ''), R='14/15-34', S='1/2-5-8-43-45',
      fill=SODIUM_METAL_FILL,
      instr='Etseskader av kaliumhydroksid; behandles som lutskader.',
      general='Reagerer voldsomt med fuktighet og danner etsende kaliumhydroksid. Gamle prøver '
              'med gul skorpe (kaliumsuperoksid) kan eksplodere når de skjæres.',
      health=('etse', 'etse', 'Røyk fra brennende kalium er etsende.',
              'lut'),
      fire=('metall-vann', 'Hydrogenet antennes som regel av reaksjonsvarmen; metallet brenner '
            'med fiolett flamme.', 'slokk-metall'),
      aid=('etse', 'etse', 'frisk', 'metall'),
      prevent=('lærer', 'skjerm', 'tørt', 'Skjær små biter under parafinolje med tørr kniv; '
               'bruk bare bittesmå biter i vann, bak skjerm.'),
      storage=('olje', 'Gamle beholdere med gul skorpe må ikke åpnes med makt.'),
      waste=('reaktiv', 'metall'),
      other='Reagerer kraftigere med vann enn natrium.'),
    C('KALIUMDIKROMAT', 'K2Cr2O7', '7778-50-9', english='POTASSIUM DICHROMATE', mp='398',
      bp='500', bp_q='spalt.', density='2.68', colour='oransje', look='krystaller',
      smell='luktfri', water='løselig', symbols=('T+', 'O', 'N'),
      R='45-46-60-61-8-21-25-26-37/38-41-43-48/23-50/53', S='53-45-60-61',
      instr='Krom(VI)-forbindelse: etsende, skader nyrer og lever. Svelging krever rask '
            'sykehusbehandling.',
      general='Kreftfremkallende, skader arvestoffet og forplantningsevnen. Meget giftig ved '
              'innånding av støv, giftig ved svelging; kan gi allergi.',
      health=('alvorlig', 'giftig', 'Meget giftig: støv skader luftveiene.',
              'Helseskadelig; kan gi allergi og sår som gror dårlig.'),
      fire=('oksid', 'slokk-vanlig'),
      aid=('etse', 'giftig', 'lungeødem', 'vask'),
      prevent=('lærer', 'gravid', 'avtrekk', 'briller', 'nitril', 'støv'),
      storage=('giftskap', 'oksid'), waste=('tungmetall', 'fei'),
      other='Bør erstattes med mindre farlige stoffer i elevforsøk.'),
    C('KALIUMHYDROKSID', 'KOH', '1310-58-3', english='POTASSIUM HYDROXIDE', mp='406',
      bp='1327', density='2.04', colour='hvit', look='perler, flak eller pastiller',
      smell='luktfri', water='meget lett løselig', symbols=('C', '', ''), R='22-35',
      S='1/2-26-36/37/39-45',
      general='Sterk base; sterkt etsende. Lut skader øynene raskere og dypere enn syrer.',
      health=('etse', 'etse', 'Støv og tåke etser luftveiene.', 'etse'),
      fire=('ikke', 'lut', 'slokk-omgivelse'),
      aid=('etse', 'etse', 'frisk', 'etse'),
      prevent=('skjerm', 'nitril', 'frakk', 'lut',
               'øyedusj'),
      storage=('baseskap', 'tørt'), waste=('base', 'base'),
      other='Trekker fuktighet og karbondioksid fra luften.'),
    C('KALIUMJODID', 'KI', '7681-11-0', english='POTASSIUM IODIDE', mp='681', bp='1323',
      density='3.12', colour='hvit', look='krystaller', smell='luktfri',
      water='meget lett løselig', general=NOT_CLASSIFIED, health=HARMLESS,
      fire=('ikke', 'slokk-omgivelse'), aid=HARMLESS_AID, prevent=('briller', 'hygiene'),
      storage=('tørt', 'lys'), waste=('ufarlig', 'tørk'),
      other='Brukes til jodløsning og til å påvise bly(II)- og sølvioner.'),
    C('KALIUMKLORID', 'KCl', '7447-40-7', english='POTASSIUM CHLORIDE', mp='771', bp='1420',
      density='1.99', colour='hvit', look='krystaller', smell='luktfri',
      water='lett løselig', general=NOT_CLASSIFIED, health=HARMLESS,
      fire=('ikke', 'slokk-omgivelse'), aid=HARMLESS_AID, prevent=('briller', 'hygiene'),
      storage=('tørt',), waste=('ufarlig', 'fei'),
      other='Gir fiolett flammefarge. Brukes i saltbroer.'),
    C('KALIUMNITRAT', 'KNO3', '7757-79-1', alt='SALPETER', english='POTASSIUM NITRATE',
      mp='334', bp='400', bp_q='spalt.', density='2.11', colour='hvit', look='krystaller',
      smell='luktfri', water='lett løselig', symbols=('', 'O', ''), R='8', S='16-41',
      hazard_src='SUP',
      general='Lite giftig. Faren er at stoffet gir oksygen til en brann.',
      health=('irr', 'mild', 'mild', 'mild'),
      fire=('oksid', 'Blandinger med brennbare stoffer (sukker, svovel, kull) kan brenne '
            'voldsomt. Spaltes ved oppvarming og avgir oksygen.', 'slokk-vanlig'),
      aid=('irr', 'mild', 'frisk', 'mild'),
      prevent=('briller', 'brennbart',
               'Lag ikke blandinger med brennbare stoffer utenom fastsatte forsøk.'),
      storage=('oksid', 'tørt'), waste=('oksid', 'fei'),
      other='Bestanddel i svartkrutt sammen med svovel og trekull.'),
    C('KALIUMPERMANGANAT', 'KMnO4', '7722-64-7', english='POTASSIUM PERMANGANATE', mp='240',
      mp_q='spalt.', density='2.70', colour='mørk fiolett', look='krystaller med metallglans',
      smell='luktfri', water='løselig (fiolett løsning)', symbols=('Xn', 'O', 'N'),
      R='8-22-50/53', S='2-60-61',
      general='Helseskadelig ved svelging; sterkt oksidasjonsmiddel. Krystaller og sterke '
              'løsninger virker etsende.',
      health=('Krystaller og sterke løsninger kan skade øynene alvorlig.', 'skadelig', 'irr',
              'Gir brune flekker; sterke løsninger irriterer og kan etse.'),
      fire=('oksid', 'Kan antenne glyserol og andre organiske stoffer; med konsentrert '
            'svovelsyre dannes eksplosivt manganheptoksid.', 'slokk-vanlig'),
      aid=('etse', 'skadelig', 'frisk', 'vask'),
      prevent=('briller', 'nitril', 'brennbart', 'Bland aldri med konsentrert svovelsyre.'),
      storage=('oksid', 'vanlig'),
      waste=('oksid', 'Fei opp uten papir eller sagflis og lever som farlig avfall.'),
      other='Brukes i redokstitreringer og til å lage små mengder oksygen og klor.'),
    C('KALSIUMHYDROKSID', 'Ca(OH)2', '1305-62-0', alt='LESKET KALK',
      english='CALCIUM HYDROXIDE', mp='580', mp_q='spalt.', density='2.2', colour='hvit',
      look='pulver', smell='luktfri', water='lite løselig (kalkvann)', symbols=('Xi', '', ''),
      R='37/38-41', S='2-22-26-39', hazard_src='SUP',
      general='Sterk base, men lite løselig. Støvet er særlig farlig for øynene.',
      health=('alvorlig', 'Irriterer munn og svelg.', 'Støv irriterer luftveiene.', 'irr'),
      fire=('ikke', 'slokk-omgivelse'),
      aid=('etse', 'mild', 'frisk', 'vask'),
      prevent=('briller', 'nitril', 'støv'),
      storage=('tørt', 'Holdes borte fra syrer.'), waste=('base', 'fei'),
      other='Kalkvann (mettet løsning) blir melkehvitt med karbondioksid.'),
    C('KALSIUMKARBONAT', 'CaCO3', '471-34-1', alt='KRITT, KALKSTEIN, MARMOR',
      english='CALCIUM CARBONATE', density='2.71', note='Tetthet: kalkspat', colour='hvit',
      look='pulver eller biter (marmor)', smell='luktfri', water='praktisk talt uløselig',
      general=NOT_CLASSIFIED,
      health=('Støv kan irritere mekanisk.', 'mild', 'mild', 'mild'),
      fire=('ikke', 'Spaltes ved sterk oppvarming til kalsiumoksid og karbondioksid.',
            'slokk-omgivelse'),
      aid=HARMLESS_AID, prevent=('briller', 'støv'), storage=('tørt',),
      waste=('ufarlig', 'fei'),
      other='Reagerer med syrer og gir karbondioksid.'),
    C('KALSIUMKLORID', 'CaCl2', '10043-52-4', english='CALCIUM CHLORIDE', mp='775',
      bp='1935', density='2.15', colour='hvit', look='korn eller flak', smell='luktfri',
      water='meget lett løselig', symbols=('Xi', '', ''), R='36', S='2-22-24',
      general='Irriterer øynene. Det vannfrie saltet løses med varmeutvikling.',
      health=('irr', 'Store mengder irriterer mage og tarm.', 'mild',
              'Kan irritere fuktig hud.'),
      fire=('ikke', 'slokk-omgivelse'),
      aid=('irr', 'mild', 'frisk', 'mild'),
      prevent=('briller', 'støv'), storage=('tørt',), waste=('ufarlig', 'fei'),
      other='Vannfritt kalsiumklorid brukes som tørkemiddel i eksikatorer og tørkerør.'),
    C('KARBONDIOKSID', 'CO2', '124-38-9', alt='TØRRIS (FAST)', english='CARBON DIOXIDE',
      bp='-78.5', bp_q='subl.', gas=True, colour='fargeløs',
      look='gass, tyngre enn luft; fast: tørris', smell='luktfri', water='løselig',
      general='Ikke giftig i små mengder, men høye konsentrasjoner gir hodepine, pustebesvær '
              'og bevisstløshet. Tørris gir frostskader.',
      health=('frost', 'gass', 'Høye konsentrasjoner gir hodepine, rask pust og '
              'bevisstløshet; gassen samler seg ved gulvet.', 'Tørris gir frostskader.'),
      fire=('ikke', 'Brukes som slokkemiddel. Tørris i en tett lukket beholder kan sprenge '
            'beholderen.'),
      aid=('frost', 'gass', 'bevisstløs', 'frost'),
      prevent=('ventilasjon', 'Håndter tørris med isolerte hansker eller tang.'),
      storage=('gassflaske', 'Tørris oppbevares i isolert beholder som ikke er tett lukket, '
               'i et ventilert rom.'),
      waste=('Gassflasker returneres til leverandøren; tørris får fordampe i et ventilert '
             'rom.', 'gass'),
      other='Trippelpunkt -56,6 °C ved 5,2 bar; ved normalt trykk sublimerer stoffet ved '
            '-78,5 °C.'),
    C('KLOR', 'Cl2', '7782-50-5', english='CHLORINE', mp='-101.5', bp='-34.0', gas=True,
      colour='gulgrønn', look='gass, tyngre enn luft', smell='stikkende',
      water='løselig (klorvann)', symbols=('T', '', 'N'), R='23-36/37/38-50',
      S='1/2-9-45-61',
      instr='Irriterende og giftig gass: observer for lungeødem i minst 24 timer etter '
            'betydelig innånding.',
      general='Giftig ved innånding; irriterer øyne, luftveier og hud. Lukten merkes allerede '
              'ved lave konsentrasjoner.',
      health=('irr', 'gass', 'Hoste, tetthet i brystet og pustebesvær; lungeødem kan komme '
              'etter flere timer.', 'irr'),
      fire=('ikke', 'Mange stoffer brenner i klor.', 'slokk-omgivelse', 'kjøl'),
      aid=('irr', 'gass', 'lungeødem', 'vask'),
      prevent=('lærer', 'avtrekk', 'briller', 'Lag bare små mengder.'),
      storage=('gassflaske',),
      waste=('Lag ikke mer enn forsøket krever; rester ledes gjennom natriumhydroksid- eller '
             'natriumtiosulfatløsning.', 'gass'),
      other='Lages i skolen i små mengder av kaliumpermanganat og saltsyre.'),
    C('KOBBER', 'Cu', '7440-50-8', english='COPPER', mp='1084.6', bp='2562', density='8.96',
      colour='kobberrød', look='tråd, plate, spon eller pulver', smell='luktfri',
      water='uløselig',
      general='Ikke klassifisert som farlig i kompakt form.',
      health=('Støv kan irritere mekanisk.', 'mild',
              'Røyk fra smeltet kobber kan gi metallfeber.', 'mild'),
      fire=('ikke', 'Fint pulver kan brenne.', 'slokk-omgivelse'),
      aid=HARMLESS_AID, prevent=('briller', 'hygiene'), storage=('vanlig',),
      waste=('Metallrester leveres til gjenvinning; pulver og kobbersalter som farlig avfall.',
             'fei'),
      other='Kobberforbindelser gir grønn flammefarge. Med salpetersyre dannes giftig '
            'nitrogendioksid.'),
    C('KOBBER(II)SULFAT-PENTAHYDRAT', 'CuSO4*5H2O', '7758-99-8', alt='BLÅSTEIN',
      english='COPPER(II) SULFATE PENTAHYDRATE', density='2.29', colour='blå',
      look='krystaller', smell='luktfri', water='lett løselig', symbols=('Xn', '', 'N'),
      R='22-36/38-50/53', S='2-22-60-61',
      general='Helseskadelig ved svelging; irriterer øyne og hud. Meget giftig for '
              'vannlevende organismer.',
      health=('irr', 'skadelig', 'Støv irriterer luftveiene.', 'irr'),
      fire=('ikke', 'slokk-omgivelse'),
      aid=('irr', 'skadelig', 'frisk', 'vask'),
      prevent=('briller', 'nitril', 'støv', 'hygiene'),
      storage=('vanlig', 'mat'), waste=('tungmetall', 'fei'),
      other='Avgir krystallvann ved oppvarming og blir hvitt, vannfritt kobbersulfat, som blir '
            'blått igjen med vann.'),
    C('KVIKKSØLV', 'Hg', '7439-97-6', english='MERCURY', mp='-38.8', bp='356.7',
      density='13.53', note='Tetthet ved 25 °C', colour='sølvblank', look='tung væske',
      smell='luktfri', water='uløselig', symbols=('T', '', 'N'), R='23-33-50/53',
      S='1/2-7-45-60-61',
      instr='Kvikksølvdamp tas opp i lungene; kronisk forgiftning gir skjelving, '
            'irritabilitet og nyreskader. Mål kvikksølv i blod og urin; behandling med '
            'kompleksbindere vurderes av spesialist.',
      general='Damp er giftig ved innånding, og kvikksølv hoper seg opp i kroppen. Metallet '
              'fordamper langsomt ved romtemperatur, raskt ved oppvarming.',
      health=('mild', 'Metallisk kvikksølv tas lite opp fra mage og tarm.',
              'Damp er giftig; langvarig innånding skader nervesystem og nyrer.',
              'Lite opptak gjennom huden.'),
      fire=('ikke', 'Gir giftig damp ved oppvarming.', 'slokk-omgivelse'),
      aid=HARMLESS_AID,
      prevent=('lærer', 'gravid', 'ventilasjon', 'Arbeid over et brett som samler opp søl.'),
      storage=('Oppbevares i tett lukket, uknuselig beholder i låst skap.',),
      waste=('kvikksølv', 'kvikksølv'),
      other='Norge har forbud mot kvikksølv i produkter; gamle termometre og kvikksølvrester '
            'leveres som farlig avfall.'),
    C('MAGNESIUM', 'Mg', '7439-95-4', english='MAGNESIUM', mp='650', bp='1090',
      density='1.74', colour='sølvgrå', look='bånd, spon eller pulver', smell='luktfri',
      water='uløselig (reagerer langsomt)', symbols=('', 'F', ''), R='11-15', S='2-7/8-43',
      fill=METAL_FIRE_FILL,
      general='Lite giftig. Brenner med blendende hvitt lys.',
      health=('Se ikke rett inn i flammen; lyset kan skade øynene.', 'mild',
              'Røyken kan gi metallfeber.', 'mild'),
      fire=('Brenner med svært høy temperatur og blendende lys. Reagerer med vann og syrer og '
            'utvikler hydrogen; brennende magnesium reagerer også med CO2.', 'slokk-metall'),
      aid=('mild', 'mild', 'frisk', 'Brannskader kjøles med rikelig vann.'),
      prevent=('briller', 'flamme', 'Brenn bare korte biter av båndet, holdt med tang over '
               'et brannsikkert underlag.'),
      storage=('tørt', 'Holdes borte fra syrer og oksidasjonsmidler.'),
      waste=('Metallrester leveres til gjenvinning; pulver som farlig avfall.', 'fei'),
      other='Reagerer med fortynnede syrer og gir hydrogen.'),
    C('MANGAN(IV)OKSID', 'MnO2', '1313-13-9', alt='MANGANDIOKSID', fourth='BRUNSTEIN',
      english='MANGANESE(IV) OXIDE', mp='535', mp_q='spalt.', density='5.03', colour='svart',
      look='pulver', smell='luktfri', water='uløselig', symbols=('Xn', '', ''), R='20/22',
      S='2-25',
      general='Helseskadelig ved innånding og svelging. Langvarig innånding av manganstøv '
              'skader nervesystemet.',
      health=('Støv kan irritere mekanisk.', 'skadelig',
              'Helseskadelig; langvarig innånding av støv skader nervesystemet.', 'mild'),
      fire=('ikke', 'Spaltes ved sterk oppvarming og avgir oksygen.', 'slokk-omgivelse'),
      aid=('irr', 'skadelig', 'frisk', 'mild'),
      prevent=('briller', 'nitril', 'støv'), storage=('vanlig',),
      waste=('tungmetall', 'fei'),
      other='Katalysator når hydrogenperoksid spaltes til oksygen.'),
    C('NATRIUM', 'Na', '7440-23-5', english='SODIUM', mp='97.8', bp='883', density='0.97',
      colour='sølvhvit, anløper raskt', look='mykt metall', smell='luktfri',
      water='reagerer voldsomt', symbols=('C', 'F', ''), R='14/15-34', S='1/2-5-8-43-45',
      fill=SODIUM_METAL_FILL,
      instr='Etseskader av natriumhydroksid; behandles som lutskader.',
      general='Reagerer voldsomt med vann og danner etsende natriumhydroksid og hydrogen.',
      health=('etse', 'etse', 'Røyk fra brennende natrium er etsende.',
              'lut'),
      fire=('metall-vann', 'Større biter kan antenne hydrogenet og sprute brennende metall.',
            'slokk-metall'),
      aid=('etse', 'etse', 'frisk', 'metall'),
      prevent=('lærer', 'skjerm', 'tørt', 'Skjær små biter på tørt underlag med tørr kniv; '
               'bruk bare biter på størrelse med et risgryn i vann, bak skjerm.'),
      storage=('olje',),
      waste=('reaktiv', 'metall'),
      other='Gir gul flammefarge.'),
    C('NATRIUMHYDROGENKARBONAT', 'NaHCO3', '144-55-8', alt='NATRON',
      english='SODIUM HYDROGEN CARBONATE', density='2.20', colour='hvit', look='pulver',
      smell='luktfri', water='løselig', general=NOT_CLASSIFIED,
      health=('Støv kan irritere mekanisk.', 'mild', 'mild', 'mild'),
      fire=('ikke', 'Avgir karbondioksid ved oppvarming og med syrer.', 'slokk-omgivelse'),
      aid=HARMLESS_AID, prevent=('briller',), storage=('tørt',), waste=('ufarlig', 'fei'),
      other='Brukes til å nøytralisere syresøl og som hevemiddel i bakepulver.'),
    C('NATRIUMHYDROKSID', 'NaOH', '1310-73-2', alt='KAUSTISK SODA',
      english='SODIUM HYDROXIDE', mp='323', bp='1388', density='2.13', colour='hvit',
      look='perler, flak eller pastiller', smell='luktfri', water='meget lett løselig',
      symbols=('C', '', ''), R='35', S='1/2-26-37/39-45',
      general='Sterk base; sterkt etsende. Lut skader øynene raskere og dypere enn syrer. '
              'Også 2 mol/L natronlut er etsende.',
      health=('etse', 'etse', 'Støv og tåke etser luftveiene.', 'etse'),
      fire=('ikke', 'lut', 'slokk-omgivelse'),
      aid=('etse', 'etse', 'frisk', 'etse'),
      prevent=('skjerm', 'nitril', 'frakk', 'lut',
               'øyedusj'),
      storage=('baseskap', 'tørt'), waste=('base', 'base'),
      other='Løsningen kalles natronlut. Trekker fuktighet og karbondioksid fra luften.'),
    C('NATRIUMKARBONAT', 'Na2CO3', '497-19-8', alt='SODA', english='SODIUM CARBONATE',
      mp='856', density='2.54', colour='hvit', look='pulver', smell='luktfri',
      water='lett løselig', symbols=('Xi', '', ''), R='36', S='2-22-26',
      general='Irriterer øynene; løsningen er basisk.',
      health=('irr', 'Irriterer munn og mage.', 'Støv irriterer luftveiene.',
              'Kan irritere ved lengre kontakt.'),
      fire=('ikke', 'Avgir karbondioksid med syrer.', 'slokk-omgivelse'),
      aid=('irr', 'mild', 'frisk', 'mild'),
      prevent=('briller', 'nitril', 'støv'), storage=('tørt',), waste=('ufarlig', 'fei'),
      other='Krystallsoda er dekahydratet Na2CO3*10H2O.'),
    C('NATRIUMKLORID', 'NaCl', '7647-14-5', alt='KOKSALT', english='SODIUM CHLORIDE',
      mp='800.7', bp='1465', density='2.17', colour='hvit', look='krystaller',
      smell='luktfri', water='lett løselig', general=NOT_CLASSIFIED, health=HARMLESS,
      fire=('ikke', 'slokk-omgivelse'), aid=HARMLESS_AID, prevent=('briller', 'hygiene'),
      storage=('tørt',), waste=('ufarlig', 'fei'),
      other='Gir gul flammefarge.'),
    C('NATRIUMNITRITT', 'NaNO2', '7632-00-0', english='SODIUM NITRITE', mp='271', bp='320',
      bp_q='spalt.', density='2.17', colour='hvit til svakt gul', look='krystaller',
      smell='luktfri', water='meget lett løselig', symbols=('T', 'O', 'N'), R='8-25-50',
      S='1/2-45-61',
      instr='Nitritt gir methemoglobinemi (blålig hud, pustebesvær); motgift er metylenblått.',
      general='Giftig ved svelging: gjør hemoglobinet ute av stand til å frakte oksygen.',
      health=('irr', 'giftig', 'Støv irriterer luftveiene.', 'mild'),
      fire=('oksid', 'Med syrer dannes giftige nitrøse gasser; med ammoniumsalter kan det '
            'reagere voldsomt ved oppvarming.', 'slokk-vanlig'),
      aid=('irr', 'giftig', 'frisk', 'vask'),
      prevent=('lærer', 'briller', 'nitril', 'støv', 'brennbart'),
      storage=('giftskap', 'oksid', 'Holdes borte fra syrer og ammoniumsalter.'),
      waste=('oksid', 'fei'),
      other='Brukes i små mengder til konservering av kjøtt (E 250).'),
    C('NATRIUMTIOSULFAT-PENTAHYDRAT', 'Na2S2O3*5H2O', '10102-17-7', alt='NATRIUMTIOSULFAT',
      english='SODIUM THIOSULFATE PENTAHYDRATE', mp='48', density='1.69',
      colour='fargeløs', look='krystaller', smell='luktfri', water='meget lett løselig',
      general=NOT_CLASSIFIED, health=HARMLESS,
      fire=('ikke', 'Med syrer dannes svoveldioksid og svovel.', 'slokk-omgivelse'),
      aid=HARMLESS_AID, prevent=('briller', 'hygiene'),
      storage=('tørt', 'Holdes borte fra syrer.'), waste=('ufarlig', 'fei'),
      other='Med syre felles svovel langsomt ut (forsøk med reaksjonsfart). Fjerner jod og '
            'brom.'),
    C('NITROGEN', 'N2', '7727-37-9', alt='KVELSTOFF', english='NITROGEN', mp='-210.0',
      bp='-195.8', gas=True, colour='fargeløs', look='gass; flytende: svært kald væske',
      smell='luktfri', water='svært lite løselig',
      general='Ikke giftig, men fortrenger oksygenet: kvelningsfare i lukkede rom, særlig når '
              'flytende nitrogen fordamper. Flytende nitrogen gir frostskader.',
      health=('frost', 'gass', 'kvelning', 'frost'),
      fire=('ikke', 'Flytende nitrogen i en tett lukket beholder kan sprenge beholderen.'),
      aid=('frost', 'gass', 'bevisstløs', 'frost'),
      prevent=('ventilasjon', 'Flytende nitrogen: bruk ansiktsskjerm, isolerte hansker og '
               'bare åpne eller ventilerte beholdere.'),
      storage=('gassflaske', 'Flytende nitrogen oppbevares i dewarbeholder med løst lokk i et '
               'godt ventilert rom.'),
      waste=('gass', 'gass'),
      other='Utgjør ca. 78 % av luften.'),
    C('OKSYGEN', 'O2', '7782-44-7', alt='SURSTOFF', english='OXYGEN', mp='-218.8',
      bp='-183.0', gas=True, colour='fargeløs', look='gass', smell='luktfri',
      water='lite løselig', symbols=('', 'O', ''), R='8', S='2-17',
      general='Ikke giftig. Luft anriket med oksygen får klær, hår og andre stoffer til å '
              'brenne langt kraftigere.',
      health=(NO_EFFECT, 'gass', 'Ren oksygen i lang tid kan irritere luftveiene.', NO_EFFECT),
      fire=('oksid', 'Olje og fett på ventiler og pakninger kan selvantenne i ren oksygen.',
            'kjøl', 'slokk-omgivelse'),
      aid=('mild', 'gass', 'frisk', 'mild'),
      prevent=('brennbart', 'gassflaske',
               'Bruk aldri olje eller fett på ventiler og koblinger.'),
      storage=('gassflaske', 'Lagres atskilt fra brennbare gasser.'),
      waste=('gass', 'gass'),
      other='Påvises med en glødende treflis, som flammer opp. Utgjør ca. 21 % av luften.'),
    C('SALPETERSYRE', 'HNO3', '7697-37-2', english='NITRIC ACID', mp='-41.6', bp='83',
      density='1.51', colour='fargeløs, gulner i lys', look='væske som ryker i luft',
      smell='stikkende', water='blandbar', symbols=('C', 'O', ''), R='8-35',
      S='1/2-23-26-36-45', fill={'S23': 'damp'},
      instr='Etseskader. Nitrøse gasser fra syren kan gi lungeødem flere timer etter '
            'innånding.',
      general='Sterkt etsende og oksiderende syre. Vanlig konsentrert syre (65 %) er også '
              'sterkt etsende.',
      health=('etse', 'etse', 'Damp og nitrøse gasser etser luftveiene; lungeødem kan komme '
              'etter flere timer.', 'Sterkt etsende; farger huden gul.'),
      fire=('oksid', 'Reagerer med metaller og danner giftig nitrogendioksid (brun gass). Kan '
            'antenne organiske stoffer som sagflis og tekstiler.', 'slokk-vanlig'),
      aid=('etse', 'etse', 'lungeødem', 'etse'),
      prevent=('avtrekk', 'skjerm', 'nitril', 'syre-i-vann', 'brennbart', 'øyedusj'),
      storage=('syreskap', 'Holdes atskilt fra organiske stoffer; beskyttes mot lys.'),
      waste=('syre', 'syre'),
      other='Farger proteiner gule (xantoproteinreaksjonen).'),
    C('SINK', 'Zn', '7440-66-6', english='ZINC', mp='419.5', bp='907', density='7.14',
      note='Klassifisering: stabilisert sinkpulver', colour='blågrå',
      look='granuler, plater eller pulver', smell='luktfri', water='uløselig',
      symbols=('', '', 'N'), R='50/53', S='60-61',
      general='Lite giftig. Pulveret er meget giftig for vannlevende organismer.',
      health=('Støv kan irritere mekanisk.', 'mild',
              'Røyk fra sterkt oppvarmet sink (sinkoksid) gir metallfeber.', 'mild'),
      fire=('Sinkpulver kan brenne; reagerer med syrer og baser og utvikler hydrogen.',
            'slokk-metall'),
      aid=HARMLESS_AID, prevent=('briller', 'hygiene'),
      storage=('tørt', 'Holdes borte fra syrer og baser.'), waste=('tungmetall', 'fei'),
      other='Brukes med fortynnet saltsyre til å lage hydrogen.'),
    C('SVOVEL', 'S', '7704-34-9', english='SULFUR', mp='115.2', bp='444.6', density='2.07',
      note='Tetthet: rombisk svovel', colour='gul', look='pulver eller stenger',
      smell='svak', water='uløselig', solvents='karbondisulfid, toluen',
      symbols=('Xi', '', ''), R='38',
      general='Irriterer huden. Brennende svovel danner giftig og etsende svoveldioksid.',
      health=('Støv irriterer øynene.', 'mild', 'Støv irriterer luftveiene.', 'irr'),
      fire=('fast', 'støv', 'Brenner med blå flamme og danner giftig svoveldioksid.',
            'Slokkes med vanntåke eller sand; vannstråle virvler opp støv.'),
      aid=('irr', 'mild', 'frisk', 'vask'),
      prevent=('briller', 'støv', 'Brenn svovel bare i små mengder i avtrekkskap.'),
      storage=('vanlig', 'Holdes borte fra oksidasjonsmidler.'),
      waste=('Leveres som farlig avfall.', 'fei'),
      other='Smelter til en gul væske som blir mørk og seig ved videre oppvarming.'),
    C('SVOVELDIOKSID', 'SO2', '7446-09-5', english='SULFUR DIOXIDE', mp='-75.5', bp='-10.0',
      gas=True, colour='fargeløs', look='gass, tyngre enn luft',
      smell='stikkende, som brent fyrstikk', water='lett løselig (sur løsning)',
      symbols=('T', '', ''), R='23-34', S='1/2-9-26-36/37/39-45',
      instr='Etsende gass: observer for lungeødem. Kan utløse alvorlige astmaanfall.',
      general='Giftig ved innånding og etsende. Personer med astma er særlig følsomme.',
      health=('etse', 'gass', 'etse', 'Flytende gass gir etse- og frostskader.'),
      fire=('ikke', 'slokk-omgivelse', 'kjøl'),
      aid=('etse', 'gass', 'lungeødem', 'etse'),
      prevent=('avtrekk', 'briller', 'Lag og bruk bare små mengder.'),
      storage=('gassflaske',),
      waste=('Rester ledes gjennom natriumhydroksidløsning.', 'gass'),
      other='Dannes når svovel brenner. Bleker mange fargestoffer.'),
    C('SVOVELSYRE', 'H2SO4', '7664-93-9', english='SULFURIC ACID', mp='10.3', bp='337',
      density='1.83', colour='fargeløs', look='oljeaktig væske', smell='luktfri',
      water='blandbar (sterk varmeutvikling)', symbols=('C', '', ''), R='35',
      S='1/2-26-30-45',
      general='Sterkt etsende. Konsentrert syre trekker vann ut av vev og organisk stoff og '
              'forkuller sukker, papir og hud.',
      health=('etse', 'etse', 'Tåke etser luftveiene.', 'Sterkt etsende: gir dype sår.'),
      fire=('ikke', 'Blanding med vann gir kraftig varmeutvikling og sprut. Fortynnet syre '
            'reagerer med uedle metaller og utvikler hydrogen.', 'slokk-omgivelse'),
      aid=('etse', 'etse', 'frisk', 'etse'),
      prevent=('skjerm', 'nitril', 'frakk', 'syre-i-vann', 'øyedusj'),
      storage=('syreskap',), waste=('syre', 'syre'),
      other='Konsentrert syre er 96-98 %. Fortynnet syre (1 mol/L) irriterer øyne og hud.'),
    C('SØLVNITRAT', 'AgNO3', '7761-88-8', alt='HELVETESSTEIN', english='SILVER NITRATE',
      mp='212', bp='440', bp_q='spalt.', density='4.35', colour='fargeløs',
      look='krystaller', smell='luktfri', water='meget lett løselig',
      symbols=('C', 'O', 'N'), R='8-34-50/53', S='1/2-26-36/37/39-45-60-61',
      hazard_src='SUP',
      general='Etsende; gir svarte flekker på huden som ikke kan vaskes bort, men forsvinner '
              'når huden fornyes.',
      health=('etse', 'etse', 'Støv irriterer luftveiene.',
              'Etsende; svarte flekker av utfelt sølv.'),
      fire=('oksid', 'slokk-vanlig'),
      aid=('etse', 'etse', 'frisk', 'etse'),
      prevent=('briller', 'nitril', 'Bruk fortynnede løsninger (0,1 mol/L eller svakere).'),
      storage=('lys', 'oksid'),
      waste=('Sølvrester samles for seg (kan gjenvinnes) og leveres som farlig avfall.',
             'Tørk opp og skyll med vann; samle restene som farlig avfall.'),
      other='Påviser klorid, bromid og jodid (bunnfall av sølvhalogenider).'),
    C('VANN', 'H2O', '7732-18-5', alt='DESTILLERT VANN', english='WATER', mp='0', bp='100',
      density='0.998', vp='2.34', vp_t='20', eps='80.1', eps_t='20', colour='fargeløs',
      look='væske', smell='luktfri', water='', srcs={'density': 'IAPWS', 'vp': 'IAPWS'},
      instr='Ikke aktuelt.', general='Ikke farlig.',
      health=(NO_EFFECT, NO_EFFECT, NO_EFFECT, NO_EFFECT),
      fire=('ikke', 'Brukes som slokkemiddel, men aldri på brennende metaller, fett eller '
            'elektrisk utstyr under spenning.'),
      aid=('Ikke nødvendig.',) * 4,
      prevent=('Ingen særlige tiltak.',), storage=('Oppbevares i rene, lukkede beholdere.',),
      waste=('ufarlig', 'tørk'),
      other='Referansestoff: smelter ved 0 °C og koker ved 100 °C ved normalt trykk; størst '
            'tetthet ved 4 °C.'),
]

SOLVENT_HEALTH = ('damp', 'aspirasjon', 'narkose', 'irr')
SOLVENT_AID = ('irr', 'aspirasjon', 'frisk', 'vask')
SOLVENT_FIRE = ('F', 'damp-tung', 'slokk-løsemiddel', 'kjøl')

ORGANIC = [
    C('ACETON', 'CH3COCH3', '67-64-1', alt='PROPANON', english='ACETONE', mp='-94.7',
      bp='56.1', density='0.790', flash='-20', limits='2.5-12.8', eps='21.0', eps_t='20',
      colour='fargeløs', look='lettflytende væske', smell='søtlig, karakteristisk',
      water='blandbar', solvents='de fleste organiske løsemidler', symbols=('Xi', 'F', ''),
      R='11-36-66-67', S='2-9-16-26',
      general='Meget brannfarlig. Irriterer øynene; damp gir døsighet i høye konsentrasjoner.',
      health=('irr', 'Kvalme og døsighet.', 'narkose', 'avfetting'),
      fire=SOLVENT_FIRE, aid=('irr', 'mild', 'frisk', 'vask'),
      prevent=('flamme', 'ventilasjon', 'briller', 'hansker-kort'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Vanlig løsemiddel til rengjøring og tørking av glassutstyr.'),
    C('BUTAN-1-OL', 'CH3(CH2)3OH', '71-36-3', alt='1-BUTANOL', fourth='N-BUTANOL',
      english='1-BUTANOL', mp='-88.6', bp='117.7', density='0.810', flash='37',
      limits='1.4-11.2', eps='17.8', eps_t='20', colour='fargeløs', look='væske',
      smell='skarp, alkoholaktig', water='noe løselig', symbols=('Xn', '', ''),
      R='10-22-37/38-41-67', S='2-7/9-13-26-37/39-46',
      general='Brannfarlig væske. Helseskadelig ved svelging; fare for alvorlig øyeskade.',
      health=('alvorlig', 'skadelig', 'Damp irriterer luftveiene og kan gi døsighet.', 'irr'),
      fire=('brennbar', 'slokk-løsemiddel'),
      aid=('etse', 'skadelig', 'frisk', 'vask'),
      prevent=('avtrekk', 'briller', 'nitril', 'flamme'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Brukes i esterforsøk og som løsemiddel.'),
    C('DIETYLETER', '(C2H5)2O', '60-29-7', alt='ETER', fourth='ETOKSYETAN',
      english='DIETHYL ETHER', mp='-116.2', bp='34.5', density='0.713', flash='-45',
      limits='1.9-36', eps='4.27', eps_t='20', colour='fargeløs',
      look='svært lettflytende væske', smell='søtlig, karakteristisk', water='lite løselig',
      solvents='etanol, aceton, hydrokarboner', symbols=('Xn', 'F+', ''), R='12-19-22-66-67',
      S='2-9-16-29-33',
      general='Ekstremt brannfarlig og flyktig. Danner eksplosive peroksider når den lagres i '
              'luft og lys. Dampen virker bedøvende.',
      health=('irr', 'skadelig', 'narkose', 'avfetting'),
      fire=('F+', 'damp-tung', 'Lav selvantennelsestemperatur: varme kokeplater kan antenne '
            'dampen uten flamme.', 'slokk-løsemiddel', 'kjøl'),
      aid=('irr', 'skadelig', 'bevisstløs', 'vask'),
      prevent=('avtrekk', 'flamme', 'statisk', 'briller', 'hansker-kort'),
      storage=('brannskap', 'kjølig', 'peroksid'), waste=('løsemiddel', 'absorber'),
      other='Ble tidligere brukt som narkosemiddel.'),
    C('DIKLORMETAN', 'CH2Cl2', '75-09-2', alt='METYLENKLORID', english='DICHLOROMETHANE',
      mp='-95.0', bp='39.6', density='1.33', eps='8.93', eps_t='25', colour='fargeløs',
      look='tung, lettflytende væske', smell='søtlig', water='lite løselig',
      symbols=('Xn', '', ''), R='40', S='2-23-24/25-36/37', fill={'S23': 'damp'},
      general='Mistenkt kreftfremkallende. Dampen virker bedøvende, og stoffet omdannes til '
              'karbonmonoksid i kroppen.',
      health=('irr', 'skadelig', 'narkose', 'avfetting'),
      fire=('Tungt antennelig, men dampen kan brenne i høye konsentrasjoner.',
            'Ved brann og på varme flater dannes giftige gasser (hydrogenklorid, fosgen).',
            'slokk-omgivelse'),
      aid=('irr', 'skadelig', 'bevisstløs', 'vask'),
      prevent=('avtrekk', 'briller', 'Nitrilhansker beskytter bare noen få minutter mot '
               'diklormetan: skift straks ved søl.'),
      storage=('vanlig', 'Holdes borte fra alkalimetaller og aluminiumspulver.'),
      waste=('halogen', 'absorber'),
      other='Brukes til ekstraksjon; er tyngre enn vann og legger seg under vannfasen.'),
    C('EDDIKSYRE', 'CH3COOH', '64-19-7', alt='ISEDDIK', fourth='ETANSYRE',
      english='ACETIC ACID', mp='16.6', bp='117.9', density='1.049', flash='39', eps='6.20',
      eps_t='20', colour='fargeløs', look='væske; stivner under 17 °C',
      smell='stikkende, som eddik', water='blandbar', symbols=('C', '', ''), R='10-35',
      S='1/2-23-26-45', fill={'S23': 'damp'},
      general='Konsentrert eddiksyre (iseddik) er brannfarlig og sterkt etsende. '
              'Husholdningseddik (5-7 %) er lite farlig.',
      health=('etse', 'etse', 'Damp etser og irriterer luftveiene.', 'etse'),
      fire=('brennbar', 'slokk-løsemiddel'),
      aid=('etse', 'etse', 'frisk', 'etse'),
      prevent=('avtrekk', 'skjerm', 'nitril', 'flamme'),
      storage=('Oppbevares i ventilert skap, atskilt fra oksidasjonsmidler og baser.',),
      waste=('syre', 'syre'),
      other='Brukes i esterforsøk og titreringer av eddik.'),
    C('ETAN-1,2-DIOL', 'HOCH2CH2OH', '107-21-1', alt='ETYLENGLYKOL', fourth='GLYKOL',
      english='ETHYLENE GLYCOL', mp='-12.7', bp='197.3', density='1.113', flash='111',
      eps='41.4', eps_t='20', colour='fargeløs', look='sirupaktig væske', smell='luktfri',
      water='blandbar', symbols=('Xn', '', ''), R='22', S='2',
      instr='Etylenglykol omdannes til giftige syrer: metabolsk acidose og nyreskade. Motgift '
            'er fomepizol eller etanol; vurder hemodialyse.',
      general='Helseskadelig ved svelging; den søte smaken gir fare for forveksling. Omdannes '
              'i kroppen til stoffer som skader nyrene.',
      health=('irr', 'Helseskadelig; ca. 100 ml kan være dødelig for en voksen. Symptomene '
              'kommer ofte etter flere timer.', 'Lavt damptrykk; tåke kan irritere.', 'mild'),
      fire=('brennbar', 'slokk-løsemiddel'),
      aid=('irr', 'giftig', 'frisk', 'mild'),
      prevent=('briller', 'nitril', 'hygiene'),
      storage=('vanlig', 'mat'), waste=('organisk', 'absorber'),
      other='Brukes i frostvæske.'),
    C('ETANOL', 'C2H5OH', '64-17-5', alt='ETYLALKOHOL', fourth='SPRIT', english='ETHANOL',
      mp='-114.1', bp='78.3', density='0.789', flash='13', limits='3.3-19', eps='25.3',
      eps_t='20', colour='fargeløs', look='lettflytende væske', smell='alkoholaktig',
      water='blandbar', solvents='de fleste organiske løsemidler', symbols=('', 'F', ''),
      R='11', S='2-7-16',
      general='Meget brannfarlig. Lite giftig i små mengder.',
      health=('irr', 'Berusende; store mengder gir alkoholforgiftning.',
              'Damp i høye konsentrasjoner gir hodepine og døsighet.', 'avfetting'),
      fire=('F', 'Flammen er svakt blå og vanskelig å se i dagslys.', 'slokk-løsemiddel',
            'kjøl'),
      aid=('irr', 'Skyll munnen. Kontakt lege etter inntak av større mengder.', 'frisk',
           'mild'),
      prevent=('flamme', 'ventilasjon', 'briller'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Rødsprit er etanol tilsatt stoffer som gjør den udrikkelig.'),
    C('ETYLACETAT', 'CH3COOC2H5', '141-78-6', alt='ETYLETANOAT', english='ETHYL ACETATE',
      mp='-83.8', bp='77.1', density='0.900', flash='-4', limits='2.0-11.5', eps='6.08',
      eps_t='20', colour='fargeløs', look='lettflytende væske', smell='fruktaktig',
      water='noe løselig', symbols=('Xi', 'F', ''), R='11-36-66-67', S='2-16-26-33',
      general='Meget brannfarlig; irriterer øynene. Damp i høye konsentrasjoner gir døsighet.',
      health=('irr', 'skadelig', 'narkose', 'avfetting'),
      fire=SOLVENT_FIRE, aid=('irr', 'skadelig', 'frisk', 'vask'),
      prevent=('flamme', 'ventilasjon', 'briller', 'hansker-kort'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Ester av etanol og eddiksyre; løsemiddel i lim og lakk.'),
    C('FENOL', 'C6H5OH', '108-95-2', alt='KARBOLSYRE', english='PHENOL', mp='40.9',
      bp='181.9', density='1.07', note='Tetthet: fast stoff', flash='79',
      colour='fargeløs, rødlig med tiden', look='krystaller', smell='karakteristisk, skarp',
      water='løselig', symbols=('T', '', ''), R='23/24/25-34-48/20/21/22-68',
      S='1/2-24/25-26-28-36/37/39-45',
      fill={'S28': 'polyetylenglykol 300 eller 400, ellers med vann'},
      instr='Tas raskt opp gjennom huden og kan gi forgiftning med hjerterytmeforstyrrelser, '
            'kramper og nyreskade. Huden vaskes med polyetylenglykol (PEG 300/400) om '
            'tilgjengelig.',
      general='Giftig og etsende; tas raskt opp gjennom huden. Etseskadene gjør ofte ikke vondt '
              'i starten fordi nerveendene bedøves.',
      health=('etse', 'giftig', 'Damp er giftig og irriterer luftveiene.',
              'Etsende og giftig: tas opp gjennom huden; hvite, senere brune sår.'),
      fire=('Brennbart; damp fra smeltet fenol kan antennes.', 'slokk-vanlig'),
      aid=('etse', 'giftig', 'frisk', 'Ta av tilsølte klær straks. Tørk av med '
           'polyetylenglykol (PEG 300/400) om mulig, ellers skyll med rikelig vann i minst '
           '15 minutter. Kontakt lege.'),
      prevent=('lærer', 'avtrekk', 'skjerm', 'Bruk hansker av butylgummi eller neopren.'),
      storage=('giftskap', 'lys'), waste=('organisk', 'fei'),
      other='Var det første antiseptiske middelet i kirurgien.'),
    C('GLUKOSE', 'C6H12O6', '50-99-7', alt='DRUESUKKER', fourth='D-GLUKOSE',
      english='GLUCOSE', mp='146', density='1.54', note='Smeltepunkt for alfa-D-glukose',
      colour='hvit', look='krystallinsk pulver', smell='luktfri', water='lett løselig',
      general=NOT_CLASSIFIED, health=HARMLESS, fire=('fast', 'støv', 'slokk-vanlig'),
      aid=HARMLESS_AID, prevent=('briller', 'støv'), storage=('tørt',),
      waste=('ufarlig', 'fei'),
      other='Reduserende sukker: gir utslag med Fehlings og Benedicts reagens.'),
    C('GLYSEROL', 'C3H5(OH)3', '56-81-5', alt='GLYSERIN', fourth='PROPAN-1,2,3-TRIOL',
      english='GLYCEROL', mp='18.1', bp='290', density='1.261', flash='160', eps='46.5',
      eps_t='20', colour='fargeløs', look='tykk, sirupaktig væske', smell='luktfri',
      water='blandbar', general=NOT_CLASSIFIED, health=HARMLESS,
      fire=('Brennbar ved høy temperatur. Kan antennes av sterke oksidasjonsmidler som '
            'kaliumpermanganat.', 'slokk-vanlig'),
      aid=HARMLESS_AID, prevent=('briller', 'Hold borte fra sterke oksidasjonsmidler.'),
      storage=('vanlig',), waste=('ufarlig', 'tørk'),
      other='Brukes som glidemiddel når glassrør føres inn i gummikorker.'),
    C('HEKSAN', 'C6H14', '110-54-3', alt='N-HEKSAN', english='HEXANE', mp='-95.3',
      bp='68.7', density='0.659', flash='-22', limits='1.1-7.5', eps='1.89', eps_t='20',
      colour='fargeløs', look='lettflytende væske', smell='svak, bensinaktig',
      water='uløselig', solvents='etanol, eter, aceton, hydrokarboner',
      symbols=('Xn', 'F', 'N'), R='11-38-48/20-51/53-62-65-67',
      S='2-9-16-29-33-36/37-61-62',
      general='Meget brannfarlig. Langvarig innånding skader nervene i armer og ben. Fare for '
              'lungeskade ved svelging.',
      health=('damp', 'aspirasjon', 'Høye konsentrasjoner gir døsighet og svimmelhet; '
              'gjentatt innånding over tid skader nervene.', 'irr'),
      fire=SOLVENT_FIRE, aid=SOLVENT_AID,
      prevent=('avtrekk', 'flamme', 'statisk', 'briller', 'nitril'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Bytt gjerne ut med heptan, som ikke skader nervene.'),
    C('HEPTAN', 'C7H16', '142-82-5', alt='N-HEPTAN', english='HEPTANE', mp='-90.6',
      bp='98.4', density='0.684', flash='-4', limits='1.05-6.7', eps='1.92', eps_t='20',
      colour='fargeløs', look='lettflytende væske', smell='svak, bensinaktig',
      water='uløselig', solvents='etanol, eter, aceton, hydrokarboner',
      symbols=('Xn', 'F', 'N'), R='11-38-50/53-65-67', S='2-9-16-29-33-60-61-62',
      general='Meget brannfarlig. Fare for lungeskade ved svelging; dampen gir døsighet.',
      health=SOLVENT_HEALTH, fire=SOLVENT_FIRE, aid=SOLVENT_AID,
      prevent=('avtrekk', 'flamme', 'statisk', 'briller', 'nitril'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Upolart løsemiddel; brukes i stedet for heksan.'),
    C('METAN', 'CH4', '74-82-8', english='METHANE', mp='-182.5', bp='-161.5', gas=True,
      limits='5.0-15', colour='fargeløs', look='gass, lettere enn luft', smell='luktfri',
      water='svært lite løselig', symbols=('', 'F+', ''), R='12', S='2-9-16-33',
      general='Ikke giftig, men fortrenger luften i høye konsentrasjoner.',
      health=(NO_EFFECT, 'gass', 'kvelning', NO_EFFECT),
      fire=('gass', 'gass-steng', 'kjøl'),
      aid=('mild', 'gass', 'bevisstløs', 'mild'),
      prevent=('flamme', 'ventilasjon', 'gassflaske'),
      storage=('gassflaske',), waste=('gass', 'gass'),
      other='Hovedbestanddel i naturgass og biogass; gassen i handelen er tilsatt luktstoff.'),
    C('METANOL', 'CH3OH', '67-56-1', alt='METYLALKOHOL', fourth='TRESPRIT',
      english='METHANOL', mp='-97.5', bp='64.6', density='0.791', flash='11',
      limits='6.0-36', eps='33.0', eps_t='20', colour='fargeløs', look='lettflytende væske',
      smell='alkoholaktig', water='blandbar', symbols=('T', 'F', ''),
      R='11-23/24/25-39/23/24/25', S='1/2-7-16-36/37-45',
      instr='Metanol omdannes til maursyre: metabolsk acidose og synsskade. Symptomene kan '
            'komme etter 12-24 timer. Motgift er fomepizol eller etanol; vurder hemodialyse.',
      general='Giftig ved innånding, hudkontakt og svelging. Skader synsnerven; små mengder kan '
              'gi blindhet.',
      health=('irr', 'Giftig: 10 ml kan gi blindhet, større mengder død. Symptomene kommer '
              'ofte først etter mange timer.',
              'Giftig; damp gir hodepine, svimmelhet og synsforstyrrelser.',
              'Tas opp gjennom huden og avfetter den.'),
      fire=('F', 'Flammen er nesten usynlig i dagslys.', 'slokk-løsemiddel', 'kjøl'),
      aid=('irr', 'giftig', 'frisk', 'vask'),
      prevent=('avtrekk', 'flamme', 'briller', 'nitril'),
      storage=('Oppbevares i låsbart skap for brannfarlige væsker, kjølig og borte fra '
               'antennelseskilder.',),
      waste=('løsemiddel', 'absorber'),
      other='Merk alle beholdere tydelig: metanol kan forveksles med etanol.'),
    C('NAFTALEN', 'C10H8', '91-20-3', english='NAPHTHALENE', mp='80.3', bp='218',
      density='1.15', note='Tetthet: fast stoff', flash='79', colour='hvit',
      look='krystallflak', smell='sterk, som møllkuler', water='praktisk talt uløselig',
      solvents='etanol, eter, toluen', symbols=('Xn', '', 'N'), R='22-40-50/53',
      S='2-36/37-46-60-61',
      general='Helseskadelig ved svelging; mistenkt kreftfremkallende. Sublimerer langsomt ved '
              'romtemperatur.',
      health=('irr', 'Helseskadelig; kan bryte ned røde blodceller, særlig hos personer med '
              'G6PD-mangel.', 'Damp gir hodepine og kvalme.', 'irr'),
      fire=('fast', 'støv', 'Damp fra smeltet naftalen kan antennes.', 'slokk-vanlig'),
      aid=('irr', 'skadelig', 'frisk', 'vask'),
      prevent=('avtrekk', 'briller', 'nitril'),
      storage=('vanlig', 'Holdes tett lukket.'), waste=('organisk', 'fei'),
      other='Brukes til smeltepunktbestemmelse og avkjølingskurver.'),
    C('OKSALSYRE-DIHYDRAT', '(COOH)2*2H2O', '6153-56-6', alt='OKSALSYRE',
      fourth='ETANDISYRE', english='OXALIC ACID DIHYDRATE', mp='101.5', density='1.65',
      colour='fargeløs', look='krystaller', smell='luktfri', water='løselig',
      symbols=('Xn', '', ''), R='21/22', S='2-24/25',
      instr='Oksalat binder kalsium: fare for lavt kalsium i blodet og nyreskade. Ved '
            'svelging gis kalsium; følg kalsiumnivå og nyrefunksjon.',
      general='Helseskadelig ved svelging og hudkontakt. Binder kalsium i kroppen og kan skade '
              'nyrene.',
      health=('irr', 'Helseskadelig: kan gi lavt kalsium i blodet og nyreskade.',
              'Støv irriterer luftveiene.', 'Helseskadelig; irriterer.'),
      fire=('Brenner ved sterk oppvarming; spaltes og avgir karbonmonoksid.', 'slokk-vanlig'),
      aid=('irr', 'Skyll munnen og gi et glass melk. Kontakt lege eller Giftinformasjonen '
           '(22 59 13 00).', 'frisk', 'vask'),
      prevent=('briller', 'nitril', 'støv', 'hygiene'),
      storage=('vanlig', 'Holdes borte fra oksidasjonsmidler.'), waste=('organisk', 'fei'),
      other='Standardstoff ved titrering av permanganat og baser.'),
    C('PROPAN', 'C3H8', '74-98-6', english='PROPANE', mp='-187.6', bp='-42.1', gas=True,
      limits='2.1-9.5', colour='fargeløs', look='gass, tyngre enn luft', smell='luktfri',
      water='svært lite løselig', symbols=('', 'F+', ''), R='12', S='2-9-16',
      general='Ikke giftig, men fortrenger luften; flytende propan gir frostskader.',
      health=('frost', 'gass', 'kvelning', 'frost'),
      fire=('gass', 'Gassen er tyngre enn luft og samler seg i groper og kjellere.',
            'gass-steng', 'kjøl'),
      aid=('frost', 'gass', 'bevisstløs', 'frost'),
      prevent=('flamme', 'ventilasjon', 'gassflaske'),
      storage=('gassflaske', 'Lagres aldri under bakkenivå.'), waste=('gass', 'gass'),
      other='Brenngass i gassbrennere; gassen i handelen er tilsatt luktstoff.'),
    C('PROPAN-2-OL', '(CH3)2CHOH', '67-63-0', alt='2-PROPANOL', fourth='ISOPROPANOL',
      english='2-PROPANOL', mp='-87.9', bp='82.3', density='0.786', flash='12',
      limits='2.0-12.7', eps='20.2', eps_t='20', colour='fargeløs',
      look='lettflytende væske', smell='alkoholaktig', water='blandbar',
      symbols=('Xi', 'F', ''), R='11-36-67', S='2-7-16-24/25-26',
      general='Meget brannfarlig. Irriterer øynene; damp gir døsighet.',
      health=('irr', 'skadelig', 'narkose', 'avfetting'),
      fire=SOLVENT_FIRE, aid=('irr', 'skadelig', 'frisk', 'vask'),
      prevent=('flamme', 'ventilasjon', 'briller'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Brukes til desinfeksjon og rengjøring.'),
    C('SITRONSYRE', 'C6H8O7', '77-92-9', english='CITRIC ACID', mp='153', density='1.67',
      colour='hvit', look='krystaller', smell='luktfri', water='meget lett løselig',
      symbols=('Xi', '', ''), R='36', S='26', hazard_src='SUP',
      general='Irriterer øynene. Svak organisk syre som finnes i sitrusfrukter.',
      health=('irr', 'mild', 'Støv irriterer luftveiene.', 'mild'),
      fire=('fast', 'støv', 'slokk-vanlig'),
      aid=('irr', 'mild', 'frisk', 'mild'),
      prevent=('briller', 'støv'), storage=('tørt',), waste=('ufarlig', 'fei'),
      other='Vannfri syre; monohydratet C6H8O7*H2O er også vanlig. Surhetsregulerende middel '
            '(E 330).'),
    C('SUKROSE', 'C12H22O11', '57-50-1', alt='SAKKAROSE', fourth='SUKKER',
      english='SUCROSE', mp='186', mp_q='spalt.', density='1.59', colour='hvit',
      look='krystaller', smell='luktfri', water='meget lett løselig',
      general=NOT_CLASSIFIED, health=HARMLESS,
      fire=('fast', 'støv', 'Karamelliseres og forkulles ved oppvarming.', 'slokk-vanlig'),
      aid=HARMLESS_AID, prevent=('briller',), storage=('tørt',), waste=('ufarlig', 'fei'),
      other='Konsentrert svovelsyre forkuller sukker i en kraftig reaksjon (bare i '
            'avtrekkskap).'),
    C('SYKLOHEKSAN', 'C6H12', '110-82-7', english='CYCLOHEXANE', mp='6.6', bp='80.7',
      density='0.779', flash='-20', limits='1.3-8.0', eps='2.02', eps_t='20',
      colour='fargeløs', look='lettflytende væske', smell='svak, bensinaktig',
      water='uløselig', symbols=('Xn', 'F', 'N'), R='11-38-65-67-50/53',
      S='2-9-16-25-33-60-61-62',
      general='Meget brannfarlig. Fare for lungeskade ved svelging; dampen gir døsighet.',
      health=SOLVENT_HEALTH, fire=SOLVENT_FIRE, aid=SOLVENT_AID,
      prevent=('avtrekk', 'flamme', 'statisk', 'briller', 'nitril'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Stivner allerede ved 6,6 °C.'),
    C('TOLUEN', 'C6H5CH3', '108-88-3', alt='METYLBENZEN', english='TOLUENE', mp='-95.0',
      bp='110.6', density='0.867', flash='4', limits='1.1-7.1', eps='2.38', eps_t='25',
      colour='fargeløs', look='lettflytende væske', smell='søtlig, aromatisk',
      water='uløselig', solvents='etanol, eter, aceton', symbols=('Xn', 'F', ''),
      R='11-38-48/20-63-65-67', S='2-36/37-46-62',
      general='Meget brannfarlig. Mulig fare for fosterskader; langvarig innånding skader '
              'nervesystemet. Fare for lungeskade ved svelging.',
      health=SOLVENT_HEALTH, fire=SOLVENT_FIRE, aid=SOLVENT_AID,
      prevent=('avtrekk', 'flamme', 'gravid', 'briller', 'hansker-kort'),
      storage=('brannskap',), waste=('løsemiddel', 'absorber'),
      other='Brukes i stedet for benzen som aromatisk løsemiddel.'),
    C('UREA', 'CO(NH2)2', '57-13-6', alt='KARBAMID', english='UREA', mp='133',
      density='1.32', colour='hvit', look='krystaller eller korn', smell='luktfri',
      water='meget lett løselig', general=NOT_CLASSIFIED, health=HARMLESS,
      fire=('ikke', 'Spaltes over smeltepunktet og avgir ammoniakk.', 'slokk-omgivelse'),
      aid=HARMLESS_AID, prevent=('briller',), storage=('tørt',), waste=('ufarlig', 'fei'),
      other='Den første organiske forbindelsen som ble laget av uorganiske stoffer (Wöhler, '
            '1828).'),
]

DATABASES = [('uorganisk.dat', INORGANIC), ('organisk.dat', ORGANIC)]
DATABASE_DIR = 'dats\\database\\'
LIST_LINES = ['* VORNAT kjemikaliedatabaser', '* Databasefilene, i rekkefølge'] + [
    DATABASE_DIR + name for name, _ in DATABASES] + [DATABASE_DIR + 'avslutt.dat', '*']


# ---- writing -----------------------------------------------------------------------------------
def norwegian_key(name):
    # Norwegian alphabetical order: æ, ø and å come after z.
    return name.casefold().replace('æ', '{').replace('ø', '|').replace('å', '}')


def encode(line, what):
    try:
        data = line.encode('cp1252')
    except UnicodeEncodeError:
        fail('%s: not in code page 1252: %r' % (what, line))
    if any(b < 0x20 and b not in (0x07, 0x09) for b in data):
        fail('%s: control character in %r' % (what, line))
    return data


def write(relative, lines):
    path = os.path.join(ROOT, *relative.split('\\'))
    data = b''.join(encode(line, relative) + b'\r\n' for line in lines)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)
    print('%s: %d lines' % (relative.replace('\\', '/'), len(lines)))


def derived_fields(build_dir, formulas):
    """Fields 10, 11 and 39 of each formula, as the program's store derives them."""
    subprocess.run(['cmake', '--build', build_dir, '--target', 'vornat_database_derive'],
                   check=True, stdout=subprocess.DEVNULL)
    helper = os.path.join(build_dir, 'tools', 'database', 'vornat_database_derive')
    answer = subprocess.run([helper], input='\n'.join(formulas) + '\n', capture_output=True,
                            text=True, check=True).stdout.splitlines()
    if len(answer) != len(formulas):
        fail('the helper answered %d lines for %d formulas' % (len(answer), len(formulas)))
    fields = {}
    for formula, line in zip(formulas, answer):
        parts = line.split('\t')
        if len(parts) != 3 or not float(parts[0]) > 0:
            fail('the formula parser refuses %r: %s' % (formula, line))
        fields[formula] = parts
    return fields


def sheet_count(sections):
    """What the data sheet window counts when it joins the sections: per section its line
    feeds, one for its separator, and its length."""
    return sum(s.count('\n') + 1 + len(s) for s in sections)


def record_lines(chem, number, derived):
    lines = [''] * 200
    lines[0] = '\\'

    def put(line, text):
        if len(text) > FIELD_LIMIT:
            fail('%s: field %d longer than %d characters: %r' % (chem.name, line, FIELD_LIMIT,
                                                                 text))
        if text.startswith('\\'):
            fail('%s: field %d begins with a backslash' % (chem.name, line))
        lines[line - 1] = text

    for name in (chem.name, chem.alt, chem.english, chem.fourth):
        if name != name.upper():
            fail('%s: names are stored in upper case: %r' % (chem.name, name))
    mass, stoichiometric, quality = derived[chem.formula]
    v = chem.values
    put(3, chem.name)
    put(4, chem.alt)
    put(5, chem.cas)
    put(7, chem.english)
    put(8, chem.formula)
    put(9, chem.fourth)
    put(10, mass)
    put(11, stoichiometric)
    put(14, chem.colour)
    put(22, chem.look)
    put(27, chem.smell)
    put(39, quality)
    put(40, chem.qualifiers['density'])
    put(41, v['density'])
    if chem.gas:
        if v['density']:
            fail('%s: a gas has its vapour density, not a density' % chem.name)
        put(45, '%.2f' % (float(mass) / AIR_MOLAR_MASS))
    put(53, chem.qualifiers['mp'])
    put(54, v['mp'])
    put(72, chem.qualifiers['bp'])
    put(73, v['bp'])
    put(84, chem.vp_t if v['vp'] else '')
    put(86, v['vp'])
    put(88, v['flash'])
    put(157, chem.references())
    put(159, str(number))
    put(160, REVISED)
    health, fire, environment = chem.symbols
    for code, symbols in ((health, HEALTH_SYMBOLS), (fire, FIRE_SYMBOLS),
                          (environment, ENVIRONMENT_SYMBOLS)):
        if code not in [c for c, _ in symbols]:
            fail('%s: no symbol %r' % (chem.name, code))
    put(169, stored_code(environment))
    put(170, stored_code(health))
    put(171, stored_code(fire))
    put(180, chem.water_t if chem.water else '')
    put(184, chem.water)
    put(185, chem.solvents)
    put(189, v['limits'])
    put(190, chem.eps_t if v['eps'] else '')
    put(191, v['eps'])
    put(194, chem.note)
    for key in ('mp', 'bp', 'density', 'flash', 'eps', 'vp'):
        if v[key] and not re.match(r'^-?[0-9]+(\.[0-9]+)?$', v[key]):
            fail('%s: %s is no plain decimal: %r' % (chem.name, key, v[key]))

    sections = chem.sections()
    if len(sections) != SECTIONS:
        fail('%s: %d sections' % (chem.name, len(sections)))
    for s in sections:
        if '|' in s:
            fail('%s: a section holds the separator |' % chem.name)
    if sheet_count(sections) >= SHEET_COUNT_LIMIT:
        fail('%s: data sheet too long for the window (%d)' % (chem.name, sheet_count(sections)))
    lines[198] = ''.join(s + '|' for s in sections).replace(CRLF, BEL)
    return lines


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build'))
    if not os.path.isfile(os.path.join(build_dir, 'CMakeCache.txt')):
        fail('%s is not a configured build folder (cmake -S . -B build first)' % build_dir)
    everything = [c for _, chems in DATABASES for c in chems]
    seen = set()
    for chem in everything:
        for key in (chem.name, chem.cas):
            if key and key in seen:
                fail('%s twice' % key)
            seen.add(key)
    derived = derived_fields(build_dir, sorted({c.formula for c in everything}))

    write('dats\\opendats.dat', LIST_LINES)
    number = 0
    for name, chems in DATABASES:
        lines = []
        for chem in sorted(chems, key=lambda c: norwegian_key(c.name)):
            number += 1
            lines += record_lines(chem, number, derived)
        write(DATABASE_DIR + name, lines + ['\\'])
    write(DATABASE_DIR + 'avslutt.dat', ['\\'])

    fastedit = 'dats\\datfiles\\fastedit\\'
    for name, symbols in (('fsyhelse.dat', HEALTH_SYMBOLS), ('fsybrann.dat', FIRE_SYMBOLS),
                          ('fsymiljo.dat', ENVIRONMENT_SYMBOLS)):
        lines = symbol_lines(symbols)
        if any(len(line) > SYMBOL_LIMIT for line in lines):
            fail('%s: a line longer than %d characters' % (name, SYMBOL_LIMIT))
        write(fastedit + name, lines)
    for name, phrases in PHRASE_FILES:
        if not 10 <= len(phrases) or (name not in ('rsetn.dat', 'ssetn.dat') and
                                      len(phrases) > 30):
            fail('%s: %d phrases' % (name, len(phrases)))
        write(fastedit + name, phrase_file_lines(phrases))


if __name__ == '__main__':
    main()
