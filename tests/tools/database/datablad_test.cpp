// The risk and safety data sheet window and the quick phrase editor beside the chemical
// database dialog, driven through the test kit.
#include "chemical_database_fixture.h"

#include "tools/database/datablad_ids.h"
#include "tools/database/plakat_ids.h"

#include "core/records/record_texts.h"
#include "platform/qtext.h"
#include "platform/text/field_message_p.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace Did = DatabladId;
namespace Pid = PlakatId;

class DataSheetWindows : public ChemicalDatabaseTool {
protected:
    // Opens the data sheet from the database, and waits until the desktop has made it the active
    // window. Its activation joins its sections (and tells what no longer fits): one a compositor
    // delivers late would land in the middle of whatever the test does next.
    static Cwm_DatabladDlg& OpenSheet(plat::Dialog& dlg) {
        EXPECT_TRUE(kit::click(dlg, Kid::DataSheet));
        kit::processEvents();
        EXPECT_NE(DataSheetWindow, nullptr);
        EXPECT_TRUE(kit::waitUntilActive(*DataSheetWindow, 30));
        return *DataSheetWindow;
    }
    static Cwm_PLAKATDlg& OpenPhrases(Cwm_DatabladDlg& sheet) {
        EXPECT_TRUE(kit::click(sheet, Did::QuickEdit));
        kit::processEvents();
        EXPECT_NE(QuickEditWindow, nullptr);
        return *QuickEditWindow;
    }
    static Strings SectionsOf(plat::Window& sheet) {
        Strings texts;
        for (int id : Did::Sections) texts.push_back(kit::field(sheet, id));
        return texts;
    }
};

}  // namespace

