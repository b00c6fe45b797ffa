// The preparation every entry point runs before evaluating: blanks out, sign rewrites, implicit
// products, then the checks that reject what the core would misread, and lower case.
#include <algorithm>
#include <cstring>

#include "core/evaluator/evaluator.h"
#include "core/evaluator/expression_text.h"
#include "core/text/cp1252.h"

namespace {

// The working text holds at most this many characters; longer input is refused.
constexpr size_t WorkingTextLimit = 1023;

inline bool IsNumberChar(char c) { return IsAsciiDigit(c) || c == '.'; }                // D
inline bool IsVariableChar(char c) { return c == 'x' || c == 'y' || c == 'X' || c == 'Y'; }  // V
inline bool IsOperand(char c) { return IsNumberChar(c) || IsVariableChar(c); }            // D or V
inline char FoldAscii(char c) { return IsAsciiUpper(c) ? static_cast<char>(c + 32) : c; }
inline char CharAt(const std::string& t, int i) {
    return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : '\0';
}

// A set of characters as a table: the preparation tests every character against several sets.
class CharSet {
public:
    constexpr explicit CharSet(const char* members) : member_() {
        for (; *members != '\0'; ++members) member_[static_cast<unsigned char>(*members)] = true;
    }
    constexpr bool operator()(char c) const { return member_[static_cast<unsigned char>(c)]; }

private:
    bool member_[256];
};
constexpr CharSet IsSign("+-");
constexpr CharSet IsOperator("+*-/^%");
constexpr CharSet IsBlank(" \t");
constexpr CharSet OpensOperand("+*(-/^%");  // an operand must follow these
constexpr CharSet ClosesBadly("*)/^%");     // ...so none of these may
constexpr CharSet ResetsRun("+-*()/^%0123456789");

// Whether pattern stands in t at pos, A-Z read as a-z on both sides.
inline bool MatchFold(const std::string& t, int pos, const char* pattern) {
    if (pos < 0) return false;
    size_t i = static_cast<size_t>(pos);
    for (; *pattern != '\0'; ++pattern, ++i)
        if (i >= t.size() || FoldAscii(t[i]) != FoldAscii(*pattern)) return false;
    return true;
}

// Length of the run of letters at pos (at most 8), and whether such a run names a function.
int LetterRun(const std::string& t, int pos) {
    int k = 0;
    while (k < 8 && IsAsciiAlpha(CharAt(t, pos + k))) ++k;
    return k;
}
bool RunIsFunction(const std::string& t, int pos, int length) {
    return FindEvaluatorFunction(t.data() + pos, length, true) != nullptr;
}

// Inserts '*' at every position p (1 <= p < length) for which wantsStarBefore(p) holds.
template <typename Rule>
void InsertStarsWhere(std::string& t, Rule wantsStarBefore) {
    for (int p = 1; p < static_cast<int>(t.size()); ++p) {
        if (wantsStarBefore(p)) {
            t.insert(t.begin() + p, '*');
            ++p;
        }
    }
}

bool IsExponentMarker(const std::string& t, int i) {
    if (CharAt(t, i) != 'E') return false;
    if (MatchFold(t, i, "EG(")) return false;                                    // DEG(
    if (FoldAscii(CharAt(t, i - 1)) == 'c' && MatchFold(t, i + 1, "IL(")) return false;  // CEIL(
    return true;
}

}  // namespace

void InsertZeroBeforeMinus(std::string& text) {
    if (!text.empty() && text[0] == '-') text.insert(text.begin(), '0');
    for (int i = 1; i < static_cast<int>(text.size()); ++i) {
        if (text[i] == '-' && text[i - 1] == '(') {
            text.insert(text.begin() + i, '0');
            ++i;
        }
    }
}

void NormalizeExpression(std::string& text) {
    // Runs of signs fold to one sign by the number of minus signs.
    for (int i = 0; i + 1 < static_cast<int>(text.size()); ++i) {
        if (!IsSign(text[i]) || !IsSign(text[i + 1])) continue;
        int j = i;
        int minus = 0;
        while (j < static_cast<int>(text.size()) && IsSign(text[j])) {
            if (text[j] == '-') ++minus;
            ++j;
        }
        text.replace(static_cast<size_t>(i), static_cast<size_t>(j - i), 1,
                     minus % 2 ? '-' : '+');
    }
    // EXP( is e to a power.
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        if (MatchFold(text, i, "EXP(")) {
            text.replace(static_cast<size_t>(i), 4, "e^(");
            i += 2;
        }
    }
    // '1E+5' is '1E5' (a '+' that ends the text stays, for the checks to find).
    for (int i = 1; i + 1 < static_cast<int>(text.size()); ++i) {
        if (text[i] == '+' && text[i - 1] == 'E') {
            text.erase(static_cast<size_t>(i), 1);
            --i;
        }
    }
}

