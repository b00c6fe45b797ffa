// The chemical database dialog driven through the test kit on a small fixture database, and on
// the shipped databases.
#include "chemical_database_fixture.h"
#include "kit/foreign_names.h"

#include "core/records/record_texts.h"
#include "core/text/cp1252.h"
#include "platform/qtext.h"
#include "platform/text/field_message_p.h"
#include "tools/calculators/formelin.h"
#include "tools/calculators/formelin_ids.h"
#include "tools/database/datablad_ids.h"
#include "tools/database/datasheet_export.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace {

class ChemicalDatabase : public ChemicalDatabaseTool {
protected:
    // Shows the first record whose name holds this text (a search for it).
    static void ShowByName(plat::Dialog& dlg, const std::string& name) {
        kit::setField(dlg, Kid::SearchName, name);
        kit::click(dlg, Kid::Search);
        kit::setField(dlg, Kid::SearchName, "");
    }
};

}  // namespace

TEST_F(ChemicalDatabase, OpensOnTheFirstRecordWithItsOptionsAndTheSortedNameList) {
    DatabaseSaveAfterRecord = 7;    // out of range: on
    DatabaseFormulaSearchMode = 5;  // out of range: normal
    DatabaseWholeNameSearch = 1;
    DatabasePropertyIndex2 = 0;  // read as the second property
    Run([&](plat::Dialog& dlg) {
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
        EXPECT_EQ(kit::field(dlg, Kid::FileTitle), "first");
        EXPECT_EQ(kit::field(dlg, Kid::Formula), "H2O");
        EXPECT_EQ(kit::field(dlg, Kid::EnglishName), "WATER");
        EXPECT_EQ(kit::field(dlg, Kid::Colour), "fargeløs");
        EXPECT_EQ(kit::field(dlg, Kid::Messages), "");
        EXPECT_TRUE(Checked(dlg, Kid::HasDataSheet));
        EXPECT_EQ(kit::field(dlg, Kid::ExportName), "compund");
        EXPECT_EQ(kit::field(dlg, Kid::Tolerance), "1.100000");
        EXPECT_EQ(DatabaseSearchDefault, 2);
        EXPECT_EQ(CurrentChemicalFormula, "H2O");
        EXPECT_EQ(DatabaseSaveAfterRecord, 1);
        EXPECT_TRUE(Checked(dlg, Kid::SaveAfter));
        EXPECT_EQ(DatabaseFormulaSearchMode, 0);
        EXPECT_TRUE(Checked(dlg, Kid::FormulaNormal));
        EXPECT_TRUE(Checked(dlg, Kid::WholeNames));
        EXPECT_TRUE(Checked(dlg, Kid::AutoFormulaMass));
        EXPECT_TRUE(Checked(dlg, Kid::DeleteWarning));
        EXPECT_EQ(ComboItems(dlg, Kid::SearchName),
                  (Strings{"ETANOL", "NATRIUMKLORID", "SALPETERSYRE", "TUNGTVANN", "VANN"}));
        // Each property list offers every property but the other's.
        EXPECT_EQ(ComboItems(dlg, Kid::Property1), (Strings{"Formelmasse", "Kokepunkt", "Tetthet", "Tetthet(Luft=1)",
                                                            "Flammepunkt", "Damptrykk", "Permittivitet"}));
        EXPECT_EQ(Combo(dlg, Kid::Property1).curSel(), 0);
        EXPECT_EQ(ComboItems(dlg, Kid::Property2).size(), 7u);
        EXPECT_EQ(kit::field(dlg, Kid::Property2), "Smeltepunkt");
        EXPECT_EQ(kit::field(dlg, Kid::Unit1), "g/mol");
        EXPECT_EQ(kit::field(dlg, Kid::Unit2), "°C");

        // Choosing a property moves it out of the other list and changes its unit.
        ASSERT_TRUE(kit::chooseComboItem(dlg, Kid::Property1, 2));  // Tetthet
        EXPECT_EQ(DatabasePropertyIndex1, 4);
        EXPECT_EQ(kit::field(dlg, Kid::Unit1), "kg/dm³");
        const Strings second = ComboItems(dlg, Kid::Property2);
        EXPECT_EQ(std::count(second.begin(), second.end(), "Tetthet"), 0);
        EXPECT_EQ(std::count(second.begin(), second.end(), "Formelmasse"), 1);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// The window is Norwegian in both languages, and so are the names a screen reader gives the
// controls no label names.
TEST_F(ChemicalDatabase, ItsControlNamesAreNorwegianInBothLanguages) {
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        Run([&](plat::Dialog& dlg) {
            for (const auto& [id, name] : {std::pair<int, const char*>{Kid::Property1, "Tallsøk 1: egenskap"},
                                           {Kid::Next, "Neste post"},
                                           {Kid::MeltingPoint, "Smeltepunkt (°C)"}})
                EXPECT_EQ(plat::fromQt(dlg.item(id)->widget()->accessibleName()), name) << language;
        });
    }
}

TEST_F(ChemicalDatabase, AGreatNameListComesInTheOrderOfNamesAddedOneByOne) {
    // Names that sort in many ways ignoring case, Norwegian letters and equal names among them;
    // one by one, each went after the names equal to it.
    const std::string letters = "AEOZÆØÅaeozæøå -1";
    Strings names;
    std::vector<Lines> records;
    unsigned seed = 4711;
    for (int i = 0; i < 1500; ++i) {
        std::string name;
        seed = seed * 1103515245u + 12345u;
        const int length = 1 + static_cast<int>((seed >> 16) % 5);
        for (int k = 0; k < length; ++k) {
            seed = seed * 1103515245u + 12345u;
            name += letters[(seed >> 16) % letters.size()];
        }
        if (name.find_first_not_of(' ') == std::string::npos) name = "BLANK";
        names.push_back(name);
        records.push_back(RecordOf({{FieldName, name}}));
    }
    Write(Second, DatabaseOf(records));
    Strings added = NamesIn(First);  // the first database's names come first
    added.insert(added.end(), names.begin(), names.end());
    Strings expected;
    for (const std::string& name : added) {
        size_t i = 0;
        while (i < expected.size() && CompareNoCase1252(expected[i], name) <= 0) ++i;
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(i), name);
    }
    // The first name added stays the list's current item, wherever it ends up.
    size_t first = 0;
    while (first < expected.size() && CompareNoCase1252(expected[first], added[0]) < 0) ++first;
    Run([&](plat::Dialog& dlg) {
        EXPECT_EQ(ComboItems(dlg, Kid::SearchName), expected);
        EXPECT_EQ(Combo(dlg, Kid::SearchName).curSel(), static_cast<int>(first));
        EXPECT_EQ(kit::field(dlg, Kid::SearchName), "");
    });
}

TEST_F(ChemicalDatabase, BrowsingStepsThroughRecordsAndDatabases) {
    Run([&](plat::Dialog& dlg) {
        struct Step {
            int button;
            const char* shown;
        } steps[] = {
            {Kid::Next, "TUNGTVANN 2/2"},
            {Kid::Next, "ETANOL 3/3"},
            {Kid::Next, "NATRIUMKLORID 4/1"},
            {Kid::Last, "SALPETERSYRE 5/2"},
            {Kid::Next, "VANN 1/1"},
            {Kid::Previous, "VANN 1/1"},
            {Kid::Last, "SALPETERSYRE 5/2"},
            {Kid::Previous, "NATRIUMKLORID 4/1"},
            {Kid::Previous, "ETANOL 3/3"},
            {Kid::First, "VANN 1/1"},
            {Kid::NextFile, "NATRIUMKLORID 4/1"},
            {Kid::NextFile, "VANN 1/1"},
            {Kid::Next, "TUNGTVANN 2/2"},
            {Kid::PreviousFile, "VANN 1/1"},
        };
        for (const Step& s : steps) {
            ASSERT_TRUE(kit::click(dlg, s.button)) << s.shown;
            EXPECT_EQ(Shown(dlg), s.shown);
        }
        EXPECT_EQ(kit::field(dlg, Kid::FileTitle), "first");
        ASSERT_TRUE(kit::click(dlg, Kid::Last));
        EXPECT_EQ(kit::field(dlg, Kid::FileTitle), "second");
        EXPECT_EQ(CurrentChemicalFormula, "HNO3");
        EXPECT_FALSE(Checked(dlg, Kid::HasDataSheet));
        EXPECT_EQ(HazardSymbolCodes.health, "C");
        EXPECT_EQ(HazardSymbolCodes.fire, "O");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(ChemicalDatabase, SearchFieldsComposeTheQuery) {
    Run([&](plat::Dialog& dlg) {
        kit::click(dlg, Kid::Next);
        // Nothing to search for: said in the message field; the record stays.
        kit::setField(dlg, Kid::SearchName, "   ");
        kit::click(dlg, Kid::Search);
        EXPECT_EQ(kit::field(dlg, Kid::Messages), "Manglende søkedata");
        EXPECT_EQ(Shown(dlg), "TUNGTVANN 2/2");

        // Name and boiling point within the tolerance: 100 finds water only (101.4 is too far).
        kit::setField(dlg, Kid::SearchName, "water");
        kit::setField(dlg, Kid::SearchValue2, "100");
        kit::click(dlg, Kid::Search);
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
        kit::click(dlg, Kid::Continue);
        EXPECT_EQ(Shown(dlg), "VANN 1/1");  // no further hit: the first record again
        kit::setField(dlg, Kid::SearchValue2, "101");
        kit::click(dlg, Kid::Search);
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
        kit::click(dlg, Kid::Continue);
        EXPECT_EQ(Shown(dlg), "TUNGTVANN 2/2");

        // Whole names: VANN is not part of TUNGTVANN any more.
        kit::click(dlg, Kid::ClearSearch);
        EXPECT_EQ(kit::field(dlg, Kid::SearchValue2), "");
        kit::click(dlg, Kid::WholeNames);
        EXPECT_EQ(DatabaseWholeNameSearch, 1);
        kit::setField(dlg, Kid::SearchName, "vann");
        kit::click(dlg, Kid::Search);
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
        kit::click(dlg, Kid::Continue);
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
        kit::click(dlg, Kid::WholeNames);

        // The stoichiometric formula mode finds H2O written as OH2, and NaCl in the second
        // database as ClNa.
        kit::click(dlg, Kid::ClearSearch);
        kit::click(dlg, Kid::FormulaStoichiometric);
        EXPECT_EQ(DatabaseFormulaSearchMode, 1);
        kit::setField(dlg, Kid::SearchFormula, "ClNa");
        kit::click(dlg, Kid::Search);
        EXPECT_EQ(Shown(dlg), "NATRIUMKLORID 4/1");
        kit::setField(dlg, Kid::SearchFormula, "OH2");
        kit::click(dlg, Kid::Search);
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(ChemicalDatabase, ASearchThatShowsTheFirstRecordAgainSaysWhetherItFoundAnything) {
    for (const int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        const bool english = language == LanguageEnglish;
        Run([&](plat::Dialog& dlg) {
            kit::click(dlg, Kid::Next);
            kit::setField(dlg, Kid::SearchName, "finnes ikke");
            kit::click(dlg, Kid::Search);
            EXPECT_EQ(Shown(dlg), "VANN 1/1");
            EXPECT_EQ(kit::field(dlg, Kid::Messages),
                      english ? "No record matches: the first record is shown" : "Ingen treff: første post vises");
            kit::setField(dlg, Kid::SearchName, "tungtvann");
            kit::click(dlg, Kid::Search);
            EXPECT_EQ(Shown(dlg), "TUNGTVANN 2/2");
            EXPECT_EQ(kit::field(dlg, Kid::Messages), "");
            kit::click(dlg, Kid::Continue);
            EXPECT_EQ(Shown(dlg), "VANN 1/1");
            EXPECT_EQ(kit::field(dlg, Kid::Messages), english ? "No further matches: the first record is shown"
                                                              : "Ingen flere treff: første post vises");
        });
    }
}

TEST_F(ChemicalDatabase, RefusedSearchesSayWhyAndLeaveTheWalkWhereItWas) {
    Run([&](plat::Dialog& dlg) {
        kit::click(dlg, Kid::Next);
        kit::click(dlg, Kid::Next);
        ASSERT_EQ(Shown(dlg), "ETANOL 3/3");
        struct Case {
            int field;
            std::string text;
            int button;
            const char* message;
        } cases[] = {
            {Kid::SearchLabel, "a|b", Kid::Search, "FOREKOMST AV RESERVERTE TEGN:"},
            {Kid::SearchCas, "1\\2", Kid::Continue, "FOREKOMST AV RESERVERTE TEGN:"},
            {Kid::SearchFormula, std::string(49, 'C'), Kid::Search, "TEKSTFELTINNHOLD FOR STORT"},
            {Kid::SearchLabel, "a|b", Kid::NextFile, "FOREKOMST AV RESERVERTE TEGN:"},
        };
        for (const Case& c : cases) {
            kit::click(dlg, Kid::ClearSearch);
            kit::setField(dlg, c.field, c.text);
            const size_t before = kit::messageBoxes().size();
            kit::click(dlg, c.button);
            ASSERT_EQ(kit::messageBoxes().size(), before + 1) << c.text;
            EXPECT_TRUE(Begins(kit::messageBoxes().back().text, c.message)) << kit::messageBoxes().back().text;
            EXPECT_EQ(Shown(dlg), "ETANOL 3/3") << c.text;
        }
        // The walk goes on from the record shown.
        kit::click(dlg, Kid::Next);
        EXPECT_EQ(Shown(dlg), "NATRIUMKLORID 4/1");

        // An invalid formula in a formula mode.
        kit::click(dlg, Kid::ClearSearch);
        kit::click(dlg, Kid::FormulaQuality);
        kit::setField(dlg, Kid::SearchFormula, "Xq2");
        kit::click(dlg, Kid::Search);
        EXPECT_TRUE(Begins(kit::messageBoxes().back().text, "FORMELFEIL I FORMELSØKEFELT:"));
        EXPECT_EQ(kit::field(dlg, Kid::Name), "NATRIUMKLORID");
        kit::click(dlg, Kid::Next);
        EXPECT_EQ(Shown(dlg), "SALPETERSYRE 5/2");
    });
}

TEST_F(ChemicalDatabase, SaveOverwriteAndDeleteKeepTheNameListInStep) {
    Run([&](plat::Dialog& dlg) {
        // A new record after the first: the question answered No keeps the data sheet.
        kit::answerNextMessageBox(plat::ResultNo);
        ASSERT_TRUE(kit::click(dlg, Kid::NewRecord));
        EXPECT_TRUE(Begins(Boxes().back(), "FJERNING AV INNHOLDET I TEKSTFELTENE"));
        EXPECT_EQ(kit::field(dlg, Kid::Name), "");
        EXPECT_EQ(kit::field(dlg, Kid::Formula), "");
        EXPECT_EQ(DataSheetText.substr(0, 9), "ring lege");
        kit::setField(dlg, Kid::Name, "aceton");
        EXPECT_EQ(kit::field(dlg, Kid::Name), "ACETON");  // shown as a store writes it
        kit::setField(dlg, Kid::Formula, "C3H6O");
        ASSERT_TRUE(kit::click(dlg, Kid::Save));
        EXPECT_EQ(Shown(dlg), "ACETON 2/2");
        EXPECT_EQ(kit::field(dlg, Kid::FormulaMass).substr(0, 5), "58.08");
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "ACETON", "TUNGTVANN", "ETANOL"}));
        EXPECT_EQ(LineOf(First, 2, FieldStoichiometric), "H6C3O");
        EXPECT_EQ(LineOf(First, 2, FieldDataSheet).substr(0, 9), "ring lege");
        EXPECT_EQ(ComboItems(dlg, Kid::SearchName).front(), "ACETON");

        // Overwrite: the new name takes the old one's place in the list.
        kit::setField(dlg, Kid::Name, "propanon");
        ASSERT_TRUE(kit::click(dlg, Kid::Overwrite));
        EXPECT_EQ(Shown(dlg), "PROPANON 2/2");
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "PROPANON", "TUNGTVANN", "ETANOL"}));
        Strings names = ComboItems(dlg, Kid::SearchName);
        EXPECT_EQ(std::count(names.begin(), names.end(), "ACETON"), 0);
        EXPECT_EQ(std::count(names.begin(), names.end(), "PROPANON"), 1);

        // Delete, asked first: No keeps it, Yes deletes it and shows the record after it.
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::Delete);
        EXPECT_TRUE(Begins(Boxes().back(), "SLETTING AV POST"));
        EXPECT_EQ(NamesIn(First).size(), 4u);
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::Delete);
        EXPECT_EQ(Shown(dlg), "TUNGTVANN 2/2");
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "TUNGTVANN", "ETANOL"}));
        names = ComboItems(dlg, Kid::SearchName);
        EXPECT_EQ(std::count(names.begin(), names.end(), "PROPANON"), 0);

        // Without the warning: save before the record, delete without a question.
        kit::click(dlg, Kid::SaveAfter);
        kit::click(dlg, Kid::DeleteWarning);
        EXPECT_EQ(DatabaseSaveAfterRecord, 0);
        EXPECT_EQ(DatabaseDeleteWarningOff, 1);
        kit::click(dlg, Kid::NewRecord);
        kit::setField(dlg, Kid::Name, "metanol");
        kit::click(dlg, Kid::Save);
        EXPECT_EQ(Shown(dlg), "METANOL 2/2");
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "METANOL", "TUNGTVANN", "ETANOL"}));
        const size_t boxes = kit::messageBoxes().size();
        kit::click(dlg, Kid::Delete);
        EXPECT_EQ(kit::messageBoxes().size(), boxes);
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "TUNGTVANN", "ETANOL"}));
    });
}

