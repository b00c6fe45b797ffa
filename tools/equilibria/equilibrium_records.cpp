#include "tools/equilibria/equilibrium_records.h"

#include <cmath>

#include "core/numbers/numbers.h"
#include "core/records/records.h"
#include "core/text/number_text.h"
#include "core/text/stringutil.h"
#include "tools/equilibria/acid_base.h"
#include "tools/equilibria/dissociation.h"
#include "tools/equilibria/field_text.h"

namespace {

// The checks both kinds of record share, beside the dissociation.
void CheckNumbers(const std::vector<std::string>& record, EquilibriumRecordCheck& check) {
    double constant = 0, temperature = 0;
    const std::string k = ToolFieldText(RecordField(record, ConstantLine));
    const std::string t = ToolFieldText(RecordField(record, TemperatureLine));
    if ((!k.empty() && !ParseWholeNumber(k, constant)) || (!t.empty() && !ParseWholeNumber(t, temperature)))
        check.numberError = true;
    check.constantNotPositive = !(constant > 0);
    check.keyTooLong = RecordField(record, FormulaLine).size() > StoredFieldLimit;
}

}  // namespace

EquilibriumRecordCheck CheckAcidConstantRecord(const std::vector<std::string>& record) {
    EquilibriumRecordCheck check;
    check.dissociation = CheckAcidBaseDissociation(RecordField(record, FormulaLine),
                                                   RecordField(record, FirstIonLine),
                                                   RecordField(record, SecondIonLine))
                             .result;
    CheckNumbers(record, check);
    return check;
}

EquilibriumRecordCheck CheckSolubilityRecord(const std::vector<std::string>& record) {
    EquilibriumRecordCheck check;
    check.dissociation = CheckSaltDissociation(RecordField(record, FormulaLine),
                                               RecordField(record, FirstIonLine),
                                               RecordField(record, SecondIonLine),
                                               RecordField(record, ComponentLine))
                             .result;
    CheckNumbers(record, check);
    return check;
}

bool ConvertAcidConstant(std::string& constant, std::string& pK) {
    std::string k = constant;
    RemoveBlanks(k);
    if (!k.empty()) {
        const double value = ReadDecimal(k);
        if (!(value > 0)) {
            constant.clear();
            pK.clear();
            return false;
        }
        pK = FormatG(PValue(value));
        return true;
    }
    std::string p = pK;
    RemoveBlanks(p);
    if (!p.empty()) constant = FormatG(std::pow(10.0, -ReadDecimal(p)));
    return true;
}
