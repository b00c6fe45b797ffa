// The dictionary "ORDLISTE" through its run function: the word file of the language, an
// explanation loaded and stored with its line breaks, the reserved backslash, the list editor's
// refusals with the dictionary's texts, the last word deleted, and the shipped word files shown
// whole in their fields.
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/database/ordliste.h"
#include "tools/database/ordliste_ids.h"

#include "core/records/records.h"
#include "core/text/cp1252.h"
#include "platform/qtext.h"
#include "platform/resources/resources.h"
#include "platform/text/field_message_p.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace Id = OrdlisteId;
using Lines = std::vector<std::string>;

const char* const NorwegianDisk = "dats/datfiles/atomdata/nooliste.dat";
const char* const EnglishDisk = "dats/datfiles/atomdata/enoliste.dat";

Record WordRecord(const std::string& word, const std::string& explanation) {
    Record record(DictionaryRecordLines);
    record[0] = word;
    record[2] = explanation;
    return record;
}

// A file edited by hand may hold two words that differ only in letter case.
const std::vector<Record> Fixture = {
    WordRecord("CO", "karbonmonoksid\x07giftig gass"),
    WordRecord("Co", "kobolt"),
    WordRecord("ion", "ladet partikkel"),
};

class DictionaryTool : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        std::filesystem::create_directories("dats/datfiles/atomdata");
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        kit::GuiTest::TearDown();
    }
    static void WriteFixture(const char* disk = NorwegianDisk, const std::vector<Record>& records = Fixture) {
        ASSERT_EQ(WriteTextLines(disk, kit::recordFileLines(records)), FileOk);
    }
    static void Run(const std::function<void(plat::Dialog&)>& script) { kit::runAndClose(RunDictionaryDialog, script); }
};

TEST_F(DictionaryTool, ListsTheWordsAndLoadsTheExactWordWithItsLineBreaks) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "ORDLISTE");
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CO", "Co", "ion"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        // A single click loads nothing.
        ASSERT_TRUE(kit::selectItem(dlg, Id::List, 2));
        EXPECT_EQ(kit::field(dlg, Id::Word), "");
        EXPECT_EQ(kit::field(dlg, Id::Explanation), "");
        // The record whose word matches the entry in letter case too.
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 1));
        EXPECT_EQ(kit::field(dlg, Id::Word), "Co");
        EXPECT_EQ(kit::field(dlg, Id::Explanation), "kobolt");
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 0));
        EXPECT_EQ(kit::field(dlg, Id::Word), "CO");
        EXPECT_EQ(kit::field(dlg, Id::Explanation), "karbonmonoksid\r\ngiftig gass");
        ASSERT_TRUE(kit::click(dlg, Id::EraseText));
        EXPECT_EQ(kit::field(dlg, Id::Word), "");
        EXPECT_EQ(kit::field(dlg, Id::Explanation), "");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Enter makes a new line in the explanation; in the word field it closes nothing.
TEST_F(DictionaryTool, AnExplanationTypedOnThreeLinesIsStoredWithTwoBels) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::selectItem(dlg, Id::List, 1));
        kit::setField(dlg, Id::Word, "katode");
        kit::pressKey(dlg, Qt::Key_Return);
        kit::setField(dlg, Id::Explanation, "elektroden der");
        kit::pressKey(dlg, Qt::Key_Return);
        for (int key : {Qt::Key_R, Qt::Key_E, Qt::Key_D, Qt::Key_U, Qt::Key_K, Qt::Key_S, Qt::Key_J, Qt::Key_O,
                        Qt::Key_N, Qt::Key_Return, Qt::Key_S, Qt::Key_K, Qt::Key_J, Qt::Key_E, Qt::Key_R})
            kit::pressKey(dlg, key);
        EXPECT_EQ(kit::field(dlg, Id::Explanation), "elektroden der\r\nreduksjon\r\nskjer");
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CO", "Co", "katode", "ion"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 2);
        ASSERT_TRUE(kit::click(dlg, Id::EraseText));
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 2));
        EXPECT_EQ(kit::field(dlg, Id::Explanation), "elektroden der\r\nreduksjon\r\nskjer");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    const std::vector<Record> records = kit::diskRecords(NorwegianDisk);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2], WordRecord("katode", "elektroden der\x07reduksjon\x07skjer"));
}

