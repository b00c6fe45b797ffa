// The MS matchers: lookup in the fragment list, and the search over the sub-formulas of the
// molecular formula.
#include <algorithm>
#include <cmath>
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

// Relative margin of the search's bounds: the float sum of 22 products and a base strays from
// the exact one by well under 3E-6 of its size.
constexpr double BoundMargin = 1e-5;

}  // namespace

std::string MsIterationLine(const MsIterationPlan& plan, const std::vector<int64_t>& counts,
                            float mass, bool showFormula) {
    return MassColumn(mass) + FormulaColumn(FragmentFormula(plan, counts, showFormula)) + " \n";
}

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
    FormulaComposition composition{};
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

// The sub-formulas within the window are found by mass bounds: the groups are chosen from the
// last (slowest in odometer order) to the first, each count ascending, so the lines come in
// odometer order; a count is passed over when no choice of the groups still open can bring the
// mass into the window. Bounds are reckoned in double with a margin wider than the rounding of
// the single-precision sum, which alone decides a match, so the bounds never drop a match. The
// choice is kept as a stack of levels (counts_, fixed_, level_), so a search cut short resumes
// at the count it was about to try.
MsMassSearch::MsMassSearch(float x, float t, const MsIterationPlan& plan, bool showFormula)
    : plan_(&plan), low_(x - t), high_(x + t), showFormula_(showFormula), below_(plan.groups.size() + 1, 0.0),
      fixed_(plan.groups.size(), 0.0), counts_(plan.groups.size(), 0) {
    // Nothing lies strictly inside an empty window.
    if (!plan.usable || !(low_ < high_)) {
        done_ = true;
        return;
    }
    for (size_t i = 0; i < plan.groups.size(); ++i)
        below_[i + 1] =
            below_[i] + static_cast<double>(plan.groups[i].choices - 1) * static_cast<double>(plan.groups[i].mass);
    const double scale = std::fabs(static_cast<double>(high_)) + std::fabs(static_cast<double>(low_)) +
                         2.0 * std::fabs(static_cast<double>(plan.base));
    const double margin = scale * BoundMargin + 1e-30;
    lowBound_ = static_cast<double>(low_) - margin;
    highBound_ = static_cast<double>(high_) + margin;
    if (!counts_.empty()) {
        level_ = counts_.size() - 1;
        fixed_[level_] = static_cast<double>(plan.base);
    }
}

bool MsMassSearch::Continue(int64_t& steps, std::string& text) {
    if (done_) return true;
    const size_t n = counts_.size();
    if (n == 0) {  // the one, empty combination
        Leaf(text);
        done_ = true;
        return true;
    }
    for (;;) {
        const size_t k = level_;
        const MsGroup& group = plan_->groups[k];
        const double mass = group.mass, fixed = fixed_[k], below = below_[k];
        int64_t c = counts_[k];
        if (entering_) {
            entering_ = false;
            const double lightest = (lowBound_ - fixed - below) / mass;  // fewest of the group
            if (lightest > static_cast<double>(group.choices - 1)) c = group.choices;
            else c = lightest > 1.0 ? static_cast<int64_t>(lightest) - 1 : 0;
        }
        bool descend = false;
        for (; c < group.choices; ++c) {
            const double with = fixed + static_cast<double>(c) * mass;
            if (with >= highBound_) break;
            if (with + below <= lowBound_) continue;
            counts_[k] = c;
            if (steps <= 0) return false;  // cut short before trying c, which a resume tries
            --steps;
            if (k > 0) {
                fixed_[k - 1] = with;
                descend = true;
                break;
            }
            if (!Leaf(text)) {
                done_ = true;
                return true;
            }
        }
        if (descend) {
            level_ = k - 1;
            entering_ = true;
            continue;
        }
        // This level is done: back to the next count of the group above.
        counts_[k] = 0;
        if (k + 1 == n) {
            done_ = true;
            return true;
        }
        level_ = k + 1;
        ++counts_[level_];
    }
}

// The sum as the enumeration forms it, group by group in single precision; a line when it lies
// strictly inside the window. False once the text is full (then ended with the mark).
bool MsMassSearch::Leaf(std::string& text) {
    float s = plan_->base;
    for (size_t i = 0; i < counts_.size(); ++i) s += static_cast<float>(counts_[i]) * plan_->groups[i].mass;
    if (!(low_ < s && s < high_)) return true;
    text += MsIterationLine(*plan_, counts_, s, showFormula_);
    if (text.size() <= IterationValueTextLimit) return true;
    text += IterationOverflowMark;
    return false;
}

MsIteration::MsIteration(float t, const MsIterationPlan& plan, bool showFormula, size_t masses, int64_t steps)
    : t_(t), plan_(&plan), showFormula_(showFormula), massesLeft_(static_cast<int64_t>(masses)), steps_(steps) {}

void MsIteration::Turn(MsMassSearch& search, int64_t share, std::string& text) {
    int64_t left = share;
    search.Continue(left, text);
    steps_ -= share - left;
}

void MsIteration::FirstTurn(float x, std::string& text) {
    const int64_t share = std::max<int64_t>(steps_, 0) / std::max<int64_t>(massesLeft_, 1);
    if (massesLeft_ > 1) --massesLeft_;
    searches_.emplace_back(x, t_, *plan_, showFormula_);
    Turn(searches_.back(), share, text);
}

void MsIteration::Finish(std::vector<std::string>& texts) {
    const size_t n = std::min(searches_.size(), texts.size());
    const auto cutShort = [this, n] {
        int64_t cut = 0;
        for (size_t i = 0; i < n; ++i) cut += searches_[i].Done() ? 0 : 1;
        return cut;
    };
    // Each round ends with every cut mass done or the steps spent: the last mass still cut in a
    // round is given all that is left.
    for (int64_t cut = cutShort(); cut > 0 && steps_ > 0; cut = cutShort())
        for (size_t i = 0; i < n; ++i)
            if (!searches_[i].Done()) Turn(searches_[i], steps_ / cut--, texts[i]);
    for (size_t i = 0; i < n; ++i)
        if (!searches_[i].Done()) texts[i] += IterationOverflowMark;
}

void MatchMsFragments(float x, float t, const MsIterationPlan& plan, bool showFormula, std::string& valueText) {
    MsIteration iteration(t, plan, showFormula, 1);
    std::vector<std::string> texts(1);
    iteration.FirstTurn(x, texts[0]);
    iteration.Finish(texts);
    valueText += texts[0];
}
