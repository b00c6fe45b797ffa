// The texts made from the formula parser's results: error messages, the one-line result and
// the composition table.
#include <cstdio>
#include <string>

#include "core/formula/error_texts.h"
#include "core/formula/formula.h"
#include "settings/settings.h"

std::string FormulaMessageBuffer;

namespace {


// "%G" of a value, or another printf format of one double.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A table column: the text and one tab, two when the text is shorter than 8 characters.
void AppendColumn(std::string& out, const std::string& text) {
    out += text;
    out += text.size() < 8 ? "\t\t" : "\t";
}

// The count written after a symbol in the reduced formula: nothing for 1, the whole number for
// whole counts (or their "%G" text when that is shorter), the "%G" text otherwise.
std::string FormulaCount(float c) {
    std::string general = Format("%G", c);
    const double value = c;
    if (value >= 1 && value < 1e18 && static_cast<double>(static_cast<long>(value)) == value) {
        if (value == 1) return std::string();
        char whole[32];
        std::snprintf(whole, sizeof whole, "%ld", static_cast<long>(value));
        return general.size() < std::string(whole).size() ? general : std::string(whole);
    }
    return general;
}

// One line of the table: label, count, mass and mass percent of the total.
void AppendLine(std::string& table, const std::string& label, float c, float m, float total) {
    table += label;
    table += '\t';
    AppendColumn(table, Format("%G", c));
    AppendColumn(table, Format("%G", c * m));
    table += Format("%f \n", m * 100.0 * c / total);
}

}  // namespace

void FormatFormulaError(uint8_t code, const std::string& argument) {
    FormulaMessageBuffer.clear();
    const FormulaErrorText* text = FindFormulaErrorText(code);
    if (text == nullptr) return;
    const bool norwegian = LanguageCode == LanguageNorwegian;
    FormulaMessageBuffer += norwegian ? "Feil " : "Error ";
    FormulaMessageBuffer += std::to_string(code);
    FormulaMessageBuffer += " :";
    FormulaMessageBuffer += norwegian ? text->norwegianBefore : text->englishBefore;
    if (text->takesArgument) {
        FormulaMessageBuffer += argument;
        FormulaMessageBuffer += norwegian ? text->norwegianAfter : text->englishAfter;
    }
    FormulaMessageBuffer += " !";
}

void FormatFormulaMassText(int32_t kind, float second, float result, std::string& out) {
    const bool english = LanguageCode == LanguageEnglish;
    const char* formulaMass = english ? "Formula mass = " : "Formelmasse = ";
    const char* massWord = english ? "Mass = " : "Masse = ";
    const char* amount = english ? "Amount(n) = " : "Mengde(n) = ";
    const std::string r = Format("%G", result);
    const std::string s = Format("%G", second);
    out.clear();
    switch (kind) {
    case FormulaMassKind:
        out = formulaMass + r + "g/mol";
        break;
    case PrefixMassKind:
        out = massWord + r + "g";
        break;
    case AmountKind:
    case PrefixAmountKind:
        out = amount + r + "mol";
        break;
    case MassAndAmountKind:
        out = formulaMass + s + "g/mol  " + amount + r + "mol";
        break;
    case CommaFormKind:
        out = massWord + s + "g  " + amount + r + "mol";
        break;
    default:
        break;
    }
}

std::string& FormatCompositionTable(const float counts[CompositionRows][ElementCount],
                                    std::string& out, const uint8_t isotopeFlags[ElementCount],
                                    uint8_t wantFormula) {
    // The total is summed in single precision, as the counts and masses are held: first every
    // element's term, then the isotope terms. The order shows in the last digit of a percent
    // (H[2]2SO4: 4.024314 for H[2]).
    float total = 0;
    for (int e = 0; e < ElementCount; ++e) total += ElementTable[e].atomicMass * counts[ElementRow][e];
    for (int e = 0; e < ElementCount; ++e) {
        if (isotopeFlags[e] != 1) continue;
        for (int slot = 0; slot < IsotopeSlots; ++slot) total += StableIsotopeTable[e].mass[slot] * counts[slot][e];
    }

    std::string table;
    std::string formula;
    for (int e = 0; e < ElementCount; ++e) {
        const char* symbol = ElementTable[e].symbol;
        const float c = counts[ElementRow][e];
        if (c != 0) {
            AppendLine(table, symbol, c, ElementTable[e].atomicMass, total);
            formula += symbol;
            formula += FormulaCount(c);
        }
        if (isotopeFlags[e] != 1) continue;
        for (int slot = 0; slot < IsotopeSlots; ++slot) {
            const float ci = counts[slot][e];
            if (ci == 0) continue;
            const float m = StableIsotopeTable[e].mass[slot];
            char label[16];
            std::snprintf(label, sizeof label, "%s[%d]", symbol, IsotopeMassNumber(e + 1, slot));
            AppendLine(table, label, ci, m, total);
            formula += label;
            formula += FormulaCount(ci);
        }
    }
    out = wantFormula == 1 ? formula : table;
    return out;
}
