// The Solubility product tool "SOLUPROD" and its salt list editor "SOLUDATA" through their run
// functions: the six examples, the refusals with their messages in both languages, the fields
// each input empties, salts looked up in solprod.dat, and the editor's checks before a store.
#include "equilibrium_tool_test.h"

#include "tools/equilibria/soludata.h"
#include "tools/equilibria/soludata_ids.h"
#include "tools/equilibria/soluprod.h"
#include "tools/equilibria/soluprod_ids.h"

#include "core/records/records.h"
#include "platform/resources/resources.h"
#include "tools/equilibria/equilibrium_records.h"
#include "tools/equilibria/equilibrium_texts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Id = SoluprodId;
namespace D = SoludataId;
using namespace equilibrium_test;

// The salt list file both dialogs read and the editor writes. WriteFixture and DiskRecords use the
// same path, so a test can check what a store left on disk.
const char* const Disk = "dats/datfiles/atomdata/solprod.dat";

// Builds a nine-field record in the order the editor test reads it. The third and fourth fields
// are left empty, and the temperature is "25" unless given. Tests use it both for what is typed
// and for what must be stored.
Record SaltRecord(const std::string& formula, const std::string& english, const std::string& component,
                  const std::string& cation, const std::string& anion, const std::string& ksp,
                  const std::string& temperature = "25") {
    return {formula, english, "", "", component, cation, anion, ksp, temperature};
}

// Three salts in file order. The lists are expected in exactly this order. AgCl is first, so a
// store with the first item selected lands at index 1. Ag2CrO4 carries a non-default temperature
// of 18. Gypsum carries the component 2H2O.
const std::vector<Record> Fixture = {
    {"AgCl", "Silver chloride", "Sølvklorid", "", "", "Ag+", "Cl-", "1.77E-10", "25"},
    {"Ag2CrO4", "Silver chromate", "Sølvkromat", "", "", "2Ag+", "CrO4-2", "1.12E-12", "18"},
    {"CaSO4*2H2O", "Gypsum", "Gips", "", "2H2O", "Ca+2", "SO4-2", "4.93E-05", "25"},
};

// Every field of the tool a number is typed or shown in.
const int NumberFields[] = {Id::SaltAmount,  Id::CationAmount,        Id::AnionAmount,        Id::ComponentAmount,
                            Id::SaltMass,    Id::CationMass,          Id::AnionMass,          Id::ComponentMass,
                            Id::Ksp,         Id::CationConcentration, Id::AnionConcentration, Id::CommonCation,
                            Id::CommonAnion, Id::ResultKsp,           Id::ResultCation,       Id::ResultAnion};

// Reads solprod.dat back into records, so tests compare the file itself rather than the list shown
// in the dialog.
std::vector<Record> DiskRecords() {
    std::vector<Record> records;
    ReadRecordFile(Disk, records);
    return records;
}

// Fixture for both dialogs. Each test body is a script run against the open dialog by RunDialog.
// Checks on message boxes and modals are made after the script returns.
class SolubilityProductTool : public EquilibriumToolTest {
protected:
    // Overwrites the file with the three fixture salts. A loop that stores records calls it once
    // per case, so a salt stored by an earlier case never shows up in a later one's expected file.
    static void WriteFixture() { WriteRecords(Disk, Fixture); }
    // Runs the tool, SOLUPROD, and hands the open dialog to the script.
    static void Run(const std::function<void(plat::Dialog&)>& script) { RunDialog(RunSolubilityProductDialog, script); }
    // Runs the salt list editor, SOLUDATA, on its own, without the tool under it.
    static void RunEditor(const std::function<void(plat::Dialog&)>& script) {
        RunDialog(RunSolubilityDataDialog, script);
    }
};

