// Lookups over the built-in element tables; the data itself is in element_data.cpp.
#include "core/elements/elements.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "settings/settings.h"

namespace {

struct EnglishName {
    int atomicNumber;
    const char* name;
};

// Only the elements whose English name differs from the table's name; every other element
// keeps its table name in both languages.
constexpr EnglishName EnglishNames[] = {
    {3, "Lithium"},     {5, "Boron"},        {6, "Carbon"},     {8, "Oxygen"},
    {9, "Fluorine"},    {11, "Sodium"},      {14, "Silicon"},   {15, "Phosphorus"},
    {16, "Sulfur"},     {17, "Chlorine"},    {19, "Potassium"}, {20, "Calcium"},
    {22, "Titanium"},   {24, "Chromium"},    {25, "Manganese"}, {26, "Iron"},
    {27, "Cobalt"},     {28, "Nickel"},      {29, "Copper"},    {30, "Zinc"},
    {33, "Arsenic"},    {34, "Selenium"},    {35, "Bromine"},   {40, "Zirconium"},
    {41, "Niobium"},    {42, "Molybdenum"},  {47, "Silver"},    {48, "Cadmium"},
    {50, "Tin"},        {51, "Antimony"},    {52, "Tellurium"}, {53, "Iodine"},
    {57, "Lanthanum"},  {59, "Praseodymium"}, {60, "Neodymium"}, {73, "Tantalum"},
    {78, "Platinum"},   {79, "Gold"},        {80, "Mercury"},   {82, "Lead"},
    {83, "Bismuth"},    {85, "Astatine"},    {92, "Uranium"},
};

constexpr size_t EnglishNameSize = 13;  // bytes the caller's buffer holds, terminator included

}  // namespace

std::string FormatTableValue(float value, int decimals) {
    char text[64];
    if (!std::isfinite(value) || decimals < 0) {
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        return text;
    }
    // The fewest significant digits that read back as the same float (nine always do), as
    // d.ddd e+x: the first digit stands for 10^exponent.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    const bool negative = text[0] == '-';
    std::string digits;
    const char* p = text + (negative ? 1 : 0);
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = std::atoi(p + 1);

    // The digits down to the last decimal, the first one dropped rounding half up: the value
    // times 10^decimals as an integer's digits.
    const int kept = exponent + 1 + decimals;
    std::string scaled;
    if (kept < 0) {
        scaled = "0";
    } else if (kept == 0) {
        scaled = digits[0] >= '5' ? "1" : "0";
    } else {
        const bool up = kept < static_cast<int>(digits.size()) && digits[kept] >= '5';
        scaled = digits.substr(0, kept);
        scaled.resize(kept, '0');
        int i = kept - 1;
        for (; up && i >= 0 && scaled[i] == '9'; --i)
            scaled[i] = '0';
        if (up)
            i >= 0 ? static_cast<void>(++scaled[i]) : static_cast<void>(scaled.insert(0, "1"));
    }
    if (static_cast<int>(scaled.size()) <= decimals)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    std::string out = scaled.substr(0, scaled.size() - decimals);
    if (decimals > 0)
        out += "." + scaled.substr(scaled.size() - decimals);
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (negative && !zero ? "-" : "") + out;
}

int IsotopeMassNumber(int atomicNumber, int slot) {
    if (atomicNumber < 1 || atomicNumber > ElementCount || slot < 0 || slot >= IsotopeSlots)
        return 0;
    return static_cast<int>(std::lround(StableIsotopeTable[atomicNumber - 1].mass[slot]));
}

int GetEnglishElementName(char* out, int atomicNumber) {
    out[0] = '\0';
    if (!EnglishTexts())
        return 0;
    for (const EnglishName& e : EnglishNames) {
        if (e.atomicNumber == atomicNumber) {
            size_t n = std::strlen(e.name);
            if (n > EnglishNameSize - 1)
                n = EnglishNameSize - 1;
            std::memcpy(out, e.name, n);
            out[n] = '\0';
            return 1;
        }
    }
    return 0;
}
