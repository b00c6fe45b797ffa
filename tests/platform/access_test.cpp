// What a screen reader and a keyboard user get from a dialog made from a template: names, roles
// and labels read through Qt's accessibility interface (no bus needed), the focus mark of a
// push button and a multi-line edit, Alt with a letter in a text field, and Enter on a list that
// loads its item by a double click.
#include "kit/kit.h"

#include "platform/qtext.h"
#include "platform/resources/resources.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace plat;

class Access : public kit::GuiTest {};

QAccessibleInterface* accessible(Dialog& d, int id) {
    QWidget* w = d.item(id) ? d.item(id)->widget() : nullptr;
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

std::string nameOf(QAccessibleInterface* iface) { return iface ? fromQt(iface->text(QAccessible::Name)) : "?"; }

// The names of the labels a control is labelled by.
std::vector<std::string> labelsOf(QAccessibleInterface* iface) {
    std::vector<std::string> labels;
    if (iface)
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            labels.push_back(label ? fromQt(label->text(QAccessible::Name)) : "?");
    return labels;
}

TEST_F(Access, ControlsHaveTheNamesRolesAndLabelsTheTemplateGivesThem) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        // What the program names itself: a picture button by its caption, a radio button whose
        // unit the template splits off.
        dlg.item(115)->setAccessibleName("Periodesystemet");
        dlg.item(116)->setAccessibleName("Tetthet g/cm³");
        const struct {
            int id;
            QAccessible::Role role;
            const char* name;  // a combo box's name on Linux is its value; this one is empty
            std::vector<std::string> labels;
        } cases[] = {
            {101, QAccessible::EditableText, "Formel", {"Formel"}},  // the label before it
            {103, QAccessible::ComboBox, "Enhet", {"Enhet"}},        // the label before it
            {105, QAccessible::List, "Lagrede", {}},               // the label before it (Qt's lists have no relations)
            {107, QAccessible::EditableText, "Temp.", {"Temp."}},  // the label on its left
            {110, QAccessible::EditableText, "", {}},              // "=" names nothing
            {112, QAccessible::EditableText, "R & S", {"R & S"}},  // its ampersand doubled: no mnemonic
            {113, QAccessible::RadioButton, "Gram", {}},
            {114, QAccessible::RadioButton, "Mol", {}},
            {115, QAccessible::Button, "Periodesystemet", {}},
            {116, QAccessible::RadioButton, "Tetthet g/cm³", {}},
        };
        for (const auto& c : cases) {
            QAccessibleInterface* iface = accessible(dlg, c.id);
            ASSERT_NE(iface, nullptr) << c.id;
            EXPECT_EQ(iface->role(), c.role) << c.id;
            EXPECT_EQ(nameOf(iface), c.name) << c.id;
            EXPECT_EQ(labelsOf(iface), c.labels) << c.id;
        }
        // A fraction's bar is decoration a screen reader passes over.
        ASSERT_NE(accessible(dlg, 123), nullptr);
        EXPECT_TRUE(accessible(dlg, 123)->state().invisible);
        EXPECT_FALSE(accessible(dlg, 118)->state().invisible);
        // The owner-drawn button keeps the marker its drawing is chosen by.
        EXPECT_EQ(dlg.item(115)->text(), "WMP3DBUTTON");
        // A radio group: the checked one says so.
        kit::click(dlg, 114);
        EXPECT_TRUE(accessible(dlg, 114)->state().checked);
        EXPECT_FALSE(accessible(dlg, 113)->state().checked);
        EXPECT_TRUE(accessible(dlg, 113)->state().checkable);
        // The label with an ampersand shows it as before, not as a mnemonic.
        auto* ampersand = qobject_cast<QLabel*>(dlg.item(111)->widget());
        ASSERT_NE(ampersand, nullptr);
        EXPECT_EQ(ampersand->buddy(), dlg.item(112)->widget());
        EXPECT_TRUE(QKeySequence::mnemonic(ampersand->text()).isEmpty());
        EXPECT_EQ(nameOf(QAccessible::queryAccessibleInterface(ampersand)), "R & S");
        EXPECT_EQ(dlg.item(111)->text(), "R && S");
        // A label's new text (another language) names its control anew; a name the program
        // gave stays, and its label no longer labels it.
        dlg.setItemText(100, "Formula");
        dlg.setItemText(102, "Unit && kind");
        EXPECT_EQ(nameOf(accessible(dlg, 101)), "Formula");
        EXPECT_EQ(labelsOf(accessible(dlg, 101)), std::vector<std::string>{"Formula"});
        // A combo box's name on Linux is its value: a name without a label of the template
        // comes through a hidden label of its own, as does a name the program gives it.
        EXPECT_EQ(labelsOf(accessible(dlg, 103)), std::vector<std::string>{"Unit & kind"});
        dlg.item(103)->setAccessibleName("Enhet for mengden");
        EXPECT_EQ(labelsOf(accessible(dlg, 103)), std::vector<std::string>{"Enhet for mengden"});
        dlg.item(101)->setAccessibleName("Molecular formula");
        dlg.setItemText(100, "Formel");
        EXPECT_EQ(nameOf(accessible(dlg, 101)), "Molecular formula");
        EXPECT_EQ(labelsOf(accessible(dlg, 101)), std::vector<std::string>());
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// The name each label gives the field after it, and what else stands beside the field: a sign
// with one letter or digit names nothing, a word broken over two lines is whole again, a unit on
// the right and the group box around join the name; a raised letter is no unit, a label that
// names the next field or a text with blanks is no unit of the field before it.
TEST_F(Access, EachLabelGivesItsNameOrNone) {
    Dialog d("pnames", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        const struct {
            const char* label;  // the template's text of the label before the field
            const char* name;
        } cases[] = {
            {"o", ""},
            {"-1", ""},
            {"Y=", ""},
            {"G =", ""},
            {"=", ""},
            {"pH =", "pH ="},
            {"Risiko-\nsetninger", "Risikosetninger"},
            {"Syre-\nBase", "Syre-Base"},
            {"R && S", "R & S"},
            {"  Masse", "Masse kg"},
            {"Tid", "Tid"},
            {"Fra", "Fra"},
            {"til", "til"},
            {"Topp", "IR: Topp"},
            {"NMR (ppm)", "NMR (ppm)"},
            {"Tabell", "Tabell"},
        };
        const DialogTemplate* t = findDialogTemplate("pnames");
        ASSERT_NE(t, nullptr);
        for (const auto& c : cases) {
            const auto label = std::find_if(t->controls.begin(), t->controls.end(),
                                            [&](const ControlTemplate& l) { return l.text == c.label; });
            ASSERT_TRUE(label != t->controls.end() && label + 1 != t->controls.end()) << c.label;
            EXPECT_EQ(nameOf(accessible(dlg, (label + 1)->id)), c.name) << c.label;
        }
        // The unit labels its field too (a label's name has no blanks that place its text); the
        // first label reads the field's whole name, since screen readers read the first alone
        // and then the name beside it. The labels follow their new texts.
        EXPECT_EQ(labelsOf(accessible(dlg, 119)), (std::vector<std::string>{"Masse kg", "kg"}));
        dlg.setItemText(118, "Mass");
        dlg.setItemText(128, "Infrared:");
        EXPECT_EQ(nameOf(accessible(dlg, 119)), "Mass kg");
        EXPECT_EQ(labelsOf(accessible(dlg, 119)), (std::vector<std::string>{"Mass kg", "kg"}));
        EXPECT_EQ(nameOf(accessible(dlg, 130)), "Infrared: Topp");
        // A label labels the first field it names: the list beside it, named by the program,
        // leaves it to that field.
        EXPECT_EQ(nameOf(accessible(dlg, 136)), "Tabell");
        dlg.item(136)->setAccessibleName("Lagrede tabeller");
        EXPECT_EQ(labelsOf(accessible(dlg, 135)), std::vector<std::string>{"Tabell"});
        // A combo box's label of the template labels it and shows its own text; the name its
        // group gives ("MS: Ion") is no text of that label.
        auto* ion = qobject_cast<QLabel*>(dlg.item(138)->widget());
        ASSERT_NE(ion, nullptr);
        EXPECT_EQ(fromQt(ion->text()), "Ion");
        // It reads the combo box's whole name (screen readers read the first label alone).
        EXPECT_EQ(labelsOf(accessible(dlg, 139)), std::vector<std::string>{"MS: Ion"});
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// A label whose gap a small raised or lowered label fills says that sign as text: the degree mark
// and the 2 of water are read, not a gap, whether the label names a field or nothing.
TEST_F(Access, ALabelSaysTheSignsThatFillItsGaps) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        const auto said = [&](int id) { return accessible(dlg, id)->text(QAccessible::Name).toStdU16String(); };
        EXPECT_EQ(said(130), u"Celsius (\u00B0C)");
        EXPECT_EQ(said(134), u"in. H\u2082O");
        EXPECT_EQ(said(132), u"in. H\u2082O");
        // Its text as shown keeps the gap the small label stands in.
        EXPECT_EQ(dlg.item(130)->text(), "Celsius (   C)");
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// A one-line field's text as a screen reader reads it, item by item: every kind of item at the
// start, the last character, the end and past it (Qt's own interface never returned from a word
// at the end, and answered every attribute run as empty); the items before and after join the one
// at the offset without a gap, and the attributes are one run over the text.
TEST_F(Access, AOneLineFieldAnswersEveryItemAtEveryOffsetAndOneAttributeRun) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        QAccessibleInterface* iface = accessible(dlg, 101);
        ASSERT_NE(iface, nullptr);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(iface->editableTextInterface(), nullptr);
        using B = QAccessible::TextBoundaryType;
        const B kinds[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                           QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
        const struct {
            const char* field;
            int offset;
            B kind;
            const char* at;  // the item at the offset
            int start, end;
        } cases[] = {
            {"H2 + O2", 0, QAccessible::CharBoundary, "H", 0, 1},
            {"H2 + O2", 6, QAccessible::CharBoundary, "2", 6, 7},
            {"H2 + O2", 7, QAccessible::CharBoundary, "", 7, 7},  // no character at the end
            {"H2 + O2", 8, QAccessible::CharBoundary, "", 7, 7},
            // A word runs to the next one's start, as readers moving by word count words.
            {"H2 + O2", 0, QAccessible::WordBoundary, "H2 ", 0, 3},
            {"H2 + O2", 2, QAccessible::WordBoundary, "H2 ", 0, 3},
            {"H2 + O2", 3, QAccessible::WordBoundary, "+ ", 3, 5},
            {"Fe + O2 > Fe2O3", 10, QAccessible::WordBoundary, "Fe2O3", 10, 15},
            {"  H2", 1, QAccessible::WordBoundary, "  ", 0, 2},
            {"H2 + O2", 6, QAccessible::WordBoundary, "O2", 5, 7},
            {"H2 + O2", 7, QAccessible::WordBoundary, "O2", 5, 7},  // the last word ends there
            {"H2 + O2", 8, QAccessible::WordBoundary, "O2", 5, 7},
            {"H2O", 3, QAccessible::WordBoundary, "H2O", 0, 3},
            {"H2O", 3, QAccessible::SentenceBoundary, "H2O", 0, 3},
            {"", 0, QAccessible::WordBoundary, "", 0, 0},
            {"", 1, QAccessible::CharBoundary, "", 0, 0},
        };
        for (const auto& c : cases) {
            ASSERT_TRUE(kit::setField(dlg, 101, c.field));
            int start = -9, end = -9;
            EXPECT_EQ(fromQt(text->textAtOffset(c.offset, c.kind, &start, &end)), c.at)
                << c.field << " " << c.offset << " " << int(c.kind);
            EXPECT_EQ(std::pair(start, end), std::pair(c.start, c.end))
                << c.field << " " << c.offset << " " << int(c.kind);
        }
        // A point on either half of a character finds that character (a tool reading what is
        // under the mouse); a point of the field past the text finds the last one.
        ASSERT_TRUE(kit::setField(dlg, 101, "CuSO4"));
        for (int i = 0; i < 5; ++i) {
            const QRect r = text->characterRect(i);
            ASSERT_GE(r.width(), 4) << i;
            EXPECT_EQ(text->offsetAtPoint(QPoint(r.left() + 1, r.center().y())), i) << i;
            EXPECT_EQ(text->offsetAtPoint(QPoint(r.right() - 1, r.center().y())), i) << i;
        }
        EXPECT_EQ(text->offsetAtPoint(QPoint(iface->rect().right() - 2, iface->rect().center().y())), 4);
        for (const char* field : {"H2 + O2", "CuSO4*5H2O", "0.1"}) {
            ASSERT_TRUE(kit::setField(dlg, 101, field));
            const QString s = toQt(field);
            const int n = int(s.size());
            for (B kind : kinds)
                for (int offset : {0, n - 1, n, n + 1}) {
                    const std::string where =
                        std::string(field) + " " + std::to_string(offset) + " " + std::to_string(int(kind));
                    int atStart = -9, atEnd = -9, start = -9, end = -9;
                    const QString at = text->textAtOffset(offset, kind, &atStart, &atEnd);
                    EXPECT_EQ(at, s.mid(atStart, atEnd - atStart)) << where;
                    EXPECT_TRUE(0 <= atStart && atStart <= atEnd && atEnd <= n) << where;
                    // Before it: the item that ends where it begins (none before the start).
                    const QString before = text->textBeforeOffset(offset, kind, &start, &end);
                    EXPECT_EQ(before, s.mid(start, end - start)) << where;
                    EXPECT_EQ(end, atStart) << where;
                    EXPECT_EQ(before.isEmpty(), atStart == 0) << where;
                    // After it: the item that begins where it ends (none after the end).
                    const QString after = text->textAfterOffset(offset, kind, &start, &end);
                    EXPECT_EQ(after, s.mid(start, end - start)) << where;
                    EXPECT_EQ(start, atEnd) << where;
                    EXPECT_EQ(after.isEmpty(), atEnd == n) << where;
                }
            for (int offset : {0, n - 1, n, n + 1}) {
                int start = -9, end = -9;
                const QString attributes = text->attributes(offset, &start, &end);
                EXPECT_EQ(std::pair(start, end), std::pair(0, n)) << field << " " << offset;
                EXPECT_TRUE(attributes.contains(QLatin1String("font-family:"))) << fromQt(attributes);
            }
            // The whole text, and the item at the caret (-2).
            EXPECT_EQ(text->characterCount(), n);
            EXPECT_EQ(text->text(0, n), s);
            EXPECT_EQ(iface->text(QAccessible::Value), s);
            int start = -9, end = -9;
            text->setCursorPosition(n);
            EXPECT_EQ(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), s);
        }
        // Only the field with the focus tells its selection; one without keeps it unsaid.
        kit::activate(dlg);
        kit::focus(dlg, 101);
        text->setSelection(0, 0, 2);
        EXPECT_EQ(text->selectionCount(), 1);
        kit::focus(dlg, 107);
        EXPECT_EQ(text->selectionCount(), 0);
        int from = -9, to = -9;
        text->selection(0, &from, &to);
        EXPECT_EQ(std::pair(from, to), std::pair(-1, -1));
        EXPECT_TRUE(static_cast<QLineEdit*>(dlg.item(101)->widget())->hasSelectedText());
        // A read-only field says so and takes no edit from a screen reader; an editable one does.
        EXPECT_TRUE(iface->state().editable);
        iface->editableTextInterface()->insertText(0, QStringLiteral("2"));
        EXPECT_EQ(kit::field(dlg, 101), "20.1");
        dynamic_cast<Edit*>(dlg.item(101))->setReadOnly(true);
        EXPECT_TRUE(iface->state().readOnly);
        iface->editableTextInterface()->deleteText(0, 2);
        EXPECT_EQ(kit::field(dlg, 101), "20.1");
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// A field that lost the focus keeps its selection unsaid: the program setting the text it already
// holds leaves the field as it is, so a screen reader hears of no new text and no ended selection
// (which a reader that has not yet taken in the move of the focus says as "unselected").
TEST_F(Access, AFieldWithoutTheFocusSetToItsOwnTextStaysAsItIs) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        kit::activate(dlg);
        ASSERT_TRUE(kit::setField(dlg, 101, "1.100000"));
        kit::focus(dlg, 101);
        auto* edit = static_cast<QLineEdit*>(dlg.item(101)->widget());
        edit->selectAll();
        kit::focus(dlg, 107);
        int changes = 0;
        const QMetaObject::Connection selection =
            QObject::connect(edit, &QLineEdit::selectionChanged, edit, [&] { ++changes; });
        const QMetaObject::Connection caret =
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [&] { ++changes; });
        dlg.setItemText(101, "1.100000");
        EXPECT_EQ(changes, 0);
        EXPECT_TRUE(edit->hasSelectedText());
        // Another text is set as ever, the caret before its start.
        dlg.setItemText(101, "1.2");
        EXPECT_EQ(kit::field(dlg, 101), "1.2");
        EXPECT_EQ(edit->cursorPosition(), 0);
        QObject::disconnect(selection);
        QObject::disconnect(caret);
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// The part of the dialog's capture a control covers.
QImage controlImage(Dialog& d, int id) {
    const Rect r = d.item(id)->rect();
    return kit::capture(d).copy(r.left, r.top, r.width(), r.height());
}

// Moves the focus with Tab, as a keyboard user does, until control id has it.
void tabTo(Dialog& d, int id) {
    for (int i = 0; i < 30 && kit::focusedId(d) != id; ++i) kit::pressKey(d, Qt::Key_Tab);
    ASSERT_EQ(kit::focusedId(d), id);
}

// A read-only field its template makes a Tab stop is a result: Tab reaches it in its place in the
// template (here right after the button that computes it), the window's first focus passes it by,
// and what the program writes in it is told to screen readers while the window is active, the
// results of one go together, the same result again too. A read-only field the template does not
// make a stop only shows: no Tab stop, named or not, and nothing of it told.
TEST_F(Access, AResultIsATabStopInItsPlaceAndIsToldWhenWritten) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        EXPECT_EQ(kit::focusedId(dlg), 101);
        tabTo(dlg, 106);
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(kit::focusedId(dlg), 121);
        EXPECT_EQ(nameOf(accessible(dlg, 121)), "Resultat");
        dlg.item(122)->setAccessibleName("Sum");
        EXPECT_TRUE(dlg.item(122)->widget()->focusPolicy() & Qt::TabFocus);
        dlg.item(124)->setAccessibleName("Vist");
        EXPECT_FALSE(dlg.item(124)->widget()->focusPolicy() & Qt::TabFocus);

        kit::activate(dlg);
        const auto write = [&](const std::vector<std::pair<int, const char*>>& results) {
            for (const auto& [id, text] : results) dlg.setItemText(id, text);
            kit::processEvents();
        };
        write({{121, "42"}});
        write({{121, "42"}});
        write({{121, ""}});
        write({{121, "1"}, {124, "9"}, {122, "2"}});
        QApplication::setActiveWindow(nullptr);
        write({{121, "3"}});
        EXPECT_EQ(kit::toldNotices(), (std::vector<std::string>{"Resultat 42", "Resultat 42", "Resultat 1, Sum 2"}));
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// A control its template marks as a result tells what the program writes in it, whatever its
// kind: a label (by its text alone while it has no name, then by the name the program gave it), a
// field the user also types in, a box of several lines (its lines that hold text, the first eight
// and how many more; the signs that only fill a line out to its columns not said). Hidden, it
// tells nothing.
TEST_F(Access, AResultOfAnyKindIsToldWhenWritten) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        dlg.item(126)->setAccessibleName("Kelvin");
        dlg.item(127)->setAccessibleName("Tabell");
        kit::activate(dlg);
        const auto write = [&](std::vector<std::pair<int, const char*>> results) {
            for (const auto& [id, text] : results) dlg.setItemText(id, text);
            kit::processEvents();
        };
        write({{125, "PARENTESFEIL"}});
        dlg.item(125)->setAccessibleName("Integralet");
        write({{126, "373.15"}, {125, "2"}});
        write({{127, "MASSE*****FORMEL***\r\n\r\n15.0348\tCH3"}});
        write({{127, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10"}});
        dlg.item(126)->show(false);
        write({{126, "0"}});
        EXPECT_EQ(kit::toldNotices(), (std::vector<std::string>{"PARENTESFEIL", "Integralet 2, Kelvin 373.15",
                                                                "Tabell MASSE FORMEL, 15.0348 CH3",
                                                                "Tabell 1, 2, 3, 4, 5, 6, 7, 8, og 2 linjer til"}));
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// A drop-down list tells its value: a screen reader reads its shown text as the box's own text
// when it takes the focus, and the value the keys choose in the closed box is told; what the
// program chooses in a box without the focus is not.
TEST_F(Access, ADropDownListTellsItsValueOnFocusAndWhenTheKeysChooseAnother) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* list = dynamic_cast<ComboBox*>(dlg.item(129));
        ASSERT_NE(list, nullptr);
        list->addStrings({"Giftig", "Etsende", "Brannfarlig"});
        list->setCurSel(0);
        QAccessibleInterface* iface = accessible(dlg, 129);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(labelsOf(iface), std::vector<std::string>{"Fare"});
        EXPECT_EQ(iface->childCount(), 1);  // its list
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(fromQt(text->text(0, text->characterCount())), "Giftig");
        EXPECT_EQ(fromQt(iface->text(QAccessible::Value)), "Giftig");
        kit::activate(dlg);
        kit::focus(dlg, 129);
        kit::pressKey(dlg, Qt::Key_Down);
        kit::processEvents();
        EXPECT_EQ(fromQt(text->text(0, text->characterCount())), "Etsende");
        kit::focus(dlg, 101);
        list->setCurSel(2);
        kit::processEvents();
        EXPECT_EQ(kit::toldNotices(), std::vector<std::string>{"Etsende"});
        // A box the user types in reads its text through its field.
        EXPECT_EQ(accessible(dlg, 103)->textInterface(), nullptr);
        EXPECT_EQ(accessible(dlg, 103)->childCount(), 2);
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// A box of several lines answers by the same rules as a one-line field: a word runs to the next
// word's start and keeps a number whole across its decimal point, a line is a line as the box
// shows it with its line break, the caret and a selection told with the focus only; a reader's
// edit goes in by the box's rule, and a read-only box takes none.
TEST_F(Access, AMultiLineBoxAnswersWordsAndLinesAsAOneLineField) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        const QString table = QStringLiteral("Fe 55.845\nO 15.999\n\nH2O 18.015");
        dlg.setItemText(127, "Fe 55.845\r\nO 15.999\r\n\r\nH2O 18.015");
        QAccessibleInterface* iface = accessible(dlg, 127);
        ASSERT_NE(iface, nullptr);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(iface->editableTextInterface(), nullptr);
        EXPECT_TRUE(iface->state().multiLine);
        EXPECT_TRUE(iface->state().readOnly);
        EXPECT_EQ(text->characterCount(), table.size());
        EXPECT_EQ(text->text(0, -1), table);
        const struct {
            int offset;
            QAccessible::TextBoundaryType kind;
            const char* at;  // the item at the offset
            int start, end;
        } cases[] = {
            {0, QAccessible::WordBoundary, "Fe ", 0, 3},
            {3, QAccessible::WordBoundary, "55.845\n", 3, 10},  // whole across the point
            {5, QAccessible::WordBoundary, "55.845\n", 3, 10},
            {6, QAccessible::WordBoundary, "55.845\n", 3, 10},
            {14, QAccessible::WordBoundary, "15.999\n\n", 12, 20},
            {30, QAccessible::WordBoundary, "18.015", 24, 30},  // the last word at the end
            {0, QAccessible::LineBoundary, "Fe 55.845\n", 0, 10},
            {9, QAccessible::LineBoundary, "Fe 55.845\n", 0, 10},  // on the line break
            {10, QAccessible::LineBoundary, "O 15.999\n", 10, 19},
            {19, QAccessible::LineBoundary, "\n", 19, 20},  // an empty line is its break
            {25, QAccessible::LineBoundary, "H2O 18.015", 20, 30},
            {30, QAccessible::LineBoundary, "H2O 18.015", 20, 30},
            {12, QAccessible::ParagraphBoundary, "O 15.999\n", 10, 19},
            {12, QAccessible::CharBoundary, "1", 12, 13},
        };
        for (const auto& c : cases) {
            int start = -9, end = -9;
            EXPECT_EQ(fromQt(text->textAtOffset(c.offset, c.kind, &start, &end)), c.at)
                << c.offset << " " << int(c.kind);
            EXPECT_EQ(std::pair(start, end), std::pair(c.start, c.end)) << c.offset << " " << int(c.kind);
        }
        // Down from the first line: the next line, as a reader asks for it after the caret moved.
        int start = -9, end = -9;
        EXPECT_EQ(fromQt(text->textAfterOffset(3, QAccessible::LineBoundary, &start, &end)), "O 15.999\n");
        EXPECT_EQ(fromQt(text->textBeforeOffset(12, QAccessible::LineBoundary, &start, &end)), "Fe 55.845\n");
        // The caret and a selection, told with the focus only.
        kit::activate(dlg);
        kit::focus(dlg, 118);
        text->setSelection(0, 3, 9);
        EXPECT_EQ(text->selectionCount(), 0);
        dlg.item(127)->widget()->setFocus();
        EXPECT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(3, 9));
        EXPECT_EQ(text->cursorPosition(), 9);
        text->setCursorPosition(12);
        EXPECT_EQ(text->selectionCount(), 0);
        EXPECT_EQ(text->cursorPosition(), 12);
        // A character's place on the screen finds that character again.
        for (int i : {0, 3, 11}) {
            const QRect r = text->characterRect(i);
            ASSERT_GE(r.width(), 2) << i;
            EXPECT_EQ(text->offsetAtPoint(QPoint(r.left() + 1, r.center().y())), i) << i;
        }
        // A read-only box takes no edit; an editable one takes it by its rule for entries.
        iface->editableTextInterface()->insertText(0, QStringLiteral("X"));
        iface->editableTextInterface()->deleteText(0, 3);
        EXPECT_EQ(text->text(0, -1), table);
        QAccessibleInterface* box = accessible(dlg, 118);
        ASSERT_TRUE(box && box->editableTextInterface());
        EXPECT_TRUE(box->state().editable);
        dlg.setItemText(118, "ab\r\ncd");
        box->editableTextInterface()->replaceText(1, 4, QStringLiteral("X\U0001F600Y"));
        EXPECT_EQ(kit::field(dlg, 118), "aXYd");
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// A read-only box of several lines takes a caret the keys move, line by line and word by word,
// as a screen reader follows it; typing still changes nothing.
TEST_F(Access, TheKeysMoveACaretThroughAReadOnlyBox) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        dlg.setItemText(127, "Fe 55.845\r\nO 15.999");
        auto* box = qobject_cast<QPlainTextEdit*>(dlg.item(127)->widget());
        ASSERT_NE(box, nullptr);
        box->setFocus();
        kit::pressKey(dlg, Qt::Key_Down);
        EXPECT_EQ(box->textCursor().position(), 10);
        QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(box->textCursor().position(), 12);
        kit::pressKey(dlg, Qt::Key_End);
        EXPECT_EQ(box->textCursor().position(), 18);
        QTest::keyClick(box, Qt::Key_X);
        EXPECT_EQ(kit::field(dlg, 127), "Fe 55.845\r\nO 15.999");
        // Made read-only by the program, an edit box takes the caret the same way.
        auto* edit = dynamic_cast<Edit*>(dlg.item(118));
        ASSERT_NE(edit, nullptr);
        edit->setReadOnly(true);
        auto* other = qobject_cast<QPlainTextEdit*>(dlg.item(118)->widget());
        EXPECT_TRUE(other->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// The arrows go round a radio group whichever way it is laid out (Gram and Mol stand one under the
// other, here Left and Right work as Up and Down) and choose the button reached; Tab into the
// group lands on its checked button and Shift+Tab leaves the group from there.
TEST_F(Access, TheArrowsChooseInARadioGroupAndTabLandsOnItsCheckedButton) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        kit::activate(dlg);
        tabTo(dlg, 113);
        const struct {
            int key, to;
        } moves[] = {
            {Qt::Key_Down, 114}, {Qt::Key_Right, 113}, {Qt::Key_Left, 114}, {Qt::Key_Up, 113}, {Qt::Key_Up, 114}};
        for (const auto& m : moves) {
            kit::pressKey(dlg, m.key);
            EXPECT_EQ(kit::focusedId(dlg), m.to) << m.key;
            EXPECT_EQ(kit::buttonState(dlg, m.to) & ButtonChecked, unsigned(ButtonChecked)) << m.key;
            EXPECT_EQ(kit::buttonState(dlg, m.to == 113 ? 114 : 113) & ButtonChecked, 0u) << m.key;
        }
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(kit::focusedId(dlg), 115);
        kit::pressKey(dlg, Qt::Key_Tab, true);
        EXPECT_EQ(kit::focusedId(dlg), 114);
        kit::pressKey(dlg, Qt::Key_Tab, true);
        EXPECT_EQ(kit::focusedId(dlg), 112);
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(kit::focusedId(dlg), 114);
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

TEST_F(Access, AFocusedDefaultButtonAndMultiLineEditShowTheFocus) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        for (int id : {106, 118}) {
            tabTo(dlg, 101);
            const QImage unfocused = controlImage(dlg, id);
            tabTo(dlg, id);
            const QImage focused = controlImage(dlg, id);
            EXPECT_NE(focused, unfocused) << id;
            // The mark goes with the focus: the control looks as before again.
            tabTo(dlg, 101);
            EXPECT_EQ(controlImage(dlg, id), unfocused) << id;
        }
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// The focus a window opens with shows its mark before any key is pressed (here on the default
// button, which the style outlines anyway).
TEST_F(Access, AWindowOpensWithItsFocusMarkShown) {
    Dialog d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        ASSERT_EQ(kit::focusedId(dlg), 100);
        const QImage marked = controlImage(dlg, 100);
        dlg.item(IdCancel)->setFocus();
        EXPECT_NE(controlImage(dlg, 100), marked);
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

TEST_F(Access, AltWithALetterTypesNothingIntoATextField) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        const struct {
            int id;
            Qt::KeyboardModifiers modifiers;
            const char* typed;
        } cases[] = {
            {101, Qt::AltModifier, ""}, {101, Qt::AltModifier | Qt::ShiftModifier, ""},
            {101, Qt::NoModifier, "c"}, {101, Qt::ControlModifier | Qt::AltModifier, "c"},  // AltGr on some desktops
            {103, Qt::AltModifier, ""}, {118, Qt::AltModifier, ""},
        };
        for (const auto& c : cases) {
            ASSERT_TRUE(kit::setField(dlg, c.id, ""));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, c.modifiers);
            EXPECT_EQ(kit::field(dlg, c.id), c.typed) << c.id << " " << int(c.modifiers);
        }
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

TEST_F(Access, EnterOnAListThatLoadsByDoubleClickLoads) {
    Dialog d("paccess", nullptr);
    std::vector<std::string> log;
    d.on(105, Notify::DoubleClicked, [&] { log.push_back("load"); });
    d.on(106, Notify::Clicked, [&] { log.push_back("calculate"); });
    kit::onNextModal([&](Dialog& dlg) {
        for (int list : {105, 119}) {
            auto* l = dynamic_cast<ListBox*>(dlg.item(list));
            ASSERT_NE(l, nullptr);
            l->addString("H2 + O2 > H2O");
            l->addString("Mg + O2 > MgO");
        }
        // The list that loads by a double click: Enter and Space load the selected item.
        ASSERT_TRUE(kit::selectItem(dlg, 105, 1));
        kit::pressKey(dlg, Qt::Key_Return);
        kit::pressKey(dlg, Qt::Key_Space);
        EXPECT_EQ(log, (std::vector<std::string>{"load", "load"}));
        // A list that does nothing on a double click leaves Enter to the default button.
        log.clear();
        ASSERT_TRUE(kit::selectItem(dlg, 119, 0));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(log, std::vector<std::string>{"calculate"});
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// A list that takes the focus tells its current item as the focus (the selected one, else the
// first, which shows the focus mark), so that a screen reader says the item and not only the list.
TEST_F(Access, AListTellsItsCurrentItemWhenItTakesTheFocus) {
    Dialog d("paccess", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* l = dynamic_cast<ListBox*>(dlg.item(105));
        ASSERT_NE(l, nullptr);
        l->addString("H2 + O2 > H2O");
        l->addString("Mg + O2 > MgO");
        kit::activate(dlg);
        tabTo(dlg, 101);
        const QImage unfocused = controlImage(dlg, 105);
        tabTo(dlg, 105);
        kit::processEvents();
        EXPECT_NE(controlImage(dlg, 105), unfocused);  // the focus mark
        const kit::Told* told = kit::lastTold(QAccessible::Focus);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->role, QAccessible::ListItem);
        EXPECT_EQ(told->name, "H2 + O2 > H2O");
        tabTo(dlg, 101);
        l->setCurSel(1);
        tabTo(dlg, 105);
        kit::processEvents();
        told = kit::lastTold(QAccessible::Focus);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->name, "Mg + O2 > MgO");
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

}  // namespace
