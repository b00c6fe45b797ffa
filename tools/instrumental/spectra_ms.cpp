// The MS matchers: lookup in the fragment list, and the search over the sub-formulas of the
// molecular formula.
#include <cstring>

#include "core/formula/formula.h"
#include "core/text/cp1252.h"
#include "core/text/stringutil.h"
#include "tools/instrumental/spectra_assign.h"
#include "core/text/number_text.h"

namespace {

// The MS columns: the mass padded to MassWidth (and never glued to what follows), a formula
// followed by tabs up to the assignment column.
constexpr size_t MassWidth = 10;
constexpr size_t FormulaColumnEnd = 29;
constexpr size_t TabWidth = 8;
// Value text lengths after which a matcher stops with its overflow mark.
constexpr size_t ListValueTextLimit = 983;
constexpr size_t IterationValueTextLimit = 944;
constexpr const char* ListOverflowMark = ".... \n";
constexpr const char* IterationOverflowMark = "....... \n";
// Formula limits of the iteration.
constexpr float MaxFormulaMass = 100000000.0f;
constexpr int MaxCompositionEntries = 20;
constexpr size_t MaxGroupSymbol = 16;
constexpr int64_t MaxGroupCount = 1000000000;
constexpr float ElectronMassF = 0.000548572f;

std::string MassColumn(float mass) {
    std::string text = FormatG(mass);
    text.resize(text.size() < MassWidth ? MassWidth : text.size() + 1, ' ');
    return text;
}

// floor((29 - L) / 8) tabs bring a formula that starts in column 10 to the assignment column
// 32; a formula too long for that gets one tab, so that it never runs into the assignment.
std::string FormulaColumn(const std::string& formula) {
    const size_t tabs = formula.size() + TabWidth <= FormulaColumnEnd
                            ? (FormulaColumnEnd - formula.size()) / TabWidth
                            : 1;
    return formula + std::string(tabs, '\t');
}

// Cuts one group (an upper-case letter and what follows up to the next) into its symbol and
// the count text after it: an isotope mark in brackets belongs to the symbol, a closing bracket
// ends it, and so does a digit outside brackets. False when the symbol outgrows its table.
bool SplitGroup(const std::string& group, std::string& symbol, std::string& countText) {
    bool bracket = false, symbolDone = false;
    for (char c : group) {
        if (symbol.size() >= MaxGroupSymbol) return false;
        if (symbolDone) {
            countText += c;
        } else if (c == ']' || c == ')') {
            symbol += c;
            symbolDone = true;
        } else if (c == '[' || c == '(') {
            symbol += c;
            bracket = true;
        } else if (IsAsciiDigit(c) && !bracket) {
            countText += c;
            symbolDone = true;
        } else {
            symbol += c;
        }
    }
    return true;
}

// The number at the start of a count text; none, or 0, counts as 1.
int64_t GroupCount(const std::string& countText) {
    int64_t n = 0;
    for (char c : countText) {
        if (!IsAsciiDigit(c)) break;
        if (n < MaxGroupCount) n = n * 10 + (c - '0');
    }
    return n == 0 ? 1 : n;
}

float QuietMass(const std::string& text, FormulaComposition& composition, uint8_t option,
                float& charge) {
    std::string formula = text;
    int32_t kind = 0;
    float second = 0;
    charge = 0;
    return dcalk(composition.counts, FormulaNormalMode, formula, composition.isotopeFlags, 1,
                 option, kind, charge, second);
}

int CompositionEntries(const FormulaComposition& composition) {
    int entries = 0;
    for (const auto& row : composition.counts)
        for (float count : row)
            if (count != 0) ++entries;
    return entries;
}

// Symbols with a count above 0, the count written when above 1; without isotope marks every
// bracketed part is left out.
std::string FragmentFormula(const MsIterationPlan& plan, const std::vector<int64_t>& counts,
                            bool showIsotopes) {
    std::string formula;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) continue;
        formula += plan.groups[i].symbol;
        if (counts[i] > 1) formula += std::to_string(counts[i]);
    }
    if (showIsotopes) return formula;
    std::string plain;
    bool bracket = false;
    for (char c : formula) {
        if (c == '[' || c == '(') bracket = true;
        if (!bracket) plain += c;
        if (c == ']' || c == ')') bracket = false;
    }
    return plain;
}

}  // namespace

