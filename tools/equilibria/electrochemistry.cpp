#include "tools/equilibria/electrochemistry.h"

#include "tools/equilibria/thermochemistry.h"

#include "core/balance/balance.h"
#include "core/balance/equation_text.h"
#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/cp1252.h"
#include "core/text/number_text.h"
#include "core/text/stringutil.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float Faraday = 96485;        // C/mol
constexpr float GasConstant = 8.31451;  // J/(mol K)
constexpr int FixedDecimals = 6;        // what "%f" writes behind the point

// An "e" followed by "-" at the start or after a character that is not a letter.
bool HasElectronTerm(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == 'e' && text[i + 1] == '-' && (i == 0 || !IsAsciiAlpha(text[i - 1]))) return true;
    }
    return false;
}

int Balance(std::string& equation) {
    std::string table;
    uint8_t dHMissing = 0, dSMissing = 0;
    float dH = 0, dS = 0;
    return BalanceChemicalEquation(FormulaBalancerMode, dHMissing, dSMissing, 0, BalanceLimitMin, BalanceLimitMid,
                                   BalanceLimitMax, dH, dS, equation, table);
}

// Coefficients off, blanks out, balanced: the balancer's status.
int StripAndBalance(std::string& equation) {
    StripCoefficients(equation);
    RemoveBlanks(equation);
    return Balance(equation);
}

// How many decimals a potential text stands for: the characters behind its last point plus one,
// or its whole length when it has no point.
int PrecisionWidth(const std::string& text) {
    const std::size_t point = text.rfind('.');
    if (point == std::string::npos) return static_cast<int>(text.size());
    return static_cast<int>(text.size() - point);
}

// A field of a relation: its value, or empty (nothing typed, or 0), or an input error.
struct RelationField {
    bool error = false;
    bool empty = true;
    float value = 0;
};

RelationField ReadRelationField(const std::string& typed) {
    RelationField field;
    std::string text = typed.substr(0, RelationFieldLimit);
    RemoveBlanks(text);
    if (text.empty()) return field;
    double value = 0;
    if (!ParseWholeNumber(text, value, SinglePrecision)) {
        field.error = true;
        return field;
    }
    field.value = static_cast<float>(value);
    field.empty = field.value == 0;
    return field;
}

// Reads the three fields; with no input error the index of the one empty field, -1 when none
// is empty, -2 otherwise.
int EmptyRelationField(const std::string (&typed)[3], RelationField (&fields)[3]) {
    int empty = -1, count = 0;
    bool error = false;
    for (int i = 0; i < 3; ++i) {
        fields[i] = ReadRelationField(typed[i]);
        error = error || fields[i].error;
        if (fields[i].empty) {
            empty = i;
            ++count;
        }
    }
    if (error || count > 1) return -2;
    return empty;
}

}  // namespace

ListFileFormat RedoxListFormat() {
    ListFileFormat format;
    format.path = RedoxDataFile;
    format.recordLines = RedoxRecordLines;
    format.keyLine = RedoxKeyLine;
    format.keyLimit = RedoxKeyLimit;
    format.noun = EquationNoun;
    format.ending = HighlightDuring;
    return format;
}

int ToggleFlagBit(int flags, int bit) { return flags >= 0 && flags <= 3 ? flags ^ bit : flags; }

CellReaction CombineHalfCells(const std::string& first, const std::string& second, const std::string& e1,
                              const std::string& e2, int options) {
    CellReaction cell;
    const std::string typed1 = first.substr(0, HalfReactionLimit), typed2 = second.substr(0, HalfReactionLimit);
    std::string half1 = typed1, half2 = typed2;
    RemoveBlanks(half1);
    RemoveBlanks(half2);
    std::string equation;
    bool keepElectrons = false;
    if (!half1.empty() && !half2.empty()) {
        equation = half1;
        JoinHalfReactions(equation, half2);
    } else if (!half1.empty() || !half2.empty()) {
        // One half reaction alone is balanced as it stands, with its electrons if it has any.
        equation = half1.empty() ? typed2 : typed1;
        keepElectrons = HasElectronTerm(equation);
    }
    RemoveBlanks(equation);
    RemovePhaseMarks(equation);
    RemoveBlanks(equation);
    if (!keepElectrons) RemoveElectronTerms(equation);
    RemoveBlanks(equation);
    FormulaMessageBuffer.clear();
    cell.status = StripAndBalance(equation);
    if (cell.status == BalanceOk) {
        int nothingLeft = 0;
        if (options & MergeWaterIonsOption) nothingLeft = MergeWaterIons(equation);
        if (options & RemoveCommonSpeciesOption) nothingLeft = CancelCommonSpecies(0, equation);
        if (nothingLeft != 0) {
            FormatFormulaError(SpeciesRemovedStatus, "");
            cell.status = SpeciesRemovedStatus;
        } else {
            cell.status = StripAndBalance(equation);
        }
    }
    if (cell.status != BalanceOk) {
        cell.reaction = FormulaMessageBuffer;
        return cell;
    }
    cell.reaction = equation;

    std::string p1 = e1.substr(0, PotentialLimit), p2 = e2.substr(0, PotentialLimit);
    RemoveBlanks(p1);
    RemoveBlanks(p2);
    if (p1.empty() && p2.empty()) return cell;
    double value = 0;
    for (const std::string* p : {&p1, &p2}) {
        if (!p->empty() && !ParseWholeNumber(*p, value)) {
            cell.potentialError = true;
            return cell;
        }
    }
    cell.potential = CellPotentialText(p1, p2);
    return cell;
}

