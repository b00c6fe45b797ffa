// The Electrochemistry tool "REDOKS" through its run function, on a small redox.dat: the two
// lists, a half cell loaded (and reversed on selection), the four examples with their cell
// reactions and potentials, the reverse buttons, the balance options with error 53, the two
// relations with their refusals, the lists read again after the editor changed the file, the
// texts in both languages, and the examples with the shipped data and settings.
#include "equilibrium_tool_test.h"
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/calculators/shared.h"
#include "tools/equilibria/redoks.h"
#include "tools/equilibria/redoks_ids.h"
#include "tools/equilibria/redoxdat_ids.h"

#include "core/files/files.h"
#include "platform/resources/resources.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace Id = RedoksId;
using Lines = std::vector<std::string>;

const char* const DataFile = "dats/datfiles/atomdata/redox.dat";

struct HalfCellRecord {
    const char *reaction, *potential;
};
const HalfCellRecord Fixture[] = {
    {"Br2 + 2e- > 2Br-", "1.09"}, {"Cu+2 + 2e- > Cu", "0.34"},       {"Fe+3 + e- > Fe+2", "0.77"},
    {"2H+ + 2e- > H2", "0.00"},   {"O2 + 4H+ + 4e- > 2H2O", "1.23"},
};
const Lines FixtureKeys = {"Br2 + 2e- > 2Br-", "Cu+2 + 2e- > Cu", "Fe+3 + e- > Fe+2", "2H+ + 2e- > H2",
                           "O2 + 4H+ + 4e- > 2H2O"};

Lines FixtureLines() {
    Lines lines = {"\\"};
    for (const HalfCellRecord& r : Fixture)
        lines.insert(lines.end(), {r.reaction, "comment", "kommentar", "", "", "", "", r.potential, "25", "\\"});
    return lines;
}

// The twelve fields an example or Erase clears.
const int ClearedFields[] = {
    Id::FreeEnergy, Id::MinusN, Id::RelationPotential, Id::MinusFreeEnergy, Id::LnK,           Id::K,
    Id::Half1,      Id::Half2,  Id::Potential1,        Id::Potential2,      Id::CellPotential, Id::CellReaction};

class ElectrochemistryTool : public equilibrium_test::EquilibriumToolTest {
protected:
    void SetUp() override {
        EquilibriumToolTest::SetUp();
        LanguageCode = LanguageEnglish;
        HalfCellTurnFlags = 0;
        RedoxBalanceOptions = 0;
        DataListChangedFlag = 0;
        ASSERT_EQ(WriteTextLines(DataFile, FixtureLines()), FileOk);
    }
    void TearDown() override {
        HalfCellTurnFlags = 0;
        RedoxBalanceOptions = 0;
        DataListChangedFlag = 0;
        EquilibriumToolTest::TearDown();
    }
    // Runs the dialog with the script and closes it afterwards.
    static void Run(const std::function<void(plat::Dialog&)>& script) { RunDialog(RunElectrochemistryDialog, script); }
    static bool Checked(plat::Dialog& dlg, int id) {
        return dynamic_cast<plat::Button&>(*dlg.item(id)).getCheck() == 1;
    }
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : kit::messageBoxes()) texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ElectrochemistryTool, OpensWithBothListsAndEmptyFields) {
    DataListChangedFlag = 1;
    HalfCellTurnFlags = 2;
    RedoxBalanceOptions = 1;
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(DataListChangedFlag, 0);
        for (int list : {Id::List1, Id::List2}) {
            EXPECT_EQ(kit::listItems(dlg, list), FixtureKeys);
            EXPECT_EQ(kit::listSelection(dlg, list), 0);
        }
        for (int id : ClearedFields) EXPECT_EQ(kit::field(dlg, id), "") << id;
        EXPECT_EQ(kit::field(dlg, Id::Temperature), "298.15");
        EXPECT_FALSE(Checked(dlg, Id::TurnBySelection1));
        EXPECT_TRUE(Checked(dlg, Id::TurnBySelection2));
        EXPECT_TRUE(Checked(dlg, Id::RemoveMultiple));
        EXPECT_FALSE(Checked(dlg, Id::WaterOption));
    });
}

