// The Spectroscopy dialog "MASSSP" through its run function: the settings shown on opening and
// kept as the fields are left, a shipped experiment loaded and assigned, the options that
// recalculate, an experiment saved and loaded back through spectral.dat, and the editor
// buttons opening the list each names.
#include "kit/kit.h"
#include "kit/list_files.h"
#include "tools/instrumental/spectroscopy_fixtures.h"

#include "tools/instrumental/masssp.h"
#include "tools/instrumental/masssp_ids.h"
#include "tools/instrumental/shared.h"
#include "tools/instrumental/spectra_assign.h"

#include "core/records/records.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace Id = MassspId;
using Lines = std::vector<std::string>;

const char* const Experiments = "dats/datfiles/atomdata/spectral.dat";

class SpectroscopyTool : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageEnglish;
        SpectroscopySettings = SpectroscopySettingsValues{};
        SpectroscopyEditorMode = 0;
        std::filesystem::create_directories("dats/datfiles/atomdata");
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        SpectroscopySettings = SpectroscopySettingsValues{};
        SpectroscopyEditorMode = 0;
        kit::GuiTest::TearDown();
    }
    // The shipped reference lists and experiments in the working directory.
    void CopyShippedLists() {
        for (const char* file : {"spectral.dat", "enirdata.dat", "enhnmr.dat", "encnmr.dat", "enmsfrag.dat"})
            copyFixture(std::string("dats/datfiles/atomdata/") + file, "dats/datfiles/atomdata");
    }

    static void Run(const std::function<void(plat::Dialog&)>& script) { RunWithScript(RunSpectroscopyDialog, script); }
    // What the engine makes of the dialog's fields with the settings as they are.
    static std::string ExpectedReport(plat::Dialog& dlg) {
        std::string report;
        const SpectroscopySettingsValues& s = SpectroscopySettings;
        AssignSpectralData(kit::field(dlg, Id::Tolerance), kit::field(dlg, Id::Formula), report,
                           kit::field(dlg, Id::MsMasses), kit::field(dlg, Id::IrNumbers), kit::field(dlg, Id::H1Shifts),
                           kit::field(dlg, Id::C13Shifts), s.irLptv, s.h1Lptv, s.c13Lptv);
        return report;
    }
    static bool Checked(plat::Dialog& dlg, int id) { return (kit::buttonState(dlg, id) & plat::ButtonChecked) != 0; }
};

