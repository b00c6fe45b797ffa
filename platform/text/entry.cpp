// The rule for what the user enters into a text field (entry_p.h): the characters taken, the
// limit, and the words of the field's message. Uses Qt Core and the settings' language only.
#include "platform/text/entry_p.h"

#include "platform/qtext.h"

#include "settings/settings.h"

#include <QStringList>

#include <algorithm>
#include <unordered_set>

namespace plat {
namespace {

// The characters a message names; more are counted.
constexpr std::size_t NamedCharacters = 5;

bool isLineBreak(char32_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

// True for a character every field takes as it is typed: printable 1252 characters of Latin-1,
// and tab (and LF, in a field of several lines).
bool takenAsTyped(QChar c, FieldLines lines) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF) || u == u'\t' ||
           (u == u'\n' && lines == FieldLines::Several);
}

// The field's own sign for `c`; 0 when it has none. A sign comes before everything else, so a
// field may also take a character 1252 holds as its own sign (a formula's "·" as its "*").
char32_t signFor(char32_t c, const FieldRule& rule) {
    for (qsizetype k = 0; k + 1 < rule.signs.size(); k += 2)
        if (rule.signs[k].unicode() == c) return rule.signs[k + 1].unicode();
    return 0;
}

// A 1252 letter that is a letter and one combining mark: é is e and U+0301.
struct Composite {
    char32_t letter, mark, composite;
};

// Composites in order of letter, then mark.
bool byLetterAndMark(const Composite& a, const Composite& b) {
    return a.letter != b.letter ? a.letter < b.letter : a.mark < b.mark;
}

// Every such letter of 1252, by letter and mark. Each has a letter of 1252 and one mark of
// U+0300-U+036F; a letter with two marks or more has none.
const std::vector<Composite>& composites() {
    static const std::vector<Composite> table = [] {
        std::vector<Composite> t;
        for (char32_t c = 0xA0; c <= 0x2122; ++c) {
            if (storableCharacter(c) != c || QChar::decompositionTag(c) != QChar::Canonical) continue;
            const QString parts = QChar::decomposition(c);
            if (parts.size() == 2 && QChar::isMark(parts[1].unicode()))
                t.push_back({parts[0].unicode(), parts[1].unicode(), c});
        }
        std::sort(t.begin(), t.end(), byLetterAndMark);
        return t;
    }();
    return table;
}

// The 1252 letter that `letter` and `mark` make together; 0 when there is none.
char32_t composed(char32_t letter, char32_t mark) {
    if (mark < 0x0300 || mark > 0x036F) return 0;
    const std::vector<Composite>& t = composites();
    const auto it = std::lower_bound(t.begin(), t.end(), Composite{letter, mark, 0}, byLetterAndMark);
    if (it != t.end() && it->letter == letter && it->mark == mark) return it->composite;
    // U+0340 and U+0341 are the grave and acute accents by other numbers.
    const QString same = QChar::decomposition(mark);
    if (same.size() == 1 && QChar::decompositionTag(mark) == QChar::Canonical)
        return composed(letter, same[0].unicode());
    return 0;
}

// Takes an entry, a character (with the marks that follow it) at a time.
class Taking {
public:
    Taking(const QString& typed, qsizetype room, const FieldRule& rule) : typed_(typed), room_(room), rule_(rule) {
        e_.computes = rule.computes;
        e_.text.reserve(std::min(typed.size(), room));
    }

    Entry take(char32_t before) {
        if (before && startsMark()) joinBefore(before);
        while (i_ < typed_.size()) {
            const char32_t c = next();
            if (isLineBreak(c)) {
                lineBreak(c);
                continue;
            }
            // A mark with no letter before it, or after one left out, composes with nothing.
            const char32_t kept = QChar::isMark(c) ? 0 : keep(c);
            if (!kept) {
                refuse(c);
                continue;
            }
            if (used() + blanks_ + 1 > room_) {
                e_.cut = true;
                break;
            }
            for (; blanks_ > 0; --blanks_) e_.text += QLatin1Char(' ');
            e_.text += QChar(char16_t(withMarks(kept)));
        }
        return std::move(e_);
    }

private:
    // The next character of the entry; half of a pair alone is a character of its own.
    char32_t next() {
        const char16_t u = typed_[i_++].unicode();
        if (QChar::isHighSurrogate(u) && i_ < typed_.size() && typed_[i_].isLowSurrogate())
            return QChar::surrogateToUcs4(u, typed_[i_++].unicode());
        return u;
    }
    bool startsMark() const {
        if (i_ >= typed_.size()) return false;
        const char16_t u = typed_[i_].unicode();
        if (QChar::isHighSurrogate(u) && i_ + 1 < typed_.size() && typed_[i_ + 1].isLowSurrogate())
            return QChar::isMark(QChar::surrogateToUcs4(u, typed_[i_ + 1].unicode()));
        return QChar::isMark(u);
    }
    // The letter with the marks that follow it: those that make a 1252 letter with it go into
    // it, one after the other; the others are left out.
    char32_t withMarks(char32_t letter) {
        while (startsMark()) {
            const char32_t mark = next();
            if (const char32_t both = composed(letter, mark)) letter = both;
            else refuse(mark);
        }
        return letter;
    }
    // Marks at the start of the entry, after the character before the caret.
    void joinBefore(char32_t before) {
        const char32_t letter = withMarks(before);
        if (letter == before) return;
        e_.text += QChar(char16_t(letter));
        e_.joined = true;
    }
    qsizetype used() const { return e_.text.size() - (e_.joined ? 1 : 0); }
    void lineBreak(char32_t c) {
        if (c == u'\r' && i_ < typed_.size() && typed_[i_] == u'\n') ++i_;
        if (rule_.lines == FieldLines::One) {
            ++blanks_;  // a blank unless the entry ends here
            return;
        }
        if (used() + 1 > room_) {
            e_.cut = true;
            i_ = typed_.size();
            return;
        }
        e_.text += QLatin1Char('\n');
    }
    // What the field keeps of a character that is no line break: itself, the field's sign or its
    // look-alike; 0 when it is left out.
    char32_t keep(char32_t c) const {
        if (const char32_t sign = signFor(c, rule_)) return sign;
        if (c <= 0xFF && takenAsTyped(QChar(char16_t(c)), rule_.lines)) return c;
        if (c < 0x20 || c == 0x7F) return 0;
        return storableCharacter(c);
    }
    void refuse(char32_t c) {
        if (!seen_.insert(c).second) return;
        ++e_.refusedKinds;
        if (e_.refused.size() < NamedCharacters) e_.refused.push_back(c);
    }

