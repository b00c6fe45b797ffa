// The Weak acid/base tool "SYREBASE" through its run function: the six examples and the
// refusals as tables of typed fields, expected field texts and message boxes; acids and bases
// looked up in acconst.dat; the ion swap; the acid constant editor opened from the tool with
// the formula list following its changes; the English texts and the template.
#include "equilibrium_tool_test.h"

#include "tools/equilibria/syrebase.h"
#include "tools/equilibria/syrebase_ids.h"
#include "tools/equilibria/syrekons_ids.h"

#include "core/records/records.h"
#include "platform/resources/resources.h"
#include "settings/settings.h"
#include "tools/equilibria/equilibrium_texts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Id = SyrebaseId;
using namespace equilibrium_test;

// The acid constant file read by the formula list. Only the tests that call WriteFixture write it.
const char* const Disk = "dats/datfiles/atomdata/acconst.dat";

// Nine lines per record: formula, English name, Norwegian name, two empty lines, the water ion,
// the conjugate ion, the constant and the temperature. The formula list shows them in this order.
const std::vector<Record> Fixture = {
    {"CH3COOH", "Acetic acid", "Eddiksyre", "", "", "H3O+", "CH3COO-", "1.75E-05", "25"},
    {"NH3", "Ammonia", "Ammoniakk", "", "", "OH-", "NH4+", "1.8E-05", "25"},
    {"HCN", "Hydrogen cyanide", "Blåsyre", "", "", "H3O+", "CN-", "6.2E-10", "20"},
};

// The fields Calculate fills: the results and the species row.
const int ResultIds[] = {Id::ResultConstant, Id::ResultConjugate,  Id::ResultIon,  Id::ResultAcid,    Id::ResultPH,
                         Id::ResultPK,       Id::SpeciesConjugate, Id::SpeciesIon, Id::SpeciesFormula};

// Runs the SYREBASE dialog through the shared equilibrium tool helpers.
class WeakAcidBaseTool : public EquilibriumToolTest {
protected:
    // Writes the three fixture records to acconst.dat.
    static void WriteFixture() { WriteRecords(Disk, Fixture); }
    // Runs the weak acid/base dialog with the given script.
    static void Run(const std::function<void(plat::Dialog&)>& script) { RunDialog(RunWeakAcidBaseDialog, script); }
};

