// Prints, for each formula read from standard input (one a line), the three fields a store
// derives from it: the formula mass (field 10), the stoichiometric formula (field 11) and the
// quality formula (field 39), separated by tabs; or "FORMULA ERROR" when the formula parser
// refuses it. scripts/gen_database_data.py runs it to write the shipped database records as a
// store would write them.
#include <iostream>
#include <string>

#include "tools/database/database_files.h"
#include "settings/settings.h"

int main() {
    DatabaseAutoFormulaMass = 1;
    DatabaseFormulaOptions = 3;
    DatabaseFormulaTextMode = 0;
    std::string formula;
    while (std::getline(std::cin, formula)) {
        ChemicalRecord.Clear();
        DataSheetText.clear();
        ChemicalRecord.fields[FieldFormula] = formula;
        NormaliseRecordForStore();
        const auto& fields = ChemicalRecord.fields;
        if (fields[FieldStoichiometric].empty())
            std::cout << "FORMULA ERROR\n";
        else
            std::cout << fields[FieldFormulaMass] << '\t' << fields[FieldStoichiometric] << '\t'
                      << fields[FieldQualityFormula] << '\n';
    }
    return 0;
}