    const QString& typed_;
    const qsizetype room_;
    const FieldRule& rule_;
    Entry e_;
    std::unordered_set<char32_t> seen_;
    qsizetype i_ = 0;
    qsizetype blanks_ = 0;  // line breaks of a one-line field not yet written: blanks unless they end it
};

QString codeOf(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

// A character that shows nothing, in words: 0 for one that shows.
const char* wordsFor(char32_t c, bool english) {
    if (c >= 0xD800 && c <= 0xDFFF) return english ? "half a character" : "et halvt tegn";
    switch (QChar::category(c)) {
    case QChar::Other_Control: return english ? "a control character" : "et kontrolltegn";
    case QChar::Other_PrivateUse: return english ? "a private-use character" : "et tegn til privat bruk";
    case QChar::Other_NotAssigned: return english ? "an unknown character" : "et ukjent tegn";
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return english ? "a combining mark" : "et kombinerende tegn";
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return english ? "an invisible character" : "et usynlig tegn";
    default: return nullptr;
    }
}

// A character as a message names it: the character in quotation marks and its code, or words
// and its code for one that shows nothing.
QString nameOf(char32_t c, bool english) {
    if (const char* words = wordsFor(c, english))
        return toQt(words) + QStringLiteral(" (") + codeOf(c) + QLatin1Char(')');
    const QString quoted = english ? QStringLiteral("\"%1\"") : toQt("«%1»");
    return quoted.arg(QString::fromUcs4(&c, 1)) + QStringLiteral(" (") + codeOf(c) + QLatin1Char(')');
}

QString refusedSentence(const Entry& e) {
    const bool english = EnglishTexts();
    const bool one = e.refusedKinds == 1;
    QStringList names;
    for (char32_t c : e.refused) names << nameOf(c, english);
    const int others = e.refusedKinds - int(e.refused.size());
    const char* and_ = english ? " and " : " og ";
    QString list;
    if (others > 0) {
        list = names.join(QStringLiteral(", ")) + toQt(and_) + QString::number(others) +
               toQt(english ? " others" : " andre");
    } else {
        const QString last = names.takeLast();
        list = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + toQt(and_) + last;
    }
    // Characters that show are "the character(s)"; one named in words stands alone, and a list
    // that holds one follows a colon.
    const bool inWords =
        std::any_of(e.refused.begin(), e.refused.end(), [english](char32_t c) { return wordsFor(c, english); });
    if (one && !inWords) list = toQt(english ? "the character " : "tegnet ") + list;
    else if (!one && !inWords) list = toQt(english ? "the characters " : "tegnene ") + list;
    else if (!one) list = toQt(english ? "these characters: " : "disse tegnene: ") + list;
    const char* who = e.computes ? (english ? "The field cannot take " : "Feltet kan ikke ta imot ")
                                 : (english ? "The program's files cannot hold " : "Programmets filer kan ikke lagre ");
    const char* end = english ? (one ? ", so it was left out." : ", so they were left out.")
                              : (one ? ", så det ble utelatt." : ", så de ble utelatt.");
    return toQt(who) + list + toQt(end);
}

QString limitSentence(int limit) {
    return toQt(EnglishTexts() ? "The field takes at most " : "Feltet tar høyst ") + QString::number(limit) +
           toQt(EnglishTexts() ? " characters" : " tegn");
}

}  // namespace

Entry takeEntry(const QString& typed, qsizetype room, const FieldRule& rule, char32_t before) {
    room = std::max<qsizetype>(room, 0);
    // (A mark is never taken as typed: an entry that starts with one is never plain.)
    bool plain = typed.size() <= room;
    for (qsizetype i = 0; plain && i < typed.size(); ++i)
        plain = takenAsTyped(typed[i], rule.lines) && !signFor(typed[i].unicode(), rule);
    if (plain) {
        Entry e;
        e.text = typed;
        e.computes = rule.computes;
        return e;
    }
    return Taking(typed, room, rule).take(before);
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

}  // namespace plat
