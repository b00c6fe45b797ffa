// The reference list editors MASSIRDAT, MASSMSDAT and MASSNMR through their run functions: the
// list of the language (and, for the shift lists, of the editor mode), a record loaded, each
// editor's refusals with their messages and the file left as it was, and what a passing add
// stores.
#include "kit/kit.h"
#include "kit/list_files.h"
#include "tools/instrumental/spectroscopy_fixtures.h"

#include "tools/instrumental/massirdat.h"
#include "tools/instrumental/massirdat_ids.h"
#include "tools/instrumental/massmsdat.h"
#include "tools/instrumental/massmsdat_ids.h"
#include "tools/instrumental/massnmr.h"
#include "tools/instrumental/massnmr_ids.h"
#include "tools/instrumental/shared.h"

#include "core/records/records.h"
#include "settings/settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const char* const IrFile = "dats/datfiles/atomdata/enirdata.dat";
const char* const H1File = "dats/datfiles/atomdata/enhnmr.dat";
const char* const C13File = "dats/datfiles/atomdata/encnmr.dat";
const char* const MsFile = "dats/datfiles/atomdata/enmsfrag.dat";

Lines DiskLines(const char* path) {
    Lines lines;
    ReadTextLines(path, lines);
    return lines;
}

Record IrRecord(const std::string& assignment, const Lines& bounds) {
    Record r(19, "");
    r[0] = assignment;
    r[2] = "comment of " + assignment;
    for (size_t i = 0; i < bounds.size(); ++i) r[3 + i] = bounds[i];
    return r;
}

Record NmrRecord(const std::string& assignment, const std::string& tolerance, const Lines& shifts) {
    Record r(49, "");
    r[0] = assignment;
    r[1] = "comment of " + assignment;
    r[2] = tolerance;
    for (size_t i = 0; i < shifts.size(); ++i) r[3 + i] = shifts[i];
    return r;
}

Record MsRecord(const std::string& formula, const std::string& mass, const std::string& assignment) {
    Record r(9, "");
    r[0] = formula;
    r[1] = mass;
    r[3] = assignment;
    return r;
}

class ReferenceEditors : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageEnglish;
        SpectroscopyEditorMode = H1EditorMode;
        std::filesystem::create_directories("dats/datfiles/atomdata");
        Write(IrFile,
              {IrRecord("Ketone, C=O", {"1705", "1725"}), IrRecord("Alcohol, O-H", {"3200", "3550", "1050", "1150"})});
        Write(H1File, {NmrRecord("Acetone", "0.05", {"2.17"}), NmrRecord("Chloroform", "0.02", {"7.26"})});
        Write(C13File, {NmrRecord("Benzene", "0.5", {"128.4"})});
        Write(MsFile, {MsRecord("CO", "27.994915", "Carbon monoxide"), MsRecord("CH3", "15.023475", "Methyl")});
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        SpectroscopyEditorMode = 0;
        kit::GuiTest::TearDown();
    }
    static void Write(const char* path, const std::vector<Record>& records) { WriteRecordFile(path, records); }
    static void Run(int (*runEditor)(plat::Window*), const std::function<void(plat::Dialog&)>& script) {
        RunWithScript(runEditor, script);
    }
    // The message boxes since the test began: "VORNAT", OK, no icon.
    static Lines Boxes() { return kit::plainBoxTexts(); }
};

// ---- IR ----------------------------------------------------------------------------------------

void TypeIrBounds(plat::Dialog& dlg, const Lines& bounds) {
    for (size_t i = 0; i < std::size(MassirdatId::BoundFields); ++i)
        kit::setField(dlg, MassirdatId::BoundFields[i], i < bounds.size() ? bounds[i] : "");
}