// Typing into the record form or the data sheet is not dropped without a question, whether the
// walk goes to another record or the window closes (Close, Escape, the window's close button):
// the question is the record's (the data sheet's own where only the data sheet was typed into
// and the walk moves), in the program's language, and No goes on or closes storing nothing.
TEST_F(ChemicalDatabase, TypingIsAskedAboutBeforeAMoveOrAClosingDropsIt) {
    enum How { Next, Search, Close, Escape, CloseButton };
    const struct Where {
        const char* name;
        bool sheet;  // typed into a data sheet section, else into a field
        int language;
    } wheres[] = {{"field", false, LanguageNorwegian}, {"data sheet", true, LanguageEnglish}};
    for (const Where& where : wheres) {
        for (How how : {Next, Search, Close, Escape, CloseButton}) {
            SCOPED_TRACE(std::string(where.name) + " " + std::to_string(how));
            WriteFixture();
            const Lines before = Read(First);
            LanguageCode = where.language;
            const bool closing = how == Close || how == Escape || how == CloseButton;
            const std::string question = !where.sheet || closing ? UnsavedRecordText(where.language, closing)
                                                                 : UnsavedDataSheetText(where.language);
            const size_t boxes = kit::messageBoxes().size();
            bool closed = false;
            Run([&](plat::Dialog& dlg) {
                ASSERT_TRUE(kit::click(dlg, Kid::DataSheet));
                ASSERT_NE(DataSheetWindow, nullptr);
                if (where.sheet) kit::setField(*DataSheetWindow, DatabladId::Sections[SectionStorage], "kjølig");
                else kit::setField(dlg, Kid::Colour, "blå");
                kit::answerNextMessageBox(plat::ResultNo);
                switch (how) {
                case Next: kit::click(dlg, Kid::Next); break;
                case Search:
                    kit::setField(dlg, Kid::SearchName, "ETANOL");
                    kit::click(dlg, Kid::Search);
                    break;
                case Close: kit::click(dlg, plat::IdCancel); break;
                case Escape: kit::pressKey(dlg, Qt::Key_Escape); break;
                case CloseButton: dlg.widget()->close(); break;
                }
                kit::processEvents();
                closed = dlg.isEnding();
                if (!closing) {
                    EXPECT_EQ(Shown(dlg), how == Next ? "TUNGTVANN 2/2" : "ETANOL 3/3");
                }
            });
            EXPECT_EQ(closed, closing);
            ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);  // asked once, not again by the kit's Close
            const kit::MessageBoxRecord& box = kit::messageBoxes()[boxes];
            EXPECT_EQ(box.text, question);
            EXPECT_EQ(box.style, unsigned(plat::MbYesNoCancel | plat::MbIconQuestion));
            EXPECT_EQ(box.caption, "VORNAT");
            EXPECT_EQ(Read(First), before);
        }
    }
}

