// What the user types and pastes into each kind of text field (one line, several lines, an
// editable combo box): a character the files cannot hold becomes its look-alike or is left out
// with a message naming it, so the field shows exactly what is stored; typing and pasting stop
// at 32,767 characters or the field's own limit, with a message, while the program's own texts
// pass whole; data without text pastes nothing.
#include "kit/kit.h"

#include "platform/qtext.h"
#include "platform/text/field_message_p.h"
#include "platform/windows/app.h"
#include "platform/windows/controls.h"

#include "settings/settings.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace plat;

constexpr int OneLine = 11, Lines = 13, Combo = 15;

// What a field shows, as the widget holds it.
QString shown(Dialog& dlg, int id) {
    QWidget* w = dlg.item(id)->widget();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))  // (its plain text would show a no-break space as a blank)
        return t->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return {};
}

// Puts the caret at the end of the field's text.
void caretToEnd(Dialog& dlg, int id) {
    QWidget* w = dlg.item(id)->widget();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->moveCursor(QTextCursor::End);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->lineEdit()->end(false);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->end(false);
}

void paste(Dialog& dlg, int id, QMimeData* data) {
    kit::focus(dlg, id);
    caretToEnd(dlg, id);
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(dlg.item(id)->widget(), Qt::Key_V, Qt::ControlModifier);
    kit::processEvents();
}

void paste(Dialog& dlg, int id, const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    paste(dlg, id, data);
}

// Types each character as one key that gives it (as a keyboard layout, an input method or an
// emoji picker does): a pair of surrogate halves is one key.
void type(Dialog& dlg, int id, const QString& text) {
    kit::focus(dlg, id);
    caretToEnd(dlg, id);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, n);
        i += n - 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QApplication::sendEvent(dlg.item(id)->widget(), &press);
        QApplication::sendEvent(dlg.item(id)->widget(), &release);
    }
    kit::processEvents();
}

// The widget that takes the user's text: a combo box's edit part, a text box's own.
QWidget* textWidget(Dialog& dlg, int id) {
    QWidget* w = dlg.item(id)->widget();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return w;
}

// The message as the user would read it, in 1252 (empty: none).
std::string message() { return fromQt(shownFieldMessage()); }

class Entries : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        saved_ = LanguageCode;
    }
    void TearDown() override {
        hideFieldMessage();
        LanguageCode = saved_;
        kit::GuiTest::TearDown();
    }
    // Runs the script on the dialog of the three fields, the multi-line field's text empty.
    static void run(const std::function<void(Dialog&)>& script) {
        Dialog d("pentry", nullptr);
        kit::onNextModal([&](Dialog& dlg) {
            kit::activate(dlg);
            script(dlg);
        });
        d.doModal();
    }

private:
    int saved_ = LanguageNorwegian;
};

using namespace std::literals;

