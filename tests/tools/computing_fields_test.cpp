// The fields that only compute (formulas, numbers, equations) refuse a character in their own
// words, as one they cannot take, and take their own signs for what the user types; a field whose
// text goes into a data file refuses it as one the files cannot hold.
#include "kit/kit.h"
#include "kit/list_files.h"

#include "settings/settings.h"
#include "tools/calculators/balanser.h"
#include "tools/calculators/balanser_ids.h"
#include "tools/calculators/calculat.h"
#include "tools/calculators/calculat_ids.h"
#include "tools/calculators/convert.h"
#include "tools/calculators/gaseq1.h"
#include "tools/calculators/gaseq1_ids.h"
#include "tools/calculators/molclc2.h"
#include "tools/calculators/molekylk.h"
#include "tools/calculators/molekylk_ids.h"
#include "tools/database/kjemik1.h"
#include "tools/database/kjemik1_ids.h"
#include "tools/database/ordliste.h"
#include "tools/equilibria/redoks.h"
#include "tools/equilibria/redoks_ids.h"
#include "tools/equilibria/redoxdat.h"
#include "tools/equilibria/soludata.h"
#include "tools/equilibria/soluprod.h"
#include "tools/equilibria/soluprod_ids.h"
#include "tools/equilibria/syrebase.h"
#include "tools/equilibria/syrebase_ids.h"
#include "tools/equilibria/syrekons.h"
#include "tools/equilibria/termodat.h"
#include "tools/equilibria/termodyn.h"
#include "tools/equilibria/termodyn_ids.h"
#include "tools/equilibria/uorg1.h"
#include "tools/instrumental/ftnmrdlg.h"
#include "tools/instrumental/ftnmrdlg_ids.h"
#include "tools/instrumental/massirdat.h"
#include "tools/instrumental/massmsdat.h"
#include "tools/instrumental/massnmr.h"
#include "tools/instrumental/masssp.h"
#include "tools/instrumental/masssp_ids.h"
#include "tools/plot/funcplot.h"
#include "tools/plot/funcplot_ids.h"
#include "tools/plot/printopt.h"
#include "tools/plot/printopt_ids.h"
#include "tools/ternary/triplot.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string FieldCannotTake = "The field cannot take the character \"?\" (U+03B1), so it was left out.";
const std::string FilesCannotHold = "The program's files cannot hold the character \"?\" (U+03B1), so it was left out.";

struct Case {
    const char* tool;
    std::function<int(plat::Window*)> run;
    int field;
    std::u16string typed;  // typed as keys after what the field holds, ending with an alpha
    std::string kept;      // what the field then holds more
};

class ComputingFields : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        copyFixture("dats", "dats");
        language_ = LanguageCode;
        LanguageCode = LanguageEnglish;
    }
    void TearDown() override {
        LanguageCode = language_;
        kit::GuiTest::TearDown();
    }

private:
    int language_ = 0;
};

TEST_F(ComputingFields, RefuseInTheirOwnWordsAndTakeTheirOwnSigns) {
    const Case cases[] = {
        {"Molecular calculator", RunMolecularCalculatorDialog, MolekylkalkulatorId::Formula,
         u"CuSO4\u00B75H\u2082O\u03B1", "CuSO4*5H2O"},
        {"Calculator", RunCalculatorDialog, CalculatorId::Expression, u"2\u00D73\u00F74\u22125\u03B1", "2*3/4-5"},
        {"Gas equations", RunGasEquationsDialog, Gaseq1Id::IdealP, u"\u22121.5\u03B1", "-1.5"},
        {"Electrochemistry", RunElectrochemistryDialog, RedoksId::Half1,
         u" Fe\u00B3\u207A + e\u207B \u2192 Fe\u00B2\u207A\u03B1", " Fe\xB3+ + e- > Fe\xB2+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        kit::runAndClose(c.run, [&c](plat::Dialog& dlg) {
            const std::string before = kit::field(dlg, c.field);
            const std::size_t told = kit::toldNotices().size();
            ASSERT_TRUE(kit::typeKeys(dlg, c.field, c.typed));
            EXPECT_EQ(kit::field(dlg, c.field), before + c.kept);
            const std::vector<std::string> notices = kit::toldNotices();
            EXPECT_NE(std::find(notices.begin() + std::ptrdiff_t(told), notices.end(), FieldCannotTake), notices.end());
        });
    }
}

// Which fields of each tool compute: every other field the user can type in holds text that goes
// into a data file (a record, a data sheet, a name, a list) and speaks for the files.
struct ToolFields {
    const char* tool;
    int (*run)(plat::Window*);
    std::vector<int> computing;
    bool all = false;  // every field computes
};