// Typing stops at what a record stores (251 characters of the word, 3996 of the explanation,
// a line break counted as the one BEL it is stored as), so nothing is cut off on the way to
// the file.
TEST_F(DictionaryTool, FieldsTakeWhatARecordStores) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::focus(dlg, Id::Word));
        QTest::keyClicks(QApplication::focusWidget(), QString(260, QLatin1Char('w')));
        EXPECT_EQ(kit::field(dlg, Id::Word), std::string(DictionaryWordLimit, 'w'));
        const std::string lines = std::string(1990, 'a') + "\r\n" + std::string(2004, 'b');
        kit::setField(dlg, Id::Explanation, lines);
        ASSERT_TRUE(kit::focus(dlg, Id::Explanation));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("cde"));
        kit::pressKey(dlg, Qt::Key_Return);  // a new line is a character too
        EXPECT_EQ(kit::field(dlg, Id::Explanation), lines + "c");
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
    });
    EXPECT_EQ(kit::diskRecords(NorwegianDisk)[0][DictionaryExplanationLine - 1],
              std::string(1990, 'a') + "\x07" + std::string(2004, 'b') + "c");
}

// What the user pastes is stored exactly as the fields show it: a character the file cannot hold
// becomes its look-alike in the field or is left out of it there, with a message; the stored
// bytes read back as the fields' texts.
TEST_F(DictionaryTool, PastedTextIsStoredAsTheFieldsShowIt) {
    WriteFixture();
    QString shownWord, shownExplanation;
    Run([&](plat::Dialog& dlg) {
        const auto paste = [&dlg](int id, const char16_t* text) {
            ASSERT_TRUE(kit::focus(dlg, id));
            auto* data = new QMimeData;
            data->setText(QString::fromUtf16(text));
            QApplication::clipboard()->setMimeData(data);
            QTest::keyClick(dlg.item(id)->widget(), Qt::Key_V, Qt::ControlModifier);
            kit::processEvents();
        };
        paste(Id::Word, u"μg/m³ ΔT");
        EXPECT_NE(plat::shownFieldMessage().indexOf(QStringLiteral("(U+0394)")), -1);
        paste(Id::Explanation, u"SO₄²⁻ → CuSO₄⋅5H₂O\r\n−5 °C: 10 µg ≤ x");
        EXPECT_NE(plat::shownFieldMessage().indexOf(QStringLiteral("(U+2192)")), -1);
        shownWord = qobject_cast<QLineEdit*>(dlg.item(Id::Word)->widget())->text();
        shownExplanation = qobject_cast<QPlainTextEdit*>(dlg.item(Id::Explanation)->widget())->toPlainText();
        ASSERT_TRUE(kit::selectItem(dlg, Id::List, 2));
        ASSERT_TRUE(kit::click(dlg, Id::After));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    const Record stored = kit::diskRecords(NorwegianDisk).back();
    EXPECT_EQ(stored, WordRecord("µg/m³ T", "SO4²-  CuSO4·5H2O\x07-5 °C: 10 µg  x"));
    QString explanation = plat::toQt(stored[2]);
    explanation.replace(QLatin1Char('\x07'), QLatin1Char('\n'));
    EXPECT_EQ(plat::toQt(stored[0]), shownWord);
    EXPECT_EQ(explanation, shownExplanation);
}

// The English file for English only; the other language codes read and write the Norwegian one.
TEST_F(DictionaryTool, TheWordFileFollowsTheLanguage) {
    const struct {
        int language;
        const char* used;
        const char* other;
        const char* caption;
    } cases[] = {
        {LanguageEnglish, EnglishDisk, NorwegianDisk, "VORNAT - DICTIONARY"},
        {LanguageNorwegian, NorwegianDisk, EnglishDisk, "ORDLISTE"},
        {46, NorwegianDisk, EnglishDisk, "ORDLISTE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        WriteFixture(NorwegianDisk, {WordRecord("syre", "gir H3O+")});
        WriteFixture(EnglishDisk, {WordRecord("acid", "gives H3O+")});
        const std::string word = c.used == EnglishDisk ? "acid" : "syre";
        LanguageCode = c.language;
        Run([&](plat::Dialog& dlg) {
            EXPECT_EQ(dlg.text(), c.caption);
            EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{word});
            kit::setField(dlg, Id::Word, "base");
            kit::setField(dlg, Id::Explanation, "OH-");
            ASSERT_TRUE(kit::click(dlg, Id::Before));
            EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"base", word}));
        });
        EXPECT_EQ(RecordKeys(kit::diskRecords(c.used), 1), (Lines{"base", word}));
        EXPECT_EQ(kit::diskRecords(c.other).size(), 1u);
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// A leading backslash would open a record: in the word and in the explanation it becomes a
// blank in the field itself, and is stored and listed so, without a message.
TEST_F(DictionaryTool, ALeadingBackslashBecomesABlankInTheField) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::selectItem(dlg, Id::List, 2));
        kit::setField(dlg, Id::Word, "\\anion");
        kit::setField(dlg, Id::Explanation, "\\negativt\r\n\\ion");
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
        EXPECT_EQ(kit::field(dlg, Id::Word), " anion");
        EXPECT_EQ(kit::field(dlg, Id::Explanation), " negativt\r\n\\ion");
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CO", "Co", " anion"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 2);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(kit::diskRecords(NorwegianDisk),
              (std::vector<Record>{Fixture[0], Fixture[1], WordRecord(" anion", " negativt\x07\\ion")}));
}

