#include "platform/entry_p.h"

#include "platform/qtext.h"
#include "platform/screen_reader_p.h"

#include "settings/settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <string>
#include <unordered_set>

namespace plat {
namespace {

// The characters a message names; more are counted.
constexpr std::size_t NamedCharacters = 5;
// How long a message stays, in milliseconds.
constexpr int MessageTime = 10000;
// The widest a message is, in pixels; its text wraps.
constexpr int MessageWidth = 420;

bool isLineBreak(char32_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

// True for a character every field takes as it is typed: printable 1252 characters of Latin-1,
// and tab (and LF, in a field of several lines).
bool takenAsTyped(QChar c, FieldLines lines) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF) || u == u'\t' ||
           (u == u'\n' && lines == FieldLines::Several);
}

bool isCombiningMark(QChar c) { return c.unicode() >= 0x0300 && c.unicode() <= 0x036F; }

bool hasCombiningMarks(const QString& text) { return std::any_of(text.begin(), text.end(), isCombiningMark); }

// The end of the piece of `text` from `start` that takeEntry composes at once: ComposedPiece
// characters on, moved on past the marks that follow (a few dozen at most: a letter with more
// has no 1252 character either way), the second half of a surrogate pair and a CR's LF.
qsizetype composedPieceEnd(const QString& text, qsizetype start) {
    constexpr qsizetype MarksFollowed = 32;
    qsizetype end = std::min(text.size(), start + ComposedPiece);
    const qsizetype marksEnd = std::min(text.size(), end + MarksFollowed);
    while (end < marksEnd && isCombiningMark(text[end])) ++end;
    if (end < text.size() && (text[end].isLowSurrogate() || (text[end] == u'\n' && text[end - 1] == u'\r'))) ++end;
    return end;
}

// What a field keeps of one character that is neither a line break nor taken as typed: the
// character, its look-alike, or 0 (left out).
char32_t keptCharacter(char32_t c) {
    if (c < 0x20 || c == 0x7F) return c == u'\t' ? c : 0;
    return storableCharacter(c);
}

QString codeOf(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

// A character as a message names it: the character in quotation marks and its code, or only the
// code for one that shows nothing (a blank, a control or a combining mark alone).
QString nameOf(char32_t c) {
    const bool shows = QChar::isPrint(c) && !QChar::isSpace(c) && !QChar::isMark(c);
    if (!shows) return codeOf(c);
    const QString quoted = EnglishTexts() ? QStringLiteral("\"%1\"") : toQt("«%1»");
    return quoted.arg(QString::fromUcs4(&c, 1)) + QStringLiteral(" (") + codeOf(c) + QLatin1Char(')');
}

QString refusedSentence(const Entry& e) {
    const bool english = EnglishTexts();
    QStringList names;
    for (char32_t c : e.refused) names << nameOf(c);
    const int others = e.refusedKinds - int(e.refused.size());
    QString list;
    if (others > 0) {
        list = names.join(QStringLiteral(", ")) + toQt(english ? " and " : " og ") + QString::number(others) +
               toQt(english ? " others" : " andre");
    } else {
        const QString last = names.takeLast();
        list = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + toQt(english ? " and " : " og ") + last;
    }
    const bool one = e.refusedKinds == 1;
    if (english)
        return toQt(one ? "The program's files cannot hold the character "
                        : "The program's files cannot hold the characters ") +
               list + toQt(one ? ", so it was left out." : ", so they were left out.");
    return toQt(one ? "Programmets filer kan ikke lagre tegnet " : "Programmets filer kan ikke lagre tegnene ") + list +
           toQt(one ? ", så det ble utelatt." : ", så de ble utelatt.");
}

QString limitSentence(int limit) {
    return toQt(EnglishTexts() ? "The field takes at most " : "Feltet tar høyst ") + QString::number(limit) +
           toQt(EnglishTexts() ? " characters" : " tegn");
}

// The message beside a field: a tool tip's look, in a window of its own that takes no focus,
// owned by the field's window. Screen readers are told it as it shows.
class FieldMessage : public QLabel {
public:
    FieldMessage(QWidget* field, const QString& text)
        : QLabel(text, field->window(), Qt::ToolTip | Qt::BypassGraphicsProxyWidget), field_(field) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_DeleteOnClose);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setMaximumWidth(MessageWidth);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(3);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &QWidget::close);
        connect(field, &QObject::destroyed, this, &QWidget::close);
        field->installEventFilter(this);
        field->window()->installEventFilter(this);
    }
    QWidget* field() const { return field_; }
    void showBeside() {
        // As wide as its text on one line, at most MessageWidth; as high as its wrapped lines.
        const int frame = 2 * (margin() + frameWidth()) + 2;
        const int wide = std::min(fontMetrics().horizontalAdvance(text()) + frame, MessageWidth);
        resize(wide, heightForWidth(wide));
        const QRect screen = field_->screen() ? field_->screen()->availableGeometry() : QRect();
        QPoint at = field_->mapToGlobal(QPoint(0, field_->height() + 2));
        if (!screen.isEmpty()) {
            if (at.y() + height() > screen.bottom()) at.setY(field_->mapToGlobal(QPoint(0, 0)).y() - height() - 2);
            at.setX(std::max(screen.left(), std::min(at.x(), screen.right() - width())));
        }
        move(at);
        show();
        raise();
        // Qt tells screen readers of no tool tip window that shows: the field's window tells it.
        announce(field_, text());
        timer_.start(MessageTime);
    }
    void keep() { timer_.start(MessageTime); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type t = e->type();
        if ((watched == field_ && (t == QEvent::FocusOut || t == QEvent::Hide)) ||
            (field_ && watched == field_->window() && (t == QEvent::Hide || t == QEvent::WindowDeactivate)))
            close();
        return false;
    }