TEST_F(DataSheetWindows, ShowsTheRecordsDataSheetAndFollowsTheDatabase) {
    Run([&](plat::Dialog& dlg) {
        Cwm_DatabladDlg& sheet = OpenSheet(dlg);
        EXPECT_EQ(sheet.text(), "RISIKO/SIKKERHET");
        EXPECT_EQ(DataSheetWindowState, DataSheetOpen);
        EXPECT_EQ(SectionsOf(sheet), (Strings{"ring lege", "R1 ", "S2 ", "helse", "brann",
                                              "ØYE> skyll\r\nSVELGING> drikk", "vern", "lagre", "avfall", "annet"}));
        // The lists show the record's codes: none is the lists' "no symbol" entry.
        EXPECT_EQ(kit::field(sheet, Did::Symbols[0]), "Ingen helsefaremerking");
        EXPECT_EQ(ComboItems(sheet, Did::Symbols[0]).size(), 4u);
        EXPECT_EQ(kit::field(sheet, Did::Symbols[2]), "Ingen miljøfaremerking");

        // The database shows another record: the window loads its empty data sheet and codes.
        kit::click(dlg, Kid::Next);
        EXPECT_EQ(SectionsOf(sheet), Strings(10, ""));
        EXPECT_EQ(kit::field(sheet, Did::Symbols[0]), "Xi-Irriterende");
        EXPECT_EQ(kit::field(sheet, Did::Symbols[1]), "Ingen brannfaremerking");
        EXPECT_EQ(DataSheetWindowState, DataSheetOpen);
        kit::click(dlg, Kid::Last);
        EXPECT_EQ(kit::field(sheet, Did::Symbols[0]), "C-Etsende");
        EXPECT_EQ(kit::field(sheet, Did::Symbols[1]), "O-Oksiderende");

        // A chosen symbol is the record's code, T+ and F+ as Tx and Fx; an overwrite stores it.
        ASSERT_TRUE(kit::chooseComboItem(sheet, Did::Symbols[1], 1));
        EXPECT_EQ(HazardSymbolCodes.fire, "Fx");
        kit::chooseComboItem(sheet, Did::Symbols[2], 1);
        EXPECT_EQ(HazardSymbolCodes.environment, "N");
        kit::activate(dlg);
        kit::click(dlg, Kid::Overwrite);
        EXPECT_EQ(LineOf(Second, 2, FieldFireCode), "Fx");
        EXPECT_EQ(LineOf(Second, 2, FieldEnvironmentCode), "N");
        EXPECT_EQ(LineOf(Second, 2, FieldHealthCode), "C");
        EXPECT_EQ(kit::field(sheet, Did::Symbols[1]), "F+-Ekstremt brannfarlig");

        // Close joins; opening again is one window.
        kit::click(sheet, plat::IdCancel);
        kit::processEvents();
        EXPECT_EQ(DataSheetWindow, nullptr);
        EXPECT_EQ(DataSheetWindowState, DataSheetClosed);
        Cwm_DatabladDlg& again = OpenSheet(dlg);
        EXPECT_EQ(OpenDataSheetDialog(&dlg), &again);
    });
    EXPECT_EQ(DataSheetWindow, nullptr);  // gone with the database
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(DataSheetWindows, TypedTextIsJoinedAndAReservedBarIsAskedAbout) {
    Run([&](plat::Dialog& dlg) {
        Cwm_DatabladDlg& sheet = OpenSheet(dlg);
        kit::setField(sheet, Did::Sections[SectionRiskPhrases], "R10 | R36");
        kit::activate(dlg);  // the data sheet is left: it joins
        EXPECT_EQ(DataSheetText,
                  "ring lege|R10 # R36|S2 |helse|brann|ØYE> skyll\r\nSVELGING> drikk|vern|lagre|avfall|annet|");
        EXPECT_EQ(DataSheetWarning, DataSheetBarReplaced);
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionRiskPhrases]), "R10 | R36");

        // Saving asks; No stores nothing.
        const Lines before = Read(First);
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::Overwrite);
        EXPECT_TRUE(Begins(Boxes().back(), "RESERVERTE TEGN")) << Boxes().back();
        EXPECT_EQ(Read(First), before);
        EXPECT_EQ(DataSheetWarning, DataSheetClean);
        // Yes stores the sheet with '#'.
        kit::answerNextMessageBox(plat::ResultYes);
        kit::click(dlg, Kid::Overwrite);
        EXPECT_EQ(LineOf(First, 1, FieldDataSheet),
                  "ring lege|R10 # R36|S2 |helse|brann|ØYE> skyll\x07SVELGING> drikk|vern|lagre|avfall|annet|");
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionRiskPhrases]), "R10 # R36");

        // Templates, then clearing, each joined at once.
        kit::click(sheet, Did::InsertTemplates);
        EXPECT_EQ(DataSheetText,
                  "|||GENERELT> ØYE> SVELGING> INNÅNDING> HUDKONTAKT>||ØYE> SVELGING> INNÅNDING> "
                  "HUDKONTAKT>|||AVFALLSGRUPPE> SPILL/SØL>||");
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionDisposal]), "AVFALLSGRUPPE> SPILL/SØL>");
        kit::click(sheet, Did::ClearText);
        EXPECT_EQ(DataSheetText, std::string(10, '|'));
        EXPECT_EQ(SectionsOf(sheet), Strings(10, ""));
        // Enter does nothing and keeps the window.
        kit::focus(sheet, Did::Symbols[0]);
        kit::pressKey(sheet, Qt::Key_Return);
        EXPECT_NE(DataSheetWindow, nullptr);
    });
}