// Each example fills its fields (emptying what an earlier one left) without calculating;
// Calculate then gives its results.
TEST_F(SolubilityProductTool, ExamplesGiveTheirResults) {
    // One row per example button. The examples are clicked in order, so case n belongs to
    // Id::Examples[n - 1].
    const struct Case {
        const char* salt;
        const char* cation;
        const char* anion;
        Fields typed;    // the numbers the example fills; the others are empty
        Fields results;  // after Calculate
    } cases[] = {
        {"AgCl",
         "Ag+",
         "Cl-",
         {{Id::Ksp, "1.77E-10"}, {Id::SolventMass, "0.5"}},
         {{Id::SaltAmount, "6.65207E-06"},
          {Id::CationAmount, "6.65207E-06"},
          {Id::ResultKsp, "1.77E-10"},
          {Id::ResultCation, "1.33041E-05"},
          {Id::ResultAnion, "1.33041E-05"},
          {Id::ExpressionCation, "Ag+"},
          {Id::ExpressionAnion, "Cl-"},
          {Id::ExpressionCationExponent, ""}}},
        {"Ag2S",
         "2Ag+",
         "S-2",
         {{Id::SaltAmount, "1.07722E-17"}, {Id::SolventMass, "1"}},
         {{Id::SaltAmount, "1.07722E-17"},
          {Id::CationAmount, "2.15444E-17"},
          {Id::ResultKsp, "5.00004E-51"},
          {Id::ResultCation, "2.15444E-17"},
          {Id::ResultAnion, "1.07722E-17"},
          {Id::ExpressionCation, "Ag+"},
          {Id::ExpressionCationExponent, "2"},
          {Id::InputCationExponent, "2"},
          {Id::ResultCationExponent, "2"},
          {Id::ExpressionAnionExponent, ""}}},
        {"BaSO4",
         "Ba+2",
         "SO4-2",
         {{Id::Ksp, "1.8E-10"}, {Id::SolventMass, "1000"}},
         {{Id::SaltAmount, "0.0134164"}, {Id::ResultCation, "1.34164E-05"}, {Id::ResultAnion, "1.34164E-05"}}},
        {"BaSO4",
         "Ba+2",
         "SO4-2",
         {{Id::Ksp, "1.8E-10"}, {Id::CommonAnion, "0.1"}, {Id::SolventMass, "1000"}},
         {{Id::ResultKsp, "1.8E-10"}, {Id::ResultCation, "1.8E-09"}, {Id::ResultAnion, "0.1"}}},
        {"MgF2",
         "Mg+2",
         "2F-",
         {{Id::Ksp, "7.42E-11"}, {Id::SolventMass, "0.5"}},
         {{Id::SaltAmount, "0.000132358"},
          {Id::ResultCation, "0.000264717"},
          {Id::ResultAnion, "0.000529433"},
          {Id::ExpressionAnion, "F-"},
          {Id::ExpressionAnionExponent, "2"},
          {Id::InputAnionExponent, "2"}}},
        {"MgF2",
         "Mg+2",
         "2F-",
         {{Id::Ksp, "7.42E-11"}, {Id::CommonAnion, "0.1"}, {Id::SolventMass, "0.5"}},
         {{Id::ResultCation, "7.42E-09"}, {Id::ResultAnion, "0.1"}}},
    };
    // All six examples run in one window, so each example must also clear what the previous
    // example and its calculation left behind.
    Run([&](plat::Dialog& dlg) {
        // A new window starts with a solvent mass of 1. The gypsum lookup below relies on this for
        // its amounts.
        EXPECT_EQ(kit::field(dlg, Id::SolventMass), "1");
        // Leftovers of an earlier salt: a component, a common cation, every number field.
        kit::setField(dlg, Id::Component, "5H2O");
        for (int id : NumberFields) dlg.setItemText(id, "9");
        // The expected results fit the usual solubility relations. For AgCl, s = sqrt(1.77E-10) =
        // 1.33041E-05 per kg, and times 0.5 kg that gives 6.65207E-06 mol. For MgF2, Ksp = 4s^3
        // gives s = 0.000264717 and a fluoride level of 2s = 0.000529433. For BaSO4 with 0.1
        // common sulfate, the cation is 1.8E-10 / 0.1 = 1.8E-09.
        for (int n = 1; n <= 6; ++n) {
            const Case& c = cases[n - 1];
            const std::string what = "example " + std::to_string(n);
            // An example click only fills fields. Results appear only after the Calculate click
            // further down.
            ASSERT_TRUE(kit::click(dlg, Id::Examples[n - 1]));
            // What every example fills regardless of salt: its numbered names in both languages, a
            // temperature of 25, an empty component and an empty cation expression.
            Fields filled = {{Id::Formula, c.salt},
                             {Id::Cation, c.cation},
                             {Id::Anion, c.anion},
                             {Id::Component, ""},
                             {Id::EnglishName, "Example " + std::to_string(n)},
                             {Id::NorwegianName, "Eksempel " + std::to_string(n)},
                             {Id::Temperature, "25"},
                             {Id::ExpressionCation, ""}};
            // Each number field is expected to hold the example's own value or be empty.
            // SolventMass is not in NumberFields, so its typed value is not part of this check.
            for (int id : NumberFields) {
                const auto typed =
                    std::find_if(c.typed.begin(), c.typed.end(), [id](auto& f) { return f.first == id; });
                // Example 4 is a concrete case. It types Ksp 1.8E-10 and CommonAnion 0.1, so those
                // two fields must read exactly that, and the other fourteen number fields must be
                // empty.
                filled.push_back({id, typed == c.typed.end() ? "" : typed->second});
            }
            Expect(dlg, filled, what + " filled");
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            // Only the fields listed in results are checked after Calculate; the others may hold
            // anything.
            Expect(dlg, c.results, what);
            // No example has a component, so Calculate must never fill its amount.
            EXPECT_EQ(kit::field(dlg, Id::ComponentAmount), "") << what;  // no component
            // Plants a common cation for the next example to clear. Without it, a leftover common
            // ion would not be caught between examples.
            dlg.setItemText(Id::CommonCation, "9");
        }
    });
    // None of the six examples may raise a message box.
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Tab takes the top row before the row under it: the first name, the temperature beside it, the
// second name, then the formula the window opens in.
TEST_F(SolubilityProductTool, TabTakesTheTopRowFirst) {
    Run([&](plat::Dialog& dlg) {
        // Three tab presses starting from EnglishName must visit exactly these four fields in this
        // order.
        EXPECT_EQ(kit::tabStops(dlg, Id::EnglishName, 3),
                  (std::vector<int>{Id::EnglishName, Id::Temperature, Id::NorwegianName, Id::Formula}));
    });
}

// Each refusal shows its message in the language chosen, and nothing is computed.
TEST_F(SolubilityProductTool, RefusalsShowTheirMessages) {
    // One refusal per row. Each runs in its own window, so a refusal cannot leave state behind for
    // the next case.
    const struct Case {
        const char* name;
        int language;
        // Entries are typed one after another with setField. Entering a field can empty others, so
        // the order of these entries is part of each case.
        Fields typed;  // over example 1 (AgCl, Ksp 1.77E-10, 0.5 kg), in this order
        Lines messages;
    } cases[] = {
        {"decimal comma",
         LanguageNorwegian,
         {{Id::Ksp, "1,77E-10"}},
         {"TALLFEIL\n\nVORNAT har registrert ugyldige tall\neller feilaktig bruk av tallfelt!"}},
        {"Ksp of 0", LanguageEnglish, {{Id::Ksp, "0"}}, {EquilibriumMessageText(NumberMessage, LanguageEnglish)}},
        {"negative common ion",
         LanguageEnglish,
         {{Id::CommonCation, "-0.1"}},
         {"ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"}},
        {"solvent mass 0, nothing else wrong",
         LanguageEnglish,
         {{Id::SolventMass, "0"}},
         {"MISSING SOLVENT\n\nSolvent mass >0 before calc.!"}},
        // The amount is read after the solvent mass: the refusal must still keep it.
        {"dissolved amount with a bad solvent mass",
         LanguageNorwegian,
         {{Id::Ksp, ""}, {Id::SaltAmount, "0.001"}, {Id::SolventMass, "1,5"}},
         {"TALLFEIL\n\nVORNAT har registrert ugyldige tall\neller feilaktig bruk av tallfelt!"}},
        {"no solvent mass",
         LanguageNorwegian,
         {{Id::SolventMass, ""}},
         {"MANGLENDE LØSNINGSMIDDEL\n\nLøsningsmiddelets masse >0 kreves angitt før beregning!"}},
        {"salt with a coefficient",
         LanguageEnglish,
         {{Id::Formula, "2AgCl"}},
         {"ILLEGAL COMPOUND\n\nCompound/formula shouldn't be argumented by a number!"}},
        {"salt with a coefficient, Norwegian",
         LanguageNorwegian,
         {{Id::Formula, "2AgCl"}},
         {"ULOVLIG FORBINDELSE\n\nForbindelsen kan ikke være argumentert med tall!"}},
        {"common ion without Ksp",
         LanguageEnglish,
         {{Id::Ksp, ""}, {Id::CommonAnion, "0.1"}},
         {"MISSING SOLUBILITY PRODUCT\n\nMissing solubility product (common ion effect calc.)!"}},
        {"common ion without Ksp, Norwegian",
         LanguageNorwegian,
         {{Id::Ksp, ""}, {Id::CommonCation, "0.1"}},
         {"MANGLENDE LØSELIGHETSPRODUKT\n\nVed fellesionberegninger kreves løselighetsproduktet angitt!"}},
        {"cation that needs a coefficient",
         LanguageEnglish,
         {{Id::Formula, "Ag2S"}, {Id::Anion, "S-2"}},
         {"BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!"}},
        {"cation that needs a coefficient, Norwegian",
         LanguageNorwegian,
         {{Id::Formula, "Ag2S"}, {Id::Anion, "S-2"}},
         {"BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n\nVORNAT har registrert at dissosiasjonsuttrykket "
          "inneholder feile koeffisienter.!"}},
        {"unknown element",
         LanguageEnglish,
         {{Id::Anion, "Xq-"}},
         {"FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) Unknown/missing token/symbols in "
          "dissoc. expr.\n2) Dissoc. expr. not in balance."}},
        {"ions without their charges",
         LanguageEnglish,
         {{Id::Cation, "Ag"}, {Id::Anion, "Cl"}},
         {EquilibriumMessageText(FormulaErrorMessage, LanguageEnglish)}},
        {"formula longer than its field",
         LanguageEnglish,
         {{Id::Formula, "AgCl                                 Br"}},
         {"FORMULA TOO LONG IN DISSOC. EXPR.\n\nA field of the dissociation expression is too long to be "
          "checked."}},
        {"anion longer than its field, Norwegian",
         LanguageNorwegian,
         {{Id::Anion, "Cl-                                  -"}},
         {"FOR LANG FORMEL I DISSOSIASJONSUTTRYKKET\n\nEt av feltene i dissosiasjonsuttrykket er for langt til "
          "å kontrolleres."}},
        {"unknown element, Norwegian",
         LanguageNorwegian,
         {{Id::Anion, "Xq-"}},
         {"FORMELFEIL ELLER ULØSBART DISSOSIASJONSUTTRYKK\n\nFølgende feil er sannsynlig\n1) "
          "Ukjente/manglende tegn/symboler i et eller flere av dissosiasjonsuttrykkets felter.\n2) "
          "Dissosiasjonsuttrykket er ikke balansert."}},
    };
    // The language is set before Run, so the dialog opens with that language's messages.
    for (const Case& c : cases) {
        LanguageCode = c.language;
        // The box count taken before the case. BoxesSince then compares only the boxes this case
        // raised.
        const std::size_t shown = kit::messageBoxes().size();
        Run([&](plat::Dialog& dlg) {
            ASSERT_TRUE(kit::click(dlg, Id::Examples[0]));
            // Only the entry is asserted to succeed here. The refusal itself is judged after
            // Calculate.
            for (const auto& f : c.typed) ASSERT_TRUE(kit::setField(dlg, f.first, f.second)) << c.name;
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            // A refusal must compute nothing. The results, the cation amount and mass, and the
            // expression are all left empty.
            for (int id : {Id::ResultKsp, Id::ResultCation, Id::ResultAnion, Id::CationAmount, Id::CationMass,
                           Id::ExpressionCation, Id::ExpressionAnion})
                EXPECT_EQ(kit::field(dlg, id), "") << c.name << ", field " << id;
            // The refused texts stay as typed, for example "1,5" or "2AgCl". This holds for the
            // solvent-mass case, where the amount is read after the mass and must survive the
            // refusal.
            for (const auto& f : c.typed) EXPECT_EQ(kit::field(dlg, f.first), f.second) << c.name;
        });
        // Each case must raise exactly its own messages, in order, and no others.
        EXPECT_EQ(BoxesSince(shown), c.messages) << c.name;
    }
}

// Values that cannot go together, put in without entering their fields (entering one empties
// the others): each rule tells its own message.
TEST_F(SolubilityProductTool, ValuesThatCannotGoTogetherAreTold) {
    // Values are planted with setItemText rather than entered. Entering them would empty the
    // conflicting field before Calculate could check the combination.
    const struct Case {
        const char* name;
        int language;
        // Example 1 already holds Ksp 1.77E-10. Adding a concentration or a common ion to it
        // produces the conflict each row names.
        Fields values;  // over example 1 (AgCl, Ksp 1.77E-10, 0.5 kg)
        const char* message;
    } cases[] = {
        {"Ksp and the cation concentration",
         LanguageEnglish,
         {{Id::CationConcentration, "1E-5"}},
         "ERRONEOUS USE OF NUMBER FIELD\n\nOnly one of the following number fields can/should be\nused during a "
         "non-common ion effect calc.:\n\n1)Comp. amount of mol\n2)Comp. dissolved mass\n3)Anion conc.\n4)Cation "
         "conc.\n5)Solubility product"},
        {"Ksp, a concentration and a common ion",
         LanguageNorwegian,
         {{Id::AnionConcentration, "1E-5"}, {Id::CommonCation, "0.1"}},
         "FEILAKTIG BRUK AV NUMMERFELTER\n\nVed fellesionberegninger skal kun løselighetsproduktet\nsamt kons. av "
         "fellesionet angis!"},
        {"two common ions",
         LanguageEnglish,
         {{Id::CommonCation, "0.1"}, {Id::CommonAnion, "0.1"}},
         "ERRONEOUS USE OF NUMBER FIELD (COMMON ION EFFECT CALC.)\n\nLegal used fields during common ion "
         "calc.:\nTHE common ion + solubility product!"},
    };
    for (const Case& c : cases) {
        LanguageCode = c.language;
        const std::size_t shown = kit::messageBoxes().size();
        Run([&](plat::Dialog& dlg) {
            ASSERT_TRUE(kit::click(dlg, Id::Examples[0]));
            // setItemText bypasses the focus handling that would otherwise empty the Ksp field
            // filled by example 1.
            for (const auto& f : c.values) dlg.setItemText(f.first, f.second);
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            // A combination refusal must leave the computed Ksp empty.
            EXPECT_EQ(kit::field(dlg, Id::ResultKsp), "") << c.name;
        });
        // Each rule raises one message, chosen by the combination and shown in the case's
        // language.
        EXPECT_EQ(BoxesSince(shown), Lines{c.message}) << c.name;
    }
}

// A dissolved mass of a salt the formula engine cannot read tells the engine's message rather
// than showing nothing.
TEST_F(SolubilityProductTool, MassOfAnUnreadableSaltTellsWhy) {
    // The language is fixed so the prefix check below works. The message body itself comes from
    // the formula engine.
    LanguageCode = LanguageEnglish;
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Id::Examples[0]));
        // An unreadable formula together with a mass forces the engine to look up a molar mass it
        // cannot find.
        kit::setField(dlg, Id::Formula, "Xq");
        kit::setField(dlg, Id::SaltMass, "1");
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(kit::field(dlg, Id::ResultKsp), "");
    });
    // Counts from zero, so this box must be the only one raised in the whole test.
    const Lines boxes = BoxesSince(0);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 only matches at the start, which makes this a prefix test for "Error
    // ".
    EXPECT_EQ(boxes[0].rfind("Error ", 0), 0u) << boxes[0];
}