// With no settings lines the dialog shows their start values; leaving a field keeps its value
// in the settings in the form the field then shows.
TEST_F(SpectroscopyTool, ShowsTheSettingsAndKeepsWhatTheFieldsAreLeftWith) {
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - SPECTROSCOPY");
        EXPECT_EQ(kit::field(dlg, Id::Calculate), "Calculate");
        EXPECT_EQ(kit::field(dlg, Id::LptvGroup), "LPHV");
        EXPECT_TRUE(Checked(dlg, Id::Iterate));
        EXPECT_FALSE(Checked(dlg, Id::ShowIsotopeFormula));
        for (int id : {Id::Hit100, Id::Hit75, Id::Hit50, Id::Hit25}) EXPECT_FALSE(Checked(dlg, id)) << id;
        EXPECT_TRUE(Checked(dlg, Id::HitAny));
        for (int id : {Id::Tolerance, Id::IrLptv, Id::H1Lptv, Id::C13Lptv}) EXPECT_EQ(kit::field(dlg, id), "0") << id;
        EXPECT_EQ(kit::field(dlg, Id::Formula), "");
        EXPECT_EQ(kit::field(dlg, Id::Report), "");

        // Each row: the field, the text typed, what it shows after losing the focus, the value.
        struct Leave {
            int id;
            const char* typed;
            const char* shown;
            const int* value;
            int expected;
        };
        const SpectroscopySettingsValues& s = SpectroscopySettings;
        const Leave rows[] = {
            {Id::IrLptv, "0", "1", &s.irLptv, 1},          {Id::H1Lptv, " 3x", "3", &s.h1Lptv, 3},
            {Id::C13Lptv, "-2", "1", &s.c13Lptv, 1},       {Id::Tolerance, "2.5", "2", &s.msTolerance, 2},
            {Id::Tolerance, "-3", "0", &s.msTolerance, 0}, {Id::Tolerance, "12", "12", &s.msTolerance, 12},
        };
        for (const Leave& row : rows) {
            kit::setField(dlg, row.id, row.typed);
            kit::focus(dlg, Id::Name);
            EXPECT_EQ(kit::field(dlg, row.id), row.shown) << row.typed;
            EXPECT_EQ(*row.value, row.expected) << row.typed;
        }
        kit::setField(dlg, Id::Formula, std::string(75, 'C'));
        kit::focus(dlg, Id::Name);
        EXPECT_EQ(SpectroscopySettings.molecularFormula, std::string(69, 'C'));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Settings read from the file come back into their controls on opening: each threshold ticks
// its own radio button (any other value ">0"), the fragment-list mode leaves Iterate clear.
TEST_F(SpectroscopyTool, OpensOnTheSettingsAsTheyStand) {
    const std::pair<int, int> thresholds[] = {{100, Id::Hit100}, {75, Id::Hit75}, {50, Id::Hit50},
                                              {25, Id::Hit25},   {1, Id::HitAny}, {33, Id::HitAny}};
    for (const auto& [percentage, ticked] : thresholds) {
        SpectroscopySettings = SpectroscopySettingsValues{1, 1, percentage, 4, 5, 6, 7, "C2H6O"};
        Run([&, percentage = percentage, ticked = ticked](plat::Dialog& dlg) {
            for (int id : {Id::Hit100, Id::Hit75, Id::Hit50, Id::Hit25, Id::HitAny})
                EXPECT_EQ(Checked(dlg, id), id == ticked) << percentage << " " << id;
            EXPECT_FALSE(Checked(dlg, Id::Iterate));
            EXPECT_TRUE(Checked(dlg, Id::ShowIsotopeFormula));
            const std::pair<int, const char*> shown[] = {{Id::IrLptv, "4"},      {Id::H1Lptv, "5"},
                                                         {Id::C13Lptv, "6"},     {Id::Tolerance, "7"},
                                                         {Id::Formula, "C2H6O"}, {Id::Report, ""}};
            for (const auto& [id, text] : shown) EXPECT_EQ(kit::field(dlg, id), text) << id;
        });
    }
    // Iterate clicked in the fragment-list mode turns the iteration back on.
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Id::Iterate));
        EXPECT_EQ(SpectroscopySettings.msLookupMode, 0);
    });
}