// Text typed into the data sheet belongs to the record shown: going to another record asks
// first. Cancel stays, No goes on without it, Yes stores the record (a new one is saved) and
// goes on.
TEST_F(DataSheetWindows, GoingToAnotherRecordAsksBeforeTypedDataSheetTextIsDropped) {
    Run([&](plat::Dialog& dlg) {
        Cwm_DatabladDlg& sheet = OpenSheet(dlg);
        const Lines before = Read(First);
        // Nothing typed: nothing asked.
        kit::click(dlg, Kid::Next);
        kit::click(dlg, Kid::First);
        EXPECT_TRUE(kit::messageBoxes().empty());
        auto asked = [&](int answer, int button, bool fieldsToo = false) {
            const size_t boxes = kit::messageBoxes().size();
            kit::answerNextMessageBox(answer);
            kit::click(dlg, button);
            EXPECT_GT(kit::messageBoxes().size(), boxes);
            if (kit::messageBoxes().size() > boxes) {
                EXPECT_EQ(kit::messageBoxes()[boxes].text,
                          fieldsToo ? UnsavedRecordText(LanguageCode, false) : UnsavedDataSheetText(LanguageCode));
                EXPECT_EQ(kit::messageBoxes()[boxes].style & 0x0F, plat::MbYesNoCancel);
            }
        };

        kit::setField(sheet, Did::Sections[SectionRiskPhrases], "R45 Kreft. ");
        asked(plat::ResultCancel, Kid::Next);
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionRiskPhrases]), "R45 Kreft. ");
        kit::setField(dlg, Kid::SearchName, "ETANOL");
        asked(plat::ResultNo, Kid::Search);
        EXPECT_EQ(Shown(dlg), "ETANOL 3/3");
        EXPECT_EQ(SectionsOf(sheet), Strings(10, ""));
        EXPECT_EQ(Read(First), before);

        // A hazard symbol chosen is typed into the data sheet too.
        kit::setField(dlg, Kid::SearchName, "");
        ASSERT_TRUE(kit::chooseComboItem(sheet, Did::Symbols[0], 1));
        kit::setField(sheet, Did::Sections[SectionOther], "annet");
        asked(plat::ResultYes, Kid::Previous);
        EXPECT_EQ(Shown(dlg), "TUNGTVANN 2/2");
        EXPECT_EQ(LineOf(First, 3, FieldDataSheet), "|||||||||annet|");
        EXPECT_EQ(LineOf(First, 3, FieldHealthCode), "Tx");

        // A new record is saved, then the walk goes on from it; a field typed too is asked
        // about as the record's change.
        kit::answerNextMessageBox(plat::ResultYes);  // the data sheet emptied too
        kit::click(dlg, Kid::NewRecord);
        kit::setField(dlg, Kid::Name, "NY");
        kit::setField(sheet, Did::Sections[SectionStorage], "kjølig");
        asked(plat::ResultYes, Kid::Next, true);
        EXPECT_EQ(NamesIn(First), (Strings{"VANN", "TUNGTVANN", "NY", "ETANOL"}));
        EXPECT_EQ(LineOf(First, 3, FieldDataSheet), "|||||||kjølig|||");
        EXPECT_EQ(Shown(dlg), "ETANOL 4/4");
    });
}

// The window gives a non-breaking space back as a blank: a data sheet holding one is not typed
// into for that, so another program's change to that section stays after a refused overwrite,
// and leaving such a record asks nothing.
TEST_F(DataSheetWindows, ANonBreakingSpaceTheWindowShowsAsABlankIsNotTyping) {
    Write(First, DatabaseOf({ChemicalOf({{FieldName, "VANN"}}, "10\xA0mg|R1 |"),
                             ChemicalOf({{FieldName, "ETANOL"}}, "5\xA0mg|")}));
    Run([&](plat::Dialog& dlg) {
        Cwm_DatabladDlg& sheet = OpenSheet(dlg);
        ASSERT_TRUE(
            InAnotherProgram([] { return StoreByName("VANN", StoreOverwrite, [] { DataSheetText = "20 mg|R1 |"; }); }));
        kit::setField(dlg, Kid::Colour, "klar");
        kit::click(dlg, Kid::Overwrite);
        EXPECT_EQ(LastBox(), RecordChangedTypingKeptText(LanguageNorwegian, "dats\\database\\first.dat"));
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionHealthPersonnel]), "20 mg");
        ASSERT_TRUE(kit::click(dlg, Kid::Overwrite));
        EXPECT_EQ(LineOf(First, 1, FieldDataSheet), "20 mg|R1 |||||||||");
        EXPECT_EQ(LineOf(First, 1, FieldColour), "klar");

        const size_t boxes = kit::messageBoxes().size();
        kit::click(dlg, Kid::Next);
        ASSERT_EQ(Shown(dlg), "ETANOL 2/2");
        kit::activate(sheet);
        kit::click(dlg, Kid::Previous);
        EXPECT_EQ(Shown(dlg), "VANN 1/1");
        EXPECT_EQ(kit::messageBoxes().size(), boxes);
    });
}

