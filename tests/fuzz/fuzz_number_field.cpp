// The number-field parser in both modes and the plain-decimal checks.
#include <cmath>

#include "core/numbers/numbers.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t mode = data[0] % 2;
    const uint8_t precision = data[1] % 3;
    const std::string input = fuzz::Text(data + 2, size - 2);
    std::string text = input;
    std::string numberText;
    char next = 0;
    uint8_t intClass = 0;
    int32_t position = 0;
    double value = 0;
    const uint8_t code =
        ParseNumberField(text, numberText, mode, precision, next, intClass, position, value);
    fuzz::Check(position >= 0 && static_cast<size_t>(position) <= text.size() + 1,
                "position " + std::to_string(position) + " outside the text", input);
    if (code == 0) fuzz::Check(!std::isnan(value), "a number read as NaN", input);
    CheckNumberInRange(input, -1e6f, 1e6f);
    ReadDecimal(input);
    LeadingNumber(input);
    return 0;
}
