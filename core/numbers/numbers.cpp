#include "core/numbers/numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <utility>
#include <vector>

#include "core/text/cp1252.h"

namespace {

bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsExponentLetter(char c) { return c == 'e' || c == 'E'; }

char At(const std::string& text, size_t i) { return i < text.size() ? text[i] : '\0'; }

struct Scan {
    std::string number;
    int points = 0;
    bool malformed = false;
    bool exponentTaken = false;
    int exponentDigits = 0;
    size_t charsBeforeExponent = 0;
    bool nonZeroMantissaDigit = false;
    size_t end = 0;  // index of the character that ended the reading, or the text length
};

// Takes characters from start while they continue the number; stops at the first character that
// cannot, at a malformed sequence (number discarded by the caller) or after a second point.
Scan ScanNumber(const std::string& text, size_t start) {
    Scan s;
    size_t i = start;
    for (; i < text.size(); ++i) {
        char c = text[i];
        char prev = i > start ? text[i - 1] : '\0';
        char next = At(text, i + 1);
        if (IsAsciiDigit(c)) {
            if (s.exponentTaken) ++s.exponentDigits;
            else if (c != '0') s.nonZeroMantissaDigit = true;
            s.number += c;
        } else if (c == '.') {
            if (s.exponentTaken) break;
            if (s.points == 1) {  // the second point ends the reading
                ++s.points;
                s.number += c;
                ++i;
                break;
            }
            bool digitBefore = IsAsciiDigit(prev) && i > start;
            if (!digitBefore && !IsAsciiDigit(next)) break;
            ++s.points;
            s.number += c;
        } else if (IsExponentLetter(c)) {
            bool afterDigit = IsAsciiDigit(prev) ||
                              (prev == '.' && i >= start + 2 && IsAsciiDigit(text[i - 2]));
            bool digitFollows = IsAsciiDigit(next) || (IsSign(next) && IsAsciiDigit(At(text, i + 2)));
            if (!s.exponentTaken && i > start && afterDigit && digitFollows) {
                s.exponentTaken = true;
                s.charsBeforeExponent = s.number.size();
                s.number += c;
            } else {
                // An exponent letter that is not an exponent: a digit or point after it is
                // malformed, anything else simply ends the number.
                if (IsAsciiDigit(next) || next == '.') s.malformed = true;
                break;
            }
        } else if (IsSign(c)) {
            if (i == start) {
                if (IsAsciiDigit(next) || (next == '.' && IsAsciiDigit(At(text, i + 2)))) {
                    s.number += c;
                    continue;
                }
                if (next != '.') s.malformed = true;
                break;
            }
            if (IsSign(prev) || IsAsciiDigit(prev) || prev == '.') {
                s.malformed = true;
                break;
            }
            if (IsExponentLetter(prev) && s.exponentTaken && s.number.back() == prev &&
                IsAsciiDigit(next)) {
                s.number += c;
                continue;
            }
            break;
        } else {
            break;
        }
    }
    s.end = i;
    return s;
}

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

uint8_t IntegerClass(double v, uint8_t current) {
    if (v != std::floor(v)) return current;
    if (v >= 0 && v <= 255) return 10;
    if (v >= -128 && v <= -1) return 9;
    if (v >= 256 && v <= 65535) return 8;
    if (v >= -32768 && v <= -129) return 7;
    if (v >= 65536 && v <= 4294967295.0) return 6;
    if (v >= -2147483648.0 && v <= -32769) return 5;
    if (v >= 4294967296.0 && v <= 3.4028234666e38) return 2;
    if (v > 3.4028234666e38 && v <= 1.797693134862315e308) return 1;
    return current;
}

}  // namespace

bool ParseWholeNumber(std::string text, double& value, uint8_t precision) {
    std::string numberText;
    char next = 0;
    uint8_t intClass = 0;
    int32_t position = 0;
    double parsed = 0;
    if (ParseNumberField(text, numberText, WholeTextMode, precision, next, intClass, position, parsed) != 0)
        return false;
    value = parsed;
    return true;
}

double ReadDecimal(const std::string& text) {
    return strtod_l(text.c_str(), nullptr, CLocale());
}

