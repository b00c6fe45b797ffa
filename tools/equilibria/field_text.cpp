#include "tools/equilibria/field_text.h"

#include "core/numbers/numbers.h"
#include "core/text/stringutil.h"

std::string ToolFieldText(const std::string& field) {
    std::string text = field.substr(0, FieldReadLimit);
    RemoveBlanks(text);
    return text;
}

bool FieldLongerThanRead(const std::string& field) {
    return field.size() > FieldReadLimit && field.find_first_not_of(' ', FieldReadLimit) != std::string::npos;
}

bool ParseToolNumber(const std::string& text, double& value) {
    std::string copy = text;
    std::string token;
    char next = 0;
    uint8_t intClass = 0;
    int32_t position = 0;
    return ParseNumberField(copy, token, WholeTextMode, DoublePrecision, next, intClass, position,
                            value) == 0;
}
