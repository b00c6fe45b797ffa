#include "tools/calculators/molcalc.h"

#include "core/formula/formula.h"
#include "core/records/records.h"
#include "core/text/stringutil.h"
#include "settings/settings.h"

#include <cstdint>

namespace {

// One dcalk call as the calculator and the editor make it: text mode 0, not quiet, option 3
// (clear and fill the arrays), charge 0. Answers the result; -1.0 on failure.
float ParseFormula(std::string formula, FormulaComposition& comp, int32_t& kind, float& second) {
    float charge = 0.0f;
    kind = 0;
    second = 0.0f;
    return dcalk(comp.counts, FormulaNormalMode, formula, comp.isotopeFlags, 0, 3, kind, charge, second);
}

bool Succeeded(float result) { return result > -1.0f; }

}  // namespace

const char* NamedFormulaFile(int languageCode) {
    return languageCode == LanguageNorwegian ? "dats\\datfiles\\atomdata\\nomolclc.dat"
                              : "dats\\datfiles\\atomdata\\enmolclc.dat";
}

std::vector<std::string> LoadFormulaNames(const std::string& path) {
    std::vector<std::string> names;
    LoadFormulaNames(path, names);
    return names;
}

FileStatus LoadFormulaNames(const std::string& path, std::vector<std::string>& names) {
    std::vector<Record> records;
    const FileStatus status = ReadRecordFile(path, records);
    names = RecordKeys(records, NamedFormulaNameField);
    return status;
}

bool FindNamedFormula(const std::string& path, const std::string& name, std::string& formula) {
    std::vector<Record> records;
    ReadRecordFile(path, records);
    int i = FindRecord(records, NamedFormulaNameField, name);
    if (i < 0) return false;
    formula = RecordField(records[i], NamedFormulaFormulaField);
    return true;
}

bool FormulaTexts(const std::string& formula, std::string& result, std::string& table) {
    FormulaComposition comp{};
    int32_t kind = 0;
    float second = 0.0f;
    float value = ParseFormula(formula, comp, kind, second);
    result.clear();
    table.clear();
    const bool ok = Succeeded(value);
    if (ok) {
        FormatFormulaMassText(kind, second, value, result);
        FormatCompositionTable(comp.counts, table, comp.isotopeFlags, 0);
        TableRowEndsToCrLf(table);
    } else {
        result = FormulaMessageBuffer;
    }
    // A later failure that writes no message of its own shows the unspecified error.
    FormatFormulaError(99, "");
    return ok;
}

bool CalculateFormulaTexts(const std::string& typed, std::string& result, std::string& table) {
    return FormulaTexts(StripBlanksAndControls(typed.substr(0, MolecularFormulaFieldLength)), result, table);
}

bool IsValidNamedFormula(const std::string& formula) {
    FormulaComposition comp{};
    int32_t kind = 0;
    float second = 0.0f;
    return Succeeded(ParseFormula(formula, comp, kind, second));
}
