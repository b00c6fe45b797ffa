// The rule for what the user enters into a text field (takeEntry), against a plain reference
// that composes a letter with one mark at a time by Qt's own normalization: the same text and
// the same characters left out, every character kept storable, never past the room, the same
// again when taken twice, and the same when the entry comes in two parts.
// The first byte chooses: bit 0 several lines, bit 1 a field that computes (with two signs), bit 2
// a letter before the caret, bit 3 the rest is UTF-16 (else UTF-8), bits 4-7 the room (0: all
// the field takes, else twice the value). The second byte is where the entry is split.
#include "fuzz/fuzz_support.h"
#include "platform/qtext.h"
#include "platform/text/entry_p.h"

#include <algorithm>
#include <vector>

namespace {

using plat::FieldLines;
using plat::FieldRule;

bool isLineBreak(char32_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

std::vector<char32_t> codePoints(const QString& s) {
    std::vector<char32_t> out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(u, s[i + 1].unicode()));
            ++i;
        } else {
            out.push_back(u);
        }
    }
    return out;
}

struct Reference {
    QString text;
    std::vector<char32_t> refused;  // each once, in order
};

// The rule as plainly as it can be said.
Reference reference(const QString& typed, const FieldRule& rule) {
    Reference r;
    const auto refuse = [&r](char32_t c) {
        if (std::find(r.refused.begin(), r.refused.end(), c) == r.refused.end()) r.refused.push_back(c);
    };
    const std::vector<char32_t> cs = codePoints(typed);
    int blanks = 0;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const char32_t c = cs[i];
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < cs.size() && cs[i + 1] == u'\n') ++i;
            if (rule.lines == FieldLines::One) ++blanks;
            else r.text += QLatin1Char('\n');
            continue;
        }
        char32_t kept = 0;
        char32_t sign = 0;
        for (qsizetype k = 0; k + 1 < rule.signs.size(); k += 2)
            if (rule.signs[k].unicode() == c) sign = rule.signs[k + 1].unicode();
        if (QChar::isMark(c)) kept = 0;
        else if (sign) kept = sign;
        else if (c == u'\t' || (c >= 0x20 && c != 0x7F)) kept = plat::storableCharacter(c);
        if (!kept) {
            refuse(c);
            continue;
        }
        while (i + 1 < cs.size() && QChar::isMark(cs[i + 1])) {
            const char32_t mark = cs[++i];
            const QString both =
                (QString::fromUcs4(&kept, 1) + QString::fromUcs4(&mark, 1)).normalized(QString::NormalizationForm_C);
            if (both.size() == 1 && plat::storableCharacter(both[0].unicode()) == both[0].unicode())
                kept = both[0].unicode();
            else refuse(mark);
        }
        r.text += QString(blanks, QLatin1Char(' '));
        blanks = 0;
        r.text += QChar(char16_t(kept));
    }
    return r;
}

std::string shown(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t options = data[0];
    FieldRule rule(options & 1 ? FieldLines::Several : FieldLines::One);
    if (options & 2) {
        rule.computes = true;
        rule.signs = QString::fromUtf16(u"\u2192>\u00B7*");  // a sign for a character 1252 holds too
    }
    const char32_t before = options & 4 ? u'e' : 0;
    const QString typed = options & 8
                              ? QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 2), qsizetype(size - 2) / 2)
                              : QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const qsizetype room = options >> 4 ? (options >> 4) * 2 : plat::UserTextLimit;
    const std::string input = shown(typed);

    const plat::Entry entry = plat::takeEntry(typed, room, rule, before);
    // Marks at the start go into the letter before the caret, or are left out as anywhere else.
    const bool join = before && !typed.isEmpty() && QChar::isMark(codePoints(typed).front());
    const Reference ref = reference(join ? QString(QChar(char16_t(before))) + typed : typed, rule);
    const QString expected = join && !entry.joined ? ref.text.mid(1) : ref.text;
    fuzz::Check(!entry.joined || (join && expected.at(0) != QChar(char16_t(before))), "joined without a mark", input);

    // Every character storable, no control but tab (and LF in a field of several lines).
    for (QChar c : entry.text) {
        const char16_t u = c.unicode();
        fuzz::Check(plat::storableCharacter(u) == u && !c.isSurrogate(), "a character the files cannot hold", input);
        fuzz::Check(u >= 0x20 || u == u'\t' || (u == u'\n' && rule.lines == FieldLines::Several), "a control kept",
                    input);
    }
    // Never past the room; what goes in is the reference's, whole or cut where the room ends.
    const qsizetype used = entry.text.size() - (entry.joined ? 1 : 0);
    fuzz::Check(used <= room, "past the room", input);
    fuzz::Check(expected.left(entry.text.size()) == entry.text,
                "not the reference's text: " + shown(entry.text) + " for " + shown(expected), input);
    fuzz::Check(entry.cut ? expected.size() - (entry.joined ? 1 : 0) > room : entry.text == expected,
                "cut where it fits", input);
    // Every character left out is named (the first five) and counted, once.
    if (!entry.cut) {
        fuzz::Check(std::size_t(entry.refusedKinds) == ref.refused.size(), "refused characters miscounted", input);
        const std::size_t named = std::min<std::size_t>(ref.refused.size(), 5);
        fuzz::Check(entry.refused == std::vector<char32_t>(ref.refused.begin(), ref.refused.begin() + named),
                    "other characters named", input);
    }
    for (char32_t c : entry.refused)
        fuzz::Check(std::find(ref.refused.begin(), ref.refused.end(), c) != ref.refused.end(), "a kept character named",
                    input);
    fuzz::Check(plat::entryMessage(entry, int(room)).isEmpty() == (entry.refusedKinds == 0 && !entry.cut),
                "a message without a cause, or a cause without one", input);

    // Taken again, the kept text stays as it is.
    const plat::Entry again = plat::takeEntry(entry.text, room + 1, rule);
    fuzz::Check(again.text == entry.text && again.refusedKinds == 0 && !again.cut, "not the same when taken twice",
                input);

    // In two parts, split before a character that starts a letter, the same text.
    if (rule.lines == FieldLines::Several && room == plat::UserTextLimit && !before) {
        qsizetype k = std::min<qsizetype>(data[1] * typed.size() / 256, typed.size());
        const auto startsLetter = [&typed](qsizetype at) {
            if (at == 0 || at >= typed.size()) return true;
            if (typed[at].isLowSurrogate() || (typed[at] == u'\n' && typed[at - 1] == u'\r')) return false;
            return !QChar::isMark(codePoints(typed.mid(at, 2)).front());
        };
        while (!startsLetter(k)) ++k;
        const QString parts =
            plat::takeEntry(typed.left(k), room, rule).text + plat::takeEntry(typed.mid(k), room, rule).text;
        if (!entry.cut) fuzz::Check(parts == entry.text, "another text in two parts", input);
    }
    return 0;
}