QString qs(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

struct CharacterCase {
    std::u16string_view entered;
    const char* oneLine;                       // what a field of one line holds and stores (1252)
    const char* lines;                         // and one of several lines (its line breaks as the program reads them)
    std::vector<std::u16string_view> leftOut;  // the characters the message names
};

// Chemistry as typed and pasted from web pages and word processors.
const CharacterCase CharacterCases[] = {
    {u"α-form, ΔH, H₂O"sv, "-form, H, H2O", "-form, H, H2O", {u"α"sv, u"Δ"sv}},
    {u"→ ≤ μg"sv, "  µg", "  µg", {u"→"sv, u"≤"sv}},
    {u"−5 °C"sv, "-5 °C", "-5 °C", {}},
    {u"“x”"sv, "“x”", "“x”", {}},
    {u"SO₄²⁻ + 10⁻³ M, CuSO₄⋅5H₂O, 3 ‰"sv, "SO4²- + 10-³ M, CuSO4·5H2O, 3 ‰", "SO4²- + 10-³ M, CuSO4·5H2O, 3 ‰", {}},
    {u"5 \u212B, 298 \u212A, \u20102\u2032 \u201B3\u201F 4\u2033"sv,
     "5 Å, 298 K, -2' ‘3“ 4\"",
     "5 Å, 298 K, -2' ‘3“ 4\"",
     {}},
    {u"a\u030A ved 1\u202F000 K"sv,
     "å ved 1\xA0"
     "000 K",
     "å ved 1\xA0"
     "000 K",
     {}},
    {u"H₂O\u0000😀 ok\r\n"sv, "H2O ok", "H2O ok\r\n", {u"\u0000"sv, u"😀"sv}},
    {u"linje 1\r\nlinje 2\rlinje 3\u2028slutt"sv,
     "linje 1 linje 2 linje 3 slutt",
     "linje 1\r\nlinje 2\r\nlinje 3\r\nslutt",
     {}},
    {u"\uFFFD\u0081x\t1"sv, "x\t1", "x\t1", {u"\uFFFD"sv, u"\u0081"sv}},
};

// How the message names a character in each language.
std::string named(std::u16string_view c, bool english) {
    const QString s = qs(c);
    const uint code = s.toUcs4().value(0);
    const QString codeText = QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    const bool shows = QChar::isPrint(code) && !QChar::isSpace(code);
    if (!shows) return fromQt(codeText);
    // The character itself is not 1252: compare in UTF-8.
    return (english ? QStringLiteral("\"%1\" (%2)") : QStringLiteral(u"«%1» (%2)")).arg(s, codeText).toStdString();
}

// Pasted into each kind of field, in both languages: the field shows the 1252 text it stores,
// and the message names each character left out.
TEST_F(Entries, CharactersTheFilesCannotHoldAreMappedOrLeftOutVisibly) {
    // Any text given to the boundary gets the look-alikes too; what has none is '?'.
    const QString given = qs(u"μ−₂α"sv);
    EXPECT_EQ(fromQt(given), "µ-2?");
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        run([&](Dialog& dlg) {
            for (const CharacterCase& c : CharacterCases) {
                for (int id : {OneLine, Lines, Combo}) {
                    SCOPED_TRACE(qs(c.entered).toStdString() + " into " + std::to_string(id) +
                                 (language == LanguageEnglish ? " (English)" : " (Norwegian)"));
                    dlg.setItemText(id, "");
                    paste(dlg, id, qs(c.entered));
                    const std::string stored = dlg.itemText(id, 100);
                    EXPECT_EQ(stored, id == Lines ? c.lines : c.oneLine);
                    // What the field shows is what is stored, character for character.
                    QString roundTrip = toQt(stored);
                    roundTrip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                    EXPECT_EQ(roundTrip, shown(dlg, id));
                    const std::string said = shownFieldMessage().toStdString();
                    EXPECT_EQ(said.empty(), c.leftOut.empty()) << said;
                    for (std::u16string_view left : c.leftOut)
                        EXPECT_NE(said.find(named(left, language == LanguageEnglish)), std::string::npos) << said;
                    hideFieldMessage();
                }
            }
        });
    }
}

// A long paste is composed a piece at a time: a letter and its mark stay together where a piece
// ends, and a CR and its LF make one line break.
TEST_F(Entries, ALongPasteKeepsEachLetterWithItsMarkAcrossItsPieces) {
    run([](Dialog& dlg) {
        for (qsizetype before : {4094, 4095, 4096}) {
            const QString lead(before, QLatin1Char('a'));
            for (int id : {OneLine, Lines, Combo}) {
                SCOPED_TRACE(std::to_string(before) + " before the mark, into " + std::to_string(id));
                dlg.setItemText(id, "");
                paste(dlg, id, lead + qs(u"e\u0301\r\nx\u0301"sv));
                EXPECT_EQ(shown(dlg, id), lead + qs(id == Lines ? u"é\nx"sv : u"é x"sv));
                EXPECT_NE(message().find("U+0301"), std::string::npos);  // the mark no letter takes
                hideFieldMessage();
            }
        }
    });
}

