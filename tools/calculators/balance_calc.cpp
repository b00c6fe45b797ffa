#include "tools/calculators/balance_calc.h"

#include "core/balance/balance.h"
#include "core/formula/formula.h"
#include "settings/settings.h"

void TableLineEndsForEdit(std::string& table) {
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i] == '\n') table[i - 1] = '\r';
}

std::string StripEquationText(const std::string& typed) {
    std::string equation;
    for (char c : typed)
        if (static_cast<unsigned char>(c) > 32) equation += c;
    return equation;
}

int BalanceTypedEquation(const std::string& typed, std::string& shown, std::string& table) {
    std::string equation = StripEquationText(typed);
    table.clear();
    FormulaMessageBuffer.clear();
    uint8_t dHMissing = 0, dSMissing = 0;
    float dH = 0, dS = 0;
    const int status = BalanceChemicalEquation(FormulaBalancerMode, dHMissing, dSMissing, 0,
                                               BalanceLimitMin, BalanceLimitMid, BalanceLimitMax,
                                               dH, dS, equation, table);
    if (status == BalanceOk) {
        shown = equation;
        TableLineEndsForEdit(table);
    } else {
        shown = FormulaMessageBuffer;
        table.clear();
    }
    FormatFormulaError(99, "");
    return status;
}

bool ComputeFormulaInfo(const std::string& formula, std::string& result, std::string& table) {
    std::string copy = formula;
    float counts[CompositionRows][ElementCount] = {};
    uint8_t isotopeFlags[ElementCount] = {};
    int32_t kind = 0;
    float charge = 0, second = 0;
    result.clear();
    table.clear();
    FormulaMessageBuffer.clear();
    const float value = dcalk(counts, FormulaNormalMode, copy, isotopeFlags, 0, 3, kind, charge, second);
    const bool ok = value > -1.0f;
    if (ok) {
        FormatFormulaMassText(kind, second, value, result);
        FormatCompositionTable(counts, table, isotopeFlags, 0);
        TableLineEndsForEdit(table);
    } else {
        result = FormulaMessageBuffer;
    }
    FormatFormulaError(99, "");
    return ok;
}