// The user's sections and another program's no longer fit the data sheet together: the refused
// overwrite shows both in the window (which leaves out what does not fit and says so), and the
// next overwrite asks before it stores the data sheet without it.
TEST_F(DataSheetWindows, ARefusedOverwriteKeepsBothProgramsSectionsWhereTheyNoLongerFitTogether) {
    const std::string changed = RecordChangedTypingKeptText(LanguageNorwegian, "dats\\database\\first.dat");
    auto otherProgramWrites = [](int section, const std::string& text) {
        return InAnotherProgram([&] {
            return StoreByName("VANN", StoreOverwrite, [&] {
                DataSheetSections sections = SplitDataSheetSections(DataSheetText);
                sections[section] = text;
                DataSheetText = JoinDataSheetSections(sections).text;
            });
        });
    };
    auto asked = [](size_t from, const std::string& head) {
        const Strings boxes = Boxes();
        return std::any_of(boxes.begin() + from, boxes.end(),
                           [&](const std::string& box) { return Begins(box, head); });
    };
    const std::string ours(2500, 'a'), theirs(2000, 'b');
    Run([&](plat::Dialog& dlg) {
        Cwm_DatabladDlg& sheet = OpenSheet(dlg);
        ASSERT_TRUE(otherProgramWrites(SectionOther, theirs));
        kit::setField(sheet, Did::Sections[SectionHealthPersonnel], ours);
        kit::click(dlg, Kid::Overwrite);
        EXPECT_EQ(LastBox(), changed);
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionHealthPersonnel]), ours);
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionOther]), theirs);
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionRiskPhrases]), "R1 ");

        const Lines before = Read(First);
        const size_t boxes = kit::messageBoxes().size();
        kit::answerNextMessageBox(plat::ResultNo);
        kit::click(dlg, Kid::Overwrite);
        kit::processEvents();
        EXPECT_TRUE(asked(boxes, "TEKSTOVERSKRIDELSE\n\nLagre, selv om"));
        EXPECT_TRUE(asked(boxes, "TEKSTOVERSKRIDELSE\n\nDatabladet har ikke plass"));
        EXPECT_EQ(Read(First), before);
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionOther]), theirs);
    });
}