// Cancel keeps the window open with the typing, Yes stores it (Overwrite, or Save for a new
// record) and closes; a store refused keeps the window open. Every one of the record's 40 fields
// counts as typing.
TEST_F(ChemicalDatabase, ClosingWithTypingCancelledStaysAndYesStoresIt) {
    // Leaving the formula field would put the computed mass in place of the fixture's shorter one.
    DatabaseAutoFormulaMass = 0;
    Run([&](plat::Dialog& dlg) {
        for (const DatabaseFieldControl& c : DatabaseFieldControls()) {
            const std::string shown = kit::field(dlg, c.control);
            kit::setField(dlg, c.control, shown == "5" ? "6" : "5");
            const size_t boxes = kit::messageBoxes().size();
            kit::answerNextMessageBox(plat::ResultCancel);
            kit::click(dlg, plat::IdCancel);
            EXPECT_EQ(kit::messageBoxes().size(), boxes + 1) << c.control;
            EXPECT_FALSE(dlg.isEnding()) << c.control;
            kit::setField(dlg, c.control, shown);
        }
        // Back as shown: nothing to ask.
        const size_t boxes = kit::messageBoxes().size();
        kit::click(dlg, Kid::Next);
        kit::click(dlg, Kid::First);
        EXPECT_EQ(kit::messageBoxes().size(), boxes);

        // The file cannot be written: the store is refused and the window stays.
        kit::setField(dlg, Kid::Colour, "blå");
        ::chmod(First, 0444);
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, plat::IdCancel);
        ::chmod(First, 0644);
        EXPECT_EQ(LastBox(), FileWriteErrorText(LanguageNorwegian, "dats\\database\\first.dat"));
        EXPECT_FALSE(dlg.isEnding());
        EXPECT_EQ(kit::field(dlg, Kid::Colour), "blå");
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, plat::IdCancel);
        EXPECT_TRUE(dlg.isEnding());
    });
    EXPECT_EQ(LineOf(First, 1, FieldColour), "blå");
    // A new record is saved.
    Run([&](plat::Dialog& dlg) {
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::NewRecord);
        kit::setField(dlg, Kid::Name, "NY");
        kit::answerNextMessageBox(plat::ResultYes);
        kit::pressKey(dlg, Qt::Key_Escape);
        EXPECT_TRUE(dlg.isEnding());
    });
    EXPECT_EQ(NamesIn(First), (Strings{"VANN", "NY", "TUNGTVANN", "ETANOL"}));
}

// "Klargjøre ny post" leaves the record shown: typing into its fields or its data sheet is asked
// about first, with the record's question, whether or not the delete warning is on; the data
// sheet the new record keeps from the one before is typed into the new record, so "<" and Close
// ask before they drop it.
TEST_F(ChemicalDatabase, NewRecordAsksAboutTypingFirstAndCountsACarriedDataSheetAsTyped) {
    const std::string unsaved = UnsavedRecordText(LanguageNorwegian, false);
    const std::string clear = "FJERNING AV INNHOLDET I TEKSTFELTENE";
    for (int warningOff : {0, 1}) {
        SCOPED_TRACE(warningOff);
        WriteFixture();
        DatabaseDeleteWarningOff = warningOff;
        const size_t first = kit::messageBoxes().size();
        const auto Boxes = [first] {
            const Strings all = ChemicalDatabaseTool::Boxes();
            return Strings(all.begin() + static_cast<long>(first), all.end());
        };
        Run([&](plat::Dialog& dlg) {
            // A field typed: Cancel stays with it, Yes stores it before the form is emptied.
            kit::setField(dlg, Kid::Colour, "blå");
            kit::answerNextMessageBox(plat::ResultCancel);
            kit::click(dlg, Kid::NewRecord);
            ASSERT_EQ(Boxes(), Strings{unsaved});
            EXPECT_EQ(kit::field(dlg, Kid::Name), "VANN");
            EXPECT_EQ(kit::field(dlg, Kid::Colour), "blå");
            kit::answerNextMessageBox(plat::ResultYes);
            if (!warningOff) kit::answerNextMessageBox(plat::ResultNo);  // the data sheet stays
            kit::click(dlg, Kid::NewRecord);
            EXPECT_EQ(LineOf(First, 1, FieldColour), "blå");
            EXPECT_EQ(kit::field(dlg, Kid::Name), "");

            // Only the data sheet typed: the record's question too, before the clearing one.
            const size_t boxes = Boxes().size();
            kit::answerNextMessageBox(plat::ResultNo);
            ASSERT_TRUE(kit::click(dlg, Kid::First));  // the carried data sheet is asked about
            EXPECT_EQ(Boxes().size(), boxes + 1);
            EXPECT_EQ(Shown(dlg), "VANN 1/1");
            ASSERT_TRUE(kit::click(dlg, Kid::DataSheet));
            ASSERT_NE(DataSheetWindow, nullptr);
            kit::setField(*DataSheetWindow, DatabladId::Sections[SectionStorage], "kjølig");
            kit::answerNextMessageBox(plat::ResultNo);
            if (!warningOff) kit::answerNextMessageBox(plat::ResultNo);
            kit::click(dlg, Kid::NewRecord);
            const Strings all = Boxes();
            const Strings asked(all.begin() + static_cast<long>(boxes) + 1, all.end());
            ASSERT_FALSE(asked.empty());
            EXPECT_EQ(asked[0], unsaved);
            EXPECT_EQ(asked.size(), warningOff ? 1u : 2u);
            if (!warningOff) {
                EXPECT_TRUE(Begins(asked[1], clear));
            }
            EXPECT_EQ(kit::field(*DataSheetWindow, DatabladId::Sections[SectionStorage]), "kjølig");

            // The carried data sheet is the new record's typing: "<" and Close ask.
            const Lines before = Read(First);
            kit::answerNextMessageBox(plat::ResultCancel);
            kit::click(dlg, Kid::Previous);
            EXPECT_EQ(LastBox(), UnsavedDataSheetText(LanguageNorwegian));
            EXPECT_EQ(kit::field(dlg, Kid::Name), "");
            kit::answerNextMessageBox(plat::ResultCancel);
            kit::click(dlg, plat::IdCancel);
            EXPECT_EQ(LastBox(), UnsavedRecordText(LanguageNorwegian, true));
            EXPECT_FALSE(dlg.isEnding());
            kit::answerNextMessageBox(plat::ResultNo);
            kit::click(dlg, plat::IdCancel);
            EXPECT_EQ(Read(First), before);
        });
    }
}

