#include "tools/equilibria/acid_base_tool.h"

#include <cmath>

#include "tools/equilibria/acid_base.h"
#include "tools/equilibria/dissociation.h"
#include "tools/equilibria/field_text.h"
#include "core/numbers/numbers.h"
#include "core/text/number_text.h"
#include "core/text/stringutil.h"

namespace {

constexpr double NeutralPH = 7;
constexpr double LowestIonConcentration = 1E-7;

std::string WithoutBlanks(std::string text) {
    RemoveBlanks(text);
    return text;
}

bool IsWaterIon(const std::string& text) { return text == "H3O+" || text == "OH-"; }

// The field errors, weakest first: a later one's message replaces an earlier one's.
enum FieldError { NoFieldError, NumberError, RangeError, IonError, CoefficientError };

const EquilibriumMessage FieldErrorMessages[] = {
    NumberMessage, NumberMessage, PHRangeMessage, MissingWaterIonMessage, CoefficientMessage,
};

}  // namespace

AcidBaseToolOutcome CalculateWeakAcidBase(const AcidBaseToolInput& input) {
    AcidBaseToolOutcome out;
    out.ion = input.ion;
    out.conjugate = input.conjugate;
    const std::string typedConjugate = WithoutBlanks(input.conjugate);
    if (IsWaterIon(typedConjugate)) {
        out.conjugate = input.ion;
        out.ion = typedConjugate;
    }
    AcidBaseFields fields;
    fields.isBase = WithoutBlanks(out.ion) == "OH-" ? 1 : 0;

    // The number fields in the order they are read; the first bad one ends the reading and the
    // ones after it count as empty.
    struct NumberField {
        const std::string& typed;
        std::string& text;
        bool mayBeZero;  // the pH
    };
    const NumberField numbers[] = {
        {input.commonIon, fields.commonIonText, false},
        {input.commonConjugate, fields.commonConjugateText, false},
        {input.pH, fields.pHText, true},
        {input.ionConcentration, fields.ionText, false},
        {input.conjugateConcentration, fields.conjugateText, false},
        {input.acidConcentration, fields.acidText, false},
        {input.constant, fields.constantText, false},
    };
    FieldError error = NoFieldError;
    for (const NumberField& f : numbers) {
        const std::string text = ToolFieldText(f.typed);
        if (text.empty()) continue;
        double value = 0;
        if (!ParseWholeNumber(text, value) || (!f.mayBeZero && !(value > 0))) {
            error = NumberError;
            break;
        }
        f.text = text;
    }
    if (!fields.pHText.empty()) {
        const double pH = ReadDecimal(fields.pHText);
        if (fields.isBase ? pH < NeutralPH : pH > NeutralPH) error = RangeError;
    }
    if (!fields.ionText.empty() && ReadDecimal(fields.ionText) < LowestIonConcentration)
        error = RangeError;
    if (!IsWaterIon(out.ion)) error = IonError;
    if (LeadingNumber(input.formula) != 0 || LeadingNumber(out.ion) != 0 ||
        LeadingNumber(out.conjugate) != 0)
        error = CoefficientError;

    int solved = AcidBaseSolved;
    if (error != NoFieldError) {
        out.messages.push_back(FieldErrorMessages[error]);
    } else {
        solved = SolveWeakAcidBaseEquilibrium(fields);
    }

    const DissociationCheck check = CheckAcidBaseDissociation(input.formula, out.ion, out.conjugate);
    if (check.result == DissociationUnbalanced) {
        out.messages.push_back(BalanceErrorMessage);
    } else if (check.result == DissociationUnsolved) {
        out.messages.push_back(check.tooLong ? FormulaTooLongMessage : FormulaErrorMessage);
    } else if (solved == AcidBaseUnknownCombination) {
        out.messages.push_back(UnknownCombinationMessage);
    } else if (solved != AcidBaseSolved) {
        out.messages.push_back(IllegalValueMessage);
    }

    if (check.result == DissociationBalanced) {
        out.speciesIon = WithoutBlanks(out.ion);
        out.speciesConjugate = WithoutBlanks(out.conjugate);
        out.speciesFormula = input.formula;
    }
    if (error == NoFieldError && solved == AcidBaseSolved) {
        out.ionConcentration = fields.ionText;
        out.conjugateConcentration = fields.conjugateText;
        out.acidConcentration = fields.acidText;
        out.constant = fields.constantText;
        out.pK = FormatG(PValue(ReadDecimal(fields.constantText)));
        out.pH = fields.pHText;
    }
    return out;
}