// The message's words, and that a screen reader announces it: the field's window tells it as a
// notification, and it shows beside the field and goes when the focus leaves the field.
TEST_F(Entries, TheMessageNamesTheCharactersAndIsAnnounced) {
    struct Said {
        int language;
        const char16_t* entered;
        const char16_t* message;
    };
    const Said cases[] = {
        {LanguageNorwegian, u"α-form, ΔH",
         u"Programmets filer kan ikke lagre tegnene «α» (U+03B1) og «Δ» (U+0394), så de ble utelatt."},
        {LanguageEnglish, u"α-form, ΔH",
         u"The program's files cannot hold the characters \"α\" (U+03B1) and \"Δ\" (U+0394), so they were left out."},
        {LanguageNorwegian, u"→", u"Programmets filer kan ikke lagre tegnet «→» (U+2192), så det ble utelatt."},
        {LanguageEnglish, u"a\u200Bb",
         u"The program's files cannot hold an invisible character (U+200B), so it was left out."},
        {LanguageEnglish, u"αβγδεζη",
         u"The program's files cannot hold the characters \"α\" (U+03B1), \"β\" (U+03B2), \"γ\" (U+03B3), "
         u"\"δ\" (U+03B4), \"ε\" (U+03B5) and 2 others, so they were left out."},
    };
    for (const Said& c : cases) {
        LanguageCode = c.language;
        run([&](Dialog& dlg) {
            paste(dlg, OneLine, QString::fromUtf16(c.entered));
            EXPECT_EQ(shownFieldMessage(), QString::fromUtf16(c.message));
            EXPECT_EQ(shownFieldMessageField(), dlg.item(OneLine)->widget());
            ASSERT_FALSE(kit::toldNotices().empty());
            EXPECT_EQ(kit::toldNotices().back(), fromQt(QString::fromUtf16(c.message)));  // (as 1252 holds it)
            QWidget* shown = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowType() == Qt::ToolTip) shown = w;
            ASSERT_NE(shown, nullptr);
            QWidget* field = dlg.item(OneLine)->widget();
            EXPECT_GE(shown->geometry().top(), field->mapToGlobal(QPoint(0, field->height())).y());
            kit::focus(dlg, Lines);
            EXPECT_EQ(shownFieldMessage(), QString());
        });
    }
}

