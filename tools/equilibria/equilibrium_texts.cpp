#include "tools/equilibria/equilibrium_texts.h"
#include "settings/settings.h"
#include "tools/equilibria/dissociation.h"

namespace {

struct Texts {
    const char* english;
    const char* norwegian;
};

// In the order of EquilibriumMessage.
const Texts MessageTexts[] = {
    {"ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!",
     "TALLFEIL\n\nVORNAT har registrert ugyldige tall\neller feilaktig bruk av tallfelt!"},
    {"ILLEGAL H3O+/OH- CONC. OR pH-VALUE \n\nLegal pH-values and [H3O+/OH-]:\n\nACID: pH<=7 and "
     "[H3O+]>=1E-7\nBASE: pH>=7 and [OH-]>=1E-7",
     "UGYLDIG H3O+/OH- KONS. ELLER pH-VERDI \n\nLovlige pH-verdier og [H3O+/OH-]:\n\nSYRE: pH<=7 "
     "og [H3O+]>=1E-7\nBASE: pH>=7 og [OH-]>=1E-7"},
    {"MISSING H3O+ OR OH- IN DISSOCIATION FIELD\n\n", "MANGLENDE H3O+ ELLER OH- I DISSOSIASJONSFELT\n\n"},
    {"ILLEGAL USE OF COEFFICIENT IN DISSOCIATION FIELD\n\n", "ULOVLIG BRUK AV KOEFFISIENTER I DISSOSIASJONSFELT\n\n"},
    {"BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!",
     "BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n\nVORNAT har registrert at "
     "dissosiasjonsuttrykket inneholder feile koeffisienter.!"},
    {"FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) Unknown/missing "
     "token/symbols in dissoc. expr.\n2) Dissoc. expr. not in balance.",
     "FORMELFEIL ELLER ULØSBART DISSOSIASJONSUTTRYKK\n\nFølgende feil er sannsynlig\n1) "
     "Ukjente/manglende tegn/symboler i et eller flere av dissosiasjonsuttrykkets felter.\n2) "
     "Dissosiasjonsuttrykket er ikke balansert."},
    {"UNKNOWN COMBINATION OF NUMBERS\n\nPossible errors:\nNumber fields contain too few numbers, "
     "too many numbers,\nor unknown combination of numb.",
     "UKJENTE TALLKOMBINASJONER\n\nFeil oppstått som følge av at:\nTallfeltene inneholder for få "
     "tall, for mange tall,\neller ukjente tallkombinasjoner"},
    {"ILLEGAL NUMB. IN EXPR.\n\nProblem caused by:\nNumbers too high/low",
     "UGYLDIG(E) TALLVERDI(ER) I UTTRYKK\n\nBeregning lar seg ikke gjennomføre fordi:\n"
     "Tallverdien i ett eller flere av feltene er for høy eller for lav"},
    {"MISSING SOLVENT\n\nSolvent mass >0 before calc.!",
     "MANGLENDE LØSNINGSMIDDEL\n\nLøsningsmiddelets masse >0 kreves angitt før beregning!"},
    {"ILLEGAL COMPOUND\n\nCompound/formula shouldn't be argumented by a number!",
     "ULOVLIG FORBINDELSE\n\nForbindelsen kan ikke være argumentert med tall!"},
    {"ERRONEOUS USE OF NUMBER FIELD\n\nFollowing values can/should be used reg. common ion "
     "effect calc.:\nsolubility product + conc. of common ion!",
     "FEILAKTIG BRUK AV NUMMERFELTER\n\nVed fellesionberegninger skal kun løselighetsproduktet\n"
     "samt kons. av fellesionet angis!"},
    {"ERRONEOUS USE OF NUMBER FIELD\n\nOnly one of the following number fields can/should be\n"
     "used during a non-common ion effect calc.:\n\n1)Comp. amount of mol\n2)Comp. dissolved "
     "mass\n3)Anion conc.\n4)Cation conc.\n5)Solubility product",
     "FEILAKTIG BRUK AV NUMMERFELTER\n\nVed beregninger som ikke involverer\nfellesioneffekt, "
     "angis kun en av følgende verdier:\n\n1)Forbindelsens oppløste molmengde\n2)Forbindelsens "
     "oppløste masse\n3)Anion-kons.\n4)Kation-kons.\n5)Løselighetsproduktet"},
    {"ERRONEOUS USE OF NUMBER FIELD (COMMON ION EFFECT CALC.)\n\nLegal used fields during common "
     "ion calc.:\nTHE common ion + solubility product!",
     "FEILAKTIG PLASSERTE VERDIER VED FELLESIONBEREGNING\n\nVed beregninger som involverer "
     "fellesion angis kun ett fellesion, samt løselighetsproduktet!"},
    {"MISSING SOLUBILITY PRODUCT\n\nMissing solubility product (common ion effect calc.)!",
     "MANGLENDE LØSELIGHETSPRODUKT\n\nVed fellesionberegninger kreves løselighetsproduktet "
     "angitt!"},
    {"ILLEGAL ADD/REPLACE! BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!",
     "INGEN LAGRING! BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n\nVORNAT har registrert at "
     "dissosiasjonsuttrykket inneholder feile koeffisienter.!"},
    {"ILLEGAL ADD/REPLACE! FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) "
     "Unknown/missing token/symbols in dissoc. expr.\n2) Dissoc. expr. not in balance.",
     "INGEN LAGRING! FORMELFEIL ELLER ULØSBART DISSOSIASJONSUTTRYKK\n\nFølgende feil er "
     "sannsynlig\n1) Ukjente/manglende tegn/symboler i et eller flere av dissosiasjonsuttrykkets "
     "felter.\n2) Dissosiasjonsuttrykket er ikke balansert."},
    {"FORMULA TOO LONG IN DISSOC. EXPR.\n\nA field of the dissociation expression is too long "
     "to be checked.",
     "FOR LANG FORMEL I DISSOSIASJONSUTTRYKKET\n\nEt av feltene i dissosiasjonsuttrykket er for "
     "langt til å kontrolleres."},
};

static_assert(sizeof MessageTexts / sizeof MessageTexts[0] == FormulaTooLongMessage + 1,
              "one pair of texts for each message");

}  // namespace

const char* EquilibriumMessageText(EquilibriumMessage message, int languageCode) {
    const Texts& t = MessageTexts[message];
    return languageCode == LanguageEnglish ? t.english : t.norwegian;
}

EquilibriumMessage StoreRefusalMessage(int result, bool tooLong) {
    if (result == DissociationUnbalanced) return StoreBalanceErrorMessage;
    return tooLong ? FormulaTooLongMessage : StoreFormulaErrorMessage;
}