// Each example fills its fields without calculating; Calculate then gives its results.
TEST_F(WeakAcidBaseTool, ExamplesGiveTheirResults) {
    // The species row that Calculate fills for the acetic acid examples 1 to 5.
    const Fields acetic = {
        {Id::SpeciesConjugate, "CH3COO-"}, {Id::SpeciesIon, "H3O+"}, {Id::SpeciesFormula, "CH3COOH"}};
    // Example 1: C = 0.1 and K = 1.75E-5 give x²/(0.1 − x) = K, so x = 0.00131415. Then pH =
    // −log10(x) = 2.88136 and pK = −log10(K) = 4.75696. Example 2: [H3O+] = 0.002 leaves an acid
    // of x²/K = 4E-6/1.75E-5 = 0.228571. Example 3: pH 4 gives 1E-8/1.75E-5 = 0.000571429.
    const struct Case {
        int number;
        Fields typed;    // the filled inputs
        Fields results;  // after Calculate
        Fields species;
    } cases[] = {
        {1,
         {{Id::AcidConcentration, "0.1"}, {Id::Constant, "1.75E-5"}},
         {{Id::ResultIon, "0.00131415"},
          {Id::ResultConjugate, "0.00131415"},
          {Id::ResultAcid, "0.0986859"},
          {Id::ResultConstant, "1.75E-5"},
          {Id::ResultPK, "4.75696"},
          {Id::ResultPH, "2.88136"}},
         acetic},
        {2,
         {{Id::IonConcentration, "0.002"}, {Id::Constant, "1.75E-5"}},
         {{Id::ResultIon, "0.002"},
          {Id::ResultConjugate, "0.002"},
          {Id::ResultAcid, "0.228571"},
          {Id::ResultConstant, "1.75E-5"},
          {Id::ResultPK, "4.75696"},
          {Id::ResultPH, "2.69897"}},
         acetic},
        {3,
         {{Id::PH, "4"}, {Id::Constant, "1.75E-5"}},
         {{Id::ResultIon, "0.0001"},
          {Id::ResultConjugate, "0.0001"},
          {Id::ResultAcid, "0.000571429"},
          {Id::ResultConstant, "1.75E-5"},
          {Id::ResultPK, "4.75696"},
          {Id::ResultPH, "4"}},
         acetic},
        {4,
         {{Id::CommonConjugate, "0.1"}, {Id::AcidConcentration, "0.1"}, {Id::Constant, "1.75E-5"}},
         {{Id::ResultIon, "1.74939E-05"},
          {Id::ResultConjugate, "0.100017"},
          {Id::ResultAcid, "0.0999825"},
          {Id::ResultConstant, "1.75E-5"},
          {Id::ResultPK, "4.75696"},
          {Id::ResultPH, "4.75711"}},
         acetic},
        {5,
         {{Id::PH, "7"}, {Id::AcidConcentration, "0.001"}, {Id::Constant, "1.75E-5"}},
         {{Id::ResultIon, "1E-07"},
          {Id::ResultConjugate, "1E-07 + 0.174982"},
          {Id::ResultAcid, "0.0009999"},
          {Id::ResultConstant, "1.75E-5"},
          {Id::ResultPK, "4.75696"},
          {Id::ResultPH, "7"}},
         acetic},
        {6,
         {{Id::IonConcentration, "1E-6"}, {Id::AcidConcentration, "0.2"}, {Id::Constant, "5.85E-10"}},
         {{Id::ResultIon, "1E-06"},
          {Id::ResultConjugate, "1E-6 + 0.000115999"},
          {Id::ResultAcid, "0.199999"},
          {Id::ResultConstant, "5.85E-10"},
          {Id::ResultPK, "9.23284"},
          {Id::ResultPH, "6"}},
         {{Id::SpeciesConjugate, "CN-"}, {Id::SpeciesIon, "H3O+"}, {Id::SpeciesFormula, "HCN"}}},
    };
    // The seven number inputs. An example fills only those named in its case and must empty the
    // rest.
    const int inputIds[] = {Id::CommonConjugate,   Id::CommonIon, Id::IonConcentration, Id::ConjugateConcentration,
                            Id::AcidConcentration, Id::PH,        Id::Constant};
    // Example 5 shows the conjugate as 1E-07 + 0.174982, where 0.174982 = 1.75E-5 × 0.0009999 /
    // 1E-7. Example 6 gives 5.85E-10 × 0.199999 / 1E-6 = 0.000116999 and pK 9.23284.
    Run([&](plat::Dialog& dlg) {
        // Every field a previous example or calculation filled is emptied first.
        for (int id : inputIds) kit::setField(dlg, id, "9");
        // The cases run in one dialog, so each example must overwrite what the previous example
        // and its Calculate left.
        for (const Case& c : cases) {
            const std::string what = "example " + std::to_string(c.number);
            // The example buttons have consecutive ids: example n is FirstExample + n − 1.
            ASSERT_TRUE(kit::click(dlg, Id::FirstExample + c.number - 1));
            const bool hcn = c.number == 6;
            // Each example sets the formula, the ions and both names, "Example n" and "Eksempel
            // n", whatever the language.
            Fields filled = {{Id::Formula, hcn ? "HCN" : "CH3COOH"},
                             {Id::WaterIon, "H3O+"},
                             {Id::Conjugate, hcn ? "CN-" : "CH3COO-"},
                             {Id::EnglishName, "Example " + std::to_string(c.number)},
                             {Id::NorwegianName, "Eksempel " + std::to_string(c.number)}};
            // An input missing from the case's typed list is expected empty. This checks that the
            // earlier "9"s and results were cleared.
            for (int id : inputIds) {
                const auto typed =
                    std::find_if(c.typed.begin(), c.typed.end(), [id](auto& f) { return f.first == id; });
                filled.push_back({id, typed == c.typed.end() ? "" : typed->second});
            }
            // Until Calculate is pressed, every result and species field stays empty.
            for (int id : ResultIds) filled.push_back({id, ""});
            Expect(dlg, filled, what + " filled");
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            Expect(dlg, c.results, what);
            Expect(dlg, c.species, what);
        }
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Tab takes the rows from the top as they stand: the names and the temperature, then the
// dissociation under them, left to right.
TEST_F(WeakAcidBaseTool, TabTakesTheRowsFromTheTop) {
    // Starting at EnglishName, the list holds that control and the next six reached by Tab.
    Run([&](plat::Dialog& dlg) {
        EXPECT_EQ(kit::tabStops(dlg, Id::EnglishName, 6),
                  (std::vector<int>{Id::EnglishName, Id::NorwegianName, Id::Temperature, Id::Formula, Id::Conjugate,
                                    Id::WaterIon, Id::AcidBaseData}));
    });
}

// Each refusal shows its message boxes in order, in the language chosen, and empties the
// results an earlier calculation left.
TEST_F(WeakAcidBaseTool, RefusalsShowTheirMessagesAndEmptyTheResults) {
    // Each case loads example 1, calculates it, then types over it and calculates again. "too many
    // numbers" adds a pH and an [H3O+] to C and K. "all of it dissociated" gives C = [H3O+] = 0.01
    // without K. The last two cases show a heading box and then a shared formula or balance
    // message.
    const struct Case {
        const char* name;
        int language;
        Fields typed;  // over example 1 (acetic acid, C 0.1, K 1.75E-5)
        Lines messages;
    } cases[] = {
        {"pH above 7 for an acid",
         LanguageEnglish,
         {{Id::AcidConcentration, ""}, {Id::PH, "8"}},
         {"ILLEGAL H3O+/OH- CONC. OR pH-VALUE \n\nLegal pH-values and [H3O+/OH-]:\n\nACID: pH<=7 and "
          "[H3O+]>=1E-7\nBASE: pH>=7 and [OH-]>=1E-7"}},
        {"pH below 7 for a base",
         LanguageNorwegian,
         {{Id::Formula, "NH3"},
          {Id::WaterIon, "OH-"},
          {Id::Conjugate, "NH4+"},
          {Id::AcidConcentration, ""},
          {Id::PH, "6"}},
         {"UGYLDIG H3O+/OH- KONS. ELLER pH-VERDI \n\nLovlige pH-verdier og [H3O+/OH-]:\n\nSYRE: pH<=7 og "
          "[H3O+]>=1E-7\nBASE: pH>=7 og [OH-]>=1E-7"}},
        {"[H3O+] below 1E-7",
         LanguageEnglish,
         {{Id::IonConcentration, "5E-8"}},
         {EquilibriumMessageText(PHRangeMessage, LanguageEnglish)}},
        {"K of 0",
         LanguageEnglish,
         {{Id::Constant, "0"}},
         {"ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"}},
        {"decimal comma",
         LanguageNorwegian,
         {{Id::AcidConcentration, "0,1"}},
         {"TALLFEIL\n\nVORNAT har registrert ugyldige tall\neller feilaktig bruk av tallfelt!"}},
        {"negative concentration",
         LanguageEnglish,
         {{Id::CommonIon, "-0.1"}},
         {EquilibriumMessageText(NumberMessage, LanguageEnglish)}},
        {"no accepted combination",
         LanguageEnglish,
         {{Id::AcidConcentration, ""}},
         {"UNKNOWN COMBINATION OF NUMBERS\n\nPossible errors:\nNumber fields contain too few numbers, too many "
          "numbers,\nor unknown combination of numb."}},
        {"too many numbers",
         LanguageNorwegian,
         {{Id::PH, "3"}, {Id::IonConcentration, "0.001"}},
         {"UKJENTE TALLKOMBINASJONER\n\nFeil oppstått som følge av at:\nTallfeltene inneholder for få tall, for "
          "mange tall,\neller ukjente tallkombinasjoner"}},
        {"all of it dissociated",
         LanguageEnglish,
         {{Id::Constant, ""}, {Id::AcidConcentration, "0.01"}, {Id::IonConcentration, "0.01"}},
         {"ILLEGAL NUMB. IN EXPR.\n\nProblem caused by:\nNumbers too high/low"}},
        {"nothing left undissociated",
         LanguageNorwegian,
         {{Id::Constant, ""}, {Id::AcidConcentration, "0.001"}, {Id::PH, "3"}},
         {"UGYLDIG(E) TALLVERDI(ER) I UTTRYKK\n\nBeregning lar seg ikke gjennomføre fordi:\nTallverdien i ett "
          "eller flere av feltene er for høy eller for lav"}},
        {"neither H3O+ nor OH-",
         LanguageEnglish,
         {{Id::WaterIon, "H2O"}},
         {"MISSING H3O+ OR OH- IN DISSOCIATION FIELD\n\n",
          EquilibriumMessageText(FormulaErrorMessage, LanguageEnglish)}},
        {"coefficient before the conjugate ion",
         LanguageNorwegian,
         {{Id::Conjugate, "2CH3COO-"}},
         {"ULOVLIG BRUK AV KOEFFISIENTER I DISSOSIASJONSFELT\n\n",
          EquilibriumMessageText(BalanceErrorMessage, LanguageNorwegian)}},
    };
    // Each case opens its own dialog in its own language.
    for (const Case& c : cases) {
        LanguageCode = c.language;
        // Only the boxes from this index on are compared with the case's messages.
        const std::size_t shown = kit::messageBoxes().size();
        Run([&](plat::Dialog& dlg) {
            ASSERT_TRUE(kit::click(dlg, Id::FirstExample));
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            // This confirms the first calculation filled the results, so the empty results checked
            // below come from the refused calculation.
            ASSERT_EQ(kit::field(dlg, Id::ResultPH), "2.88136") << c.name;
            for (const auto& f : c.typed) kit::setField(dlg, f.first, f.second);
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            // The six result fields must be empty. The species row is not checked here.
            for (int id :
                 {Id::ResultConstant, Id::ResultConjugate, Id::ResultIon, Id::ResultAcid, Id::ResultPH, Id::ResultPK})
                EXPECT_EQ(kit::field(dlg, id), "") << c.name << ", field " << id;
            // The input fields stand as typed.
            for (const auto& f : c.typed) EXPECT_EQ(kit::field(dlg, f.first), f.second) << c.name;
        });
        EXPECT_EQ(kit::plainBoxTexts(shown), c.messages) << c.name;
    }
}

// A dissociation that does not balance as typed is told and empties the species row, but the
// numbers, which are right, are solved and shown.
TEST_F(WeakAcidBaseTool, UnbalancedDissociationKeepsTheSolvedNumbers) {
    // The formula and the conjugate are changed on top of example 1. Each pair fails the balance
    // check in a different way.
    const struct {
        const char* formula;
        const char* conjugate;
        const char* message;
    } cases[] = {
        {"H2SO4", "SO4-2", "BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!"},
        {"Qq", "Q-",
         "FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) Unknown/missing token/symbols in "
         "dissoc. expr.\n2) Dissoc. expr. not in balance."},
        // Longer than the balancer reads.
        {"CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2COOH", "CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2COO-",
         "FORMULA TOO LONG IN DISSOC. EXPR.\n\nA field of the dissociation expression is too long to be "
         "checked."},
    };
    LanguageCode = LanguageEnglish;
    for (const auto& c : cases) {
        const std::size_t shown = kit::messageBoxes().size();
        Run([&](plat::Dialog& dlg) {
            // Example 1 is calculated first, so C = 0.1 and K = 1.75E-5 stay as they were.
            ASSERT_TRUE(kit::click(dlg, Id::FirstExample));
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            kit::setField(dlg, Id::Formula, c.formula);
            kit::setField(dlg, Id::Conjugate, c.conjugate);
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            // With C and K unchanged, the pH is still 2.88136 and the acid 0.0986859. Only the
            // species row is emptied.
            Expect(dlg,
                   {{Id::ResultPH, "2.88136"},
                    {Id::ResultAcid, "0.0986859"},
                    {Id::SpeciesIon, ""},
                    {Id::SpeciesConjugate, ""},
                    {Id::SpeciesFormula, ""}},
                   c.formula);
        });
        // Each case gives exactly one message box.
        EXPECT_EQ(kit::plainBoxTexts(shown), Lines{c.message}) << c.formula;
    }
}

// The list is read from acconst.dat when it drops down; choosing a formula loads its record and
// shows its equilibrium at an initial concentration of 1, for an acid and for a base.
TEST_F(WeakAcidBaseTool, LooksUpAcidsAndBasesInTheConstantList) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        // After the drop-down reads acconst.dat, the list holds the three fixture formulas in file
        // order.
        ExpectListReadOnDropDown(dlg, Id::Formula, "HF", {"CH3COOH", "NH3", "HCN"});
        // The pH and the common ion typed here must be emptied when a record is chosen.
        kit::setField(dlg, Id::PH, "4");
        kit::setField(dlg, Id::CommonIon, "0.5");
        ASSERT_TRUE(kit::chooseComboItem(dlg, Id::Formula, 1));
        // NH3 is loaded with C = 1: x²/(1 − x) = 1.8E-5 gives [OH-] = 0.00423365. Then pOH =
        // 2.37331 and pH = 14 − 2.37331 = 11.6267, with pK = −log10(1.8E-5) = 4.74473.
        Expect(dlg,
               {{Id::Formula, "NH3"},
                {Id::EnglishName, "Ammonia"},
                {Id::NorwegianName, "Ammoniakk"},
                {Id::WaterIon, "OH-"},
                {Id::Conjugate, "NH4+"},
                {Id::Constant, "1.8E-05"},
                {Id::Temperature, "25"},
                {Id::PH, ""},
                {Id::CommonIon, ""},
                {Id::AcidConcentration, "1"},
                {Id::ResultIon, "0.00423365"},
                {Id::ResultConjugate, "0.00423365"},
                {Id::ResultAcid, "0.995766"},
                {Id::ResultConstant, "1.8E-05"},
                {Id::ResultPK, "4.74473"},
                {Id::ResultPH, "11.6267"},
                {Id::SpeciesIon, "OH-"},
                {Id::SpeciesConjugate, "NH4+"},
                {Id::SpeciesFormula, "NH3"}},
               "ammonia");
        // HCN with C = 1 and K = 6.2E-10 gives [H3O+] = 2.48995E-05 and pH 4.60381. The
        // temperature, 20, comes from the record.
        ChooseAgain(dlg, Id::Formula, 2);
        Expect(dlg,
               {{Id::Formula, "HCN"},
                {Id::WaterIon, "H3O+"},
                {Id::Conjugate, "CN-"},
                {Id::Temperature, "20"},
                {Id::ResultIon, "2.48995E-05"},
                {Id::ResultPH, "4.60381"},
                {Id::SpeciesFormula, "HCN"}},
               "hydrogen cyanide");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(WeakAcidBaseTool, MissingConstantListLeavesTheListEmpty) {
    // No fixture file is written, so the formula list must stay empty.
    ExpectEmptyListWithoutFile(RunWeakAcidBaseDialog, Id::Formula);
}

// H3O+ typed as the conjugate ion changes places with the other ion before the calculation.
TEST_F(WeakAcidBaseTool, SwapsTheIons) {
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Id::FirstExample));
        // H3O+ is typed in the conjugate field and acetate in the water ion field.
        kit::setField(dlg, Id::Conjugate, "H3O+");
        kit::setField(dlg, Id::WaterIon, "CH3COO-");
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        // Calculate puts the ions back in their places and gives example 1's pH, as if they had
        // been typed that way.
        Expect(dlg,
               {{Id::WaterIon, "H3O+"},
                {Id::Conjugate, "CH3COO-"},
                {Id::ResultPH, "2.88136"},
                {Id::SpeciesIon, "H3O+"},
                {Id::SpeciesConjugate, "CH3COO-"}},
               "swapped");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Erase text empties the number fields and leaves the rest.
TEST_F(WeakAcidBaseTool, EraseTextEmptiesTheNumberFields) {
    Run([](plat::Dialog& dlg) {
        // Example 4 is the buffer, pH 4.75711. Its fields give Erase text something to empty.
        ASSERT_TRUE(kit::click(dlg, Id::FirstExample + 3));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        // These four are filled as well, so every number input holds text before the erase.
        for (int id : {Id::IonConcentration, Id::ConjugateConcentration, Id::PH, Id::CommonIon})
            kit::setField(dlg, id, "1");
        ASSERT_TRUE(kit::click(dlg, Id::EraseText));
        // All seven number inputs are empty afterwards, including those the example filled.
        for (int id : {Id::AcidConcentration, Id::IonConcentration, Id::ConjugateConcentration, Id::CommonConjugate,
                       Id::CommonIon, Id::PH, Id::Constant})
            EXPECT_EQ(kit::field(dlg, id), "") << id;
        // The formula, the ions and the calculated pH are left as they were.
        Expect(dlg, {{Id::Formula, "CH3COOH"}, {Id::WaterIon, "H3O+"}, {Id::ResultPH, "4.75711"}}, "kept");
    });
}

// Enter calculates (Calculate is the default button), also in the formula field when the typed
// formula is in its list: the typed numbers stand, no record is loaded.
TEST_F(WeakAcidBaseTool, EnterCalculates) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Id::FirstExample));
        // Enter in a number field calculates example 1 and gives pH 2.88136.
        ASSERT_TRUE(kit::focus(dlg, Id::AcidConcentration));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(kit::field(dlg, Id::ResultPH), "2.88136");
        // The drop-down reads the file, which puts HCN in the formula list.
        ASSERT_TRUE(kit::dropDown(dlg, Id::Formula));
        kit::setField(dlg, Id::AcidConcentration, "0.01");
        // The typed HCN is a listed formula.
        ASSERT_TRUE(kit::setField(dlg, Id::Formula, "HCN"));  // beside the acetate ions: no balance
        kit::pressKey(dlg, Qt::Key_Return);
        // The names and ions stay from example 1, so Enter loaded no record. C = 0.01 with K =
        // 1.75E-5 gives x = 0.000409672, leaving an acid of 0.00959033. The species row is empty
        // because HCN with acetate does not balance.
        Expect(dlg,
               {{Id::EnglishName, "Example 1"},
                {Id::Conjugate, "CH3COO-"},
                {Id::AcidConcentration, "0.01"},
                {Id::ResultAcid, "0.00959033"},
                {Id::SpeciesFormula, ""}},
               "enter in the formula");
    });
    // This test sets no language. The one box expected is the Norwegian formula error from the
    // unbalanced HCN.
    EXPECT_EQ(kit::plainBoxTexts(0), Lines{EquilibriumMessageText(FormulaErrorMessage, LanguageNorwegian)});
}