// The message stays while the keys go to a menu or another window and come straight back (a
// Wayland compositor hands them to a context menu and back after its Paste showed the message);
// it goes when they stay away.
TEST_F(Entries, TheMessageStaysWhileTheKeysComeStraightBack) {
    run([](Dialog& dlg) {
        paste(dlg, OneLine, QStringLiteral(u"→"));
        const QString said = shownFieldMessage();
        ASSERT_FALSE(said.isEmpty());
        QWidget* field = dlg.item(OneLine)->widget();
        QFocusEvent away(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(field, &away);
        kit::deactivate(dlg);  // and back: the window is still the active one
        QTest::qWait(400);
        EXPECT_EQ(shownFieldMessage(), said);
        if (kit::onWayland()) return;  // (there only the compositor takes the keys away)
        QApplication::setActiveWindow(nullptr);
        QTest::qWait(400);
        EXPECT_EQ(shownFieldMessage(), QString());
        kit::activate(dlg);
    });
}

// Typed key by key the same holds: a look-alike goes in at once, a refused key changes nothing.
TEST_F(Entries, TypingMapsAndRefusesKeyByKey) {
    LanguageCode = LanguageEnglish;
    run([](Dialog& dlg) {
        for (int id : {OneLine, Lines, Combo}) {
            SCOPED_TRACE(id);
            dlg.setItemText(id, "");
            int changes = 0;
            dlg.on(id, Notify::EditChange, [&changes] { ++changes; });
            type(dlg, id, QStringLiteral(u"μg"));
            EXPECT_EQ(dlg.itemText(id, 100), "µg");
            EXPECT_EQ(message(), "");
            changes = 0;
            type(dlg, id, QStringLiteral(u"→"));
            EXPECT_EQ(dlg.itemText(id, 100), "µg");
            EXPECT_EQ(changes, 0);
            const QString said =
                qs(u"The program's files cannot hold the character \"→\" (U+2192), so it was left out."sv);
            EXPECT_EQ(shownFieldMessage(), said);
            type(dlg, id, QStringLiteral(u"H₂O"));
            EXPECT_EQ(dlg.itemText(id, 100), "µgH2O");
            // A second refused key says its own character, not the first one's.
            type(dlg, id, qs(u"\U0001F600"sv));
            EXPECT_NE(message().find("U+1F600"), std::string::npos) << message();
            type(dlg, id, QStringLiteral(u"α"));
            EXPECT_NE(message().find("U+03B1"), std::string::npos) << message();
            EXPECT_EQ(message().find("U+1F600"), std::string::npos) << message();
            hideFieldMessage();
        }
    });
}

// The program's texts are never changed or refused: a byte 1252 leaves undefined shows as it
// shows (U+FFFD) and stays through the user's typing, in a combo box's item too.
// Every key that gives a line break makes one where Enter makes one: a Linefeed key, Ctrl+J
// and Ctrl+M type "\n" or "\r" as their text, not as Return.
TEST_F(Entries, EveryLineBreakKeyMakesANewLine) {
    run([](Dialog& dlg) {
        auto* box = qobject_cast<QPlainTextEdit*>(dlg.item(Lines)->widget());
        ASSERT_NE(box, nullptr);
        kit::focus(dlg, Lines);
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
        } keys[] = {{Qt::Key_Return, Qt::NoModifier, "\r"},
                    {0, Qt::NoModifier, "\n"},
                    {Qt::Key_J, Qt::ControlModifier, "\n"},
                    {Qt::Key_M, Qt::ControlModifier, "\r"}};
        for (const auto& k : keys) {
            QTest::keyClick(box, 'a');
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
            QApplication::sendEvent(box, &press);
        }
        EXPECT_EQ(box->toPlainText(), "a\na\na\na\n");
    });
}

// Ctrl+Right and Ctrl+Left in a box of several lines stop at the words' starts that screen
// readers are told, so one moving by word hears a number whole across its decimal point (Qt's
// own caret stopped at the point); at a line's end the move goes on to the next line, and Shift
// selects as it moves.
TEST_F(Entries, WordMovesInABoxKeepANumberWhole) {
    run([](Dialog& dlg) {
        auto* box = qobject_cast<QPlainTextEdit*>(dlg.item(Lines)->widget());
        ASSERT_NE(box, nullptr);
        kit::focus(dlg, Lines);
        box->setPlainText(QStringLiteral("O2\t1\t31.9988 g\nH2O"));
        box->moveCursor(QTextCursor::Start);
        std::vector<int> stops;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
            stops.push_back(box->textCursor().position());
        }
        EXPECT_EQ(stops, (std::vector<int>{3, 5, 13, 14, 15, 18}));
        for (const int back : {15, 14, 13, 5}) {
            QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
            EXPECT_EQ(box->textCursor().position(), back);
        }
        QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(box->textCursor().selectedText(), "31.9988 ");
    });
}

