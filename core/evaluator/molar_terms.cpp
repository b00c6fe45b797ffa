// "MCALC(" formula ")" terms of a Calculator expression become the formula's molar mass (or the
// amount or mass its prefix asks for) before the expression is evaluated.
#include <cstdint>
#include <cstdio>

#include "core/evaluator/expression_text.h"
#include "core/formula/formula.h"

namespace {

constexpr int TermSearchLimit = 251;      // terms are looked for below this position
constexpr int FormulaLengthLimit = 79;    // a formula this long is refused
constexpr const char* TermStart = "MCALC(";
constexpr int TermStartLength = 6;

int FindTerm(const std::string& text) {
    for (int i = 0; i < TermSearchLimit && i < static_cast<int>(text.size()); ++i)
        if (MatchAt(text, TermStart, i, 1)) return i;
    return -1;
}

}  // namespace

int ExpandMolarMassTerms(std::string& text) {
    RemoveCharsBelow(text, 33);

    // A term multiplies what stands beside it: '2MCALC(H2O)' is '2*MCALC(H2O)'.
    for (int i = 0; i < TermSearchLimit && i < static_cast<int>(text.size()); ++i) {
        if (!MatchAt(text, TermStart, i, 1)) continue;
        if (i > 0 && !CharInSet("+-*(/^%", text[i - 1])) {
            InsertCharAt(text, '*', i);
            ++i;
        }
        const int close = FindClosingBracket(text, i + TermStartLength);
        if (close > 0 && close + 1 < static_cast<int>(text.size()) &&
            !CharInSet("+-*)/^%", text[close + 1]))
            InsertCharAt(text, '*', close + 1);
    }

    for (int start = FindTerm(text); start >= 0; start = FindTerm(text)) {
        const int open = start + TermStartLength;
        const int close = FindClosingBracket(text, open);
        if (close == 0 || close - open >= FormulaLengthLimit) return 1;
        std::string formula = text.substr(static_cast<size_t>(open),
                                          static_cast<size_t>(close - open));
        DeleteRange(text, start, close + 1);
        if (formula.find(',') != std::string::npos) return 3;

        static float counts[CompositionRows][ElementCount];
        static uint8_t isotopeFlags[ElementCount];
        int32_t kind = 0;
        float charge = 0.0f;
        float second = 0.0f;
        const float value = dcalk(counts, FormulaNormalMode, formula, isotopeFlags, 0, 3, kind,
                                  charge, second);
        if (value <= -1.0f) return 2;
        char number[48];
        std::snprintf(number, sizeof number, "%G", static_cast<double>(value));
        InsertStringAt(text, number, start);
    }
    return 0;
}