private:
    QPointer<QWidget> field_;
    QTimer timer_;
};

QPointer<FieldMessage>& currentMessage() {
    static QPointer<FieldMessage> message;
    return message;
}

// Takes the characters of one piece of an entry into `e` while there is room: line breaks (kept
// in `blanks` in a field of one line), look-alikes and the characters left out, each named once
// (`seen`).
void takePiece(const QString& text, qsizetype room, FieldLines lines, Entry& e, std::unordered_set<char32_t>& seen,
               qsizetype& blanks) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            if (lines == FieldLines::One) {
                ++blanks;
                continue;
            }
            c = u'\n';
        } else if (!takenAsTyped(QChar(char16_t(c <= 0xFFFF ? c : 0)), lines)) {
            const char32_t kept = keptCharacter(c);
            if (!kept) {
                if (seen.insert(c).second) {
                    ++e.refusedKinds;
                    if (e.refused.size() < NamedCharacters) e.refused.push_back(c);
                }
                continue;
            }
            c = kept;
        }
        if (e.text.size() + blanks + 1 > room) {
            e.cut = true;
            break;
        }
        for (; blanks > 0; --blanks) e.text += QLatin1Char(' ');
        e.text += QChar(char16_t(c));
    }
}

}  // namespace

Entry takeEntry(const QString& typed, qsizetype room, FieldLines lines, bool wholeEntry) {
    Entry e;
    room = std::max<qsizetype>(room, 0);
    bool plain = typed.size() <= room;
    for (qsizetype i = 0; plain && i < typed.size(); ++i) plain = takenAsTyped(typed[i], lines);
    if (plain) {
        e.text = typed;
        return e;
    }
    // Letters typed as a letter and a combining mark (as some desktops and documents give them)
    // are one character of 1252 when composed.
    const bool compose = hasCombiningMarks(typed);
    e.text.reserve(std::min(typed.size(), room));
    std::unordered_set<char32_t> seen;
    qsizetype blanks = 0;  // line breaks of a one-line field not yet written: blanks unless they end it
    for (qsizetype start = 0, end = 0; start < typed.size() && !e.cut; start = end) {
        end = compose ? composedPieceEnd(typed, start) : typed.size();
        const QString text = compose ? typed.mid(start, end - start).normalized(QString::NormalizationForm_C) : typed;
        takePiece(text, room, lines, e, seen, blanks);
    }
    if (!wholeEntry && !e.cut) {
        if (e.text.size() + blanks > room) e.cut = true;
        e.text += QString(std::min(blanks, room - e.text.size()), QLatin1Char(' '));
    }
    return e;
}

QString entryMessage(const Entry& entry, int limit) {
    QStringList sentences;
    if (entry.refusedKinds > 0) sentences << refusedSentence(entry);
    if (entry.cut)
        sentences << limitSentence(limit) + toQt(EnglishTexts() ? ": the rest of the text was left out."
                                                                : ": resten av teksten ble utelatt.");
    return sentences.join(QLatin1Char('\n'));
}

QString fullFieldMessage(int limit) { return limitSentence(limit) + QLatin1Char('.'); }

void showFieldMessage(QWidget* field, const QString& text) {
    if (!field || text.isEmpty()) return;
    QPointer<FieldMessage>& message = currentMessage();
    if (message && message->isVisible() && message->field() == field && message->text() == text) {
        message->keep();
        return;
    }
    if (message) message->close();
    message = new FieldMessage(field, text);
    message->showBeside();
}

QString shownFieldMessage() {
    const QPointer<FieldMessage>& message = currentMessage();
    return message && message->isVisible() ? message->text() : QString();
}

QWidget* shownFieldMessageField() {
    const QPointer<FieldMessage>& message = currentMessage();
    return message && message->isVisible() ? message->field() : nullptr;
}

void hideFieldMessage() {
    if (QPointer<FieldMessage>& message = currentMessage()) message->close();
}

}  // namespace plat