// Entering an input empties the inputs that cannot be combined with it and what was computed;
// the other fields keep their texts.
TEST_F(SolubilityProductTool, EnteringAnInputEmptiesWhatCannotGoWithIt) {
    // Each row and group of fields that an entry empties as a block.
    const std::vector<int> amounts(std::begin(Id::AmountRow), std::end(Id::AmountRow));
    const std::vector<int> masses(std::begin(Id::MassRow), std::end(Id::MassRow));
    const std::vector<int> results = {Id::ResultKsp, Id::ResultCation, Id::ResultAnion};
    const std::vector<int> values = {Id::Ksp, Id::CationConcentration, Id::AnionConcentration, Id::CommonCation,
                                     Id::CommonAnion};
    // Flattens the groups into one list, because each case names its emptied fields as a mix of
    // single ids and whole rows.
    auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> ids;
        for (const auto& p : parts) ids.insert(ids.end(), p.begin(), p.end());
        return ids;
    };
    const struct Case {
        int id;
        std::vector<int> emptied;
    } cases[] = {
        {Id::Ksp, join({{Id::CationConcentration, Id::AnionConcentration}, amounts, masses, results})},
        {Id::CationConcentration,
         join({{Id::Ksp, Id::AnionConcentration, Id::CommonCation, Id::CommonAnion}, amounts, masses, results})},
        {Id::AnionConcentration,
         join({{Id::Ksp, Id::CationConcentration, Id::CommonCation, Id::CommonAnion}, amounts, masses, results})},
        {Id::CommonCation,
         join({{Id::CationConcentration, Id::AnionConcentration, Id::CommonAnion}, amounts, masses, results})},
        {Id::CommonAnion,
         join({{Id::CationConcentration, Id::AnionConcentration, Id::CommonCation}, amounts, masses, results})},
        {Id::SaltAmount, join({{Id::CationAmount, Id::AnionAmount, Id::ComponentAmount}, masses, values, results})},
        {Id::SaltMass, join({amounts, {Id::CationMass, Id::AnionMass, Id::ComponentMass}, values, results})},
    };
    Run([&](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Id::Examples[0]));
        for (const Case& c : cases) {
            // Every number field is reset to 9 before each case, so each case sees only its own
            // emptying and none from the previous case.
            for (int id : NumberFields) dlg.setItemText(id, "9");
            // Emptying happens on focus alone, with no text typed.
            ASSERT_TRUE(kit::focus(dlg, c.id));
            for (int id : NumberFields) {
                const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), id) != c.emptied.end();
                // Any field not in the case's list must keep its 9.
                EXPECT_EQ(kit::field(dlg, id), emptied ? "" : "9") << "entering " << c.id << ", field " << id;
            }
            // Emptying reaches only number fields. The solvent mass and formula from example 1
            // stay as they were.
            EXPECT_EQ(kit::field(dlg, Id::SolventMass), "0.5");
            EXPECT_EQ(kit::field(dlg, Id::Formula), "AgCl");
        }
    });
}