// A record cut short (as a hand-edited file may hold) loads the lines it has; the fields of the
// lines it lacks keep their texts.
TEST_F(ReferenceEditors, IrListsTheAssignmentsAndLoadsARecord) {
    namespace Id = MassirdatId;
    Write(IrFile, {IrRecord("Ketone, C=O", {"1705", "1725"}),
                   IrRecord("Alcohol, O-H", {"3200", "3550", "1050", "1150"}), Record{"Short", "", "three lines"}});
    Run(RunIrDataDialog, [](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - SPECTROSCOPY - IR DATA");
        EXPECT_EQ(kit::field(dlg, Id::RangeGroup), "Absorb.area (wave numbers)");
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"Ketone, C=O", "Alcohol, O-H", "Short"}));
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 1));
        EXPECT_EQ(kit::field(dlg, Id::Assignment), "Alcohol, O-H");
        EXPECT_EQ(kit::field(dlg, Id::Comment), "comment of Alcohol, O-H");
        const Lines shown = {"3200", "3550", "1050", "1150", "", ""};
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(kit::field(dlg, Id::BoundFields[i]), shown[i]) << i;
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 2));
        EXPECT_EQ(kit::field(dlg, Id::Assignment), "Short");
        EXPECT_EQ(kit::field(dlg, Id::Comment), "three lines");
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(kit::field(dlg, Id::BoundFields[i]), shown[i]) << i;
        ASSERT_TRUE(kit::click(dlg, Id::EraseText));
        for (int id : {Id::Assignment, Id::Comment, Id::BoundFields[0], Id::BoundFields[3]})
            EXPECT_EQ(kit::field(dlg, id), "") << id;
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(ReferenceEditors, IrRefusesBadRangesAndLeavesTheFile) {
    namespace Id = MassirdatId;
    struct Case {
        Lines bounds;
        const char* message;
    };
    const Case cases[] = {
        {{"1700", ""}, "MISSING WAVE NUMBER(S)\n\n"},
        {{"", "1700"}, "MISSING WAVE NUMBER(S)\n\n"},
        {{"-5", "1700"}, "NUMBER TOO LOW \n\n"},
        {{"1600", "1700", "1800", "-5"}, "NUMBER TOO LOW \n\n"},
        {{"17x0", "1750"}, "NUMBER ERROR\n\n"},
        // The lower bound's error is found first, the upper bound's decides.
        {{"abc", "-5"}, "NUMBER TOO LOW \n\n"},
        // The first failing pair ends the check.
        {{"1700", "", "-5", "1"}, "MISSING WAVE NUMBER(S)\n\n"},
    };
    const Lines before = DiskLines(IrFile);
    Run(RunIrDataDialog, [&](plat::Dialog& dlg) {
        for (const Case& c : cases) {
            kit::setField(dlg, Id::Assignment, "Nitrile");
            TypeIrBounds(dlg, c.bounds);
            const size_t shown = kit::messageBoxes().size();
            ASSERT_TRUE(kit::click(dlg, Id::After));
            ASSERT_EQ(kit::messageBoxes().size(), shown + 1) << c.bounds[0];
            EXPECT_EQ(kit::messageBoxes().back().text, c.message) << c.bounds[0] << " " << c.bounds[1];
            EXPECT_EQ(kit::field(dlg, Id::BoundFields[0]), c.bounds[0]);  // nothing rewritten
        }
        EXPECT_EQ(kit::listItems(dlg, Id::List).size(), 2u);
    });
    Boxes();
    EXPECT_EQ(DiskLines(IrFile), before);
}

// A reversed pair is stored lower bound first, a bound typed with inner blanks is stored as the
// number it was checked as, so the assignment engine reads the same number.
TEST_F(ReferenceEditors, IrStoresRangesLowerFirstWithoutBlanks) {
    namespace Id = MassirdatId;
    Run(RunIrDataDialog, [](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Assignment, "Nitrile, C#N");
        kit::setField(dlg, Id::Comment, "sharp");
        TypeIrBounds(dlg, {"2260", "2210", "1 700", "1750"});
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(kit::field(dlg, Id::BoundFields[0]), "2210");
        EXPECT_EQ(kit::field(dlg, Id::BoundFields[1]), "2260");
        EXPECT_EQ(kit::field(dlg, Id::BoundFields[2]), "1700");
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"Ketone, C=O", "Nitrile, C#N", "Alcohol, O-H"}));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    std::vector<Record> records;
    ASSERT_EQ(ReadRecordFile(IrFile, records), FileOk);
    ASSERT_EQ(records.size(), 3u);
    Record expected = IrRecord("Nitrile, C#N", {"2210", "2260", "1700", "1750"});
    expected[2] = "sharp";
    EXPECT_EQ(records[1], expected);
}