// Another program put bytes that 1252 leaves undefined into a record (its fields show them as
// '?'): an overwrite stores only what the user changed, so the fields and data sheet sections
// the user left alone keep their bytes, and they are no typing to ask about.
TEST_F(ChemicalDatabase, BytesThe1252CodePageLeavesUndefinedStayWhereTheUserTypedNothing) {
    Write(First, DatabaseOf({ChemicalOf({{FieldName, "VANN"},
                                         {FieldEnglishName, "W\x81TER"},
                                         {FieldColour, "\x8D\x8F\x90\x9D"},
                                         {FieldMeltingPoint, "0"}},
                                        "lege \x81|R1 \x9D|"),
                             ChemicalOf({{FieldName, "ETANOL"}})}));
    Run([&](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Kid::DataSheet));
        ASSERT_NE(DataSheetWindow, nullptr);
        EXPECT_EQ(kit::field(dlg, Kid::EnglishName), "W?TER");
        kit::click(dlg, Kid::Next);
        kit::click(dlg, Kid::First);
        EXPECT_TRUE(kit::messageBoxes().empty());

        kit::setField(dlg, Kid::MeltingPoint, "1");
        kit::setField(*DataSheetWindow, DatabladId::Sections[SectionOther], "annet");
        ASSERT_TRUE(kit::click(dlg, Kid::Overwrite));
        EXPECT_EQ(LineOf(First, 1, FieldMeltingPoint), "1");
        EXPECT_EQ(LineOf(First, 1, FieldEnglishName), "W\x81TER");
        EXPECT_EQ(LineOf(First, 1, FieldColour), "\x8D\x8F\x90\x9D");
        EXPECT_EQ(LineOf(First, 1, FieldDataSheet), "lege \x81|R1 \x9D||||||||annet|");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// What a record's file cannot keep as typed is mapped in the field as it is typed, with the
// field's message, so the field shows what is stored: a tab (the store drops it) becomes a blank,
// a leading backslash gets the blank the store puts before it, a field of one blank is emptied.
// A field holding bytes another program wrote that it cannot show says, when first changed, that
// it now stores each as '?'.
TEST_F(ChemicalDatabase, RecordFieldsShowWhatTheStoreWrites) {
    Write(First, DatabaseOf({ChemicalOf({{FieldName, "VANN"}, {FieldColour, "bl\x8D"}})}));
    const struct {
        int control, line;
        const char* typed;
        const char* shown;
        const char* says;  // a part of the field's message
    } cases[] = {
        {10029, 22, "flytende\tklar", "flytende klar", "tabulatortegn"},  // appearance
        {10053, 27, "\\stikkende", " \\stikkende", "begynner med \\"},    // smell
        {Kid::EnglishName, FieldEnglishName, " ", "", "ett mellomrom"},
        {Kid::Colour, FieldColour, "blå", "blå", "annet program"},
    };
    Run([&](plat::Dialog& dlg) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            plat::hideFieldMessage();
            ASSERT_TRUE(kit::setField(dlg, c.control, c.typed));
            EXPECT_EQ(kit::field(dlg, c.control), c.shown);
            EXPECT_NE(plat::shownFieldMessage().indexOf(plat::toQt(c.says)), -1)
                << plat::fromQt(plat::shownFieldMessage());
        }
        ASSERT_TRUE(kit::click(dlg, Kid::Overwrite));
        for (const auto& c : cases) EXPECT_EQ(LineOf(First, 1, c.line), c.shown) << c.typed;
        // A field that stores what it shows says nothing.
        plat::hideFieldMessage();
        kit::setField(dlg, Kid::Colour, "klar");
        EXPECT_TRUE(plat::shownFieldMessage().isEmpty());
        EXPECT_TRUE(kit::messageBoxes().empty());
        kit::answerNextMessageBox(plat::ResultNo);
    });
}

TEST_F(ChemicalDatabase, OverwriteKeepsTheLinesNoFieldShows) {
    Run([&](plat::Dialog& dlg) {
        kit::setField(dlg, Kid::Colour, "klar");
        ASSERT_TRUE(kit::click(dlg, Kid::Overwrite));
        EXPECT_EQ(LineOf(First, 1, FieldColour), "klar");
        EXPECT_EQ(LineOf(First, 1, FieldFourthName), "DIHYDROGENMONOKSID");
        EXPECT_EQ(LineOf(First, 1, FieldVapourPressureTemperature), "20");
        EXPECT_EQ(LineOf(First, 1, FieldDataSheet), WaterSheet);
        // A new record carries none of them.
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::NewRecord);
        EXPECT_EQ(DataSheetText, "");
        kit::setField(dlg, Kid::Name, "NY");
        kit::click(dlg, Kid::Save);
        EXPECT_EQ(LineOf(First, 2, FieldName), "NY");
        EXPECT_EQ(LineOf(First, 2, FieldFourthName), "");
        EXPECT_EQ(LineOf(First, 2, FieldVapourPressureTemperature), "");
    });
}

TEST_F(ChemicalDatabase, StoresThatCannotBeDoneStoreNothingAndKeepTheFields) {
    const Lines before = Read(First);
    Run([&](plat::Dialog& dlg) {
        // Typing stops at what a record's field holds; a field of 49 characters that only the
        // program can put there is refused at the store.
        kit::setField(dlg, Kid::Colour, "");
        ASSERT_TRUE(kit::focus(dlg, Kid::Colour));
        QTest::keyClicks(QApplication::focusWidget(), QString(60, QLatin1Char('y')));
        EXPECT_EQ(kit::field(dlg, Kid::Colour), std::string(FieldLengthLimit, 'y'));
        dlg.setItemText(Kid::Colour, std::string(49, 'x'));
        kit::click(dlg, Kid::Save);
        EXPECT_TRUE(Begins(Boxes().back(), "TEKSTFELTINNHOLD FOR STORT\n\nEtt eller flere tekstfelt"));
        EXPECT_EQ(Read(First), before);

        // The file cannot be written.
        ::chmod(First, 0444);
        for (int button : {Kid::Save, Kid::Overwrite}) {
            kit::setField(dlg, Kid::Colour, "typed");
            kit::setField(dlg, Kid::Name, "NYTT");
            const size_t boxes = kit::messageBoxes().size();
            kit::click(dlg, button);
            ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);
            EXPECT_EQ(Boxes().back(), FileWriteErrorText(LanguageNorwegian, "dats\\database\\first.dat"));
            EXPECT_EQ(kit::field(dlg, Kid::Name), "NYTT");
            EXPECT_EQ(kit::field(dlg, Kid::Colour), "typed");
            EXPECT_EQ(kit::field(dlg, Kid::RecordNumber), "1");
        }
        EXPECT_EQ(Read(First), before);
        const Strings names = ComboItems(dlg, Kid::SearchName);
        EXPECT_EQ(std::count(names.begin(), names.end(), "NYTT"), 0);
        EXPECT_EQ(std::count(names.begin(), names.end(), "VANN"), 1);
        ::chmod(First, 0644);
        // The walk goes on from the record it showed.
        kit::click(dlg, Kid::Next);
        EXPECT_EQ(Shown(dlg), "TUNGTVANN 2/2");
    });
}

