#include "tools/ternary/ternary_data.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/numbers/numbers.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"

namespace {

// Positions 0 to 2555 of a data text are read; the rest is never looked at.
constexpr std::size_t ReadLimit = TernaryDataTextLimit + 1;

// value is 0 when the token is no number.
bool IsNumberToken(std::string token, double& value) {
    value = 0;
    return ParseWholeNumber(std::move(token), value);
}

bool IsDigitOrPoint(char c) { return IsAsciiDigit(c) || c == '.'; }

// The separator that stands for a blank inside a label: the first printable character that the
// text does not hold. When it holds all of them, '_' is taken and every '_' read as a blank.
char ChooseSeparator(std::string& s) {
    bool present[127] = {};
    for (char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 32 && u <= 126) present[u] = true;
    }
    for (int c = 32; c <= 126; ++c)
        if (!present[c]) return static_cast<char>(c);
    for (char& c : s)
        if (c == '_') c = ' ';
    return '_';
}

// Every blank after the first non-blank character becomes the separator (the last character
// is left alone), so that words stay glued into one label.
void BlanksToSeparators(std::string& s, char sep) {
    bool seen = false;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != ' ')
            seen = true;
        else if (seen)
            s[i] = sep;
    }
}

// Separators between numbers become blanks again: from a digit or point followed by
// separators and then a digit (or from a point followed by separators), the run of digits,
// points and separators around it is walked both ways.
void UngluedNumbers(std::string& s, char sep) {
    for (std::size_t g = 0; g + 1 < s.size(); ++g) {
        if (!IsDigitOrPoint(s[g]) || s[g + 1] != sep) continue;
        std::size_t after = g + 1;
        while (after < s.size() && s[after] == sep) ++after;
        const bool digitFollows = after < s.size() && IsAsciiDigit(s[after]);
        if (!digitFollows && s[g] != '.') continue;
        for (std::size_t i = g; i < s.size() && (IsDigitOrPoint(s[i]) || s[i] == sep); ++i)
            if (s[i] == sep) s[i] = ' ';
        for (std::size_t i = g; i >= 1 && (IsDigitOrPoint(s[i]) || s[i] == sep); --i)
            if (s[i] == sep) s[i] = ' ';
    }
}

// "[123]" after a pair: the brackets become a blank (or the separator) and the separator, so
// the number is read as a label showing its digits instead of as a coordinate.
void BracketedNumbers(std::string& s, char sep) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '[') continue;
        const std::size_t close = s.find(']', i + 1);
        const std::size_t end = close == std::string::npos ? s.size() : close;
        double value = 0;
        if (i == 0 || !IsNumberToken(s.substr(i + 1, end - i - 1), value)) continue;
        const char before = s[i - 1];
        s[i] = IsAsciiDigit(before) || before == ' ' ? ' ' : sep;
        if (close != std::string::npos) s[close] = sep;
        i = end;
    }
}

void ControlsToBlanks(std::string& s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
}

const char* LengthNotice(bool big, bool small, int languageCode) {
    const bool no = languageCode == LanguageNorwegian;
    if (big) return no ? "Max.14 tegn!" : "Max.14 chars!";
    if (small) return no ? "Max.20 tegn!" : "Max.20 chars!";
    return no ? "Max.18 tegn!" : "Max.18 chars!";
}

// A label token for a complete point: hidden when the point is out of range, replaced by the
// length notice when too long for its font (left as it was when it holds [-t]).
void SetLabel(TernaryPoint& point, std::string token, char sep, int languageCode) {
    bool userText = true;
    if (point.a < 0 || point.b < 0 || point.a > 100 || point.b > 100 || point.a + point.b > 100) {
        token = std::string(TagNoSymbol) + TagNoText;
        userText = false;
    }
    const bool big = LabelHasTag(token, TagBigFont);
    const bool small = LabelHasTag(token, TagSmallFont);
    const bool noText = LabelHasTag(token, TagNoText);
    int tags = 0;
    for (const char* tag : {TagBigFont, TagSmallFont, TagNoSymbol, TagNoText, TagIgnoreHide})
        if (LabelHasTag(token, tag)) tags += 4;
    const std::size_t length = token.size();
    const bool fits = small ? length <= static_cast<std::size_t>(tags + 20)
                      : big ? length <= static_cast<std::size_t>(tags + 14)
                            : length <= static_cast<std::size_t>(tags + 18);
    if (fits) {
        if (userText)
            for (char& c : token)
                if (c == sep) c = ' ';
        point.label = token;
    } else if (!noText) {
        point.label = LengthNotice(big, small, languageCode);
    }
}

}  // namespace

bool LabelHasTag(const std::string& label, const char* tag) {
    return label.find(tag) != std::string::npos;
}

bool TernaryPointInRange(float a, float b) {
    return a >= 0 && a <= 100 && b >= 0 && b <= 100 && std::fabs(a) + std::fabs(b) <= 100;
}