// ---- NMR ---------------------------------------------------------------------------------------

TEST_F(ReferenceEditors, NmrOpensTheListOfTheEditorMode) {
    namespace Id = MassnmrId;
    const struct {
        int mode;
        int language;
        const char* caption;
        Lines items;
    } cases[] = {
        {H1EditorMode, LanguageEnglish, "VORNAT - SPECTROSCOPY - H[1] DATA", {"Acetone", "Chloroform"}},
        {C13EditorMode, LanguageEnglish, "VORNAT - SPECTROSCOPY - C[13] DATA", {"Benzene"}},
        {H1EditorMode, LanguageNorwegian, "SPEKTROSKOPI - H[1] DATA", {}},
        {C13EditorMode, LanguageNorwegian, "SPEKTROSKOPI - C[13] DATA", {}},
    };
    for (const auto& c : cases) {
        SpectroscopyEditorMode = c.mode;
        LanguageCode = c.language;
        Run(RunNmrDataDialog, [&](plat::Dialog& dlg) {
            EXPECT_EQ(dlg.text(), c.caption);
            EXPECT_EQ(kit::listItems(dlg, Id::List), c.items);
        });
    }
    LanguageCode = LanguageEnglish;
    SpectroscopyEditorMode = H1EditorMode;
    Run(RunNmrDataDialog, [](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 1));
        EXPECT_EQ(kit::field(dlg, Id::Assignment), "Chloroform");
        EXPECT_EQ(kit::field(dlg, Id::Comment), "comment of Chloroform");
        EXPECT_EQ(kit::field(dlg, Id::Tolerance), "0.02");
        EXPECT_EQ(kit::field(dlg, Id::FirstShift), "7.26");
        ASSERT_TRUE(kit::click(dlg, Id::EraseText));
        for (int id : {Id::Assignment, Id::Tolerance, Id::FirstShift}) EXPECT_EQ(kit::field(dlg, id), "") << id;
    });
}

TEST_F(ReferenceEditors, NmrRefusesBadShiftsWithTheLastFailureFound) {
    namespace Id = MassnmrId;
    struct Case {
        const char* tolerance;
        const char* firstShift;
        const char* lastShift;
        const char* message;
    };
    const Case cases[] = {
        {"-0.1", "2.1", "", "THE +/- FIELD CAN'T CONTAIN A NEGATIVE NUMBER\n\n"},
        {"0.1", "1200", "", "NUMBER TOO HIGH/LOW \n\n"},
        {"0.1", "-1000.5", "", "NUMBER TOO HIGH/LOW \n\n"},
        {"-0.1", "1200", "", "NUMBER TOO HIGH/LOW \n\n"},
        {"0.1", "7.2a", "", "NUMBER ERROR\n\n"},
        {"2000", "", "", "NUMBER TOO HIGH/LOW \n\n"},
        // Every field is checked: the last one's failure decides.
        {"0.1", "abc", "1200", "NUMBER TOO HIGH/LOW \n\n"},
        {"0.1", "1200", "x", "NUMBER ERROR\n\n"},
    };
    const Lines before = DiskLines(H1File);
    Run(RunNmrDataDialog, [&](plat::Dialog& dlg) {
        for (const Case& c : cases) {
            kit::setField(dlg, Id::Assignment, "Benzene");
            kit::setField(dlg, Id::Tolerance, c.tolerance);
            kit::setField(dlg, Id::FirstShift, c.firstShift);
            kit::setField(dlg, Id::LastShift, c.lastShift);
            const size_t shown = kit::messageBoxes().size();
            ASSERT_TRUE(kit::click(dlg, Id::Before));
            ASSERT_EQ(kit::messageBoxes().size(), shown + 1) << c.tolerance << " " << c.firstShift;
            EXPECT_EQ(kit::messageBoxes().back().text, c.message) << c.tolerance << " " << c.firstShift;
        }
    });
    Boxes();
    EXPECT_EQ(DiskLines(H1File), before);
}

