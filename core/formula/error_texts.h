// The texts of the shared error codes, used by FormatFormulaError.
#pragma once
#include <cstdint>

// A code's text in both languages: before + argument + after when it takes the argument.
struct FormulaErrorText {
    uint8_t code;
    bool takesArgument;
    const char* norwegianBefore;
    const char* norwegianAfter;
    const char* englishBefore;
    const char* englishAfter;
};

// The text of an error code, or nullptr when the code has none.
const FormulaErrorText* FindFormulaErrorText(uint8_t code);