// A double click loads a shipped experiment and assigns it at once; the options change their
// settings and recalculate; Remove spect.data empties only the four data fields.
TEST_F(SpectroscopyTool, AssignsALoadedExperimentAndRecalculatesOnEachOption) {
    CopyShippedLists();
    SpectroscopySettings.hitPercentage = 1;
    Run([](plat::Dialog& dlg) {
        const Lines names = kit::listItems(dlg, Id::List);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0], "Acetone / aceton");
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 0));
        EXPECT_EQ(kit::field(dlg, Id::Name), "Acetone / aceton");
        EXPECT_EQ(kit::field(dlg, Id::MsMasses), "58.0413 43.0178 15.0229");
        EXPECT_EQ(SpectroscopySettings.molecularFormula, "C[12]3H[1]6O[16]+");
        EXPECT_EQ(SpectroscopySettings.msTolerance, 10);
        const std::string report = kit::field(dlg, Id::Report);
        EXPECT_EQ(report, ExpectedReport(dlg));
        // The molecular ion, the acetone methyl singlet and its carbonyl carbon, lines in CR LF.
        EXPECT_NE(report.find("58.0413   C3H6O\t"), std::string::npos) << report;
        EXPECT_NE(report.find("2.17 (1/1)Acetone"), std::string::npos) << report;
        EXPECT_NE(report.find("207.07 (2/2)Acetone\r\n"), std::string::npos) << report;

        // Show iso.formula keeps the isotope marks of the iteration's formulas.
        ASSERT_TRUE(kit::click(dlg, Id::ShowIsotopeFormula));
        EXPECT_EQ(SpectroscopySettings.showIsotopeFormula, 1);
        EXPECT_NE(kit::field(dlg, Id::Report).find("C[12]3H[1]6O[16]"), std::string::npos);
        ASSERT_TRUE(kit::click(dlg, Id::ShowIsotopeFormula));
        EXPECT_EQ(SpectroscopySettings.showIsotopeFormula, 0);

        // Iterate off looks the masses up in the fragment list; on again restores the iteration.
        ASSERT_TRUE(kit::click(dlg, Id::Iterate));
        EXPECT_EQ(SpectroscopySettings.msLookupMode, 1);
        EXPECT_EQ(kit::field(dlg, Id::Report).rfind("MASS******MS-ASSIGNMENT", 0), 0u);
        ASSERT_TRUE(kit::click(dlg, Id::Iterate));
        EXPECT_EQ(SpectroscopySettings.msLookupMode, 0);
        EXPECT_EQ(kit::field(dlg, Id::Report), report);

        // A threshold of 100 % leaves out the partly hit IR and NMR records.
        ASSERT_TRUE(kit::click(dlg, Id::Hit100));
        EXPECT_EQ(SpectroscopySettings.hitPercentage, 100);
        const std::string strict = kit::field(dlg, Id::Report);
        EXPECT_EQ(strict, ExpectedReport(dlg));
        EXPECT_LT(strict.size(), report.size());
        EXPECT_EQ(strict.find("(1/2)"), std::string::npos) << strict;

        ASSERT_TRUE(kit::click(dlg, Id::RemoveData));
        for (int id : {Id::MsMasses, Id::IrNumbers, Id::H1Shifts, Id::C13Shifts}) EXPECT_EQ(kit::field(dlg, id), "");
        EXPECT_EQ(kit::field(dlg, Id::Name), "Acetone / aceton");
        EXPECT_EQ(kit::field(dlg, Id::Tolerance), "10");
        EXPECT_EQ(kit::field(dlg, Id::Report), strict);
    });
}

// The tolerance and the formula are taken from their fields as typed, the LPTV values only once
// their field has been left.
TEST_F(SpectroscopyTool, CalculatesWithTheTypedToleranceAndTheKeptLptv) {
    CopyShippedLists();
    Run([](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Formula, "C2H6");
        kit::setField(dlg, Id::Tolerance, "20");
        kit::setField(dlg, Id::MsMasses, "15.035");
        kit::setField(dlg, Id::IrNumbers, "1715");
        kit::setField(dlg, Id::IrLptv, "9");
        kit::pressKey(dlg, Qt::Key_Return);  // the LPTV field keeps the focus
        const std::string report = kit::field(dlg, Id::Report);
        EXPECT_NE(report.find("CH3"), std::string::npos) << report;
        EXPECT_NE(report.find("1715 ("), std::string::npos) << report;  // LPTV 9 not yet kept
        kit::focus(dlg, Id::Name);
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(kit::field(dlg, Id::Report).find("1715 ("), std::string::npos);
    });
}