TEST_F(ComputingFields, OnlyTheFieldsThatComputeSpeakForThemselves) {
    const ToolFields tools[] = {
        {"Balance", RunBalanceDialog, {BalansereId::Equation}},
        {"Thermochemistry", RunThermochemistryDialog, {TermodynamikkId::Equation}},
        {"Molecular calculator", RunMolecularCalculatorDialog, {MolekylkalkulatorId::Formula}},
        {"Calculator",
         RunCalculatorDialog,
         {CalculatorId::Expression, CalculatorId::Result, CalculatorId::XStart, CalculatorId::XSecond,
          CalculatorId::Points}},
        {"Conversions", RunConvertDialog, {}, true},
        {"Gas equations", RunGasEquationsDialog, {}, true},
        {"Electrochemistry",
         RunElectrochemistryDialog,
         {RedoksId::Half1, RedoksId::Potential1, RedoksId::Half2, RedoksId::Potential2, RedoksId::MinusN,
          RedoksId::RelationPotential, RedoksId::FreeEnergy, RedoksId::Temperature, RedoksId::LnK,
          RedoksId::MinusFreeEnergy}},
        {"Weak acid/base",
         RunWeakAcidBaseDialog,
         {SyrebaseId::Formula, SyrebaseId::Conjugate, SyrebaseId::WaterIon, SyrebaseId::CommonConjugate,
          SyrebaseId::CommonIon, SyrebaseId::PH, SyrebaseId::Constant, SyrebaseId::ConjugateConcentration,
          SyrebaseId::IonConcentration, SyrebaseId::AcidConcentration}},
        {"Solubility product",
         RunSolubilityProductDialog,
         {SoluprodId::Formula, SoluprodId::Cation, SoluprodId::Anion, SoluprodId::Component, SoluprodId::SaltAmount,
          SoluprodId::SaltMass, SoluprodId::SolventMass, SoluprodId::CommonCation, SoluprodId::CommonAnion,
          SoluprodId::Ksp, SoluprodId::CationConcentration, SoluprodId::AnionConcentration}},
        {"Spectroscopy",
         RunSpectroscopyDialog,
         {MassspId::MsMasses, MassspId::Tolerance, MassspId::Formula, MassspId::IrNumbers, MassspId::H1Shifts,
          MassspId::C13Shifts, MassspId::IrLptv, MassspId::H1Lptv, MassspId::C13Lptv}},
        {"FT-NMR", RunFtNmrDialog, {FtNmrDlgId::SpectrumValue, FtNmrDlgId::FidParameter, FtNmrDlgId::FidOption}},
        {"Curve fit",
         RunCurveFitPlotDialog,
         {FuncplotId::XMin, FuncplotId::XMax, FuncplotId::YMin, FuncplotId::YMax, FuncplotId::Function,
          FuncplotId::Manipulation, FuncplotId::Equation, FuncplotId::RSquared, FuncplotId::Sse}},
        {"Print options", RunPrintOptionsDialog, {PrintoptId::PrintPoints}},
        {"Chemical database",
         RunChemicalDatabaseDialog,
         {KjemikaliedatabaseId::SearchFormula, KjemikaliedatabaseId::SearchValue1, KjemikaliedatabaseId::SearchValue2,
          KjemikaliedatabaseId::Tolerance}},
        {"Dictionary", RunDictionaryDialog, {}},
        {"Inorganic analysis", RunInorganicAnalysisDialog, {}},
        {"Ternary plot", RunTernaryPlotDialog, {}},
        {"Name and formula list", RunNameFormulaListDialog, {}},
        {"Acid constants", RunAcidConstantsDialog, {}},
        {"Redox data", RunRedoxDataDialog, {}},
        {"Solubility data", RunSolubilityDataDialog, {}},
        {"Thermochemical data", RunThermoDataDialog, {}},
        {"IR data", RunIrDataDialog, {}},
        {"MS data", RunMsDataDialog, {}},
        {"NMR data", RunNmrDataDialog, {}},
    };
    for (const ToolFields& t : tools) {
        SCOPED_TRACE(t.tool);
        kit::runAndClose(t.run, [&t](plat::Dialog& dlg) {
            std::vector<int> computing;
            int typed = 0;
            for (plat::Window* c : dlg.children()) {
                const std::string kind = c->className();
                if (kind != "EDIT" && kind != "COMBOBOX") continue;
                const std::size_t told = kit::toldNotices().size();
                if (!kit::typeKeys(dlg, c->id(), u"\u03B1") || kit::toldNotices().size() == told) continue;
                ++typed;
                if (kit::toldNotices().back() == FieldCannotTake) computing.push_back(c->id());
                else EXPECT_EQ(kit::toldNotices().back(), FilesCannotHold) << "field " << c->id();
            }
            ASSERT_GT(typed, 0);
            std::vector<int> expected = t.computing;
            if (t.all) EXPECT_EQ(int(computing.size()), typed);
            else {
                std::sort(computing.begin(), computing.end());
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(computing, expected);
            }
        });
    }
}

}  // namespace