void InsertImplicitProducts(std::string& t) {
    auto operandOrClose = [&](char c) { return IsOperand(c) || c == 'e' || c == ')'; };
    // A pass can only insert where its characters stand; an inserted '*' adds none of them.
    bool variable = false, open = false, close = false, letter = false, lowerE = false;
    bool letterM = false, letterP = false;
    for (char c : t) {
        variable = variable || IsVariableChar(c);
        open = open || c == '(';
        close = close || c == ')';
        letter = letter || IsAsciiAlpha(c);
        lowerE = lowerE || c == 'e';
        letterM = letterM || c == 'm' || c == 'M';
        letterP = letterP || c == 'p' || c == 'P';
    }
    // 1 to 4 look at two neighbours only, and a '*' put between two is neither's neighbour
    // in any of them (nor part of "EXP("), so one pass inserts what the four would:
    // 1: '2x', 'xy', 'xx'; 2: 'x2'; 3: ')(', ')2', ')x', ')e'; 4: '2(', 'x('.
    if (variable || open || close) {
        InsertStarsWhere(t, [&](int p) {
            const char a = t[p - 1];
            const char b = t[p];
            if (IsOperand(a) && IsVariableChar(b)) return true;
            if (IsVariableChar(a) && IsOperand(b)) return true;
            if (a == ')' && (IsOperand(b) || b == 'e' || b == '(') && !MatchFold(t, p, "EXP("))
                return true;
            return (IsOperand(a) || a == ')') && b == '(';
        });
    }
    if (!letter) return;  // the passes below all stand before or after letters
    // 5: before a function name: '2sin(x)', 'xcos(x)', 'pisin(x)', and 'xsin(' inside a run.
    for (int p = 1; open && p < static_cast<int>(t.size());) {
        if (IsAsciiAlpha(t[p])) {
            const int k = LetterRun(t, p);
            if (CharAt(t, p + k) == '(' && RunIsFunction(t, p, k)) {
                if (operandOrClose(t[p - 1]) || (p >= 2 && MatchFold(t, p - 2, "PI"))) {
                    t.insert(t.begin() + p, '*');
                    ++p;
                }
                p += k;
                continue;
            }
        }
        ++p;
    }
    // 6: before MCALC(
    if (letterM && open) {
        InsertStarsWhere(t, [&](int p) {
            return operandOrClose(t[p - 1]) && MatchFold(t, p, "MCALC(");
        });
    }
    if (letterP) {
        // 7: before PI: '2pi', ')PI'
        InsertStarsWhere(t, [&](int p) {
            return operandOrClose(t[p - 1]) && MatchFold(t, p, "PI");
        });
        // 8: after PI: 'pi2', 'pix', 'pie', 'PI('
        InsertStarsWhere(t, [&](int p) {
            return p >= 2 && MatchFold(t, p - 2, "PI") &&
                   (IsOperand(t[p]) || t[p] == 'e' || t[p] == '(');
        });
        // 9: 'pipi'
        InsertStarsWhere(t, [&](int p) {
            return p >= 2 && MatchFold(t, p - 2, "PI") && MatchFold(t, p, "PI");
        });
    }
    if (!lowerE) return;
    // 10: after e: 'e2', 'ex', 'e(', 'epi' (not the e of exp( or deg()
    InsertStarsWhere(t, [&](int p) {
        const int e = p - 1;
        return t[e] == 'e' && (IsOperand(t[p]) || t[p] == '(' || MatchFold(t, p, "PI")) &&
               !MatchFold(t, e, "exp(") && !MatchFold(t, e, "eg(");
    });
    // 11: before e: '2e', 'xe', ')e', 'ee'
    InsertStarsWhere(t, [&](int p) {
        return t[p] == 'e' && (IsOperand(t[p - 1]) || t[p - 1] == ')' || t[p - 1] == 'e') &&
               !MatchFold(t, p, "EXP(");
    });
}