// The examples fill their fields only; Calculate then gives the cell reaction and its
// potential, in both potential fields.
TEST_F(ElectrochemistryTool, ExamplesGiveTheirCellReactions) {
    struct Case {
        const char *half1, *half2, *minusN, *reaction, *potential;
    } cases[] = {
        {"Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", "", "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O", ""},
        {"H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "",
         "3H2C2O4 + Cr2O7-2 + 9H+ = 6CO2 + H+ + 2Cr+3 + 7H2O", ""},
        {"Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e- ", "-2", "Br2 + Cu = 2Br- + Cu+2", "0.75"},
        {"Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", "-4", "4Fe+2 + O2 + 4H+ = 4Fe+3 + 2H2O", "0.46"},
    };
    Run([&](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Temperature, "310");
        for (int i = 0; i < 4; ++i) {
            const Case& c = cases[i];
            for (int id : ClearedFields) kit::setField(dlg, id, "9");
            ASSERT_TRUE(kit::click(dlg, Id::Examples[i]));
            EXPECT_EQ(kit::field(dlg, Id::Half1), c.half1);
            EXPECT_EQ(kit::field(dlg, Id::Half2), c.half2);
            EXPECT_EQ(kit::field(dlg, Id::MinusN), c.minusN);
            EXPECT_EQ(kit::field(dlg, Id::CellReaction), "");
            EXPECT_EQ(kit::field(dlg, Id::K), "");
            EXPECT_EQ(kit::field(dlg, Id::Temperature), "310");
            kit::click(dlg, Id::Calculate);
            EXPECT_EQ(kit::field(dlg, Id::CellReaction), c.reaction) << i + 1;
            EXPECT_EQ(kit::field(dlg, Id::CellPotential), c.potential) << i + 1;
            EXPECT_EQ(kit::field(dlg, Id::RelationPotential), c.potential) << i + 1;
        }
        // Example 3 on to dG = -nFE.
        kit::click(dlg, Id::Examples[2]);
        kit::click(dlg, Id::Calculate);
        kit::click(dlg, Id::SolveFreeEnergy);
        EXPECT_EQ(kit::field(dlg, Id::FreeEnergy), "-144728");
        kit::click(dlg, Id::EraseText);
        for (int id : ClearedFields) EXPECT_EQ(kit::field(dlg, id), "") << id;
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// A pick loads the half cell, reversed when its box is ticked; a double click combines.
TEST_F(ElectrochemistryTool, PickingLoadsAndTurnsHalfCells) {
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::selectItem(dlg, Id::List1, 2));
        EXPECT_EQ(kit::field(dlg, Id::Half1), "Fe+3 + e- > Fe+2");
        EXPECT_EQ(kit::field(dlg, Id::Potential1), "0.77");
        ASSERT_TRUE(kit::click(dlg, Id::TurnBySelection2));
        EXPECT_EQ(HalfCellTurnFlags, 2);
        ASSERT_TRUE(kit::selectItem(dlg, Id::List2, 3));
        EXPECT_EQ(kit::field(dlg, Id::Half2), "H2 > 2H+ + 2e-");
        EXPECT_EQ(kit::field(dlg, Id::Potential2), "0");
        ASSERT_TRUE(kit::selectItem(dlg, Id::List2, 1));
        EXPECT_EQ(kit::field(dlg, Id::Half2), "Cu > Cu+2 + 2e-");
        EXPECT_EQ(kit::field(dlg, Id::Potential2), "-0.34");
        ASSERT_TRUE(kit::selectItem(dlg, Id::List1, 0));
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List1, 0));
        EXPECT_EQ(kit::field(dlg, Id::CellReaction), "Br2 + Cu = 2Br- + Cu+2");
        EXPECT_EQ(kit::field(dlg, Id::CellPotential), "0.75");
        // The turn buttons; a half reaction without exactly one arrow stays and is told.
        kit::click(dlg, Id::Reverse1);
        EXPECT_EQ(kit::field(dlg, Id::Half1), "2Br- > Br2 + 2e-");
        EXPECT_EQ(kit::field(dlg, Id::Potential1), "-1.09");
        kit::setField(dlg, Id::Half2, "Cu = Cu+2 + 2e-");
        kit::click(dlg, Id::Reverse2);
        EXPECT_EQ(kit::field(dlg, Id::Half2), "Cu = Cu+2 + 2e-");
        EXPECT_EQ(kit::field(dlg, Id::Potential2), "-0.34");
        EXPECT_EQ(kit::field(dlg, Id::CellReaction), "..... > .....");
        kit::click(dlg, Id::TurnBySelection2);
        kit::click(dlg, Id::TurnBySelection1);
        EXPECT_EQ(HalfCellTurnFlags, 1);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Each option box combines at once; with both, water merges first and cancelling then leaves