// An experiment saved with Before lands in spectral.dat in its 19 lines (an empty C[13] field
// an empty line 9) and comes back into the fields on a double click.
TEST_F(SpectroscopyTool, SavesAnExperimentAndLoadsItBack) {
    WriteRecordFile(Experiments, {});
    Run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Id::List).empty());
        kit::setField(dlg, Id::Name, "Methanol");
        kit::setField(dlg, Id::Formula, "CH4O");
        kit::setField(dlg, Id::Tolerance, "5");
        kit::setField(dlg, Id::MsMasses, "32.026 31.018");
        kit::setField(dlg, Id::IrNumbers, "3350, 1030");
        kit::setField(dlg, Id::H1Shifts, "3.4");
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{"Methanol"});
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    std::vector<Record> records;
    ASSERT_EQ(ReadRecordFile(Experiments, records), FileOk);
    ASSERT_EQ(records.size(), 1u);
    Record expected(19, "");
    expected[0] = "Methanol";
    expected[1] = "CH4O";
    expected[2] = "5";
    expected[4] = "32.026 31.018";
    expected[5] = "3350, 1030";
    expected[7] = "3.4";
    EXPECT_EQ(records[0], expected);

    SpectroscopySettings = SpectroscopySettingsValues{};
    Run([](plat::Dialog& dlg) {
        kit::setField(dlg, Id::C13Shifts, "99");
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 0));
        const std::pair<int, const char*> loaded[] = {
            {Id::Name, "Methanol"},        {Id::Formula, "CH4O"}, {Id::Tolerance, "5"}, {Id::MsMasses, "32.026 31.018"},
            {Id::IrNumbers, "3350, 1030"}, {Id::H1Shifts, "3.4"}, {Id::C13Shifts, ""}};
        for (const auto& f : loaded) EXPECT_EQ(kit::field(dlg, f.first), f.second) << f.first;
        EXPECT_EQ(SpectroscopySettings.molecularFormula, "CH4O");
        EXPECT_EQ(SpectroscopySettings.msTolerance, 5);
        EXPECT_EQ(kit::field(dlg, Id::Report).rfind("MASS******FORMULA", 0), 0u);

        // The same name again is refused with the list's own duplicate message.
        ASSERT_TRUE(kit::click(dlg, Id::After));
        ASSERT_EQ(kit::messageBoxes().size(), 1u);
        EXPECT_EQ(kit::messageBoxes()[0].text, kit::list_texts::Duplication("equation"));
    });
}

// Each editor button opens its editor with the Spectroscopy dialog as parent; H1 and C13 open
// the shift list editor on their own list, whichever editor was used before.
TEST_F(SpectroscopyTool, EditorButtonsOpenTheListTheyName) {
    const std::pair<int, const char*> buttons[] = {{Id::IrEditor, "VORNAT - SPECTROSCOPY - IR DATA"},
                                                   {Id::H1Editor, "VORNAT - SPECTROSCOPY - H[1] DATA"},
                                                   {Id::MsEditor, "VORNAT - SPECTROSCOPY - MS DATA"},
                                                   {Id::C13Editor, "VORNAT - SPECTROSCOPY - C[13] DATA"},
                                                   {Id::H1Editor, "VORNAT - SPECTROSCOPY - H[1] DATA"}};
    Lines captions;
    Run([&](plat::Dialog& dlg) {
        for (const auto& b : buttons) {
            kit::onNextModal([&](plat::Dialog& editor) {
                EXPECT_EQ(editor.owner(), &dlg);
                captions.push_back(editor.text());
            });
            ASSERT_TRUE(kit::click(dlg, b.first));
        }
    });
    Lines expected;
    for (const auto& b : buttons) expected.push_back(b.second);
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(kit::modalsOpened(), (Lines{"MASSSP", "MASSIRDAT", "MASSNMR", "MASSMSDAT", "MASSNMR", "MASSNMR"}));
}

TEST_F(SpectroscopyTool, NorwegianTextsStayFromTheTemplate) {
    LanguageCode = LanguageNorwegian;
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "SPEKTROSKOPI");
        EXPECT_EQ(kit::field(dlg, Id::Calculate), "Beregne");
        EXPECT_EQ(kit::field(dlg, Id::HitGroup), "Treff%");
    });
}

}  // namespace