// A field shows its selection while it has the focus only, as a field of the desktop does: a
// window of many fields shows one highlight, where the typing goes. The selection itself stays.
TEST_F(Entries, OnlyTheFocusedFieldPaintsItsSelection) {
    run([](Dialog& dlg) {
        auto highlighted = [&dlg](int id) {
            QWidget* w = textWidget(dlg, id);
            const QImage shot = w->grab().toImage();
            const QRgb mark = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == mark;
            return n > 20;
        };
        auto selectAll = [&dlg](int id) {
            QWidget* w = textWidget(dlg, id);
            if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
            if (auto* box = qobject_cast<QPlainTextEdit*>(w)) box->selectAll();
        };
        for (int id : {OneLine, Lines, Combo}) {
            SCOPED_TRACE(id);
            dlg.setItemText(id, "NATRIUMKLORID");
            kit::focus(dlg, id);
            selectAll(id);
            EXPECT_TRUE(highlighted(id));
            kit::focus(dlg, 2);
            EXPECT_FALSE(highlighted(id));
            EXPECT_EQ(dlg.itemText(id, 100), "NATRIUMKLORID");
            kit::focus(dlg, id);
            selectAll(id);
            EXPECT_TRUE(highlighted(id));
        }
    });
}

TEST_F(Entries, TheProgramsTextsPassWhole) {
    run([](Dialog& dlg) {
        for (int id : {OneLine, Lines, Combo}) {
            SCOPED_TRACE(id);
            dlg.setItemText(id,
                            "A\x81"
                            "B");
            EXPECT_EQ(shown(dlg, id), QStringLiteral(u"A\uFFFDB"));
            type(dlg, id, QStringLiteral("C"));
            EXPECT_EQ(shown(dlg, id), QStringLiteral(u"A\uFFFDBC"));
            EXPECT_EQ(message(), "");
        }
        auto* combo = dynamic_cast<ComboBox*>(dlg.item(Combo));
        combo->addString("X\x81Y");
        combo->addString("Z");
        ASSERT_TRUE(kit::chooseComboItem(dlg, Combo, 0));
        EXPECT_EQ(shown(dlg, Combo), QStringLiteral(u"X\uFFFDY"));
        EXPECT_EQ(message(), "");
        // Replacing a selection is the program's too.
        auto* edit = dynamic_cast<Edit*>(dlg.item(OneLine));
        edit->setSel(0, -1);
        edit->replaceSel(
            "1\x90"
            "2");
        EXPECT_EQ(shown(dlg, OneLine), QStringLiteral(u"1\uFFFD2"));
    });
}

struct LimitCase {
    const char* name;
    int ownLimit;       // limitText (0: the layer's)
    int setLength;      // what the program sets first
    const char* entry;  // typed when a single character, else pasted
    int length;         // the length after the entry
    const char* message;
};

const std::string Long40000(40000, 'p');

const LimitCase LimitCases[] = {
    {"a key at the limit", 0, 32767, "y", 32767, "The field takes at most 32767 characters."},
    {"a paste across the limit", 0, 32760, "0123456789abcdef", 32767,
     "The field takes at most 32767 characters: the rest of the text was left out."},
    {"a paste below the limit", 0, 32700, "0123456789abcdef", 32716, ""},
    {"a key into a longer text of the program's", 0, 40000, "y", 40000, "The field takes at most 32767 characters."},
    {"a key at the field's own limit", 6, 6, "y", 6, "The field takes at most 6 characters."},
    {"a paste across the field's own limit", 6, 2, "x^2+sin(x)", 6,
     "The field takes at most 6 characters: the rest of the text was left out."},
    {"a longer text of the program's", 6, 10, "", 10, ""},
};