std::string CellPotentialText(const std::string& e1, const std::string& e2) {
    double v1 = 0, v2 = 0;
    if (!e1.empty()) ParseWholeNumber(e1, v1);
    if (!e2.empty()) ParseWholeNumber(e2, v2);
    const float sum = static_cast<float>(v1 + v2);
    const std::string fixed = FormatNumber("%f", sum);
    if (e1.find('.') == std::string::npos && e2.find('.') == std::string::npos) return CutDecimals(fixed, -1);
    const int decimals = std::max(PrecisionWidth(e1), PrecisionWidth(e2)) - 1;
    return CutDecimals(fixed, std::min(decimals, FixedDecimals));
}

bool ReverseHalfReaction(std::string& reaction, std::string& potential) {
    const std::string text = reaction.substr(0, ReverseFieldLimit);
    const std::size_t arrow = text.find('>');
    if (arrow == std::string::npos || text.find('>', arrow + 1) != std::string::npos) return false;
    // The blanks on each side of the arrow stay on that side.
    std::size_t leftEnd = arrow;
    while (leftEnd > 0 && text[leftEnd - 1] == ' ') --leftEnd;
    std::size_t rightStart = arrow + 1;
    while (rightStart < text.size() && text[rightStart] == ' ') ++rightStart;
    reaction = text.substr(rightStart) + text.substr(leftEnd, arrow - leftEnd) + ">" +
               text.substr(arrow + 1, rightStart - arrow - 1) + text.substr(0, leftEnd);
    potential = NegatedPotential(potential.substr(0, ReverseFieldLimit));
    return true;
}

std::string NegatedPotential(const std::string& potential) {
    std::string text = potential;
    RemoveBlanks(text);
    if (text.empty()) return text;
    double value = 0;
    if (!ParseWholeNumber(text, value)) {
        std::string kept;
        for (char c : text) {
            if (IsAsciiDigit(c) || c == '.' || c == '-') kept += c;
        }
        text = kept;
        value = LeadingNumber(text);
    } else if (text[0] == '+') {
        text.erase(0, 1);
    }
    if (value == 0) return "0";
    if (value < 0) {
        // A negative value loses its sign; an exponent keeps its own.
        const std::size_t digits = text.find_first_not_of('-');
        return digits == std::string::npos ? std::string() : text.substr(digits);
    }
    return "-" + text;
}

RelationResult SolveFreeEnergyFromPotential(const std::string& e, const std::string& minusN, const std::string& dG) {
    RelationResult result;
    const std::string typed[3] = {e, minusN, dG};
    RelationField f[3];
    result.solved = EmptyRelationField(typed, f);
    if (result.solved < 0) {
        result.solved = -1;
        result.error = true;
        return result;
    }
    float value = 0;
    switch (result.solved) {
    case 0: value = f[2].value / (f[1].value * Faraday); break;
    case 1: value = f[2].value / (f[0].value * Faraday); break;
    default: value = f[1].value * Faraday * f[0].value; break;
    }
    result.value = FormatG(value);
    return result;
}

RelationResult SolveEquilibriumConstant(const std::string& t, const std::string& minusDG, const std::string& lnK) {
    RelationResult result;
    const std::string typed[3] = {t, minusDG, lnK};
    RelationField f[3];
    const int empty = EmptyRelationField(typed, f);
    if (empty == -2) {
        result.error = true;
        return result;
    }
    float logK = f[2].value;
    if (empty >= 0) {
        result.solved = empty;
        float value = 0;
        switch (empty) {
        case 0: value = f[1].value / (f[2].value * GasConstant); break;
        case 1: value = f[0].value * GasConstant * f[2].value; break;
        default:
            value = f[1].value / (f[0].value * GasConstant);
            logK = value;
            break;
        }
        result.value = FormatG(value);
    } else {
        result.error = true;  // all three given: K, then the box
    }
    // ln K is a single-precision value; K of it in double, so that a large ln K still gives
    // its power of ten rather than an overflow.
    result.k = FormatG(std::exp(static_cast<double>(logK)));
    return result;
}

const char* CalculationErrorText(int languageCode) {
    return languageCode == LanguageNorwegian
               ? "BEREGNINGSFEIL\n\nTo av feltene må inneholde tall.\nDet tredje feltet skal være tomt.\n"
               : "CALCULATION ERROR\n\nTwo of the fields must contain numeric data. \nThe third field must be "
                 "empty.\n";
}