// A dissolved amount and mass: the amount counts and the mass is computed from it. Without any
// number Calculate only shows the Ksp expression.
TEST_F(SolubilityProductTool, AmountOverMassAndCalculateWithoutNumbers) {
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Id::Examples[0]));
        // setField enters the mass first. The amount is then planted without entering, so both
        // hold a value at Calculate.
        kit::setField(dlg, Id::SaltMass, "7");
        dlg.setItemText(Id::SaltAmount, "0.001");
        // The amount wins. A mass of 0.143321 g is 0.001 mol of AgCl, the 7 g is replaced, and in
        // 0.5 kg the amount gives 0.002 per kg and Ksp = 0.002^2 = 4E-06.
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        Expect(dlg,
               {{Id::SaltAmount, "0.001"},
                {Id::SaltMass, "0.143321"},
                {Id::ResultCation, "0.002"},
                {Id::ResultKsp, "4E-06"}},
               "amount and mass");

        // Example 5 is MgF2. With its Ksp emptied, no number is left for Calculate to work from.
        ASSERT_TRUE(kit::click(dlg, Id::Examples[4]));
        kit::setField(dlg, Id::Ksp, "");
        // Calculate still writes the dissociation expression, including the anion exponent 2. The
        // input and result exponents stay empty because no numbers were computed.
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        Expect(dlg,
               {{Id::ExpressionCation, "Mg+2"},
                {Id::ExpressionAnion, "F-"},
                {Id::ExpressionAnionExponent, "2"},
                {Id::InputAnionExponent, ""},
                {Id::ResultAnionExponent, ""}},
               "no numbers");
        // Even the number fields example 5 had filled must end up empty.
        for (int id : NumberFields) EXPECT_EQ(kit::field(dlg, id), "") << "no numbers, field " << id;
    });
    // A calculation with no numbers is not treated as an error.
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// The list is read from solprod.dat when it drops down; choosing a salt loads its record and
// calculates from its Ksp, a component included.
TEST_F(SolubilityProductTool, LooksUpSaltsInTheSaltList) {
    // The file is written before the window opens. The list is read when it drops down, not when
    // the dialog starts.
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        ExpectListReadOnDropDown(dlg, Id::Formula, "PbI2", {"AgCl", "Ag2CrO4", "CaSO4*2H2O"});
        // Planted before choosing a salt. The load must empty it, as the expected "" below shows.
        kit::setField(dlg, Id::CommonAnion, "0.5");
        // Choosing Ag2CrO4 loads its record and calculates at once. With Ksp = 4s^3, s is 6.54E-05
        // and the silver level is 2s = 0.000130843.
        ASSERT_TRUE(kit::chooseComboItem(dlg, Id::Formula, 1));
        Expect(dlg,
               {{Id::Formula, "Ag2CrO4"},
                {Id::EnglishName, "Silver chromate"},
                {Id::NorwegianName, "Sølvkromat"},
                {Id::Temperature, "18"},
                {Id::Cation, "2Ag+"},
                {Id::Anion, "CrO4-2"},
                {Id::Ksp, "1.12E-12"},
                {Id::CommonAnion, ""},
                {Id::ResultKsp, "1.12E-12"},
                {Id::ResultCation, "0.000130843"},
                {Id::ExpressionCationExponent, "2"}},
               "silver chromate");
        // Gypsum has s = sqrt(4.93E-05) = 0.0070214. At the default solvent mass of 1, that is the
        // salt amount, and its 2H2O makes the component amount 0.0140428.
        ChooseAgain(dlg, Id::Formula, 2);
        Expect(dlg,
               {{Id::Component, "2H2O"},
                {Id::ResultCation, "0.0070214"},
                {Id::SaltAmount, "0.0070214"},
                {Id::ComponentAmount, "0.0140428"}},
               "gypsum");
    });
    // Loading and calculating from the list raises no messages.
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(SolubilityProductTool, MissingSaltListLeavesTheListEmpty) {
    // Without solprod.dat, the drop-down is left empty rather than failing.
    ExpectEmptyListWithoutFile(RunSolubilityProductDialog, Id::Formula);
}