void MatchMsFragmentFile(float x, float t, const std::vector<MsFragmentReference>& list,
                         bool showFormula, std::vector<bool>& reported, std::string& valueText) {
    if (reported.size() < list.size()) reported.resize(list.size(), false);
    for (size_t r = 0; r < list.size(); ++r) {
        const MsFragmentReference& ref = list[r];
        if (reported[r] || !(x - t <= ref.mass && ref.mass <= x + t)) continue;
        reported[r] = true;
        const std::string mass = FormatG(ref.mass);
        const std::string formula = showFormula ? FormulaColumn(ref.formula) : std::string();
        if (valueText.size() + mass.size() + formula.size() > ListValueTextLimit) {
            valueText += ListOverflowMark;
            return;
        }
        valueText += MassColumn(ref.mass) + formula + ref.assignment + " \n";
    }
}

MsIterationPlan PrepareMsIteration(const std::string& formulaText) {
    MsIterationPlan plan;
    std::string formula = formulaText;
    RemoveBlanks(formula);
    FormulaComposition composition;
    float charge = 0;
    const float mass = QuietMass(formula, composition, 2, charge);
    if (!(mass > 0) || mass >= MaxFormulaMass) return plan;
    if (CompositionEntries(composition) >= MaxCompositionEntries) return plan;
    plan.base = -charge * ElectronMassF;

    // The charge was taken into the base; the groups come from the text before it.
    formula = formula.substr(0, formula.find_first_of("+-"));
    size_t i = 0;
    while (i < formula.size() && !IsAsciiUpper(formula[i])) ++i;
    while (i < formula.size()) {
        size_t end = i + 1;
        while (end < formula.size() && !IsAsciiUpper(formula[end])) ++end;
        if (plan.groups.size() == MaxMsGroups) return plan;
        MsGroup group;
        std::string countText;
        if (!SplitGroup(formula.substr(i, end - i), group.symbol, countText)) return plan;
        group.choices = GroupCount(countText) + 1;
        float groupCharge = 0;
        group.mass = QuietMass(group.symbol, composition, 0, groupCharge);
        if (!(group.mass > 0)) return plan;
        plan.groups.push_back(group);
        i = end;
    }
    plan.usable = true;
    return plan;
}

void MatchMsFragments(float x, float t, const MsIterationPlan& plan, bool showFormula,
                      std::string& valueText) {
    if (!plan.usable) return;
    const float low = x - t, high = x + t;
    if (!(low < high)) return;  // nothing lies strictly inside an empty window
    const size_t n = plan.groups.size();
    std::vector<int64_t> counts(n, 0);
    for (int64_t tried = 1;; ++tried) {
        if (tried > MaxMsCombinations) {
            valueText += IterationOverflowMark;
            return;
        }
        // The sum is built group by group and given up as soon as it reaches x + t.
        float s = plan.base;
        size_t rejectedAt = n;
        for (size_t i = 0; i < n; ++i) {
            s += static_cast<float>(counts[i]) * plan.groups[i].mass;
            if (s >= high) {
                rejectedAt = i;
                break;
            }
        }
        size_t next = 0;
        if (rejectedAt == n) {
            if (low < s && s < high) {
                valueText += MassColumn(s) + FormulaColumn(FragmentFormula(plan, counts, showFormula)) +
                             " \n";
                if (valueText.size() > IterationValueTextLimit) {
                    valueText += IterationOverflowMark;
                    return;
                }
            }
        } else {
            // The odometer would go on raising the counts below the lowest non-zero count up to
            // the group that gave up, and every sum on that way is at least as heavy (all
            // masses are positive and rounding keeps order): carry past them at once.
            size_t lowest = 0;
            while (lowest <= rejectedAt && counts[lowest] == 0) ++lowest;
            if (lowest > rejectedAt) return;  // even the lightest choice is too heavy
            counts[lowest] = 0;
            next = lowest + 1;
        }
        while (next < n && ++counts[next] >= plan.groups[next].choices) counts[next++] = 0;
        if (next >= n) return;
    }
}