// A section takes only what the data sheet has room for, as a record's field takes its 48: the
// rest of a paste is left out at once, with one message, so a store writes what the window shows
// and asks nothing. A line break counts as the join counts it and is never split.
TEST_F(DataSheetWindows, ASectionTakesOnlyWhatTheDataSheetHasRoomFor) {
    const auto paste = [](Cwm_DatabladDlg& sheet, int section, const std::string& text) {
        ASSERT_TRUE(kit::focus(sheet, Did::Sections[section]));
        auto* data = new QMimeData;
        data->setText(plat::toQt(text));
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(sheet.item(Did::Sections[section])->widget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(sheet.item(Did::Sections[section])->widget(), Qt::Key_V, Qt::ControlModifier);
        kit::processEvents();
    };
    const auto fits = [](const DataSheetSections& sections) {
        return (JoinDataSheetSections(sections).warning & DataSheetTextLeftOut) == 0;
    };
    for (const int language : {LanguageNorwegian, LanguageEnglish}) {
        SCOPED_TRACE(language);
        WriteFixture();
        LanguageCode = language;
        Run([&](plat::Dialog& dlg) {
            Cwm_DatabladDlg& sheet = OpenSheet(dlg);
            kit::setField(sheet, Did::Sections[SectionHealthPersonnel], std::string(3000, 'x'));
            // The section's limit is its room: the field cuts the paste and says so, once.
            paste(sheet, SectionOther, std::string(1 << 20, 'y'));
            const std::string other = kit::field(sheet, Did::Sections[SectionOther]);
            ASSERT_LT(other.size(), 1600u);
            EXPECT_EQ(other, "annet" + std::string(other.size() - 5, 'y'));
            const std::string cut =
                language == LanguageEnglish
                    ? "The field takes at most " + std::to_string(other.size()) +
                          " characters: the rest of the text was left out."
                    : "Feltet tar h\xF8yst " + std::to_string(other.size()) + " tegn: resten av teksten ble utelatt.";
            EXPECT_EQ(plat::shownFieldMessage(), plat::toQt(cut));
            // Exactly what fits: one character more would not.
            DataSheetSections sections = sheet.Sections();
            EXPECT_TRUE(fits(sections));
            sections[SectionOther] += 'y';
            EXPECT_FALSE(fits(sections));

            // Line breaks cost what the join counts for them; none is split.
            kit::setField(sheet, Did::Sections[SectionOther], "");
            std::string lines;
            for (int i = 0; i < 400; ++i) lines += "z\r\n";
            paste(sheet, SectionDisposal, lines);
            EXPECT_EQ(plat::shownFieldMessage(), plat::toQt(DataSheetFullText(language)));
            sections = sheet.Sections();
            EXPECT_TRUE(fits(sections));
            const std::string disposal = sections[SectionDisposal];
            EXPECT_LT(disposal.size(), std::string("avfall").size() + lines.size());
            EXPECT_EQ(disposal.find("\r\r"), std::string::npos);
            EXPECT_NE(disposal.back(), '\r');
            sections[SectionDisposal] += "z";
            EXPECT_FALSE(fits(sections));
            // Cut by the field and then for its line breaks: still one message, the field's.
            kit::setField(sheet, Did::Sections[SectionDisposal], "");
            paste(sheet, SectionDisposal, lines + lines + lines);
            EXPECT_TRUE(fits(sheet.Sections()));
            EXPECT_TRUE(plat::shownFieldMessage().startsWith(plat::toQt(cut.substr(0, 12))));
            EXPECT_FALSE(plat::shownFieldMessage().contains(QLatin1Char('\n')));
            kit::setField(sheet, Did::Sections[SectionDisposal], "");
            paste(sheet, SectionDisposal, lines);

            // Stored as shown, without a question.
            const Strings shown = SectionsOf(sheet);
            ASSERT_TRUE(kit::click(dlg, Kid::Overwrite));
            EXPECT_TRUE(kit::messageBoxes().empty()) << LastBox();
            EXPECT_EQ(SectionsOf(sheet), shown);
            EXPECT_EQ(SplitDataSheetSections(DataSheetDisplayForm(LineOf(First, 1, FieldDataSheet)))[SectionDisposal],
                      shown[SectionDisposal]);
        });
    }
}

TEST_F(DataSheetWindows, PhrasesAreJoinedInListOrderAndTransferredToTheirSection) {
    QuickEditTransfer.targetSectionIndex = 5;  // first aid, remembered
    Run([&](plat::Dialog& dlg) {
        Cwm_DatabladDlg& sheet = OpenSheet(dlg);
        Cwm_PLAKATDlg& phrases = OpenPhrases(sheet);
        EXPECT_EQ(phrases.text(), "HURTIGREDIGERING");
        EXPECT_TRUE(Checked(static_cast<plat::Dialog&>(phrases), Pid::Categories[5]));
        EXPECT_EQ(kit::listItems(phrases, Pid::Phrases), (Strings{"ØYE> Skyll. ", "SVELGING> Drikk vann. "}));
        ASSERT_TRUE(kit::click(phrases, Pid::Categories[1]));
        EXPECT_EQ(QuickEditTransfer.targetSectionIndex, 1);
        kit::selectItem(phrases, Pid::Phrases, 2);
        kit::selectItem(phrases, Pid::Phrases, 0);
        EXPECT_EQ(kit::field(phrases, Pid::Joined), "R1 Eksplosiv. R36 Irriterer. ");
        ASSERT_TRUE(kit::click(phrases, Pid::Transfer));
        kit::processEvents();
        EXPECT_EQ(QuickEditTransfer.pending, 0);
        EXPECT_EQ(kit::field(sheet, Did::Sections[SectionRiskPhrases]), "R1 R1 Eksplosiv. R36 Irriterer. ");
        kit::activate(dlg);
        EXPECT_NE(DataSheetText.find("|R1 R1 Eksplosiv. R36 Irriterer. |"), std::string::npos);
        EXPECT_TRUE(kit::messageBoxes().empty());
    });
}

TEST_F(DataSheetWindows, TransfersThatDoNotFitAreRefusedAndSaySo) {
    // One phrase of 1000 characters.
    Write("dats/datfiles/fastedit/rsetn.dat", {std::string(1000, 'r')});
    QuickEditTransfer.targetSectionIndex = 1;
    Run([&](plat::Dialog& dlg) {
        Cwm_DatabladDlg& sheet = OpenSheet(dlg);
        Cwm_PLAKATDlg& phrases = OpenPhrases(sheet);
        kit::selectItem(phrases, Pid::Phrases, 0);

        // Beside a data sheet of 3000 characters the transfer does not fit.
        kit::setField(sheet, Did::Sections[0], std::string(3000, 'x'));
        kit::activate(dlg);
        kit::click(phrases, Pid::Transfer);
        EXPECT_EQ(Boxes().back(), "TEKSTFELTINNHOLD FOR STORT\n\nReduser tekstmengden før overføring!");
        EXPECT_EQ(QuickEditTransfer.pending, 0);
        EXPECT_EQ(kit::field(sheet, Did::Sections[1]), "R1 ");

        // 700 lines of 2 characters fit in DataSheetText's count, but their line breaks leave no
        // room for the transfer in the window's join: refused, told, nothing appended.
        std::string lines;
        for (int i = 0; i < 700; ++i) lines += "ab\r\n";
        kit::setField(sheet, Did::Sections[0], lines);
        kit::activate(dlg);
        const size_t boxes = kit::messageBoxes().size();
        kit::click(phrases, Pid::Transfer);
        kit::processEvents();
        ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);
        EXPECT_EQ(Boxes().back(), "TEKSTFELTINNHOLD FOR STORT\n\nReduser tekstmengden før overføring!");
        EXPECT_EQ(kit::field(sheet, Did::Sections[1]), "R1 ");
        EXPECT_EQ(QuickEditTransfer.pending, 0);
    });
}