// position: in continuing mode the start; out, the position after the last character examined:
// one past the character that ended the number, or the text length when the text ran out.
uint8_t ParseNumberField(std::string& text, std::string& numberText, uint8_t mode,
                         uint8_t precision, char& nextChar, uint8_t& intClass,
                         int32_t& position, double& value) {
    const bool whole = mode == WholeTextMode;
    size_t start = 0;
    if (whole) {
        std::string kept;
        kept.reserve(text.size());
        for (char c : text)
            if (c != ' ') kept += c;
        text.swap(kept);
    } else {
        start = position < 0 ? text.size() : static_cast<size_t>(position);
        if (start > text.size()) start = text.size();
    }

    Scan s = ScanNumber(text, start);
    if (s.malformed) {
        // How many characters were good before the bad sequence decides the code in
        // continuing mode; callers only test for non-zero.
        size_t taken = s.number.size();
        char last = taken ? s.number.back() : '\0';
        uint8_t code = 13;
        if (!whole)
            code = (taken >= 2 && (IsAsciiDigit(last) || last == '.') && s.nonZeroMantissaDigit)
                       ? 11 : 12;
        numberText.clear();
        nextChar = At(text, start);
        position = static_cast<int32_t>(s.end < text.size() ? s.end + 1 : text.size());
        value = 0;
        return code;
    }

    numberText = s.number;
    nextChar = At(text, start + numberText.size());
    position = static_cast<int32_t>(s.end < text.size() ? s.end + 1 : text.size());

    uint8_t code = 0;
    double parsed = 0;
    if (!numberText.empty()) parsed = ReadDecimal(numberText);
    if (numberText.empty()) code = 12;
    if (whole && numberText.size() < text.size()) code = 12;
    if (s.points >= 2) code = 10;
    if (s.nonZeroMantissaDigit && parsed == 0) code = 11;
    if (!numberText.empty()) {
        char last = numberText.back();
        if (!IsAsciiDigit(last) && last != '.') code = 12;
    }
    if (code == 0) {
        double limit = precision == DoublePrecision ? 307.0 : 37.0;
        double measure = 0;
        if (s.exponentTaken) {
            std::string digits;
            for (size_t k = s.charsBeforeExponent + 1; k < numberText.size(); ++k)
                if (IsAsciiDigit(numberText[k])) digits += numberText[k];
            measure = ReadDecimal(digits) + static_cast<double>(s.charsBeforeExponent);
        }
        if (s.exponentDigits > 4 || measure > limit || numberText.size() >= 35) code = 6;
    }
    if (whole && !text.empty() && numberText.empty()) code = 13;

    if (code != 0) {
        value = 0;
        return code;
    }
    value = parsed;
    intClass = IntegerClass(parsed, intClass);
    return 0;
}

uint8_t CheckNumberInRange(const std::string& text, float low, float high) {
    uint8_t result = 0;
    size_t i = 0;
    if (!text.empty() && text[0] == '-' && text.size() > 1) i = 1;
    int points = 0;
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] == '.') ++points;
        else if (!IsAsciiDigit(text[k])) result = 2;
    }
    if (result != 2) {
        double v = ReadDecimal(text);
        result = v == std::floor(v) ? 0 : 1;
        if (low != high && (v < low || v > high)) result = 3;
    }
    if (text == "?") result = 4;
    if (!text.empty() && IsAsciiAlpha(text[0])) result = 5;
    if (text.empty()) result = 6;
    if (points >= 2) result = 7;
    return result;
}

void SwapFloatsWithIndex(float* values, int32_t* indices, int a, int b) {
    std::swap(values[a], values[b]);
    std::swap(indices[a], indices[b]);
}

int PartitionFloatsWithIndex(float* values, int32_t* indices, int first, int last) {
    const float pivot = values[first];
    int boundary = first;
    for (int i = first + 1; i <= last; ++i) {
        if (!(values[i] >= pivot)) {  // smaller, or not comparable (NaN)
            ++boundary;
            SwapFloatsWithIndex(values, indices, boundary, i);
        }
    }
    SwapFloatsWithIndex(values, indices, first, boundary);
    return boundary;
}

// The subranges left and right of a pivot are disjoint, so sorting them from an explicit stack
// gives exactly the order the recursive form gives, without a call depth as deep as the array.
void SortFloatsWithIndex(float* values, int32_t* indices, int first, int last) {
    std::vector<std::pair<int, int>> pending;
    pending.emplace_back(first, last);
    while (!pending.empty()) {
        auto [lo, hi] = pending.back();
        pending.pop_back();
        if (lo >= hi) continue;
        int b = PartitionFloatsWithIndex(values, indices, lo, hi);
        pending.emplace_back(b + 1, hi);
        pending.emplace_back(lo, b - 1);
    }
}

int UnscrambleDataLine(char* line, int /*shift*/) {
    char* p = line;
    while (*p != '\0' && *p != '\n') ++p;
    *p = '\0';
    return 0;
}

double LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The longest prefix of the form digits [. digits] [e [sign] digits].
    const std::size_t begin = i;
    std::size_t end = i;
    bool digits = false;
    while (end < text.size() && IsAsciiDigit(text[end])) ++end, digits = true;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && IsAsciiDigit(text[end])) ++end, digits = true;
    }
    if (!digits) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t k = end + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && IsAsciiDigit(text[k])) {
            while (k < text.size() && IsAsciiDigit(text[k])) ++k;
            end = k;
        }
    }
    double value = 0;
    std::from_chars(text.data() + begin, text.data() + end, value);
    return negative ? -value : value;
}