// The editor opens over the tool; a salt added there is in the tool's list when it next drops
// down.
TEST_F(SolubilityProductTool, SaltListFollowsItsEditor) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        // The editor's After button inserts PbI2 behind the selected item, AgCl. The tool's list
        // then reads it at position 1, and choosing that item calculates from Ksp 9.8E-09.
        ExpectListFollowsEditor(dlg, Id::Formula,
                                {Id::SolubilityData,
                                 {{D::Formula, "PbI2"},
                                  {D::EnglishName, "Lead iodide"},
                                  {D::Cation, "Pb+2"},
                                  {D::Anion, "2I-"},
                                  {D::Ksp, "9.8E-09"},
                                  {D::Temperature, "25"}},
                                 D::After,
                                 {"AgCl", "PbI2", "Ag2CrO4", "CaSO4*2H2O"},
                                 1,
                                 {{Id::EnglishName, "Lead iodide"}, {Id::Anion, "2I-"}, {Id::ResultKsp, "9.8E-09"}}});
    });
    // The editor is a second modal opened over the tool, not a replacement for it.
    EXPECT_EQ(kit::modalsOpened(), (Lines{"SOLUPROD", "SOLUDATA"}));
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(SolubilityProductTool, TextsInBothLanguages) {
    // The Norwegian case checks fewer controls. The English one also checks the long column
    // heading, whose run of spaces is part of the text.
    const std::vector<LanguageTexts> cases = {
        {LanguageNorwegian,
         "LØSELIGHETSPRODUKT",
         {{plat::IdCancel, "Lukk"},
          {Id::Calculate, "Beregn"},
          {Id::SolubilityData, "Løselighetsdata"},
          {Id::CommonIonGroup, "Eksternt ionebidrag (fellesioneffekt)"},
          {Id::MassLabel, "Masse(g)"},
          {Id::SolventLabel, "Masse (løsn.middel)"}}},
        {LanguageEnglish,
         "VORNAT - SOLUBILITY PRODUCT",
         {{plat::IdCancel, "Close"},
          {Id::EnglishNameLabel, "Name:"},
          {Id::NorwegianNameLabel, "Trivial name etc:"},
          {Id::EquationGroup, "Equation of dissociation"},
          {Id::ComponentHead, "Undissociated component"},
          {Id::ColumnHeads, "Formula" + std::string(43, ' ') + "Cation (+?)" + std::string(27, ' ') + "Anion (-?)" +
                                std::string(24, ' ') + "crystal water etc."},
          {Id::CommonIonGroup, "Additional ion supply (Common Ion Effect)"},
          {Id::Calculate, "Calculate"},
          {Id::ExamplesLabel, "Examples:"},
          {Id::ResultGroup, "Calculated values"},
          {Id::SolubilityData, "Solubility data"},
          {Id::MassLabel, "Mass(g)"},
          {Id::SolventLabel, "Mass (solvent)"}}},
    };
    // Each language case gives the window title and then the expected text of each listed control.
    ExpectTexts(RunSolubilityProductDialog, cases);
}