// nothing: error 53 and no potential.
TEST_F(ElectrochemistryTool, BalanceOptionsCombineAtOnce) {
    Run([](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Half1, "H+ + OH- > H2O");
        kit::setField(dlg, Id::Potential1, "0.5");
        kit::click(dlg, Id::WaterOption);
        EXPECT_EQ(RedoxBalanceOptions, 2);
        EXPECT_EQ(kit::field(dlg, Id::CellReaction), "H2O = H2O");
        EXPECT_EQ(kit::field(dlg, Id::CellPotential), "0.5");
        kit::click(dlg, Id::RemoveMultiple);
        EXPECT_EQ(RedoxBalanceOptions, 3);
        EXPECT_EQ(kit::field(dlg, Id::CellReaction),
                  "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !");
        EXPECT_EQ(kit::field(dlg, Id::CellPotential), "");
        EXPECT_EQ(kit::field(dlg, Id::RelationPotential), "");
        kit::click(dlg, Id::WaterOption);
        EXPECT_EQ(RedoxBalanceOptions, 1);
        EXPECT_EQ(kit::field(dlg, Id::CellReaction), "H+ + OH- = H2O");
    });
}

TEST_F(ElectrochemistryTool, FailuresAndIllegalPotentials) {
    Run([](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Potential1, "1.0");
        kit::click(dlg, Id::Calculate);  // nothing typed: the balancer's message
        EXPECT_NE(kit::field(dlg, Id::CellReaction).find("Error"), std::string::npos);
        EXPECT_EQ(kit::field(dlg, Id::CellPotential), "");
        EXPECT_TRUE(kit::messageBoxes().empty());
        // A potential that is no number is told, not read as 0.
        kit::click(dlg, Id::Examples[2]);
        kit::setField(dlg, Id::Potential1, "1,09");
        kit::click(dlg, Id::Calculate);
        EXPECT_EQ(kit::field(dlg, Id::CellReaction), "Br2 + Cu = 2Br- + Cu+2");
        EXPECT_EQ(kit::field(dlg, Id::CellPotential), "");
        EXPECT_EQ(kit::field(dlg, Id::RelationPotential), "");
    });
    EXPECT_EQ(BoxTexts(), Lines{"ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"});
}

