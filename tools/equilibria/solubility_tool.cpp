#include "tools/equilibria/solubility_tool.h"

#include "tools/equilibria/dissociation.h"
#include "tools/equilibria/field_text.h"
#include "tools/equilibria/solubility.h"
#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/number_text.h"

namespace {

// Reads the number fields in order; the first bad one ends the reading. given is set by any
// filled field but the solvent mass, also one after a bad field, so that a refusal never empties
// what was typed (a bad solvent mass is read before the amount and mass). False on a bad field.
bool ReadNumbers(const SolubilityToolInput& in, SolubilityTables& t, bool& given) {
    struct NumberField {
        const std::string& typed;
        std::string& text;
        bool isInput;  // every field but the solvent mass; these must be above 0
    };
    const NumberField numbers[] = {
        {in.ksp, t.value[KspValue], true},
        {in.cationConcentration, t.value[CationValue], true},
        {in.anionConcentration, t.value[AnionValue], true},
        {in.commonAnion, t.value[CommonAnionValue], true},
        {in.commonCation, t.value[CommonCationValue], true},
        {in.solventMass, t.solventMass, false},
        {in.amount, t.amount[0], true},
        {in.mass, t.mass[0], true},
    };
    for (const NumberField& f : numbers)
        if (f.isInput && !ToolFieldText(f.typed).empty()) given = true;
    for (const NumberField& f : numbers) {
        const std::string text = ToolFieldText(f.typed);
        if (text.empty()) continue;
        double value = 0;
        const bool valid = ParseWholeNumber(text, value) && (!f.isInput || value > 0);
        if (!valid) return false;
        f.text = text;
    }
    return true;
}

// The first rule the typed combination breaks, or false when it breaks none.
bool CombinationMessage(const SolubilityTables& t, EquilibriumMessage& message) {
    const bool k = !t.value[KspValue].empty();
    const bool cation = !t.value[CationValue].empty();
    const bool anion = !t.value[AnionValue].empty();
    const bool commonCation = !t.value[CommonCationValue].empty();
    const bool commonAnion = !t.value[CommonAnionValue].empty();
    const bool concentration = cation || anion;
    const bool common = commonCation || commonAnion;
    if (k && concentration && common) {
        message = CommonIonAndConcentrationMessage;
    } else if ((k && concentration) || (cation && anion)) {
        message = OnlyOneValueMessage;
    } else if ((concentration && common) || (commonCation && commonAnion)) {
        message = CommonIonFieldMessage;
    } else if (common && !k) {
        message = MissingProductMessage;
    } else {
        return false;
    }
    return true;
}

// Runs the solver the filled values call for; false when none applies.
bool Solve(SolubilityTables& t) {
    const bool k = !t.value[KspValue].empty();
    const bool common = !t.value[CommonCationValue].empty() || !t.value[CommonAnionValue].empty();
    if (k && !common) {
        SolveSolubilityFromKsp(t);
    } else if (!t.value[CationValue].empty()) {
        SolveSolubilityFromCation(t);
    } else if (!t.value[AnionValue].empty()) {
        SolveSolubilityFromAnion(t);
    } else if (k && common) {
        SolveSolubilityCommonIon(t);
    } else {
        return false;
    }
    return true;
}

// The results of a solution whose dissociation balances.
void ShowResults(const SolubilityTables& t, const DissociationCheck& check,
                 SolubilityToolOutcome& out) {
    for (int r = 0; r < 4; ++r) {
        out.amounts[r] = t.amount[r];
        out.masses[r] = t.mass[r];
    }
    for (int i = 0; i < 2; ++i) {
        out.ionFormulas[i] = check.ions[i];
        out.expressionExponents[i] = check.coefficients[i];
        out.inputExponents[i] = check.coefficients[i];
        out.resultExponents[i] = check.coefficients[i];
    }
    out.resultKsp = t.value[KspValue];
    out.resultConcentrations[0] =
        FormatG(ReadDecimal(t.value[CommonCationValue]) + ReadDecimal(t.value[CationValue]));
    out.resultConcentrations[1] =
        FormatG(ReadDecimal(t.value[CommonAnionValue]) + ReadDecimal(t.value[AnionValue]));
}

// A dissociation that does not balance shows no ions and no results.
void ClearResults(SolubilityToolOutcome& out) {
    const std::string empty;
    for (int r = 1; r < 4; ++r) {
        out.amounts[r] = empty;
        out.masses[r] = empty;
    }
    for (int i = 0; i < 2; ++i) {
        out.ionFormulas[i] = empty;
        out.expressionExponents[i] = empty;
        out.inputExponents[i] = empty;
        out.resultConcentrations[i] = empty;
        out.resultExponents[i] = empty;
    }
    out.resultKsp = empty;
}

// Without any number typed only the Ksp expression stays: every number field is emptied.
void ClearNumbers(SolubilityToolOutcome& out) {
    const std::string empty;
    for (int r = 0; r < 4; ++r) {
        out.amounts[r] = empty;
        out.masses[r] = empty;
    }
    out.ksp = out.cationConcentration = out.anionConcentration = empty;
    out.commonCation = out.commonAnion = empty;
    out.resultKsp = empty;
    for (int i = 0; i < 2; ++i) {
        out.resultConcentrations[i] = empty;
        out.resultExponents[i] = empty;
        out.inputExponents[i] = empty;
    }
}

}  // namespace

SolubilityToolOutcome CalculateSolubilityProduct(const SolubilityToolInput& input) {
    SolubilityToolOutcome out;
    SolubilityTables t;
    bool given = false;
    if (!ReadNumbers(input, t, given)) {
        if (!given) ClearNumbers(out);
        out.messages.push_back(NumberMessage);
        return out;
    }
    t.formula[0] = ToolFieldText(input.formula);
    t.formula[1] = ToolFieldText(input.cation);
    t.formula[2] = ToolFieldText(input.anion);
    t.formula[3] = ToolFieldText(input.component);
    // Without numbers, one mole of salt shows the expression.
    if (!given) t.amount[0] = "1";

    FormulaMessageBuffer.clear();
    const int converted = ConvertSolventAmounts(t);
    if (!(ReadDecimal(t.solventMass) > 0)) {
        out.messages.push_back(MissingSolventMessage);
        return out;
    }
    if (LeadingNumber(t.formula[0]) != 0) {
        out.messages.push_back(IllegalCompoundMessage);
        return out;
    }
    EquilibriumMessage broken;
    if (CombinationMessage(t, broken)) {
        out.messages.push_back(broken);
        return out;
    }
    if (!Solve(t)) {
        if (converted == SolventAmountsMassFormulaError) out.formulaMessage = FormulaMessageBuffer;
        return out;
    }

    const DissociationCheck check =
        CheckSaltDissociation(input.formula, input.cation, input.anion, input.component);
    if (check.result == DissociationBalanced) {
        ShowResults(t, check, out);
    } else {
        out.messages.push_back(check.result == DissociationUnbalanced ? BalanceErrorMessage
                               : check.tooLong                        ? FormulaTooLongMessage
                                                                      : FormulaErrorMessage);
        ClearResults(out);
    }
    if (!given) ClearNumbers(out);
    return out;
}
