// The acid constant editor "SYREKONST" through its run function: the list of formulas, a
// record loaded with its pK, the ion swap, the checks before a store with their messages, the
// K/pK conversion, and the list and file kept in step.
#include "equilibrium_tool_test.h"
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/equilibria/syrekons.h"
#include "tools/equilibria/syrekons_ids.h"

#include "core/records/records.h"
#include "core/text/number_text.h"
#include "platform/resources/resources.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"
#include "tools/equilibria/equilibrium_records.h"
#include "tools/equilibria/equilibrium_texts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace Id = SyrekonstId;
using Lines = std::vector<std::string>;

const char* const Disk = "dats/datfiles/atomdata/acconst.dat";

Record AcidRecord(const std::string& formula, const std::string& english, const std::string& norwegian,
                  const std::string& ion, const std::string& conjugate, const std::string& k) {
    return {formula, english, norwegian, "", "", ion, conjugate, k, "25"};
}

const std::vector<Record> Fixture = {
    AcidRecord("CH3COOH", "Acetic acid", "Eddiksyre", "H3O+", "CH3COO-", "1.75E-05"),
    AcidRecord("NH3", "Ammonia", "Ammoniakk", "OH-", "NH4+", "1.8E-05"),
    AcidRecord("HCN", "Hydrogen cyanide", "Blåsyre", "H3O+", "CN-", "6.2E-10"),
};

class AcidConstantsTool : public equilibrium_test::EquilibriumToolTest {
protected:
    static void WriteFixture(const std::vector<Record>& records = Fixture) {
        ASSERT_EQ(WriteTextLines(Disk, kit::recordFileLines(records)), FileOk);
    }
    static void Run(const std::function<void(plat::Dialog&)>& script) {
        kit::runAndClose(RunAcidConstantsDialog, script);
    }
    // Types a record into the fields (K or pK, whichever is given).
    static void Type(plat::Dialog& dlg, const Record& r, const std::string& pK = "") {
        const int ids[] = {Id::Formula,  Id::EnglishName, Id::NorwegianName,
                           Id::WaterIon, Id::Conjugate,   Id::Temperature};
        const std::string texts[] = {r[0], r[1], r[2], r[5], r[6], r[8]};
        for (int i = 0; i < 6; ++i) kit::setField(dlg, ids[i], texts[i]);
        if (pK.empty()) {
            kit::setField(dlg, Id::Constant, r[7]);
        } else {
            kit::setField(dlg, Id::PK, pK);  // entering pK empties K
        }
    }
    static std::string Text(EquilibriumMessage m) { return EquilibriumMessageText(m, LanguageCode); }
};

TEST_F(AcidConstantsTool, ListsTheFormulasAndLoadsARecordWithItsPK) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "SVAK SYRE/BASE - SYRE/BASE DATA");
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CH3COOH", "NH3", "HCN"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        EXPECT_EQ(kit::field(dlg, Id::Formula), "");
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 1));
        const std::pair<int, const char*> loaded[] = {
            {Id::Formula, "NH3"},   {Id::EnglishName, "Ammonia"}, {Id::NorwegianName, "Ammoniakk"},
            {Id::WaterIon, "OH-"},  {Id::Conjugate, "NH4+"},      {Id::Constant, "1.8E-05"},
            {Id::Temperature, "25"}};
        for (const auto& f : loaded) EXPECT_EQ(kit::field(dlg, f.first), f.second) << f.first;
        EXPECT_EQ(kit::field(dlg, Id::PK), FormatG(-std::log10(1.8E-05)));
        ASSERT_TRUE(kit::click(dlg, Id::EraseText));
        for (const auto& f : loaded) EXPECT_EQ(kit::field(dlg, f.first), "") << f.first;
        EXPECT_EQ(kit::field(dlg, Id::PK), "");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// An H3O+ typed as the conjugate ion changes places with the other ion before the checks; only
// pK typed: K is stored from it.
TEST_F(AcidConstantsTool, SwapsTheIonsAndStoresKFromPK) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        kit::selectItem(dlg, Id::List, 1);
        Type(dlg, AcidRecord("HCOOH", "Formic acid", "Maursyre", "HCOO-", "H3O+", ""), "3.75");
        kit::setField(dlg, Id::Temperature, " 2 5");
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        EXPECT_EQ(kit::field(dlg, Id::WaterIon), "H3O+");
        EXPECT_EQ(kit::field(dlg, Id::Conjugate), "HCOO-");
        EXPECT_EQ(kit::field(dlg, Id::Constant), FormatG(std::pow(10.0, -3.75)));
        EXPECT_EQ(kit::field(dlg, Id::Temperature), "25");  // stored without its blanks
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CH3COOH", "HCOOH", "NH3", "HCN"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 1);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    const std::vector<Record> records = kit::diskRecords(Disk);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1],
              AcidRecord("HCOOH", "Formic acid", "Maursyre", "H3O+", "HCOO-", FormatG(std::pow(10.0, -3.75))));
    for (const Record& r : records) EXPECT_TRUE(CheckAcidConstantRecord(r).Accepted()) << r[0];
}