// Each kind of field x {a key at the limit, a paste across it, a text of the program's longer
// than it}: the length, the start of the paste kept, and the message.
TEST_F(Entries, TypingAndPastingStopAtTheLimit) {
    LanguageCode = LanguageEnglish;
    run([](Dialog& dlg) {
        for (const LimitCase& c : LimitCases) {
            for (int id : {OneLine, Lines, Combo}) {
                SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(id));
                if (auto* edit = dynamic_cast<Edit*>(dlg.item(id))) edit->limitText(c.ownLimit);
                else dynamic_cast<ComboBox*>(dlg.item(id))->limitText(c.ownLimit);
                const std::string set = std::string(std::size_t(c.setLength), 's');
                dlg.setItemText(id, set);
                EXPECT_EQ(shown(dlg, id).size(), c.setLength);
                const QString entry = QString::fromLatin1(c.entry);
                if (entry.size() == 1) type(dlg, id, entry);
                else if (!entry.isEmpty()) paste(dlg, id, entry);
                const QString text = shown(dlg, id);
                EXPECT_EQ(text.size(), c.length);
                if (c.length > c.setLength) {
                    EXPECT_EQ(text.mid(c.setLength), entry.left(c.length - c.setLength));
                }
                EXPECT_EQ(message(), c.message);
                hideFieldMessage();
            }
        }
    });
}

// Data without text (an image, or a selection nobody owns) pastes nothing; binary data offered
// as text pastes only the characters a file can hold, by Ctrl+V, Shift+Insert and the middle
// button alike.
TEST_F(Entries, DataWithoutTextOrWithBinaryBytesPastesNoJunk) {
    LanguageCode = LanguageNorwegian;
    run([](Dialog& dlg) {
        const auto image = [] {
            auto* data = new QMimeData;
            data->setImageData(QImage(4, 4, QImage::Format_RGB32));
            return data;
        };
        const auto binary = [] {
            auto* data = new QMimeData;
            QByteArray bytes;
            for (int i = 0; i < 512; ++i) bytes += char((i * 37 + 11) & 0xFF);
            data->setData(QStringLiteral("text/plain"), bytes);
            return data;
        };
        for (int id : {OneLine, Lines, Combo}) {
            SCOPED_TRACE(id);
            dlg.setItemText(id, "ab");
            paste(dlg, id, image());
            EXPECT_EQ(dlg.itemText(id, 100), "ab");
            QWidget* w = dlg.item(id)->widget();
            for (int way = 0; way < 3; ++way) {
                dlg.setItemText(id, "ab");
                caretToEnd(dlg, id);
                if (way == 0) {
                    paste(dlg, id, binary());
                } else if (way == 1) {
                    QApplication::clipboard()->setMimeData(binary());
                    QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
                } else if (QApplication::clipboard()->supportsSelection()) {
                    QApplication::clipboard()->setMimeData(binary(), QClipboard::Selection);
                    QWidget* surface = w;
                    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) surface = t->viewport();
                    if (auto* c = qobject_cast<QComboBox*>(w)) surface = c->lineEdit();
                    // Past the text's end, where the button puts the caret.
                    QTest::mouseClick(surface, Qt::MiddleButton, {}, surface->rect().bottomRight() - QPoint(4, 4));
                }
                kit::processEvents();
                const QString text = shown(dlg, id);
                EXPECT_TRUE(text.startsWith(QStringLiteral("ab")));
                for (QChar ch : text) {
                    EXPECT_EQ(storableCharacter(ch.unicode()), ch.unicode()) << ch.unicode();
                    EXPECT_TRUE(ch.unicode() >= 0x20 || ch == u'\t' || ch == u'\n') << ch.unicode();
                }
            }
        }
    });
}

}  // namespace

namespace {

// Commits the text as an input method does.
void commit(Dialog& dlg, int id, const QString& text) {
    kit::focus(dlg, id);
    caretToEnd(dlg, id);
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(textWidget(dlg, id), &e);
    kit::processEvents();
}

// Drops the text at the end of the field, as from another program.
void drop(Dialog& dlg, int id, const QString& text) {
    kit::focus(dlg, id);
    QWidget* w = textWidget(dlg, id);
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) w = t->viewport();
    QMimeData data;
    data.setText(text);
    const QPointF at(w->width() - 2, w->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dropped);
    kit::processEvents();
}