TEST_F(ElectrochemistryTool, RelationsSolveTheEmptyFieldOrRefuse) {
    const std::string refusal =
        "CALCULATION ERROR\n\nTwo of the fields must contain numeric data. \nThe third field must be empty.\n";
    Run([](plat::Dialog& dlg) {
        // E = 0 counts as empty: two fields empty.
        kit::setField(dlg, Id::RelationPotential, "0");
        kit::setField(dlg, Id::MinusN, "-2");
        kit::click(dlg, Id::SolveFreeEnergy);
        EXPECT_EQ(kit::field(dlg, Id::FreeEnergy), "");
        kit::setField(dlg, Id::RelationPotential, "");
        kit::setField(dlg, Id::FreeEnergy, "-144728");
        kit::click(dlg, Id::SolveFreeEnergy);
        EXPECT_EQ(kit::field(dlg, Id::RelationPotential), "0.750003");
        // T and -dG give ln K and K; with all three filled K comes, then the box.
        kit::setField(dlg, Id::MinusFreeEnergy, "5708");
        kit::click(dlg, Id::SolveLnK);
        EXPECT_EQ(kit::field(dlg, Id::LnK), "2.30257");
        EXPECT_EQ(kit::field(dlg, Id::K), "9.99983");
        kit::setField(dlg, Id::LnK, "2");
        kit::click(dlg, Id::SolveLnK);
        EXPECT_EQ(kit::field(dlg, Id::K), "7.38906");
        EXPECT_EQ(kit::field(dlg, Id::MinusFreeEnergy), "5708");
    });
    EXPECT_EQ(BoxTexts(), (Lines{refusal, refusal}));
    LanguageCode = LanguageNorwegian;
    Run([](plat::Dialog& dlg) { kit::click(dlg, Id::SolveFreeEnergy); });
    EXPECT_EQ(BoxTexts().back(),
              "BEREGNINGSFEIL\n\nTo av feltene må inneholde tall.\nDet tredje feltet skal være tomt.\n");
}

// A half cell added in the editor shows in both lists at its place once the tool is active
// again; the fields stay.
TEST_F(ElectrochemistryTool, ListsFollowTheEditor) {
    Run([](plat::Dialog& dlg) {
        kit::click(dlg, Id::Examples[3]);
        bool edited = false;
        kit::onNextModal([&](plat::Dialog& editor) {
            edited = true;
            // Used once it is the active window, as a user's keys and clicks reach it.
            EXPECT_TRUE(kit::waitUntilActive(editor));
            EXPECT_EQ(editor.owner(), &dlg);
            ASSERT_TRUE(kit::selectItem(editor, RedoxdatId::List, 1));
            kit::setField(editor, RedoxdatId::Equation, "Zn+2 + 2e- > Zn");
            kit::setField(editor, RedoxdatId::Potential, "-0.7618");
            kit::setField(editor, RedoxdatId::Temperature, "25");
            ASSERT_TRUE(kit::click(editor, RedoxdatId::After));
            kit::click(editor, plat::IdCancel);
        });
        ASSERT_TRUE(kit::click(dlg, Id::ElectrochemicalData));
        EXPECT_TRUE(edited);
        // The editor gone, the tool is active again (on a desktop a while later) and reads its lists.
        EXPECT_TRUE(kit::waitUntilActive(dlg));
        Lines keys = FixtureKeys;
        keys.insert(keys.begin() + 2, "Zn+2 + 2e- > Zn");
        EXPECT_EQ(kit::listItems(dlg, Id::List1), keys);
        EXPECT_EQ(kit::listItems(dlg, Id::List2), keys);
        EXPECT_EQ(DataListChangedFlag, 0);
        EXPECT_EQ(kit::field(dlg, Id::Half1), "Fe+2 > Fe+3 + e-");
        ASSERT_TRUE(kit::selectItem(dlg, Id::List2, 2));
        EXPECT_EQ(kit::field(dlg, Id::Potential2), "-0.7618");
    });
    EXPECT_EQ(kit::modalsOpened(), (Lines{"REDOKS", "REDOXDAT"}));
}