void ParseTernaryDataText(const std::string& text, int languageCode,
                          std::vector<TernaryPoint>& points) {
    points.clear();
    std::string s = text.substr(0, text.find('\0'));
    if (s.size() > ReadLimit) s.resize(ReadLimit);

    const char sep = ChooseSeparator(s);
    BlanksToSeparators(s, sep);
    UngluedNumbers(s, sep);
    BracketedNumbers(s, sep);
    ControlsToBlanks(s);

    std::string token;
    bool expectA = true;
    float pendingA = 0;
    auto handle = [&]() {
        double value = 0;
        const bool number = IsNumberToken(token, value);
        if (!number && !points.empty()) {
            SetLabel(points.back(), token, sep, languageCode);
        } else if (expectA) {
            pendingA = static_cast<float>(value);
            expectA = false;
        } else {
            points.push_back({pendingA, static_cast<float>(value), std::string()});
            expectA = true;
        }
        token.clear();
    };
    for (std::size_t i = 0; static_cast<int>(points.size()) < TernaryMaxPoints; ++i) {
        if (i == s.size() || s[i] == ' ') {
            if (!token.empty()) handle();
            if (i == s.size()) break;
            continue;
        }
        token += s[i];
        if (token.size() > static_cast<std::size_t>(TernaryMaxTokenLength)) break;
    }
}

void ParseTernaryDataSets(TernaryDataSet sets[TernaryDataSetCount], int languageCode) {
    for (int s = 0; s < TernaryDataSetCount; ++s)
        ParseTernaryDataText(sets[s].text, languageCode, sets[s].points);
}

TernaryNormaliseStatus NormaliseTernaryText(const std::string& text, std::string& normalised) {
    constexpr std::size_t MaxKept = 300;
    constexpr std::size_t TokenLimit = 38;
    std::string s = text.substr(0, TernaryDataTextLimit);
    for (char& c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u > 126) c = ' ';
    }
    std::vector<float> kept;
    std::size_t read = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(s.find(' ', i), s.size());
        const std::string token = s.substr(i, end - i);
        i = end;
        double value = 0;
        if (token.size() >= TokenLimit || !IsNumberToken(token, value))
            return TernaryNormaliseStatus::IllegalValue;
        kept.push_back(static_cast<float>(value));
        ++read;
        if (read % 3 == 0) {
            const double c = kept.back();
            kept.pop_back();
            const double b = kept.back();
            const double a = kept[kept.size() - 2];
            const double sum = a + b + c;
            const float na = static_cast<float>(a * 100 / sum);
            const float nb = static_cast<float>(b * 100 / sum);
            // A zero or unbounded sum gives no composition to plot.
            if (sum == 0 || !std::isfinite(na) || !std::isfinite(nb))
                return TernaryNormaliseStatus::IllegalValue;
            kept[kept.size() - 2] = na;
            kept.back() = nb;
        }
        if (kept.size() > MaxKept) return TernaryNormaliseStatus::TooManyValues;
    }
    if (read % 3 != 0) return TernaryNormaliseStatus::NotMultipleOfThree;

    std::string out;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const char* format = k + 1 == kept.size() ? "%-5.2f" : k % 2 == 0 ? "%-5.2f " : "%-5.2f\r\n";
        const std::string piece = FormatNumber(format, static_cast<double>(kept[k]));
        const std::size_t length = piece.size();
        if (out.size() + 40 >= ReadLimit || out.size() + length > TernaryDataTextLimit)
            return TernaryNormaliseStatus::TooBig;
        out += piece;
    }
    normalised = out;
    return TernaryNormaliseStatus::Done;
}

const char* NormaliseQuestionText(int languageCode) {
    if (languageCode == LanguageNorwegian)
        return "Kontroller at verdiene er lagt inn i A B C format før\nnormalisering (kun verdier, "
               "ikke tekst).\n\nEKSEMPEL: 4 punkter i A B C format\n\n2.3   9.1   7.3\n4.1   6.0   "
               "3.11\n8.2   7.5   1.3\n1.4   4.6   3.2\n\nNormalisering vil forandre innlagte A B C "
               "verdier\ntil A og B prosent-verdier.\n\n                    Utføre normalisering?";
    return "Before normalization make sure that data has been\ninserted in A B C format (only "
           "values, no text).\n\nSAMPLE: 4 points in A B C format\n\n2.3   9.1   7.3\n4.1   6.0   "
           "3.11\n8.2   7.5   1.3\n1.4   4.6   3.2\n\nNormalization will change inserted A B C "
           "values\ninto A and B percent-values\n\n                      Execute normalization?";
}

const char* NormaliseErrorText(TernaryNormaliseStatus status, int languageCode) {
    const bool no = languageCode == LanguageNorwegian;
    switch (status) {
    case TernaryNormaliseStatus::Done:
        return "";
    case TernaryNormaliseStatus::NotMultipleOfThree:
        return no ? "Normalisering trenger 3 verdier (A B C) for hvert punkt \nDette betyr at antall "
                    "verdier må være multipler av 3: 3,6,9,12,15.."
                  : "Normalization needs 3 values (A B C) for each point.\nNumber of values must be "
                    "multiples of 3: 3,6,9,12,15..";
    case TernaryNormaliseStatus::IllegalValue:
        return no ? "Ulovlig verdi." : "Illegal Value.";
    case TernaryNormaliseStatus::TooManyValues:
        return no ? "For mange verdier." : "Too many values.";
    case TernaryNormaliseStatus::TooBig:
        return no ? "Antall innlagte tegn overskrider lovlig grense."
                  : "Generated string of normalized A and B values is too big.";
    }
    return "";
}