// The editor opens from the tool with the tool as its parent; a record added there is in the
// tool's list the next time it drops down.
TEST_F(WeakAcidBaseTool, ConstantListFollowsItsEditor) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        // The list is read before the editor opens, so the change made in the editor must reach
        // the list on the next drop-down.
        ASSERT_TRUE(kit::dropDown(dlg, Id::Formula));
        ASSERT_EQ(kit::listItems(dlg, Id::Formula).size(), 3u);
        namespace E = SyrekonstId;
        // The editor is opened with the Acid/base data button. HF is typed there and stored with
        // After, and the list must then read CH3COOH, HF, NH3, HCN. Choosing index 1 must load
        // HF's name, conjugate and constant into the tool.
        ExpectListFollowsEditor(
            dlg, Id::Formula,
            {Id::AcidBaseData,
             {{E::Formula, "HF"},
              {E::EnglishName, "Hydrofluoric acid"},
              {E::WaterIon, "H3O+"},
              {E::Conjugate, "F-"},
              {E::Constant, "6.8E-04"},
              {E::Temperature, "25"}},
             E::After,
             {"CH3COOH", "HF", "NH3", "HCN"},
             1,
             {{Id::EnglishName, "Hydrofluoric acid"}, {Id::Conjugate, "F-"}, {Id::Constant, "6.8E-04"}}});
        // Choosing HF also calculates, so the pH field is filled.
        EXPECT_FALSE(kit::field(dlg, Id::ResultPH).empty());
    });
    // Two modal dialogs open in order, the tool and then the editor from it.
    EXPECT_EQ(kit::modalsOpened(), (Lines{"SYREBASE", "SYREKONST"}));
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(WeakAcidBaseTool, TextsInBothLanguages) {
    // The 113 blanks separate the formula heading from the H3O+ / OH- heading in both languages.
    const std::string blanks(113, ' ');
    // Each entry holds a language, the expected caption and the expected control texts.
    const std::vector<LanguageTexts> cases = {
        {LanguageNorwegian,
         "SVAK SYRE/BASE",
         {{plat::IdCancel, "Lukk"},
          {Id::ExamplesLabel, "Eksempler:"},
          {Id::NorwegianNameLabel, "Navn (No.)"},
          {Id::EnglishNameLabel, "Navn (Eng.)"},
          {Id::EquationGroup, "Dissosiasjonsligning"},
          {Id::Calculate, "Beregn"},
          {Id::CommonGroup, "Fellesioneffekt (buffer)"},
          {Id::EraseText, "Fjerne feltinnhold"},
          {Id::BeforeDissociationLabel, "->Før diss."},
          {Id::ResultGroup, "Beregnede verdier"},
          {Id::EquationHeading, "Formel" + blanks + "H3O+ / OH-"},
          {Id::AcidBaseData, "Syre/base-data"}}},
        {LanguageEnglish,
         "VORNAT - WEAK ACID/BASE",
         {{plat::IdCancel, "Close"},
          {Id::ExamplesLabel, "Examples:"},
          {Id::NorwegianNameLabel, "Trivial name etc.:"},
          {Id::EnglishNameLabel, "Name:"},
          {Id::EquationGroup, "Equation of dissociation"},
          {Id::Calculate, "Calculate"},
          {Id::CommonGroup, "Common ion effect (buffer)"},
          {Id::EraseText, "Erase text"},
          {Id::BeforeDissociationLabel, "->Before dissoc."},
          {Id::ResultGroup, "Calculated values"},
          {Id::EquationHeading, "Formula" + blanks + "H3O+ / OH-"},
          {Id::AcidBaseData, "Acid/base data"}}},
    };
    // For each language, the extra check runs in the open dialog and requires the fields to start
    // empty.
    ExpectTexts(RunWeakAcidBaseDialog, cases, [](plat::Dialog& dlg) {
        // The fields start empty.
        for (int id : {Id::Formula, Id::EnglishName, Id::Constant, Id::AcidConcentration, Id::ResultPH})
            EXPECT_EQ(kit::field(dlg, id), "") << id;
    });
}

// The template as the dialog needs it: OK and the two spare fields out of reach, an editable
// combo in file order, Calculate the default button, and everything inside the dialog.
TEST_F(WeakAcidBaseTool, TemplateHoldsItsControls) {
    // The hidden set is taken from Id::HiddenControls, so a control added to it there is checked
    // here too. Calculate must be the default button and Formula the combo.
    ExpectTemplateShape({"SYREBASE",
                         362,
                         263,
                         {std::begin(Id::HiddenControls), std::end(Id::HiddenControls)},
                         Id::Calculate,
                         Id::Formula,
                         0});
}

}  // namespace