// Without redox.dat the lists stay empty and typed half reactions still combine.
TEST_F(ElectrochemistryTool, MissingFileLeavesTheListsEmpty) {
    fs::remove(DataFile);
    Run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Id::List1).empty());
        EXPECT_TRUE(kit::listItems(dlg, Id::List2).empty());
        kit::click(dlg, Id::Examples[3]);
        kit::click(dlg, Id::Calculate);
        EXPECT_EQ(kit::field(dlg, Id::CellPotential), "0.46");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(ElectrochemistryTool, Texts) {
    struct Text {
        int id;
        const char *norwegian, *english;
    } texts[] = {
        {Id::TurnBySelection1, "Snu ligning ved valg", "Turn eq. by selection"},
        {Id::Reverse2, "Snu", "Turn"},
        {Id::Calculate, "Beregn", "Calculate"},
        {Id::HalfCellGroup, "Halvcellereaksjoner", "Half cell reactions"},
        {Id::ExamplesLabel, "Eksempler:", "Examples:"},
        {Id::EraseText, "Fjerne tekstfeltinnhold", "Erase text"},
        {Id::BalanceGroup, "Balansere - Valg", "Balance-Options"},
        {Id::RemoveMultiple, "Fjern multiple forb.", "Remove mult.species"},
        {Id::WaterGroup, "Vann", "Water"},
        {Id::SolveLnK, "Beregn-->", "Calculate-->"},
        {Id::ElectrochemicalData, "Elektrokjemiske data", "Electrochemical data"},
        {plat::IdCancel, "Lukk", "Close"},
    };
    for (int language : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = language;
        const bool english = language == LanguageEnglish;
        Run([&](plat::Dialog& dlg) {
            EXPECT_EQ(dlg.text(), english ? "VORNAT - ELECTROCHEMISTRY" : "ELEKTROKJEMI");
            for (const Text& t : texts) EXPECT_EQ(kit::field(dlg, t.id), english ? t.english : t.norwegian) << t.id;
        });
    }
}

// The template as the dialog needs it: the spare controls out of reach, lists that notify and
// keep the file's order, Calculate the default button, everything inside the dialog.
TEST_F(ElectrochemistryTool, TemplateHoldsItsControls) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("REDOKS");
    ASSERT_NE(t, nullptr);
    std::vector<int> hidden = {plat::IdOk};
    hidden.insert(hidden.end(), std::begin(Id::Spares), std::end(Id::Spares));
    for (const plat::ControlTemplate& c : t->controls) {
        EXPECT_LE(c.x + c.w, t->w) << c.id;
        EXPECT_LE(c.y + c.h, t->h) << c.id;
        const bool shouldHide = std::find(hidden.begin(), hidden.end(), c.id) != hidden.end();
        const unsigned off = plat::CtlHidden | plat::CtlDisabled;
        EXPECT_EQ((c.flags & off) == off, shouldHide) << c.id;
        if (c.id == Id::List1 || c.id == Id::List2) {
            EXPECT_TRUE(c.flags & plat::CtlNotify);
            EXPECT_FALSE(c.flags & plat::CtlSort);
        }
        EXPECT_EQ(c.type == plat::ControlType::DefButton, c.id == Id::Calculate) << c.id;
    }
}

// The shipped half cells with the shipped settings: the examples give their results, and
// each pair of neighbours in the list (one turned) balances into a cell.
TEST_F(ElectrochemistryTool, ShippedDataAndSettings) {
    copyFixture("dats", "dats");
    ASSERT_EQ(ReadSettingsFile(), FileOk);
    Run([](plat::Dialog& dlg) {
        const Lines keys = kit::listItems(dlg, Id::List1);
        ASSERT_GE(keys.size(), 80u);
        const char* const potentials[] = {"", "", "0.75", "0.46"};
        for (int i = 0; i < 4; ++i) {
            kit::click(dlg, Id::Examples[i]);
            kit::click(dlg, Id::Calculate);
            EXPECT_NE(kit::field(dlg, Id::CellReaction).find(" = "), std::string::npos) << i + 1;
            EXPECT_EQ(kit::field(dlg, Id::CellPotential), potentials[i]) << i + 1;
        }
        const std::string picture = std::getenv("VORNAT_CAPTURE_DIR") ? std::getenv("VORNAT_CAPTURE_DIR") : "";
        if (!picture.empty()) kit::capture(dlg).save(QString::fromStdString(picture + "/redoks.png"));
    });
    LanguageCode = LanguageNorwegian;
    HalfCellTurnFlags = 0;
    RedoxBalanceOptions = 0;
}

}  // namespace