TEST_F(DataSheetWindows, PhraseListsAreEditedAndRewrittenAtOnce) {
    const char* const HealthFile = "dats/datfiles/fastedit/hfare.dat";  // not written yet
    QuickEditTransfer.targetSectionIndex = 0;                           // the hidden category: opens on category 1
    Run([&](plat::Dialog& dlg) {
        Cwm_PLAKATDlg& phrases = OpenPhrases(OpenSheet(dlg));
        EXPECT_EQ(QuickEditTransfer.targetSectionIndex, 1);
        EXPECT_TRUE(Checked(static_cast<plat::Dialog&>(phrases), Pid::Categories[1]));

        // An empty category takes its first phrase.
        kit::click(phrases, Pid::Categories[SectionHealthHazard]);
        EXPECT_TRUE(kit::listItems(phrases, Pid::Phrases).empty());
        kit::setField(phrases, Pid::NewPhrase, "ØYE> Svir. ");
        ASSERT_TRUE(kit::click(phrases, Pid::After));
        EXPECT_EQ(Read(HealthFile), Strings{"ØYE> Svir. "});
        // Then exactly one must be selected.
        kit::setField(phrases, Pid::NewPhrase, "GENERELT> Lite giftig. ");
        kit::click(phrases, Pid::Before);
        EXPECT_EQ(Boxes().back(), MissingHighlightText(LanguageNorwegian));
        kit::selectItem(phrases, Pid::Phrases, 0);
        kit::click(phrases, Pid::Before);
        EXPECT_EQ(Read(HealthFile), (Strings{"GENERELT> Lite giftig. ", "ØYE> Svir. "}));
        EXPECT_TRUE(kit::listSelections(phrases, Pid::Phrases).empty());
        kit::setField(phrases, Pid::NewPhrase, "HUD> Vask. ");
        kit::selectItem(phrases, Pid::Phrases, 1);
        kit::click(phrases, Pid::After);
        EXPECT_EQ(kit::listItems(phrases, Pid::Phrases),
                  (Strings{"GENERELT> Lite giftig. ", "ØYE> Svir. ", "HUD> Vask. "}));
        EXPECT_EQ(Read(HealthFile), kit::listItems(phrases, Pid::Phrases));
        kit::selectItem(phrases, Pid::Phrases, 0);
        kit::selectItem(phrases, Pid::Phrases, 1);
        kit::click(phrases, Pid::Before);
        EXPECT_EQ(Boxes().back(), MissingHighlightText(LanguageNorwegian));
        // Removing rewrites the file without them.
        kit::click(phrases, Pid::Remove);
        EXPECT_EQ(Read(HealthFile), Strings{"HUD> Vask. "});
        EXPECT_EQ(kit::field(phrases, Pid::Joined), "");

        // A file that cannot be written: told, and the list shows the file as it is.
        ::chmod(HealthFile, 0444);
        kit::setField(phrases, Pid::NewPhrase, "ny");
        kit::selectItem(phrases, Pid::Phrases, 0);
        kit::click(phrases, Pid::After);
        const std::string path = PhraseCategoryFile(SectionHealthHazard);
        EXPECT_EQ(Boxes().back(), FileWriteErrorText(LanguageNorwegian, path));
        EXPECT_EQ(kit::listItems(phrases, Pid::Phrases), Strings{"HUD> Vask. "});
        EXPECT_EQ(Read(HealthFile), Strings{"HUD> Vask. "});
        ::chmod(HealthFile, 0644);

        // A file of more lines than a list is read with: told when the category is opened, and
        // never written over by the phrases the list shows.
        const std::string tooLong(FileLineLimit + 1, '\n');
        { std::ofstream(HealthFile, std::ios::binary) << tooLong; }
        kit::click(phrases, Pid::Categories[SectionHealthHazard]);
        kit::processEvents();
        const std::string notRead = FileReadErrorText(LanguageNorwegian, path, FileTooLarge);
        EXPECT_EQ(Boxes().back(), notRead);
        EXPECT_TRUE(kit::listItems(phrases, Pid::Phrases).empty());
        kit::setField(phrases, Pid::NewPhrase, "ny");
        kit::click(phrases, Pid::After);
        EXPECT_EQ(Boxes().back(), notRead + NothingChangedText(LanguageNorwegian));
        EXPECT_TRUE(kit::listItems(phrases, Pid::Phrases).empty());
        EXPECT_EQ(std::filesystem::file_size(HealthFile), tooLong.size());
    });
}

