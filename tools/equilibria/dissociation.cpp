#include "tools/equilibria/dissociation.h"

#include <algorithm>

#include "core/balance/balance.h"
#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/number_text.h"
#include "core/text/stringutil.h"
#include "settings/settings.h"
#include "tools/equilibria/field_text.h"

namespace {

constexpr std::size_t WaterFormulaLimit = 35;  // "+H2O" only for shorter formulas
constexpr std::size_t BalancerTextLimit = 254; // characters the dissociation balancer is given

// The extra component without its leading number, whose length is taken as that of its "%G"
// text: "5H2O" gives "H2O".
std::string WithoutNumber(const std::string& component) {
    const double n = LeadingNumber(component);
    if (!(n > 0)) return component;
    const std::size_t length = FormatG(n).size();
    return length < component.size() ? component.substr(length) : std::string();
}

DissociationCheck Check(const DissociationSpecies& species, bool tooLong) {
    DissociationCheck check;
    SplitIonCoefficients(species, check.ions, check.coefficients);
    // The balancer reads no longer species: the ions without their coefficients and the
    // component without its number (the callers look at the formula).
    for (const std::string& text : {check.ions[0], check.ions[1], WithoutNumber(species[3])})
        if (text.size() > BalanceSpeciesTextLimit) tooLong = true;
    check.tooLong = tooLong;
    // What is cut off cannot be checked, even where the rest happens to balance.
    check.result = tooLong ? DissociationUnsolved : CheckDissociationBalance(species, check.coefficients);
    return check;
}

// The charge of one formula unit as the formula engine reads the ion (0 when it cannot).
double IonCharge(const std::string& ion) {
    FormulaComposition scratch;
    std::string text = ion;
    int32_t kind = 0;
    float charge = 0, second = 0;
    if (!(dcalk(scratch.counts, FormulaNormalMode, text, scratch.isotopeFlags, 1, 0, kind, charge, second) > 0))
        return 0;
    return charge;
}

}  // namespace

void SplitIonCoefficients(const DissociationSpecies& species, IonPair& ions, IonPair& coefficients) {
    for (int i = 0; i < 2; ++i) {
        std::string text = species[i + 1];
        RemoveBlanks(text);
        std::string token;
        char next = 0;
        uint8_t intClass = 0;
        int32_t position = 0;
        double value = 0;
        // A text that begins with no number has no coefficient; the parser's codes do not matter.
        ParseNumberField(text, token, ContinuingMode, DoublePrecision, next, intClass, position,
                         value);
        ions[i] = text.substr(token.size());
        coefficients[i] = value > 0 && value != 1 ? token : std::string();
    }
}

int CheckDissociationBalance(const DissociationSpecies& species, const IonPair& coefficients) {
    // The ions without as many leading characters as their coefficients have.
    auto ion = [&](int i) {
        const std::string& text = species[i + 1];
        return text.substr(std::min(coefficients[i].size(), text.size()));
    };
    std::string equation = species[0] + ">" + ion(0) + "+" + ion(1);
    if (!species[3].empty()) equation += "+" + WithoutNumber(species[3]);
    std::string compact;
    for (const char c : equation)
        if (static_cast<unsigned char>(c) > 32) compact += c;
    if (compact.size() > BalancerTextLimit) compact.resize(BalancerTextLimit);

    uint8_t dHMissing = 0, dSMissing = 0;
    float dH = 0, dS = 0;
    std::string table;
    if (BalanceDissociationEquation(2, dHMissing, dSMissing, 0, BalanceLimitMin, BalanceLimitMid,
                                    BalanceLimitMax, dH, dS, compact, table) != BalanceOk)
        return DissociationUnsolved;

    std::string typed = species[0] + "=" + species[1] + "+" + species[2];
    if (!species[3].empty()) typed += "+" + species[3];
    return compact == typed ? DissociationBalanced : DissociationUnbalanced;
}

DissociationCheck CheckAcidBaseDissociation(const std::string& formula, const std::string& ion,
                                            const std::string& conjugate) {
    DissociationSpecies species{ToolFieldText(formula), ToolFieldText(ion),
                                ToolFieldText(conjugate), std::string()};
    const bool tooLong = species[0].size() > BalanceSpeciesTextLimit || FieldLongerThanRead(formula) ||
                         FieldLongerThanRead(ion) || FieldLongerThanRead(conjugate);
    if (species[0].size() < WaterFormulaLimit) species[0] += "+H2O";
    return Check(species, tooLong);
}

DissociationCheck CheckSaltDissociation(const std::string& formula, const std::string& cation,
                                        const std::string& anion, const std::string& component) {
    const DissociationSpecies species{ToolFieldText(formula), ToolFieldText(cation), ToolFieldText(anion),
                                      ToolFieldText(component)};
    const bool tooLong = species[0].size() > BalanceSpeciesTextLimit || FieldLongerThanRead(formula) ||
                         FieldLongerThanRead(cation) || FieldLongerThanRead(anion) || FieldLongerThanRead(component);
    DissociationCheck check = Check(species, tooLong);
    if (check.result != DissociationUnsolved && (IonCharge(check.ions[0]) == 0 || IonCharge(check.ions[1]) == 0))
        check.result = DissociationUnsolved;
    return check;
}