// Each refusal shows the dictionary's text and changes neither the list nor the file; a word
// may be replaced by itself in other letter case.
TEST_F(DictionaryTool, DuplicatesAndAMissingSelectionAreRefused) {
    const struct {
        int language;
        const char* word;
        int button;
        int selected;  // -1: no entry selected
        std::string message;
    } cases[] = {
        {LanguageEnglish, "ION", Id::Before, 0, kit::list_texts::Duplication("word")},
        {LanguageNorwegian, "co", Id::Replace, 2, kit::list_texts::NorwegianDuplication("et ord")},
        {LanguageEnglish, "salt", Id::After, -1, kit::list_texts::MissingHighlightBefore},
        {LanguageNorwegian, "salt", Id::Before, -1, kit::list_texts::NorwegianMissingHighlight},
    };
    WriteFixture(NorwegianDisk);
    WriteFixture(EnglishDisk);
    const Lines before = kit::diskLines(NorwegianDisk);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        LanguageCode = c.language;
        const std::size_t shown = kit::messageBoxes().size();
        Run([&](plat::Dialog& dlg) {
            kit::setField(dlg, Id::Word, c.word);
            kit::setField(dlg, Id::Explanation, "tekst");
            dynamic_cast<plat::ListBox&>(*dlg.item(Id::List)).setCurSel(c.selected);
            ASSERT_TRUE(kit::click(dlg, c.button));
            EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CO", "Co", "ion"}));
        });
        EXPECT_EQ(kit::plainBoxTexts(shown), Lines{c.message});
        EXPECT_EQ(kit::diskLines(NorwegianDisk), before);
        EXPECT_EQ(kit::diskLines(EnglishDisk), before);
    }
    LanguageCode = LanguageNorwegian;
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::selectItem(dlg, Id::List, 2));
        kit::setField(dlg, Id::Word, "Ion");
        kit::setField(dlg, Id::Explanation, "ladet atom eller molekyl");
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CO", "Co", "Ion"}));
    });
    EXPECT_EQ(kit::diskRecords(NorwegianDisk)[2], WordRecord("Ion", "ladet atom eller molekyl"));
}

// Deleting words keeps list and file in step; the last word leaves one empty record, listed as
// an empty entry, and the file keeps it when the dialog opens again.
TEST_F(DictionaryTool, DeletingTheOnlyWordLeavesOneEmptyRecord) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::selectItem(dlg, Id::List, 2));
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"CO", "Co"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 1);
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{""});
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{""});
    });
    const Lines oneEmptyRecord = kit::recordFileLines({Record(DictionaryRecordLines)});
    ASSERT_EQ(oneEmptyRecord.size(), 11u);
    EXPECT_EQ(kit::diskLines(NorwegianDisk), oneEmptyRecord);
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{""});
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        kit::setField(dlg, Id::Word, "mol");
        kit::setField(dlg, Id::Explanation, "stoffmengde");
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"mol", ""}));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(kit::diskRecords(NorwegianDisk),
              (std::vector<Record>{WordRecord("mol", "stoffmengde"), Record(DictionaryRecordLines)}));
}

TEST_F(DictionaryTool, AMissingFileIsCreatedWithTheFirstWord) {
    Run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Id::List).empty());
        ASSERT_TRUE(kit::click(dlg, Id::Delete));  // nothing to delete: nothing happens
        kit::setField(dlg, Id::Word, "mol");
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
        EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{"mol"});
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(kit::diskLines(NorwegianDisk), kit::recordFileLines({WordRecord("mol", "")}));
}