// The templates as the dialogs need them: the hidden controls out of reach, an editable combo
// in file order, the default buttons, and everything inside its dialog.
TEST_F(SolubilityProductTool, TemplatesHoldTheirControls) {
    // The tool's template names Calculate and the Formula combo. The editor names Before and its
    // list, with 0 in the slot each dialog does not use.
    ExpectTemplateShape({"SOLUPROD",
                         359,
                         255,
                         {std::begin(Id::HiddenControls), std::end(Id::HiddenControls)},
                         Id::Calculate,
                         Id::Formula,
                         0});
    ExpectTemplateShape(
        {"SOLUDATA", 353, 234, {std::begin(D::HiddenControls), std::end(D::HiddenControls)}, D::Before, 0, D::List});
}

// The salt list editor. A record is stored only when its dissociation balances as typed
// (a component's number is its coefficient) and Ksp is a number above 0; the numbers are stored
// without their blanks.
TEST_F(SolubilityProductTool, EditorStoresOnlyBalancedSalts) {
    // One save attempt per row, each on a freshly written file. An empty stored record means the
    // file must still equal the fixture afterwards.
    const struct Case {
        const char* name;
        int language;
        Record typed;  // formula, English name, -, -, component, cation, anion, Ksp, temperature
        Lines messages;
        Record stored;  // empty: nothing stored
    } cases[] = {
        {"cation with its coefficient",
         LanguageEnglish,
         SaltRecord("Ag2SO4", "Silver sulfate", "", "2Ag+", "SO4-2", "1.2E-5"),
         {},
         SaltRecord("Ag2SO4", "Silver sulfate", "", "2Ag+", "SO4-2", "1.2E-5")},
        {"crystal water",
         LanguageEnglish,
         SaltRecord("CuSO4*5H2O", "", "5H2O", "Cu+2", "SO4-2", "2.2E-3", " 2 5"),
         {},
         SaltRecord("CuSO4*5H2O", "", "5H2O", "Cu+2", "SO4-2", "2.2E-3", "25")},
        {"Ksp with a blank",
         LanguageEnglish,
         SaltRecord("BaSO4", "", "", "Ba+2", "SO4-2", "1.8 E-10"),
         {},
         SaltRecord("BaSO4", "", "", "Ba+2", "SO4-2", "1.8E-10")},
        {"cation without its coefficient",
         LanguageEnglish,
         SaltRecord("Ag2CrO4", "", "", "Ag+", "CrO4-2", "1.1E-12"),
         {"ILLEGAL ADD/REPLACE! BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!"},
         {}},
        {"crystal water with the wrong number",
         LanguageNorwegian,
         SaltRecord("CuSO4*5H2O", "", "4H2O", "Cu+2", "SO4-2", "2.2E-3"),
         {"INGEN LAGRING! BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n\nVORNAT har registrert at "
          "dissosiasjonsuttrykket inneholder feile koeffisienter.!"},
         {}},
        {"unknown element and a bad number, both told",
         LanguageNorwegian,
         SaltRecord("XqCl", "", "", "Xq+", "Cl-", "1,5"),
         {"INGEN LAGRING! FORMELFEIL ELLER ULØSBART DISSOSIASJONSUTTRYKK\n\nFølgende feil er sannsynlig\n1) "
          "Ukjente/manglende tegn/symboler i et eller flere av dissosiasjonsuttrykkets felter.\n2) "
          "Dissosiasjonsuttrykket er ikke balansert.",
          "TALLFEIL\n\nVORNAT har registrert ugyldige tall\neller feilaktig bruk av tallfelt!"},
         {}},
        {"unknown element, English",
         LanguageEnglish,
         SaltRecord("XqCl", "", "", "Xq+", "Cl-", "1E-5"),
         {"ILLEGAL ADD/REPLACE! FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) Unknown/missing "
          "token/symbols in dissoc. expr.\n2) Dissoc. expr. not in balance."},
         {}},
        {"a salt longer than the balancer reads",
         LanguageEnglish,
         SaltRecord("CH3CH2CH2CH2CH2CH2CH2CH2CH2COOAg", "", "", "Ag+", "CH3CH2CH2CH2CH2CH2CH2CH2CH2COO-", "1E-5"),
         {EquilibriumMessageText(FormulaTooLongMessage, LanguageEnglish)},
         {}},
        {"Ksp of 0",
         LanguageEnglish,
         SaltRecord("AgBr", "", "", "Ag+", "Br-", "0"),
         {"ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"},
         {}},
        {"negative Ksp",
         LanguageEnglish,
         SaltRecord("AgBr", "", "", "Ag+", "Br-", "-5E-13"),
         {EquilibriumMessageText(NumberMessage, LanguageEnglish)},
         {}},
        {"temperature not a number",
         LanguageEnglish,
         SaltRecord("AgBr", "", "", "Ag+", "Br-", "5E-13", "25C"),
         {EquilibriumMessageText(NumberMessage, LanguageEnglish)},
         {}},
    };
    // Maps each record position to the editor field it is typed into. A 0 marks the two positions
    // that no field receives, so they are skipped.
    const int ids[] = {D::Formula, D::EnglishName, 0, 0, D::Component, D::Cation, D::Anion, D::Ksp, D::Temperature};
    for (const Case& c : cases) {
        LanguageCode = c.language;
        // Rewritten per case so the expected file is always the fixture plus at most this case's
        // record.
        WriteFixture();
        const std::size_t shown = kit::messageBoxes().size();
        RunEditor([&](plat::Dialog& dlg) {
            for (std::size_t i = 0; i < c.typed.size(); ++i)
                if (ids[i] != 0) kit::setField(dlg, ids[i], c.typed[i]);
            // The first list item, AgCl, is selected when the editor opens. After therefore stores
            // behind it, which is why the expected record goes in at index 1.
            ASSERT_TRUE(kit::click(dlg, D::After));
            if (!c.stored.empty()) {
                // The numbers stand in the fields as stored.
                EXPECT_EQ(kit::field(dlg, D::Ksp), c.stored[ConstantLine - 1]) << c.name;
                EXPECT_EQ(kit::field(dlg, D::Temperature), c.stored[TemperatureLine - 1]) << c.name;
            }
        });
        // Refusals are prefixed "ILLEGAL ADD/REPLACE!" or "INGEN LAGRING!" before the shared
        // message text.
        EXPECT_EQ(BoxesSince(shown), c.messages) << c.name;
        std::vector<Record> expected = Fixture;
        // A refused record must leave the file byte-for-byte equal to the fixture.
        if (!c.stored.empty()) expected.insert(expected.begin() + 1, c.stored);
        EXPECT_EQ(DiskRecords(), expected) << c.name;
    }
}