TEST_F(ReferenceEditors, NmrStoresTheCheckedNumbersAndAnEmptyTolerance) {
    namespace Id = MassnmrId;
    SpectroscopyEditorMode = C13EditorMode;
    Run(RunNmrDataDialog, [](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Assignment, "Acetone");
        kit::setField(dlg, Id::Tolerance, "");
        kit::setField(dlg, Id::FirstShift, " 206. 7");
        kit::setField(dlg, Id::LastShift, "30.8");
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(kit::field(dlg, Id::FirstShift), "206.7");
        // The same key in other letters is a duplicate.
        kit::setField(dlg, Id::Assignment, "BENZENE");
        ASSERT_TRUE(kit::click(dlg, Id::After));
    });
    EXPECT_EQ(Boxes(), (Lines{kit::list_texts::Duplication("element")}));
    std::vector<Record> records;
    ASSERT_EQ(ReadRecordFile(C13File, records), FileOk);
    ASSERT_EQ(records.size(), 2u);
    Record expected = NmrRecord("Acetone", "", {"206.7"});
    expected[1] = "";
    expected[47] = "30.8";
    EXPECT_EQ(records[1], expected);
}

// ---- MS ----------------------------------------------------------------------------------------

// A formula the parser refuses stores nothing and leaves the mass field; a valid one shows its
// mass with six decimals before the duplicate rule refuses it (CO and co are one key).
TEST_F(ReferenceEditors, MsComputesTheMassBeforeTheListRules) {
    namespace Id = MassmsdatId;
    const Lines before = DiskLines(MsFile);
    Run(RunMsDataDialog, [](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - SPECTROSCOPY - MS DATA");
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CO", "CH3"}));
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 1));
        EXPECT_EQ(kit::field(dlg, Id::Mass), "15.023475");
        EXPECT_EQ(kit::field(dlg, Id::Assignment), "Methyl");

        const struct {
            const char* formula;
            const char* mass;  // the mass field afterwards
            std::string message;
        } cases[] = {
            {"Xq3", "15.023475", "FORMULA ERROR\n\n"},
            {"C(H", "15.023475", "FORMULA ERROR\n\n"},
            {"Co", "58.933201", kit::list_texts::Duplication("formula")},
        };
        for (const auto& c : cases) {
            kit::setField(dlg, Id::Formula, c.formula);
            const size_t shown = kit::messageBoxes().size();
            ASSERT_TRUE(kit::click(dlg, Id::Replace));
            ASSERT_EQ(kit::messageBoxes().size(), shown + 1) << c.formula;
            EXPECT_EQ(kit::messageBoxes().back().text, c.message) << c.formula;
            EXPECT_EQ(kit::field(dlg, Id::Mass), c.mass) << c.formula;
        }
    });
    Boxes();
    EXPECT_EQ(DiskLines(MsFile), before);
}

TEST_F(ReferenceEditors, MsStoresTheFormulaWithTheMassComputedForIt) {
    namespace Id = MassmsdatId;
    Run(RunMsDataDialog, [](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Formula, "C[13] H3");
        kit::setField(dlg, Id::Mass, "1.0");  // read-only for the user; overwritten by the add
        kit::setField(dlg, Id::Assignment, "Labelled methyl");
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(kit::field(dlg, Id::Formula), "C[13]H3");
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CO", "C[13]H3", "CH3"}));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    std::vector<Record> records;
    ASSERT_EQ(ReadRecordFile(MsFile, records), FileOk);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], MsRecord("C[13]H3", "16.027176", "Labelled methyl"));
}

}  // namespace
