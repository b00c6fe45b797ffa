#include "tools/database/database_query.h"

#include <algorithm>
#include <cstdint>

#include "tools/database/database_files.h"
#include "core/numbers/numbers.h"

namespace {

const NumberSearchProperty Properties[NumberSearchPropertyCount] = {
    {"Formelmasse", "fm", "g/mol"}, {"Smeltepunkt", "mp", "°C"},   {"Kokepunkt", "bp", "°C"},
    {"Tetthet", "de", "kg/dm³"},    {"Tetthet(Luft=1)", "45", ""}, {"Flammepunkt", "ip", "°C"},
    {"Damptrykk", "86", "kPa"},     {"Permittivitet", "191", ""},
};

const char* const FormulaPointers[] = {"mf", "sf", "qu"};

bool HoldsReservedCharacter(const std::string& text) {
    return text.find('|') != std::string::npos || text.find('\\') != std::string::npos;
}

}  // namespace

const NumberSearchProperty& NumberSearchPropertyAt(int index) {
    if (index < 1 || index > NumberSearchPropertyCount) index = 1;
    return Properties[index - 1];
}

int NumberSearchPropertyOf(const std::string& entry) {
    for (int i = 0; i < NumberSearchPropertyCount; ++i)
        if (entry == Properties[i].entry) return i + 1;
    return 0;
}

bool SearchFieldHasData(const std::string& field) { return field.find_first_not_of(' ') != std::string::npos; }

bool SearchFieldsHaveData(const DatabaseSearchFields& fields) {
    for (const std::string* f :
         {&fields.name, &fields.cas, &fields.label, &fields.formula, &fields.value1, &fields.value2})
        if (SearchFieldHasData(*f)) return true;
    return false;
}

SearchQueryStatus ComposeDatabaseQuery(const DatabaseSearchFields& fields, bool wholeNames, int formulaMode,
                                       int property1, int property2, std::string& commandWord, std::string& argument) {
    commandWord = wholeNames ? "sk" : "s";
    argument.clear();
    if (formulaMode < 0 || formulaMode > 2) formulaMode = 0;
    const struct {
        const std::string& text;
        const char* pointer;
    } terms[] = {
        {fields.name, "na"},
        {fields.cas, "cas"},
        {fields.label, "181"},
        {fields.formula, FormulaPointers[formulaMode]},
        {fields.value1, NumberSearchPropertyAt(property1).pointer},
        {fields.value2, NumberSearchPropertyAt(property2).pointer},
    };
    bool reserved = false;
    bool tooLong = false;
    std::string query;
    for (const auto& term : terms) {
        if (term.text.size() > FieldLengthLimit) tooLong = true;
        if (!SearchFieldHasData(term.text)) continue;
        // A separator inside a text would be read as the start of another term.
        if (HoldsReservedCharacter(term.text)) reserved = true;
        if (!query.empty()) query += '|';
        query += term.pointer;
        query += '\\';
        query += term.text;
    }
    if (reserved) return SearchQueryReserved;
    if (tooLong) return SearchQueryTooLong;
    argument = query;
    return SearchQueryOk;
}

bool ReadDatabaseNumberField(const std::string& text, std::string& token, double& value) {
    value = 0;
    token.clear();
    if (!ParseWholeNumber(text, value, SinglePrecision)) return false;
    token = text;
    token.erase(std::remove(token.begin(), token.end(), ' '), token.end());
    return true;
}
