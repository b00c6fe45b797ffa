#include "tools/equilibria/thermochemistry.h"

#include "core/balance/balance.h"
#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/number_text.h"
#include "core/text/stringutil.h"
#include "settings/settings.h"

#include <cstdint>

namespace {

// The missing-data message (code 51) follows this much of the balanced text.
constexpr std::size_t BalancedShownBeforeMessage = 49;
// Cal --> J counts the decimals within this much of the typed text.
constexpr std::size_t CaloriesDecimalsWindow = 28;
constexpr double JoulesPerCalorie = 4.1868;
constexpr uint8_t MissingThermoDataCode = 51;

std::string ValueText(bool missing, float value, const char* unit) {
    return (missing ? std::string("?") : FormatG(value)) + unit;
}

}  // namespace

ThermoCalculation CalculateThermochemistry(const std::string& typed) {
    ThermoCalculation result;
    std::string equation = StripBlanksAndControls(typed);
    FormulaMessageBuffer.clear();
    uint8_t dHMissing = 0, dSMissing = 0;
    result.status =
        BalanceChemicalEquation(FormulaBalancerMode, dHMissing, dSMissing, 1, BalanceLimitMin, BalanceLimitMid,
                                BalanceLimitMax, result.dH, result.dS, equation, result.table);
    if (result.status != BalanceOk) {
        result.balanced = FormulaMessageBuffer;
        result.table.clear();
        result.dH = result.dS = 0;
        return result;
    }
    result.enthalpyMissing = dHMissing != 0;
    result.entropyMissing = dSMissing != 0;
    TableRowEndsToCrLf(result.table);
    result.enthalpy = ValueText(result.enthalpyMissing, result.dH, " kJ");
    result.entropy = ValueText(result.entropyMissing, result.dS, " J/K");
    result.balanced = equation;
    if (result.enthalpyMissing) {
        FormatFormulaError(MissingThermoDataCode, "");
        result.balanced = equation.substr(0, BalancedShownBeforeMessage) + "......" + FormulaMessageBuffer;
    }
    return result;
}

ThermoEntryCheck CheckThermoDataEntry(const std::string& formula, const std::string (&values)[4]) {
    ThermoEntryCheck check;
    std::string species = formula;
    std::string mark;
    if (SplitPhaseSuffix(species, mark) != 0) {
        check.missingPhase = true;
    } else {
        FormulaComposition parsed{};
        int32_t kind = 0;
        float charge = 0, second = 0;
        std::string text = species;
        if (dcalk(parsed.counts, 0, text, parsed.isotopeFlags, 0, 3, kind, charge, second) <= 0)
            check.formulaError = true;
        check.key = species + mark;
    }
    for (const std::string& value : values) {
        std::string number = value;
        RemoveBlanks(number);
        if (number.empty()) continue;
        double parsed = 0;
        if (!ParseWholeNumber(number, parsed)) check.numberError = true;
    }
    return check;
}

std::string CutDecimals(const std::string& fixed, int decimals) {
    const std::size_t point = fixed.find('.');
    if (point == std::string::npos) return fixed;
    if (decimals < 0) return fixed.substr(0, point);
    return fixed.substr(0, point + 1 + static_cast<std::size_t>(decimals));
}

std::string ConvertCaloriesToJoules(const std::string& typed) {
    std::string text = typed;
    RemoveBlanks(text);
    if (text.empty()) return text;
    const std::string fixed = FormatNumber("%f", LeadingNumber(text) * JoulesPerCalorie);
    // The decimals the typed text shows: the characters behind its first point.
    const std::string window = text.substr(0, CaloriesDecimalsWindow);
    const std::size_t point = window.find('.');
    const int decimals = point == std::string::npos ? -1 : static_cast<int>(window.size() - point - 1);
    return CutDecimals(fixed, decimals);
}

const char* ThermoDataMessageText(ThermoDataMessage message, int languageCode) {
    const bool english = languageCode == LanguageEnglish;
    switch (message) {
    case MissingPhaseMessage:
        return english ? "MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!"
                       : "MANGLENDE FASE\n\nFormel må inneholde (s), (l) f.eks. NaCl(s)!";
    case UnspecifiedFormulaMessage: return english ? "UNSPECIFIED FORMULA ERROR" : "USPESIFISERT FORMELFEIL";
    }
    return "";
}