// Pastes by the field's context menu.
void pasteByMenu(Dialog& dlg, int id, const QString& text) {
    kit::focus(dlg, id);
    caretToEnd(dlg, id);
    QApplication::clipboard()->setText(text);
    QWidget* w = textWidget(dlg, id);
    QWidget* target = w;
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) target = t->viewport();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &e);
    kit::processEvents();
    QAction* paste = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            if (auto* item = top->findChild<QAction*>(QStringLiteral("edit-paste"))) paste = item;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QMenu")) top->close();
    kit::processEvents();
}

// Inserts the text at the end of the field as a screen reader does, through its accessible
// interface.
void insertByReader(Dialog& dlg, int id, const QString& text) {
    QWidget* w = textWidget(dlg, id);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w);
    ASSERT_TRUE(field && field->editableTextInterface() && field->textInterface());
    field->editableTextInterface()->insertText(field->textInterface()->characterCount(), text);
    kit::processEvents();
}

}  // namespace

namespace {

// A data sheet's line as it came to a user: an emoji, a joiner, a direction mark and a character
// of private use between the letters. Every way in takes it the same, in every kind of field,
// key by key as well: the characters the files cannot hold are left out and named.
TEST_F(Entries, EveryWayInTakesTheSameRule) {
    LanguageCode = LanguageEnglish;
    const QString typed = qs(u"QZ1\U0001F600QZ2\u200DQZ3\u200EQZ4\uE000"sv);
    const QString said =
        qs(u"The program's files cannot hold these characters: \"\U0001F600\" (U+1F600), an invisible "
           u"character (U+200D), an invisible character (U+200E) and a private-use character (U+E000), "
           u"so they were left out."sv);
    struct Way {
        const char* name;
        std::function<void(Dialog&, int)> enter;
        std::vector<int> fields{OneLine, Lines, Combo};
    };
    const std::vector<Way> ways = {
        {"keys", [&](Dialog& d, int id) { type(d, id, typed); }},
        {"an input method", [&](Dialog& d, int id) { commit(d, id, typed); }},
        {"Ctrl+V", [&](Dialog& d, int id) { paste(d, id, typed); }},
        {"the menu's Paste", [&](Dialog& d, int id) { pasteByMenu(d, id, typed); }},
        {"a drop", [&](Dialog& d, int id) { drop(d, id, typed); }},
        // (a text box's interface is Qt's own, which inserts past the rule)
        {"a screen reader's insertText", [&](Dialog& d, int id) { insertByReader(d, id, typed); }, {OneLine, Combo}},
    };
    run([&](Dialog& dlg) {
        for (const auto& [way, enter, fields] : ways) {
            for (int id : fields) {
                SCOPED_TRACE(std::string(way) + " into " + std::to_string(id));
                dlg.setItemText(id, "");
                enter(dlg, id);
                EXPECT_EQ(dlg.itemText(id, 100), "QZ1QZ2QZ3QZ4");
                if (std::string(way) != "keys") {  // (keys say one character at a time)
                    EXPECT_EQ(shownFieldMessage(), said);
                }
                // Undo and redo bring back only texts the field held.
                QTest::keyClick(textWidget(dlg, id), Qt::Key_Z, Qt::ControlModifier);
                QTest::keyClick(textWidget(dlg, id), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                for (QChar c : shown(dlg, id)) EXPECT_EQ(storableCharacter(c.unicode()), c.unicode()) << c.unicode();
                hideFieldMessage();
            }
        }
    });
}

// A screen reader's edit replaces the range it names by the rule, and says what it left out.
TEST_F(Entries, AScreenReadersReplaceTakesTheRule) {
    LanguageCode = LanguageEnglish;
    run([](Dialog& dlg) {
        for (int id : {OneLine, Lines, Combo}) {
            SCOPED_TRACE(id);
            dlg.setItemText(id, "abcdef");
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(textWidget(dlg, id));
            ASSERT_TRUE(field && field->editableTextInterface());
            field->editableTextInterface()->replaceText(1, 3, qs(u"X\U0001F600Y"sv));
            kit::processEvents();
            EXPECT_EQ(dlg.itemText(id, 100), "aXYdef");
            EXPECT_EQ(shownFieldMessage().toStdString(),
                      qs(u"The program's files cannot hold the character \"\U0001F600\" (U+1F600), so it was left "
                         u"out."sv)
                          .toStdString());
            hideFieldMessage();
            field->editableTextInterface()->deleteText(0, 2);
            EXPECT_EQ(dlg.itemText(id, 100), "Ydef");
        }
    });
}

// The menu's Paste is found by its label where Qt names it not: in Norwegian as in English.
TEST_F(Entries, TheMenusPasteTakesTheRuleInNorwegianToo) {
    LanguageCode = LanguageNorwegian;
    ASSERT_EQ(useQtTexts(true), "nb");
    run([](Dialog& dlg) {
        for (int id : {OneLine, Combo}) {
            SCOPED_TRACE(id);
            dlg.setItemText(id, "");
            pasteByMenu(dlg, id, qs(u"QZ1😀QZ2"sv));
            EXPECT_EQ(dlg.itemText(id, 100), "QZ1QZ2");
            hideFieldMessage();
        }
    });
    useQtTexts(false);
}

// The program's word on an entry joins the field's own message of that entry, and replaces a
// message left from an earlier one.
TEST_F(Entries, TheProgramsMessageJoinsOnlyTheMessageOfItsEntry) {
    LanguageCode = LanguageEnglish;
    run([](Dialog& dlg) {
        auto* field = qobject_cast<QLineEdit*>(dlg.item(OneLine)->widget());
        auto* edit = dynamic_cast<Edit*>(dlg.item(OneLine));
        ASSERT_TRUE(field && edit);
        const QString leftOut =
            qs(u"The program's files cannot hold the character \"\U0001F600\" (U+1F600), so it was left out."sv);
        // As a change handler says it, while the entry goes in.
        const QMetaObject::Connection saying =
            QObject::connect(field, &QLineEdit::textChanged, [edit] { edit->showMessage("Too long a name."); });
        dlg.setItemText(OneLine, "");
        paste(dlg, OneLine, qs(u"a\U0001F600"sv));
        EXPECT_EQ(shownFieldMessage().toStdString(), (leftOut + QStringLiteral("\nToo long a name.")).toStdString());
        paste(dlg, OneLine, QStringLiteral("b"));  // an entry the field says nothing of
        EXPECT_EQ(shownFieldMessage().toStdString(), "Too long a name.");
        QObject::disconnect(saying);

        paste(dlg, OneLine, qs(u"c\U0001F600"sv));
        edit->showMessage("Said later.");
        kit::processEvents();
        EXPECT_EQ(shownFieldMessage().toStdString(), "Said later.");
    });
}

// A mark typed as a key of its own (a dead key some desktops send late, an input method's
// commit) goes into the letter before it, as the two pasted together do; after a character
// it makes no letter with, it is left out.
TEST_F(Entries, AMarkTypedAfterItsLetterComposesWithIt) {
    LanguageCode = LanguageEnglish;
    run([](Dialog& dlg) {
        for (int id : {OneLine, Lines, Combo}) {
            SCOPED_TRACE(id);
            dlg.setItemText(id, "Caf");
            type(dlg, id, qs(u"e\u0301"sv));
            EXPECT_EQ(shown(dlg, id), qs(u"Café"sv));
            EXPECT_EQ(message(), "");
            commit(dlg, id, qs(u"\u0308"sv));  // é has no 1252 letter with a diaeresis
            EXPECT_EQ(shown(dlg, id), qs(u"Café"sv));
            EXPECT_EQ(message(), "The program's files cannot hold a combining mark (U+0308), so it was left out.");
            commit(dlg, id, qs(u" nai\u0308ve"sv));
            EXPECT_EQ(shown(dlg, id), qs(u"Café naïve"sv));
            hideFieldMessage();
        }
    });
}

}  // namespace
