// The naming rules of naming_p.h: which label names which field, from the template's geometry
// and texts alone. Uses the template's types and the label text rules (qtext.h), QtCore's
// strings; no widget.
#include "platform/access/naming_p.h"

#include "platform/qtext.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace plat {
namespace {

int lettersAndDigits(const std::string& text) {
    return int(std::count_if(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
    }));
}

bool isText(const ControlTemplate& c) {
    return (c.type == ControlType::Static && !(c.flags & CtlFrame)) || c.type == ControlType::GroupBox;
}

// A label that can name a control: a label or group box that says something (a bracket, an
// equals sign, a lone raised exponent or a sign with one letter names nothing). A hidden one
// names only the control after it in the template (the template still says what that control is).
bool namesControls(const ControlTemplate& c, bool hiddenToo = false) {
    return isText(c) && (hiddenToo || !(c.flags & CtlHidden)) && lettersAndDigits(c.text) >= 2;
}

bool takesLabelName(const ControlTemplate& c) {
    return c.type == ControlType::Edit || c.type == ControlType::ComboBox || c.type == ControlType::ListBox;
}

bool sharesRows(const ControlTemplate& l, const ControlTemplate& c) { return l.y < c.y + c.h && l.y + l.h > c.y; }

// The label nearest to control c on its left (on its rows) or above it (a heading that begins
// where it begins), in dialog units; -1 when none stands close.
int nearestLabel(const DialogTemplate& t, const ControlTemplate& c) {
    constexpr int kLeftGap = 16, kAboveGap = 12, kAlign = 4;
    int best = -1, bestGap = 0;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& l = t.controls[i];
        if (l.type != ControlType::Static || !namesControls(l)) continue;
        int gap = 0;
        if (sharesRows(l, c) && l.x + l.w <= c.x + 2) {
            gap = std::max(0, c.x - (l.x + l.w));
            if (gap > kLeftGap) continue;
        } else if (std::abs(l.x - c.x) <= kAlign && l.y + l.h <= c.y + 2) {
            gap = std::max(0, c.y - (l.y + l.h));
            if (gap > kAboveGap) continue;
        } else {
            continue;
        }
        if (best < 0 || gap < bestGap) {
            best = int(i);
            bestGap = gap;
        }
    }
    return best;
}

// A unit: a short word (no blank, a letter or a per cent sign in it), "g/mol", "kg", "°C".
bool isUnit(const ControlTemplate& l) {
    const QString text = labelShownText(toQt(l.text)).trimmed();
    const bool said = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetter() || ch == u'%'; });
    return l.type == ControlType::Static && isText(l) && !(l.flags & CtlHidden) && said && text.size() <= 8 &&
           !text.contains(QLatin1Char(' '));
}

// The unit written right of control c: the nearest such label on its rows that begins at most a
// little right of it and not above it (a raised letter is an exponent); -1 when none. A label
// that names a control is no unit.
int unitLabel(const DialogTemplate& t, const ControlTemplate& c, const std::vector<bool>& naming) {
    constexpr int kUnitGap = 8;
    int best = -1;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& l = t.controls[i];
        const int gap = l.x - (c.x + c.w);
        if (naming[i] || !sharesRows(l, c) || l.y < c.y || gap < -2 || gap > kUnitGap || !isUnit(l)) continue;
        if (best < 0 || l.x < t.controls[size_t(best)].x) best = int(i);
    }
    return best;
}

// The innermost group box with a title that holds control c whole; -1 when none.
int groupAround(const DialogTemplate& t, const ControlTemplate& c) {
    int best = -1;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& g = t.controls[i];
        if (g.type != ControlType::GroupBox || !namesControls(g)) continue;
        if (c.x < g.x || c.y < g.y || c.x + c.w > g.x + g.w || c.y + c.h > g.y + g.h) continue;
        if (best < 0 || g.w * g.h < t.controls[size_t(best)].w * t.controls[size_t(best)].h) best = int(i);
    }
    return best;
}

// A sign a small label raises or lowers beside a label's text, as text: a raised "o" is a degree
// mark, a raised digit an exponent, a lowered digit an index ("2" in "H2O"); none else.
QString raisedOrLowered(const ControlTemplate& label, const ControlTemplate& sign) {
    const QString text = toQt(sign.text).trimmed();
    if (text.size() != 1) return {};
    const QChar c = text.at(0);
    const bool raised = sign.y<label.y, lowered = sign.y + sign.h> label.y + label.h;
    if (raised && c == QLatin1Char('o')) return QString(QChar(0x00B0));
    if (!c.isDigit() || (raised == lowered)) return {};
    const int d = c.digitValue();
    if (lowered) return QString(QChar(0x2080 + d));
    static const char16_t superscripts[] = u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
    return QString(QChar(superscripts[d]));
}