TEST_F(ChemicalDatabase, StoresOverARecordAnotherProgramMovedAreRefusedAndReadAgain) {
    const std::string path = "dats\\database\\first.dat";
    // Another program puts a record in front of the first.
    auto insertAtTop = [](const std::string& name) {
        Lines lines = Read(First);
        const Lines top = ChemicalOf({{FieldName, name}});
        lines.insert(lines.begin(), top.begin(), top.end());
        Write(First, lines);
    };
    Run([&](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Kid::Next));
        ASSERT_EQ(Shown(dlg), "TUNGTVANN 2/2");
        insertAtTop("ACETON");
        Lines before = Read(First);
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::Delete);
        EXPECT_EQ(Boxes().back(), RecordChangedText(LanguageNorwegian, path));
        EXPECT_EQ(Read(First), before);
        EXPECT_EQ(Shown(dlg), "TUNGTVANN 3/3");  // read again where the file now holds it
        Strings names = ComboItems(dlg, Kid::SearchName);
        EXPECT_EQ(std::count(names.begin(), names.end(), "ACETON"), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), "TUNGTVANN"), 1);

        // A refused overwrite reads the record again under what was typed, in the fields and
        // in the data sheet, which stays on screen.
        insertAtTop("METANOL");
        before = Read(First);
        ASSERT_TRUE(kit::click(dlg, Kid::DataSheet));
        ASSERT_NE(DataSheetWindow, nullptr);
        plat::Window& sheet = *DataSheetWindow;
        kit::setField(sheet, DatabladId::Sections[0], "typed sheet");
        kit::setField(dlg, Kid::Name, "typed");
        kit::click(dlg, Kid::Overwrite);
        EXPECT_EQ(Boxes().back(), RecordChangedTypingKeptText(LanguageNorwegian, path));
        EXPECT_EQ(Read(First), before);
        EXPECT_EQ(Shown(dlg), "TYPED 4/4");
        EXPECT_EQ(kit::field(dlg, Kid::Formula), "D2O");
        EXPECT_EQ(kit::field(sheet, DatabladId::Sections[0]), "typed sheet");

        // The next overwrite stores it over the record where the file now holds it.
        ASSERT_TRUE(kit::click(dlg, Kid::Overwrite));
        EXPECT_EQ(NamesIn(First), (Strings{"METANOL", "ACETON", "VANN", "TYPED", "ETANOL"}));
        EXPECT_EQ(LineOf(First, 4, FieldDataSheet), "typed sheet||||||||||");
        EXPECT_EQ(LineOf(First, 4, FieldHealthCode), "Xi");
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::Delete);
        EXPECT_EQ(NamesIn(First), (Strings{"METANOL", "ACETON", "VANN", "ETANOL"}));
        // A save needs no check: it goes beside the record shown.
        insertAtTop("PROPANOL");
        kit::click(dlg, Kid::NewRecord);
        kit::setField(dlg, Kid::Name, "BUTANOL");
        ASSERT_TRUE(kit::click(dlg, Kid::Save));
        EXPECT_EQ(Shown(dlg), "BUTANOL 6/6");
        EXPECT_EQ(NamesIn(First), (Strings{"PROPANOL", "METANOL", "ACETON", "VANN", "ETANOL", "BUTANOL"}));
    });
}

// Another program changes the record shown while the user types into it: the refused overwrite
// lays only what the user changed over the record as the file now holds it, so that the next
// overwrite stores the user's changes and keeps the other program's.
TEST_F(ChemicalDatabase, ARefusedOverwriteKeepsAnotherProgramsChangeToWhatTheUserLeftAlone) {
    std::filesystem::remove_all("dats");
    copyFixture("dats", "dats");
    const char* const Inorganic = "dats/database/uorganisk.dat";
    const DataSheetSections shipped =
        SplitDataSheetSections(DataSheetDisplayForm(LineOf(Inorganic, 2, FieldDataSheet)));
    Run([&](plat::Dialog& dlg) {
        ShowByName(dlg, "AMMONIAKK");
        ASSERT_EQ(Shown(dlg), "AMMONIAKK 2/2");
        ASSERT_EQ(kit::field(dlg, Kid::MeltingPoint), "-77.7");
        ASSERT_TRUE(kit::click(dlg, Kid::DataSheet));
        ASSERT_NE(DataSheetWindow, nullptr);
        plat::Window& sheet = *DataSheetWindow;

        ASSERT_TRUE(InAnotherProgram([] {
            return StoreByName("AMMONIAKK", StoreOverwrite, [] {
                ChemicalRecord.fields[FieldMeltingPoint] = "-12345";
                DataSheetSections sections = SplitDataSheetSections(DataSheetText);
                sections[SectionOther] = "endret av B";
                DataSheetText = JoinDataSheetSections(sections).text;
            });
        }));
        const Lines changed = Read(Inorganic);
        kit::setField(dlg, Kid::Colour, "blå");
        kit::setField(sheet, DatabladId::Sections[SectionHealthPersonnel], "skrevet av A");
        kit::click(dlg, Kid::Overwrite);
        EXPECT_EQ(LastBox(), RecordChangedTypingKeptText(LanguageNorwegian, "dats\\database\\uorganisk.dat"));
        EXPECT_EQ(Read(Inorganic), changed);
        // Shown: the other program's melting point and section beside the user's colour and section.
        EXPECT_EQ(Shown(dlg), "AMMONIAKK 2/2");
        EXPECT_EQ(kit::field(dlg, Kid::MeltingPoint), "-12345");
        EXPECT_EQ(kit::field(dlg, Kid::Colour), "blå");
        EXPECT_EQ(kit::field(sheet, DatabladId::Sections[SectionHealthPersonnel]), "skrevet av A");
        EXPECT_EQ(kit::field(sheet, DatabladId::Sections[SectionOther]), "endret av B");

        ASSERT_TRUE(kit::click(dlg, Kid::Overwrite));
        EXPECT_EQ(LineOf(Inorganic, 2, FieldMeltingPoint), "-12345");
        EXPECT_EQ(LineOf(Inorganic, 2, FieldColour), "blå");
        DataSheetSections stored = SplitDataSheetSections(DataSheetDisplayForm(LineOf(Inorganic, 2, FieldDataSheet)));
        EXPECT_EQ(stored[SectionHealthPersonnel], "skrevet av A");
        EXPECT_EQ(stored[SectionOther], "endret av B");
        EXPECT_EQ(stored[SectionFirstAid], shipped[SectionFirstAid]);
    });
}

// Another program deletes the record shown: it cannot be overwritten (the record that took its
// place stays as it is), the form keeps showing the record as typed, and Save stores it anew
// where the deleted one stood. The walk goes on from that place.
TEST_F(ChemicalDatabase, AnOverwriteOfARecordAnotherProgramDeletedIsRefusedAndSaveStoresTheTyping) {
    std::filesystem::remove_all("dats");
    copyFixture("dats", "dats");
    const char* const Inorganic = "dats/database/uorganisk.dat";
    auto refusedAsDeleted = [&](plat::Dialog& dlg, const std::string& shown) {
        const Lines before = Read(Inorganic);
        kit::setField(dlg, Kid::Colour, "blå");
        for (int attempt = 0; attempt < 2; ++attempt) {
            const size_t boxes = kit::messageBoxes().size();
            kit::click(dlg, Kid::Overwrite);
            ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);
            EXPECT_EQ(LastBox(), RecordDeletedText(LanguageNorwegian, "dats\\database\\uorganisk.dat"));
            EXPECT_EQ(Read(Inorganic), before) << attempt;
            EXPECT_EQ(Shown(dlg), shown) << attempt;
            EXPECT_EQ(kit::field(dlg, Kid::Colour), "blå") << attempt;
        }
    };
    Run([&](plat::Dialog& dlg) {
        ShowByName(dlg, "AMMONIAKK");
        ASSERT_EQ(Shown(dlg), "AMMONIAKK 2/2");
        ASSERT_TRUE(InAnotherProgram([] { return StoreByName("AMMONIAKK", StoreDelete); }));
        ASSERT_EQ(NamesIn(Inorganic)[1], "AMMONIUMKLORID");
        refusedAsDeleted(dlg, "AMMONIAKK 2/2");
        EXPECT_EQ(kit::field(dlg, Kid::MeltingPoint), "-77.7");
        Strings names = ComboItems(dlg, Kid::SearchName);
        EXPECT_EQ(std::count(names.begin(), names.end(), "AMMONIAKK"), 0);

        ASSERT_TRUE(kit::click(dlg, Kid::Save));
        EXPECT_EQ(Shown(dlg), "AMMONIAKK 2/2");
        const Strings stored = NamesIn(Inorganic);
        EXPECT_EQ(Strings(stored.begin(), stored.begin() + 3), (Strings{"ALUMINIUM", "AMMONIAKK", "AMMONIUMKLORID"}));
        EXPECT_EQ(LineOf(Inorganic, 2, FieldColour), "blå");
        EXPECT_EQ(LineOf(Inorganic, 2, FieldMeltingPoint), "-77.7");
        names = ComboItems(dlg, Kid::SearchName);
        EXPECT_EQ(std::count(names.begin(), names.end(), "AMMONIAKK"), 1);

        // From the place of a deleted record the walk goes on to its neighbours.
        const struct {
            const char* show;
            int step;
            const char* then;
        } steps[] = {{"AMMONIAKK", Kid::Next, "AMMONIUMKLORID 2/2"},
                     {"AMMONIUMKLORID", Kid::Previous, "ALUMINIUM 1/1"}};
        for (const auto& s : steps) {
            ShowByName(dlg, s.show);
            ASSERT_TRUE(InAnotherProgram([&] { return StoreByName(s.show, StoreDelete); }));
            refusedAsDeleted(dlg, std::string(s.show) + " 2/2");
            ASSERT_TRUE(kit::click(dlg, s.step));
            EXPECT_EQ(Shown(dlg), s.then) << s.show;
        }
    });
}