// Each refusal shows its messages in order and changes neither the list nor the file.
TEST_F(AcidConstantsTool, RefusedRecordsChangeNothing) {
    // A formula of 36 characters whose dissociation balances (the check reads it without its
    // blanks), but which the file would keep cut to 35.
    const std::string longFormula = "CH3 CH2 CH2 CH2 CH2 CH2 CH2 CH2 COOH";
    ASSERT_EQ(longFormula.size(), 36u);
    struct Case {
        const char* name;
        int language;
        Record typed;
        int button;
        bool deselect;
        Lines messages;
    } cases[] = {
        {"balances only with other coefficients",
         LanguageEnglish,
         AcidRecord("H2SO4", "", "", "H3O+", "SO4-2", "1E-02"),
         Id::After,
         false,
         {"ILLEGAL ADD/REPLACE! BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!"}},
        {"unknown symbols and a bad number",
         LanguageNorwegian,
         AcidRecord("Qq", "", "", "H3O+", "Q-", "1,5"),
         Id::After,
         false,
         {EquilibriumMessageText(StoreFormulaErrorMessage, LanguageNorwegian),
          EquilibriumMessageText(NumberMessage, LanguageNorwegian)}},
        {"an acid longer than the balancer reads",
         LanguageNorwegian,
         AcidRecord("CH3CH2CH2CH2CH2CH2CH2CH2CH2COOH", "", "", "H3O+", "CH3CH2CH2CH2CH2CH2CH2CH2CH2COO-", "1.3E-05"),
         Id::After,
         false,
         {EquilibriumMessageText(FormulaTooLongMessage, LanguageNorwegian)}},
        {"K of 0",
         LanguageEnglish,
         AcidRecord("HF", "", "", "H3O+", "F-", "0"),
         Id::After,
         false,
         {"ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"}},
        {"no K at all",
         LanguageEnglish,
         AcidRecord("HF", "", "", "H3O+", "F-", ""),
         Id::Replace,
         false,
         {EquilibriumMessageText(NumberMessage, LanguageEnglish)}},
        {"formula longer than the file keeps",
         LanguageEnglish,
         AcidRecord(longFormula, "", "", "H3O+", "CH3CH2CH2CH2CH2CH2CH2CH2COO-", "1.3E-05"),
         Id::After,
         false,
         {kit::list_texts::IllegalLength("formula", 35)}},
        {"duplicate",
         LanguageNorwegian,
         AcidRecord("HCN", "", "", "H3O+", "CN-", "6.2E-10"),
         Id::Before,
         false,
         {kit::list_texts::NorwegianDuplication("en formel")}},
        {"no selection",
         LanguageEnglish,
         AcidRecord("HF", "", "", "H3O+", "F-", "6.8E-04"),
         Id::After,
         true,
         {kit::list_texts::MissingHighlightBefore}},
    };
    WriteFixture();
    const Lines before = kit::diskLines(Disk);
    for (const Case& c : cases) {
        LanguageCode = c.language;
        const size_t shown = kit::messageBoxes().size();
        Run([&](plat::Dialog& dlg) {
            Type(dlg, c.typed);
            if (c.deselect) dynamic_cast<plat::ListBox&>(*dlg.item(Id::List)).setCurSel(-1);
            ASSERT_TRUE(kit::click(dlg, c.button));
            EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CH3COOH", "NH3", "HCN"})) << c.name;
        });
        EXPECT_EQ(kit::plainBoxTexts(shown), c.messages) << c.name;
        EXPECT_EQ(kit::diskLines(Disk), before) << c.name;
    }
}