namespace {

// The steps of the validation, in order. Their loops stop at the first fault found; a few single
// checks (a marker first, a letter and '(' at the start, an operator at the end) set their code
// over any found before.

// 1-3: where an exponent marker may stand, and no second marker in one number ('1E5E3').
void CheckExponentMarkers(const std::string& t, int& code) {
    const int n = static_cast<int>(t.size());
    const bool markers = t.find('E') != std::string::npos;
    if (IsExponentMarker(t, 0)) code = 1;
    if (n >= 2 && markers) {
        if (IsExponentMarker(t, 1) && !IsAsciiDigit(t[0])) code = 1;
        for (int i = 2; i < n && code == 0; ++i) {
            if (!IsExponentMarker(t, i)) continue;
            const char next = CharAt(t, i + 1);
            const char before = t[i - 1];
            if (!IsAsciiDigit(next) && next != '-') code = 1;
            if (next == '-' && !IsAsciiDigit(CharAt(t, i + 2))) code = 1;
            if (!IsNumberChar(before)) code = 1;
            if (before == '.' && !IsAsciiDigit(t[i - 2])) code = 1;
        }
    }
    // 3: '1E5E3'
    for (int i = 0; markers && i + 1 < n && code == 0; ++i) {
        if (!IsExponentMarker(t, i)) continue;
        int j = i + 1;
        if (t[j] == '-') ++j;
        while (j < n && IsNumberChar(t[j])) ++j;
        if (j < n && t[j] == 'E') code = 7;
    }
}

// 5: operands and operators in turn (on the folded text).
void CheckOperandsInTurn(const std::string& t, int mode, int& code) {
    const int n = static_cast<int>(t.size());
    bool operandExpected = true;
    for (int i = 0; i < n && code == 0;) {
        const char c = t[i];
        const bool operandLetter =
            c == 'x' || (c == 'y' && mode == 1) || c == 'e';
        if (IsOperator(c)) {
            operandExpected = true;
            ++i;
        } else if (c == '(' || c == ')') {
            ++i;
        } else if (IsNumberChar(c)) {
            if (!operandExpected) {
                code = 1;
            } else {
                i = ScanNumberEnd(t, i);
                operandExpected = false;
            }
        } else if (operandExpected && operandLetter && !IsAsciiAlpha(CharAt(t, i + 1))) {
            if (IsAsciiAlpha(CharAt(t, i - 1))) code = 1;
            operandExpected = false;
            ++i;
        } else if (operandExpected && MatchFold(t, i, "pi") && !IsAsciiAlpha(CharAt(t, i + 2))) {
            if (IsAsciiAlpha(CharAt(t, i - 1))) code = 1;
            operandExpected = false;
            i += 2;
        } else if (IsAsciiAlpha(c)) {
            const int k = LetterRun(t, i);
            if (CharAt(t, i + k) == '(' && RunIsFunction(t, i, k)) i += k + 1;
            else code = 1;
        } else {
            code = 1;
        }
    }
}

// 6-8: two operators in a row, a '(' after neither a function name nor an operator, an
// operator at the end.
void CheckOperatorNeighbours(const std::string& t, int& code) {
    const int n = static_cast<int>(t.size());
    // 6: two operators in a row ('2+*3', '()', '2^^3').
    for (int i = 0; i + 1 < n && code == 0; ++i)
        if (OpensOperand(t[i]) && ClosesBadly(t[i + 1])) code = 2;
    // 7: '(' after something that is neither a function name nor an operator.
    if (n >= 2 && t[1] == '(' && IsAsciiAlpha(t[0])) code = 6;
    for (int i = 2; i < n && code == 0; ++i) {
        if (t[i] != '(') continue;
        const char c1 = t[i - 2];
        const char c2 = t[i - 1];
        if (IsAsciiAlpha(c1) && IsAsciiAlpha(c2) && c1 != 'p' && c2 != 'i') continue;
        if (!OpensOperand(c2)) code = 6;
    }
    // 8
    if (n > 0 && (t[n - 1] == '-' || t[n - 1] == '^')) code = 1;
}

// 9-12: points beside digits, balanced brackets, numbers under 20 characters, no long runs
// without an operator, bracket or digit.
void CheckShape(const std::string& t, int& code) {
    const int n = static_cast<int>(t.size());
    // 9: a point needs a digit beside it.
    for (int i = 0; i < n && code == 0; ++i)
        if (t[i] == '.' && !IsAsciiDigit(CharAt(t, i - 1)) && !IsAsciiDigit(CharAt(t, i + 1)))
            code = 1;
    // 10: brackets balance.
    if (code == 0) {
        int depth = 0;
        for (int i = 0; i < n && depth >= 0; ++i) {
            if (t[i] == '(') ++depth;
            else if (t[i] == ')') --depth;
        }
        if (depth != 0) code = 3;
    }
    // 11: numbers of 20 characters or more.
    for (int i = 0; i < n && code == 0;) {
        if (IsNumberChar(t[i])) {
            const int end = ScanNumberEnd(t, i);
            if (end - i >= 20) code = 4;
            i = end;
        } else {
            ++i;
        }
    }
    // 12: long runs without an operator, bracket or digit.
    int run = 0;
    for (int i = 0; i < n && code == 0; ++i) {
        if (ResetsRun(t[i])) run = 0;
        if (++run == 14) code = 5;
    }
}

}  // namespace

int ValidateExpression(std::string& t, int mode) {
    int code = 0;
    CheckExponentMarkers(t, code);
    // 4
    for (char& c : t) c = FoldAscii(c);
    CheckOperandsInTurn(t, mode, code);
    CheckOperatorNeighbours(t, code);
    CheckShape(t, code);
    return code == 0 ? 0 : code + 11;
}

int PrepareExpression(std::string& text, int mode) {
    if (text.size() > WorkingTextLimit) return 12;
    text.erase(std::remove_if(text.begin(), text.end(), IsBlank), text.end());
    InsertZeroBeforeMinus(text);
    NormalizeExpression(text);
    InsertImplicitProducts(text);
    return ValidateExpression(text, mode);
}