// Two programs show AMMONIAKK and the other deletes it: a delete here would hit the record now in
// its place, which this program never showed. It is refused as an overwrite is, the form keeps
// showing AMMONIAKK, and every delete question names the record it deletes.
TEST_F(ChemicalDatabase, ADeleteOfARecordAnotherProgramDeletedIsRefusedAndTheQuestionNamesTheRecord) {
    std::filesystem::remove_all("dats");
    copyFixture("dats", "dats");
    const char* const Inorganic = "dats/database/uorganisk.dat";
    Run([&](plat::Dialog& dlg) {
        ShowByName(dlg, "AMMONIAKK");
        ASSERT_EQ(Shown(dlg), "AMMONIAKK 2/2");
        ASSERT_TRUE(InAnotherProgram([] { return StoreByName("AMMONIAKK", StoreDelete); }));
        const Lines before = Read(Inorganic);
        ASSERT_EQ(NamesIn(Inorganic)[1], "AMMONIUMKLORID");
        const size_t boxes = kit::messageBoxes().size();
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::Delete);
        const Strings all = Boxes();
        EXPECT_EQ(Strings(all.begin() + static_cast<std::ptrdiff_t>(boxes), all.end()),
                  (Strings{"SLETTING AV POST\n\nVil du virkelig slette posten AMMONIAKK?",
                           RecordDeletedBeforeDeleteText(LanguageNorwegian, "dats\\database\\uorganisk.dat")}));
        EXPECT_EQ(Read(Inorganic), before);
        EXPECT_EQ(Shown(dlg), "AMMONIAKK 2/2");
        EXPECT_EQ(kit::field(dlg, Kid::MeltingPoint), "-77.7");

        // The form now holds a record no file holds: a delete discards it, deleting nothing, and
        // shows the record in its place, which the next question names.
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::Delete);
        EXPECT_EQ(Read(Inorganic), before);
        EXPECT_EQ(Shown(dlg), "AMMONIUMKLORID 2/2");
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::Delete);
        EXPECT_EQ(LastBox(), "SLETTING AV POST\n\nVil du virkelig slette posten AMMONIUMKLORID?");
        EXPECT_EQ(Read(Inorganic), before);
    });
}

// The list no longer names the database of the record shown: the refused save keeps the typing
// over the first record of the first database, a record the form never showed, so an overwrite
// must not put the typing in its place; a save stores it beside it. The refusals speak the
// dialog's Norwegian whatever the language.
TEST_F(ChemicalDatabase, TypingKeptAfterARefusedSaveIsNotOverwrittenIntoARecordItNeverShowed) {
    LanguageCode = LanguageEnglish;
    Run([&](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Kid::NextFile));
        ASSERT_EQ(Shown(dlg), "NATRIUMKLORID 4/1");
        kit::setField(dlg, Kid::Colour, "hvit");
        Write("dats/opendats.dat", {"dats\\database\\first.dat", "dats\\database\\avslutt.dat", "*"});
        const Lines first = Read(First), second = Read(Second);
        kit::click(dlg, Kid::Save);
        EXPECT_EQ(LastBox(), RecordChangedTypingKeptText(LanguageNorwegian, "dats\\opendats.dat"));
        EXPECT_EQ(kit::field(dlg, Kid::Name), "NATRIUMKLORID");
        EXPECT_EQ(kit::field(dlg, Kid::Colour), "hvit");

        kit::click(dlg, Kid::Overwrite);
        EXPECT_EQ(LastBox(), RecordDeletedText(LanguageNorwegian, "dats\\opendats.dat"));
        EXPECT_EQ(Read(First), first);
        EXPECT_EQ(kit::field(dlg, Kid::Colour), "hvit");

        ASSERT_TRUE(kit::click(dlg, Kid::Save));
        EXPECT_EQ(Shown(dlg), "NATRIUMKLORID 1/1");
        EXPECT_EQ(NamesIn(First), (Strings{"NATRIUMKLORID", "VANN", "TUNGTVANN", "ETANOL"}));
        EXPECT_EQ(LineOf(First, 1, FieldColour), "hvit");
        EXPECT_EQ(LineOf(First, 2, FieldColour), "fargeløs");
        EXPECT_EQ(Read(Second), second);
    });
}

TEST_F(ChemicalDatabase, FilesThatCannotBeReadAreNamed) {
    const std::string second = "dats\\database\\second.dat";
    const std::string notRead = FileReadErrorText(LanguageNorwegian, second, FileReadError, DatabaseFileSizeLimit);
    std::filesystem::remove(Second);
    Run([&](plat::Dialog& dlg) {
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
        kit::click(dlg, Kid::NextFile);  // the step meets the missing database
        kit::processEvents();
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back(), notRead);
        EXPECT_EQ(kit::field(dlg, Kid::Name), "");
        // A store into it says that the file was not read, not that it was not written.
        kit::setField(dlg, Kid::Name, "NY");
        kit::click(dlg, Kid::Save);
        EXPECT_EQ(Boxes().back(), notRead + NothingChangedText(LanguageNorwegian));
        EXPECT_FALSE(TextFileExists(Second));
    });
    std::filesystem::remove("dats/opendats.dat");
    Run([&](plat::Dialog& dlg) {
        kit::processEvents();
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back(),
                  FileReadErrorText(LanguageNorwegian, "dats\\opendats.dat", FileReadError, DataFileSizeLimit));
        kit::setField(dlg, Kid::Name, "NY");
        kit::click(dlg, Kid::Save);
        EXPECT_EQ(Boxes().back(),
                  FileReadErrorText(LanguageNorwegian, "dats\\opendats.dat", FileReadError, DataFileSizeLimit) +
                      NothingChangedText(LanguageNorwegian));
    });
}

TEST_F(ChemicalDatabase, AFileInTheDatabasesPlaceThatHoldsNoRecordIsNotWritten) {
    auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string notDatabase =
        FileReadErrorText(LanguageNorwegian, "dats\\database\\first.dat", FileNoRecords, DatabaseFileSizeLimit) +
        NothingChangedText(LanguageNorwegian);
    // A text, and binary data whose lone LF and CR bytes a rewrite would make CR LF.
    const std::string foreign[] = {"notes\nabout water\n", std::string("FID\0\x01\n\x7f\r\x80\x02\n\r\xff", 13)};
    for (const std::string& bytes : foreign) {
        WriteFixture();
        Run([&](plat::Dialog& dlg) {
            ASSERT_EQ(Shown(dlg), "VANN 1/1");
            { std::ofstream(First, std::ios::binary) << bytes; }
            for (int button : {Kid::Save, Kid::Overwrite}) {
                kit::setField(dlg, Kid::Name, "NY");
                kit::click(dlg, button);
                EXPECT_EQ(LastBox(), notDatabase) << button;
                EXPECT_EQ(bytesOf(First), bytes) << button;
                EXPECT_EQ(kit::field(dlg, Kid::Name), "NY");
            }
        });
    }
}