TEST_F(AcidConstantsTool, ConvertsBetweenKAndPK) {
    WriteFixture();
    LanguageCode = LanguageEnglish;
    Run([](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Constant, "1.75E-05");
        ASSERT_TRUE(kit::click(dlg, Id::Convert));
        EXPECT_EQ(kit::field(dlg, Id::PK), FormatG(-std::log10(1.75E-05)));
        ASSERT_TRUE(kit::focus(dlg, Id::PK));  // entering pK empties K
        EXPECT_EQ(kit::field(dlg, Id::Constant), "");
        kit::setField(dlg, Id::PK, "4.75");
        ASSERT_TRUE(kit::click(dlg, Id::Convert));
        EXPECT_EQ(kit::field(dlg, Id::Constant), "1.77828E-05");
        ASSERT_TRUE(kit::focus(dlg, Id::Constant));  // entering K empties pK
        EXPECT_EQ(kit::field(dlg, Id::PK), "");
        kit::setField(dlg, Id::Constant, "-1");
        ASSERT_TRUE(kit::click(dlg, Id::Convert));  // not above 0: both emptied
        EXPECT_EQ(kit::field(dlg, Id::Constant), "");
        EXPECT_EQ(kit::field(dlg, Id::PK), "");
        kit::setField(dlg, Id::PK, "four");
        ASSERT_TRUE(kit::click(dlg, Id::Convert));  // no number: nothing converted
        EXPECT_EQ(kit::field(dlg, Id::Constant), "");
        EXPECT_EQ(kit::field(dlg, Id::PK), "four");
    });
    EXPECT_EQ(kit::plainBoxTexts(), Lines(2, EquilibriumMessageText(NumberMessage, LanguageEnglish)));
}

TEST_F(AcidConstantsTool, ReplaceAndDeleteKeepListAndFileInStep) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 2));
        kit::setField(dlg, Id::Constant, "4.9E-10");
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CH3COOH", "NH3", "HCN"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 2);
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CH3COOH", "NH3"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 1);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(kit::diskRecords(Disk), (std::vector<Record>{Fixture[0], Fixture[1]}));
}

TEST_F(AcidConstantsTool, AMissingFileIsCreatedWithTheFirstRecord) {
    Run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Id::List).empty());
        Type(dlg, Fixture[2]);
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{"HCN"});
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(kit::diskLines(Disk), kit::recordFileLines({Fixture[2]}));
}

TEST_F(AcidConstantsTool, EnglishTexts) {
    WriteFixture();
    LanguageCode = LanguageEnglish;
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - WEAK ACID/BASE - ACID/BASE DATA");
        const std::pair<int, std::string> texts[] = {
            {Id::EnglishNameLabel, "Name:"},
            {Id::NorwegianNameLabel, "Trivial name etc.:"},
            {Id::FormulaLabel, "Formula" + std::string(99, ' ') + "H3O+ / OH- "},
            {Id::EquationGroup, "Equation of dissociation"},
            {Id::Convert, "Convert K<->pK"},
            {Id::EditGroup, "Edit list box"},
            {Id::EraseText, "Erase text"},
            {Id::Before, "Before"},
            {Id::After, "After"},
            {Id::Replace, "Replace"},
            {Id::Delete, "Delete"},
            {plat::IdCancel, "Close"}};
        for (const auto& t : texts) EXPECT_EQ(kit::field(dlg, t.first), t.second) << t.first;
    });
}

// The template as the dialog needs it: the hidden, disabled controls stay out of reach, the
// list notifies and keeps the file's order, and everything lies inside the dialog.
TEST_F(AcidConstantsTool, TemplateHoldsItsControls) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("SYREKONST");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "SVAK SYRE/BASE - SYRE/BASE DATA");
    EXPECT_EQ(t->w, 353);
    EXPECT_EQ(t->h, 234);
    std::vector<int> hidden = {plat::IdOk, Id::Writer, Id::Component};
    hidden.insert(hidden.end(), std::begin(Id::HiddenLabels), std::end(Id::HiddenLabels));
    for (const plat::ControlTemplate& c : t->controls) {
        EXPECT_LE(c.x + c.w, t->w) << c.id;
        EXPECT_LE(c.y + c.h, t->h) << c.id;
        const bool shouldHide = std::find(hidden.begin(), hidden.end(), c.id) != hidden.end();
        const unsigned off = plat::CtlHidden | plat::CtlDisabled;
        EXPECT_EQ((c.flags & off) == off, shouldHide) << c.id;
        if (c.id == Id::List) {
            EXPECT_EQ(c.type, plat::ControlType::ListBox);
            EXPECT_TRUE(c.flags & plat::CtlNotify);
            EXPECT_FALSE(c.flags & plat::CtlSort);
        }
    }
}

// The shipped file opens and every record loads with a pK and without a message.
TEST_F(AcidConstantsTool, ShippedFileLoadsEveryRecord) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    const size_t count = kit::diskRecords(Disk).size();
    ASSERT_GT(count, 10u);
    Run([&](plat::Dialog& dlg) {
        ASSERT_EQ(kit::listItems(dlg, Id::List).size(), count);
        for (size_t i = 0; i < count; ++i) {
            ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, static_cast<int>(i)));
            EXPECT_FALSE(kit::field(dlg, Id::PK).empty()) << i;
        }
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

}  // namespace