TEST_F(DictionaryTool, EnglishTexts) {
    WriteFixture(EnglishDisk);
    LanguageCode = LanguageEnglish;
    Run([](plat::Dialog& dlg) {
        const std::pair<int, const char*> texts[] = {{plat::IdCancel, "Close"},
                                                     {Id::WordLabel, "Edit word"},
                                                     {Id::ListLabel, "Selection list"},
                                                     {Id::EraseText, "Erase text"},
                                                     {Id::EditGroup, "Edit list box"},
                                                     {Id::AddGroup, "Add word"},
                                                     {Id::Before, "Before"},
                                                     {Id::After, "After"},
                                                     {Id::Replace, "Replace"},
                                                     {Id::Delete, "Delete"}};
        for (const auto& t : texts) EXPECT_EQ(kit::field(dlg, t.first), t.second) << t.first;
    });
}

// The template as the dialog needs it: the hidden, disabled OK and writer out of reach, the
// hidden labels, a list that notifies and keeps the file's order, an explanation field that
// wraps and takes Enter, and everything inside the dialog.
TEST_F(DictionaryTool, TemplateHoldsItsControls) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("ORDLISTE");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "ORDLISTE");
    const unsigned off = plat::CtlHidden | plat::CtlDisabled;
    for (const plat::ControlTemplate& c : t->controls) {
        EXPECT_LE(c.x + c.w, t->w) << c.id;
        EXPECT_LE(c.y + c.h, t->h) << c.id;
        const bool outOfReach = c.id == plat::IdOk || c.id == Id::Writer;
        EXPECT_EQ((c.flags & off) == off, outOfReach) << c.id;
        const bool hidden = outOfReach || c.id == Id::ExplanationLabel || c.id == Id::ListLabel;
        EXPECT_EQ((c.flags & plat::CtlHidden) != 0, hidden) << c.id;
    }
    const auto control = [t](int id) {
        return *std::find_if(t->controls.begin(), t->controls.end(), [id](const auto& c) { return c.id == id; });
    };
    EXPECT_EQ(control(Id::List).type, plat::ControlType::ListBox);
    EXPECT_TRUE(control(Id::List).flags & plat::CtlNotify);
    EXPECT_FALSE(control(Id::List).flags & (plat::CtlSort | plat::CtlMultipleSel));
    const unsigned explanation = control(Id::Explanation).flags;
    EXPECT_TRUE(explanation & plat::CtlMultiline);
    EXPECT_TRUE(explanation & plat::CtlWantReturn);
    EXPECT_FALSE(explanation & (plat::CtlAutoHScroll | plat::CtlHScroll));
}

// The shipped word files: every word listed whole without scrolling sideways, and every
// explanation loads as stored with each of its lines on one line of the field.
TEST_F(DictionaryTool, ShippedWordsAndExplanationsFitTheirFields) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        SCOPED_TRACE(language);
        LanguageCode = language;
        const std::vector<Record> records = kit::diskRecords(language == LanguageEnglish ? EnglishDisk : NorwegianDisk);
        ASSERT_GT(records.size(), 300u);
        Run([&](plat::Dialog& dlg) {
            auto* list = qobject_cast<QListWidget*>(dlg.item(Id::List)->widget());
            auto* edit = qobject_cast<QPlainTextEdit*>(dlg.item(Id::Explanation)->widget());
            ASSERT_TRUE(list && edit);
            EXPECT_EQ(kit::listItems(dlg, Id::List), RecordKeys(records, DictionaryWordLine));
            list->doItemsLayout();
            kit::processEvents();
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
            int widestWord = 0;
            for (int i = 0; i < list->count(); ++i)
                widestWord = std::max(widestWord, list->fontMetrics().horizontalAdvance(list->item(i)->text()) + 2);
            EXPECT_LE(widestWord, list->viewport()->width());
            // A line wraps when it is wider than the field less the document's margins.
            const int room = edit->viewport()->width() - 2 * static_cast<int>(edit->document()->documentMargin());
            int widestLine = 0;
            for (std::size_t i = 0; i < records.size(); ++i) {
                const std::string& stored = records[i][DictionaryExplanationLine - 1];
                if (i % 50 == 0 || i + 1 == records.size()) {
                    ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, static_cast<int>(i)));
                    EXPECT_EQ(kit::field(dlg, Id::Explanation), UnpackMultiLineText(stored)) << i;
                }
                const QStringList lines = QString::fromStdString(Cp1252ToUtf8(stored)).split(QChar(7));
                for (const QString& line : lines)
                    widestLine = std::max(widestLine, edit->fontMetrics().horizontalAdvance(line));
            }
            EXPECT_LE(widestLine, room);
        });
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

}  // namespace
