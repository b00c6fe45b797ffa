#include "core/evaluator/expression_text.h"

#include <cstring>

#include "core/text/cp1252.h"

namespace {

inline char FoldAscii(char c) { return IsAsciiUpper(c) ? static_cast<char>(c + 32) : c; }

inline int Length(const std::string& text) { return static_cast<int>(text.size()); }

}  // namespace

int ScanNumberEnd(const std::string& text, int pos) {
    const int n = Length(text);
    if (pos < 0 || pos >= n) return pos;
    int i = pos;
    while (i < n) {
        const char c = text[i];
        if (IsAsciiDigit(c) || c == '.') {
            ++i;
        } else if (c == 'e' && i + 1 < n &&
                   (IsAsciiDigit(text[i + 1]) || text[i + 1] == '+' || text[i + 1] == '-')) {
            ++i;
            if ((text[i] == '+' || text[i] == '-') && i + 1 < n && IsAsciiDigit(text[i + 1])) ++i;
        } else {
            break;
        }
    }
    return i;
}

int MatchAt(const std::string& text, const char* pattern, int pos, int foldCase) {
    const int n = Length(text);
    const int m = pattern ? static_cast<int>(std::strlen(pattern)) : 0;
    if (pos < 0 || n == 0 || m == 0 || m > n || pos >= n || pos + m > n) return 0;
    for (int k = 0; k < m; ++k) {
        char a = text[pos + k];
        char b = pattern[k];
        if (foldCase == 1) {
            a = FoldAscii(a);
            b = FoldAscii(b);
        }
        if (a != b) return 0;
    }
    return 1;
}

void DeleteCharAt(std::string& text, int pos) {
    if (pos < 0 || pos >= Length(text)) return;
    text.erase(static_cast<size_t>(pos), 1);
}

void InsertCharAt(std::string& text, char ch, int pos) {
    if (pos < 0 || pos > Length(text)) return;
    text.insert(text.begin() + pos, ch);
}

void DeleteRange(std::string& text, int from, int to) {
    if (from < 0) from = 0;
    if (to <= from || from >= Length(text)) return;
    if (to >= Length(text)) {
        text.resize(static_cast<size_t>(from));
        return;
    }
    text.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

bool CharInSet(const char* set, char ch) {
    if (ch == '\0' || set == nullptr) return false;
    return std::strchr(set, ch) != nullptr;
}

void RemoveCharsInSet(std::string& text, const char* set) {
    size_t out = 0;
    for (char c : text)
        if (!CharInSet(set, c)) text[out++] = c;
    text.resize(out);
}

void InsertStringAt(std::string& text, const std::string& insert, int pos) {
    if (pos < 0) pos = 0;
    if (pos >= Length(text)) {
        text += insert;
        return;
    }
    text.insert(static_cast<size_t>(pos), insert);
}

void RemoveCharsBelow(std::string& text, int limit) {
    size_t out = 0;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= limit) text[out++] = c;
    text.resize(out);
}

int FindClosingBracket(const std::string& text, int pos) {
    if (pos < 0) return 0;
    int depth = 1;
    for (int i = pos; i < Length(text); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            if (--depth == 0) return i;
        }
    }
    return 0;
}

bool CopySubstring(std::string& dst, const std::string& src, int from, int to) {
    dst.clear();
    if (from < 0 || from >= Length(src)) return false;
    const int end = to > Length(src) ? Length(src) : to;
    if (end > from) dst.assign(src, static_cast<size_t>(from), static_cast<size_t>(end - from));
    return to - from >= 1 && Length(dst) == to - from;
}

bool HasPrintableChar(const std::string& text) {
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 33 && u <= 126) return true;
    }
    return false;
}

bool HasDigit(const std::string& text) {
    for (char c : text)
        if (IsAsciiDigit(c)) return true;
    return false;
}

bool ReplaceSubstrings(std::string& text, const char* pattern, const char* replacement,
                       int limit, int foldCase) {
    const int m = pattern ? static_cast<int>(std::strlen(pattern)) : 0;
    const int r = replacement ? static_cast<int>(std::strlen(replacement)) : 0;
    int pos = 0;
    while (pos < limit && pos < Length(text)) {
        if (m > 0 && MatchAt(text, pattern, pos, foldCase)) {
            if (Length(text) - m + r > limit) return false;
            text.replace(static_cast<size_t>(pos), static_cast<size_t>(m),
                         replacement ? replacement : "");
            pos += r;
        } else {
            ++pos;
        }
    }
    return true;
}

int NormalizeExponentText(std::string& text) {
    std::string shortened;
    shortened.reserve(text.size());
    bool leftOut = false;
    bool exponentDone = false;
    const int n = Length(text);
    for (int i = 0; i < n; ++i) {
        const char c = text[i];
        shortened += c;
        if (exponentDone || (c != 'E' && c != 'e') || i + 1 >= n) continue;
        const char sign = text[i + 1];
        if (sign != '+' && sign != '-') continue;
        exponentDone = true;
        ++i;  // the sign
        if (sign == '-') shortened += '-';
        else leftOut = true;
        // Up to two leading zeros go, but the exponent keeps at least one digit.
        for (int zeros = 0; zeros < 2 && i + 2 < n && text[i + 1] == '0' &&
                            IsAsciiDigit(text[i + 2]);
             ++zeros) {
            ++i;
            leftOut = true;
        }
    }
    if (shortened.size() >= 39) return 1;
    if (leftOut) text = shortened;
    return 0;
}