TEST_F(ChemicalDatabase, ASaveAfterAnotherProgramReorderedTheListGoesIntoTheShownRecordsDatabase) {
    Run([&](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Kid::NextFile));
        ASSERT_EQ(Shown(dlg), "NATRIUMKLORID 4/1");
        Write("dats/opendats.dat", {"* databaser", "dats\\database\\second.dat", "dats\\database\\first.dat",
                                    "dats\\database\\avslutt.dat", "*"});
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::NewRecord);
        kit::setField(dlg, Kid::Name, "NY");
        ASSERT_TRUE(kit::click(dlg, Kid::Save));
        EXPECT_EQ(NamesIn(Second), (Strings{"NATRIUMKLORID", "NY", "SALPETERSYRE"}));
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "TUNGTVANN", "ETANOL"}));
        // Numbered as the list now stands.
        EXPECT_EQ(Shown(dlg), "NY 2/2");
        kit::click(dlg, Kid::Next);
        kit::click(dlg, Kid::Next);
        EXPECT_EQ(Shown(dlg), "VANN 4/1");
        kit::click(dlg, Kid::Previous);
        EXPECT_EQ(Shown(dlg), "SALPETERSYRE 3/3");

        // The list no longer names the shown record's database: nothing is saved, the typing
        // stays over the first record, and the next save stores it there.
        Write("dats/opendats.dat", {"dats\\database\\first.dat", "dats\\database\\avslutt.dat", "*"});
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::NewRecord);
        kit::setField(dlg, Kid::Name, "NY2");
        kit::click(dlg, Kid::Save);
        EXPECT_EQ(LastBox(), RecordChangedTypingKeptText(LanguageNorwegian, "dats\\opendats.dat"));
        EXPECT_EQ(NamesIn(Second), (Strings{"NATRIUMKLORID", "NY", "SALPETERSYRE"}));
        EXPECT_EQ(Shown(dlg), "NY2 1/1");
        ASSERT_TRUE(kit::click(dlg, Kid::Save));
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "NY2", "TUNGTVANN", "ETANOL"}));
    });
}

TEST_F(ChemicalDatabase, DeleteOfANewRecordNotYetSavedDiscardsTheFormAndDeletesNothing) {
    Run([&](plat::Dialog& dlg) {
        kit::click(dlg, Kid::Next);
        ASSERT_EQ(Shown(dlg), "TUNGTVANN 2/2");
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::NewRecord);
        kit::setField(dlg, Kid::Name, "NY");
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::Delete);
        EXPECT_EQ(LastBox(), "SLETTING AV POST\n\nVil du virkelig slette denne posten?");
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "TUNGTVANN", "ETANOL"}));
        // The stored record shown again, with its own codes; now Delete deletes it.
        EXPECT_EQ(Shown(dlg), "TUNGTVANN 2/2");
        EXPECT_EQ(HazardSymbolCodes.health, "Xi");
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::Delete);
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "ETANOL"}));
    });
}

TEST_F(ChemicalDatabase, ASaveWhenTheListNamesNoDatabaseSaysSo) {
    Write("dats/opendats.dat", {"* databaser", "", "*"});
    Run([&](plat::Dialog& dlg) {
        kit::setField(dlg, Kid::Name, "NY");
        kit::click(dlg, Kid::Save);
        EXPECT_EQ(LastBox(),
                  "INGEN DATABASE\n\nListefilen dats\\opendats.dat nevner ingen databasefil.\nIngenting er lagret.");
        EXPECT_EQ(kit::field(dlg, Kid::Name), "NY");
    });
}

TEST_F(ChemicalDatabase, NumberAndFormulaFieldsAreCheckedWhenLeft) {
    Run([&](plat::Dialog& dlg) {
        kit::setField(dlg, Kid::Tolerance, "abc");
        kit::focus(dlg, Kid::SearchCas);
        EXPECT_EQ(Boxes().back(), "TALLFEIL\n\nVORNAT har registrert feilaktig bruk av tallfelt!");
        EXPECT_EQ(kit::field(dlg, Kid::Tolerance), "1.100000");
        kit::setField(dlg, Kid::Tolerance, " 2 ");
        kit::focus(dlg, Kid::SearchCas);
        EXPECT_EQ(kit::field(dlg, Kid::Tolerance), "2");
        EXPECT_FLOAT_EQ(DatabaseSearchTolerance, 2.0f);
        kit::setField(dlg, Kid::BoilingPoint, "1 00");
        kit::focus(dlg, Kid::SearchCas);
        EXPECT_EQ(kit::field(dlg, Kid::BoilingPoint), "100");
        kit::setField(dlg, Kid::BoilingPoint, "høy");
        kit::focus(dlg, Kid::SearchCas);
        EXPECT_EQ(kit::field(dlg, Kid::BoilingPoint), "");
        EXPECT_EQ(kit::messageBoxes().size(), 2u);

        kit::setField(dlg, Kid::Formula, "Xq2");
        kit::focus(dlg, Kid::SearchCas);
        EXPECT_TRUE(Begins(kit::field(dlg, Kid::Messages), "Feil ")) << kit::field(dlg, Kid::Messages);
        EXPECT_EQ(kit::field(dlg, Kid::FormulaMass), "");
        EXPECT_EQ(CurrentChemicalFormula, "Xq2");
        kit::setField(dlg, Kid::Formula, "NaCl");
        kit::focus(dlg, Kid::SearchCas);
        EXPECT_EQ(kit::field(dlg, Kid::Messages), "");
        EXPECT_EQ(kit::field(dlg, Kid::FormulaMass).substr(0, 6), "58.442");
        EXPECT_EQ(FormulaMessageBuffer, "");
    });
}

TEST_F(ChemicalDatabase, FormulaWindowFollowsTheRecordShown) {
    Run([&](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Kid::FormulaInfo));
        ASSERT_NE(FormulaInfoWindow, nullptr);
        // It computes once active (on a desktop a while after the show).
        EXPECT_TRUE(kit::waitUntilActive(*FormulaInfoWindow));
        EXPECT_EQ(FormulaInfoActive, 1);
        EXPECT_EQ(kit::field(*FormulaInfoWindow, FormelinfoId::Result), "Formelmasse = 18.0153g/mol");
        kit::click(dlg, Kid::Last);
        EXPECT_EQ(kit::field(*FormulaInfoWindow, FormelinfoId::Result), "Formelmasse = 63.0129g/mol");
    });
    EXPECT_EQ(FormulaInfoWindow, nullptr);  // closed with the database
}

TEST_F(ChemicalDatabase, ExportWritesTheShownFieldsAndRefusesBadNames) {
    Run([&](plat::Dialog& dlg) {
        kit::click(dlg, Kid::Last);
        kit::setField(dlg, Kid::Colour, "<stærk> & \"gul\"");  // shown, not stored
        for (const char* name : {"eightchr", "../x", "a\"b", ""}) {
            kit::setField(dlg, Kid::ExportName, name);
            kit::click(dlg, Kid::Export);
            EXPECT_TRUE(Begins(Boxes().back(),
                               std::string(name) == "eightchr" ? "TEGNSTRENGOVERSKRIDELSE:" : "UGYLDIG FILNAVN:"))
                << name;
        }
        EXPECT_FALSE(std::filesystem::exists("dats/htmfiles"));
        kit::setField(dlg, Kid::ExportName, "syre");
        const size_t boxes = kit::messageBoxes().size();
        ASSERT_TRUE(kit::click(dlg, Kid::Export));
        // The data folder is hidden: the message names the page's whole path and opens it on Yes.
        const std::string page = (std::filesystem::current_path() / "dats" / "htmfiles" / "syre.htm").string();
        ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);
        EXPECT_EQ(Boxes().back(), "Databladet er lagret som nettside:\n" + page +
                                      "\n\nDe tekniske dataene står i syre1.htm i samme mappe.\n\n"
                                      "Vil du åpne siden i nettleseren nå?");
        EXPECT_EQ(kit::messageBoxes().back().style, unsigned(plat::MbYesNo | plat::MbIconInformation));
        ASSERT_FALSE(kit::openedAddresses().empty());
        EXPECT_EQ(kit::openedAddresses().back(), "file://" + page);
        EXPECT_EQ(kit::field(dlg, Kid::Colour), "<stærk> & \"gul\"");
        kit::answerNextMessageBox(plat::ResultNo);  // closed without storing the typing
    });
    std::string sheet, tech;
    ASSERT_EQ(ReadTextFile("dats/htmfiles/syre.htm", sheet), FileOk);
    ASSERT_EQ(ReadTextFile("dats/htmfiles/syre1.htm", tech), FileOk);
    EXPECT_NE(sheet.find("SALPETERSYRE"), std::string::npos);
    EXPECT_NE(sheet.find("htmutil/C.GIF"), std::string::npos);
    EXPECT_NE(sheet.find("htmutil/O.GIF"), std::string::npos);
    EXPECT_NE(tech.find("Farge</BIG></TD><TD>&lt;st\xE6rk&gt; &amp; &quot;gul&quot;</TD>"), std::string::npos);
    EXPECT_EQ(LineOf(Second, 2, FieldColour), "");  // nothing stored

    // The lines no field shows are exported too, those of the record shown only.
    Run([&](plat::Dialog& dlg) {
        kit::setField(dlg, Kid::ExportName, "vann");
        // In English; No leaves the page unopened.
        LanguageCode = LanguageEnglish;
        const size_t addresses = kit::openedAddresses().size();
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::Export);
        LanguageCode = LanguageNorwegian;
        EXPECT_EQ(Boxes().back(),
                  "The data sheet is saved as a web page:\n" +
                      (std::filesystem::current_path() / "dats" / "htmfiles" / "vann.htm").string() +
                      "\n\nThe technical data are in vann1.htm in the same folder.\n\n"
                      "Open the page in the web browser now?");
        EXPECT_EQ(kit::openedAddresses().size(), addresses);
        ASSERT_EQ(ReadTextFile("dats/htmfiles/vann1.htm", tech), FileOk);
        EXPECT_NE(tech.find("Damptrykk</BIG></TD><TD> 2.3 kPa ved 20 <sup>o</sup>C</TD>"), std::string::npos);
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::NewRecord);
        kit::setField(dlg, Kid::VapourPressure, "5");
        kit::click(dlg, Kid::Export);
        ASSERT_EQ(ReadTextFile("dats/htmfiles/vann1.htm", tech), FileOk);
        EXPECT_NE(tech.find("Damptrykk</BIG></TD><TD> 5 kPa</TD>"), std::string::npos);
    });

    // A folder that cannot be made is told.
    std::filesystem::remove_all("dats/htmfiles");
    Write("dats/htmfiles", {"not a folder"});
    Run([&](plat::Dialog& dlg) {
        kit::click(dlg, Kid::Export);
        EXPECT_EQ(Boxes().back(), "FILFEIL\n\nKunne ikke skrive dats\\htmfiles!");
    });
}