// The list in file order, a record loaded by a double click, Erase text, and Enter running
// Before; the English texts.
TEST_F(SolubilityProductTool, EditorListsLoadsAndErases) {
    WriteFixture();
    // Gypsum's full record as it must appear in the fields after a double click on list item 2.
    const Fields loaded = {{D::Formula, "CaSO4*2H2O"}, {D::EnglishName, "Gypsum"}, {D::NorwegianName, "Gips"},
                           {D::Component, "2H2O"},     {D::Cation, "Ca+2"},        {D::Anion, "SO4-2"},
                           {D::Ksp, "4.93E-05"},       {D::Temperature, "25"}};
    RunEditor([&](plat::Dialog& dlg) {
        // No language is set before this run, and the editor opens with its Norwegian title.
        EXPECT_EQ(dlg.text(), "LØSELIGHETSPRODUKT - LØSELIGHETSDATA");
        EXPECT_EQ(kit::listItems(dlg, D::List), (Lines{"AgCl", "Ag2CrO4", "CaSO4*2H2O"}));
        // The first item starts selected. Before and After insert relative to this selection.
        EXPECT_EQ(kit::listSelection(dlg, D::List), 0);
        ASSERT_TRUE(kit::doubleClickItem(dlg, D::List, 2));
        Expect(dlg, loaded, "loaded");
        // Erase text clears every loaded field.
        ASSERT_TRUE(kit::click(dlg, D::EraseText));
        for (const auto& f : loaded) EXPECT_EQ(kit::field(dlg, f.first), "") << f.first;
        // Loads AgCl and overtypes only the formula, anion and Ksp. Its names and temperature stay
        // as loaded.
        ASSERT_TRUE(kit::doubleClickItem(dlg, D::List, 0));
        kit::setField(dlg, D::Formula, "AgBr");
        kit::setField(dlg, D::Anion, "Br-");
        kit::setField(dlg, D::Ksp, "5.35E-13");
        // Return triggers Before, so AgBr is inserted ahead of the selected AgCl at index 0.
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(kit::listItems(dlg, D::List), (Lines{"AgBr", "AgCl", "Ag2CrO4", "CaSO4*2H2O"}));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    const std::vector<Record> records = DiskRecords();
    ASSERT_EQ(records.size(), 4u);
    // The stored record keeps the untouched AgCl names, which shows that a store writes the fields
    // as they stand.
    EXPECT_EQ(records[0], (Record{"AgBr", "Silver chloride", "Sølvklorid", "", "", "Ag+", "Br-", "5.35E-13", "25"}));

    // The English run checks the same editor's labels, including a column heading built from runs
    // of spaces.
    LanguageCode = LanguageEnglish;
    RunEditor([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - SOLUBILITY PRODUCT - SOLUBILITY DATA");
        const Fields texts = {
            {D::EnglishNameLabel, "Name:"},
            {D::NorwegianNameLabel, "Trivial name etc.:"},
            {D::FormulaLabel, " Formula" + std::string(42, ' ') + "Cation (+?)" + std::string(22, ' ') + "Anion (-?)" +
                                  std::string(21, ' ') + "crystal water etc."},
            {D::ComponentLabel, "Undissociated component"},
            {D::EquationGroup, "Equation of dissociation"},
            {D::KspLabel, "Solubility product   K"},
            {D::Before, "Before"},
            {D::Delete, "Delete"},
            {D::EditGroup, "Edit list box"},
            {D::AddGroup, "Add formula"},
            {D::EraseText, "Erase text"},
            {plat::IdCancel, "Close"}};
        Expect(dlg, texts, "English");
    });
}

}  // namespace