TEST_F(DataSheetWindows, APhraseFileAnotherProgramChangedIsNotWrittenOverAndAPhraseIsOneLine) {
    const char* const RiskFile = "dats/datfiles/fastedit/rsetn.dat";
    const Strings shipped{"R1 Eksplosiv. ", "R10 Brannfarlig. ", "R36 Irriterer. "};
    // What another program does to the file while the list shows it, and the edit then tried.
    struct Case {
        const char* what;
        Strings onDisk;
        int button;
    };
    const Case cases[] = {
        {"added", {"R1 Eksplosiv. ", "R10 Brannfarlig. ", "R36 Irriterer. ", "R45 Kreft. "}, Pid::Remove},
        {"removed", {"R1 Eksplosiv. ", "R36 Irriterer. "}, Pid::After},
        {"changed", {"R1 Eksplosiv. ", "R10 Ekstremt brannfarlig. ", "R36 Irriterer. "}, Pid::Before},
    };
    Run([&](plat::Dialog& dlg) {
        Cwm_PLAKATDlg& phrases = OpenPhrases(OpenSheet(dlg));
        for (const Case& c : cases) {
            Write(RiskFile, shipped);
            kit::click(phrases, Pid::Categories[1]);  // read again
            ASSERT_EQ(kit::listItems(phrases, Pid::Phrases), shipped);
            Write(RiskFile, c.onDisk);
            kit::setField(phrases, Pid::NewPhrase, "R50 Giftig. ");
            kit::selectItem(phrases, Pid::Phrases, 1);
            kit::click(phrases, c.button);
            EXPECT_EQ(LastBox(), ListChangedText(LanguageNorwegian)) << c.what;
            EXPECT_EQ(Read(RiskFile), c.onDisk) << c.what;
            EXPECT_EQ(kit::listItems(phrases, Pid::Phrases), c.onDisk) << c.what;
        }
        // The list read again is edited as the file holds it.
        kit::selectItem(phrases, Pid::Phrases, 1);
        ASSERT_TRUE(kit::click(phrases, Pid::After));
        EXPECT_EQ(Read(RiskFile),
                  (Strings{"R1 Eksplosiv. ", "R10 Ekstremt brannfarlig. ", "R50 Giftig. ", "R36 Irriterer. "}));

        // A pasted phrase holding a line break cannot come back as two phrases: the field holds
        // one line, its line break a blank, as the field shows it.
        const Strings before = Read(RiskFile);
        for (const char* pasted : {"R51 Skadelig.\nR52 Farlig.", "R51 Skadelig.\r\nR52 Farlig."}) {
            kit::setField(phrases, Pid::NewPhrase, pasted);
            EXPECT_EQ(kit::field(phrases, Pid::NewPhrase), "R51 Skadelig. R52 Farlig.");
        }

        // While another program saves into the file, the edit waits, then says the file is busy
        // and writes nothing.
        int ready[2], release[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(release), 0);
        kit::Child holder([&] {
            const FileRewriteLock hold(RiskFile);
            char byte = 'x';
            return ::write(ready[1], &byte, 1) == 1 && ::read(release[0], &byte, 1) == 1 ? 0 : 1;
        });
        char byte;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        kit::setField(phrases, Pid::NewPhrase, "R50 Giftig. ");
        kit::selectItem(phrases, Pid::Phrases, 0);
        kit::click(phrases, Pid::After);
        EXPECT_EQ(LastBox(), FileWriteErrorText(LanguageNorwegian, PhraseCategoryFile(1), FileBusy));
        EXPECT_EQ(Read(RiskFile), before);
        ASSERT_EQ(::write(release[1], &byte, 1), 1);
        EXPECT_EQ(holder.Wait(), 0);
        for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
    });
}