// A data folder under folders named outside 1252 (the kit's own working folder is under one named
// "čáhppes"): the message shows the page's path as the system names it (the box hears its bytes),
// the desktop is handed the same path, and where it cannot open the page (no xdg-open) the user
// is told, in either language.
TEST_F(ChemicalDatabase, ExportNamesAndOpensItsPageInAFolderNamedInAnyAlphabet) {
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    struct Case {
        const char* folder;
        int language;
        bool opens;  // the desktop opens the page
    } cases[] = {
        {kit::RussianDocuments, LanguageNorwegian, true},
        {kit::GreekDocuments, LanguageEnglish, true},
        {kit::RussianDocuments, LanguageNorwegian, false},
        {kit::GreekDocuments, LanguageEnglish, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + (c.opens ? " opens" : " does not open"));
        const fs::path folder = before / fs::u8path(c.folder);
        fs::create_directories(folder);
        fs::current_path(folder);
        WriteFixture();
        const std::string page = (folder / "dats" / "htmfiles" / "compund.htm").string();
        LanguageCode = c.language;
        const bool english = c.language == LanguageEnglish;
        const size_t boxes = kit::messageBoxes().size(), addresses = kit::openedAddresses().size();
        if (!c.opens) kit::refuseOpenNext();
        Run([&](plat::Dialog& dlg) { ASSERT_TRUE(kit::click(dlg, Kid::Export)); });
        fs::current_path(before);
        EXPECT_TRUE(fs::is_regular_file(page));
        ASSERT_EQ(kit::openedAddresses().size(), addresses + 1);
        EXPECT_EQ(kit::openedAddresses().back(), "file://" + page);
        ASSERT_EQ(kit::messageBoxes().size(), boxes + (c.opens ? 1 : 2));
        // Each box hears its 1252 text around the path's bytes, and shows the path in its own
        // characters among its words.
        const auto told = [&](size_t box, const std::string& head, const std::string& tail) {
            const kit::MessageBoxRecord& b = kit::messageBoxes()[box];
            EXPECT_EQ(b.text, head + page + tail);
            EXPECT_EQ(b.shown, Cp1252ToUtf8(head) + page + Cp1252ToUtf8(tail));
            EXPECT_NE(b.shown.find(u8"\u010D\u00E1hppes"), std::string::npos) << b.shown;
            EXPECT_NE(b.shown.find(std::string("/") + c.folder + "/dats/"), std::string::npos) << b.shown;
        };
        if (english)
            told(boxes, "The data sheet is saved as a web page:\n",
                 "\n\nThe technical data are in compund1.htm in the same folder.\n\nOpen the page in the web browser "
                 "now?");
        else
            told(boxes, "Databladet er lagret som nettside:\n",
                 "\n\nDe tekniske dataene står i compund1.htm i samme mappe.\n\nVil du åpne siden i nettleseren nå?");
        if (c.opens) continue;
        if (english)
            told(boxes + 1, "The page could not be opened in the web browser:\n",
                 "\n\nOpen it from the web browser or the file manager.");
        else
            told(boxes + 1, "Siden kunne ikke åpnes i nettleseren:\n",
                 "\n\nÅpne den fra nettleseren eller filbehandleren.");
        EXPECT_EQ(kit::messageBoxes().back().style, unsigned(plat::MbOk | plat::MbIconExclamation));
        EXPECT_EQ(kit::messageBoxes().back().caption, "VORNAT");
    }
}

// The desktop's xdg-open starts but finds no web browser (its exit status 3): once it has ended
// the user is told, by a message owned by the database, as where there is no xdg-open.
TEST_F(ChemicalDatabase, ExportTellsWhenTheDesktopFindsNoWebBrowser) {
    kit::FakeOpener opener(3);
    Run([&](plat::Dialog& dlg) {
        kit::setField(dlg, Kid::ExportName, "syre");
        const size_t boxes = kit::messageBoxes().size();
        ASSERT_TRUE(kit::click(dlg, Kid::Export));  // Yes: open it now
        ASSERT_TRUE(kit::processEventsUntil([&] { return kit::messageBoxes().size() == boxes + 2; }));
        const std::string page = (std::filesystem::current_path() / "dats" / "htmfiles" / "syre.htm").string();
        EXPECT_EQ(kit::messageBoxes().back().text, "Siden kunne ikke åpnes i nettleseren:\n" + page +
                                                       "\n\nÅpne den fra nettleseren eller filbehandleren.");
        EXPECT_EQ(kit::messageBoxes().back().owner, &dlg);
        EXPECT_EQ(kit::messageBoxes().back().style, unsigned(plat::MbOk | plat::MbIconExclamation));
    });
}

TEST_F(ChemicalDatabase, EveryShippedRecordLoadsAndShows) {
    std::filesystem::remove_all("dats");
    copyFixture("dats", "dats");
    std::vector<DatabaseListEntry> entries;
    ASSERT_EQ(ReadDatabaseList(LanguageNorwegian, entries), FileOk);
    std::vector<std::pair<std::string, DatabaseFileImage>> files;
    for (const DatabaseListEntry& e : entries) {
        if (!e.isDatabase || IsClosingDatabase(e.path)) continue;
        files.emplace_back(e.path, DatabaseFileImage());
        ASSERT_EQ(ReadDatabaseFile(e.path, files.back().second), FileOk) << e.path;
    }
    int total = 0;
    for (const auto& f : files) total += static_cast<int>(f.second.RecordCount());
    EXPECT_EQ(total, 68);
    Run([&](plat::Dialog& dlg) {
        EXPECT_EQ(ComboItems(dlg, Kid::SearchName).size(), 68u);
        int absolute = 0;
        for (const auto& [path, image] : files) {
            for (int r = 1; r <= static_cast<int>(image.RecordCount()); ++r) {
                ++absolute;
                if (absolute > 1) {
                    ASSERT_TRUE(kit::click(dlg, Kid::Next));
                }
                const DatabaseRecordLines record(image, r);
                const std::string at = path + " record " + std::to_string(r);
                EXPECT_EQ(kit::field(dlg, Kid::RecordNumber), std::to_string(absolute)) << at;
                EXPECT_EQ(kit::field(dlg, Kid::NumberInFile), std::to_string(r)) << at;
                for (const DatabaseFieldControl& c : DatabaseFieldControls())
                    EXPECT_EQ(kit::field(dlg, c.control), record.SearchLine(c.line)) << at << " line " << c.line;
                EXPECT_EQ(kit::field(dlg, Kid::Messages), "") << at;
                EXPECT_TRUE(Checked(dlg, Kid::HasDataSheet)) << at;
            }
        }
        kit::click(dlg, Kid::Next);
        EXPECT_EQ(kit::field(dlg, Kid::RecordNumber), "1");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}