// The gaps of a label's text: runs of two blanks or more (where a small label stands).
std::vector<std::pair<qsizetype, qsizetype>> textGaps(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> gaps;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && text.at(end) == QLatin1Char(' ')) ++end;
        if (end - i >= 2) gaps.emplace_back(i, end);
        i = std::max(end, i + 1);
    }
    return gaps;
}

}  // namespace

std::vector<ControlNaming> templateNaming(const DialogTemplate& t, const std::vector<bool>& made) {
    const size_t n = std::min(t.controls.size(), made.size());
    const auto wasMade = [&](int i) { return i >= 0 && size_t(i) < n && made[size_t(i)]; };
    // The label of each field: the one before it in the template, else the nearest.
    std::vector<ControlNaming> naming(made.size());
    std::vector<bool> namesOne(t.controls.size(), false);
    for (size_t i = 0; i < n; ++i) {
        if (!made[i] || !takesLabelName(t.controls[i])) continue;
        const int label =
            (i > 0 && namesControls(t.controls[i - 1], true)) ? int(i) - 1 : nearestLabel(t, t.controls[i]);
        if (!wasMade(label)) continue;
        naming[i].label = label;
        namesOne[size_t(label)] = true;
    }
    for (size_t i = 0; i < n; ++i) {
        if (naming[i].label < 0) continue;
        naming[i].unit = unitLabel(t, t.controls[i], namesOne);
        const int group = groupAround(t, t.controls[i]);
        naming[i].group = group == naming[i].label ? -1 : group;
    }
    return naming;
}

QStringList gapFills(const DialogTemplate& t, const ControlTemplate& c) {
    if (c.type != ControlType::Static || (c.flags & CtlFrame)) return {};
    const auto gaps = textGaps(labelShownText(toQt(c.text)));
    if (gaps.empty()) return {};
    std::vector<std::pair<int, QString>> signs;  // x and sign
    for (const ControlTemplate& s : t.controls) {
        if (&s == &c || s.type != ControlType::Static || s.w > 6 || s.h > 8 || s.x < c.x || s.x + s.w > c.x + c.w ||
            !sharesRows(s, c))
            continue;
        const QString sign = raisedOrLowered(c, s);
        if (!sign.isEmpty()) signs.emplace_back(s.x, sign);
    }
    if (signs.size() != gaps.size()) return {};
    std::sort(signs.begin(), signs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList fills;
    for (const auto& sign : signs) fills << sign.second;
    return fills;
}

QString filledGaps(const QString& shown, const QStringList& fills) {
    const auto gaps = textGaps(shown);
    if (fills.isEmpty() || qsizetype(gaps.size()) != fills.size()) return shown;
    QString said = shown;
    for (qsizetype k = fills.size() - 1; k >= 0; --k)
        said.replace(gaps[size_t(k)].first, gaps[size_t(k)].second - gaps[size_t(k)].first, fills[k]);
    return said;
}

QString nameFromLabelText(const QString& shown) {
    QString text = shown;
    // A word a hyphen breaks over two lines is whole again; a hyphen before a capital letter
    // belongs to the word ("Syre-\nBase" is "Syre-Base").
    for (qsizetype i = text.indexOf(QLatin1String("-\n")); i > 0; i = text.indexOf(QLatin1String("-\n"), i)) {
        const bool afterLetter = text.at(i - 1).isLetter();
        const QChar next = i + 2 < text.size() ? text.at(i + 2) : QChar();
        if (afterLetter && next.isLower()) text.remove(i, 2);
        else if (afterLetter && next.isUpper()) text.remove(i + 1, 1);
        else i += 2;
    }
    return text.simplified();
}

QString composedName(const QStringList& parts, const QString& groupTitle) {
    QString name = parts.join(QLatin1Char(' ')).simplified();
    if (!name.isEmpty() && !groupTitle.isEmpty() && !name.startsWith(groupTitle))
        name = groupTitle + (groupTitle.endsWith(QLatin1Char(':')) ? QLatin1String(" ") : QLatin1String(": ")) + name;
    return name;
}

bool captionBeginsName(const QString& caption, const QString& name) {
    QString words = caption.simplified();
    if (words.endsWith(QLatin1Char(':'))) words.chop(1);
    return !words.isEmpty() && name.simplified().startsWith(words);
}

}  // namespace plat
