#include "tools/equilibria/field_text.h"

#include "core/text/stringutil.h"

std::string ToolFieldText(const std::string& field) {
    std::string text = field.substr(0, FieldReadLimit);
    RemoveBlanks(text);
    return text;
}

bool FieldLongerThanRead(const std::string& field) {
    return field.size() > FieldReadLimit && field.find_first_not_of(' ', FieldReadLimit) != std::string::npos;
}
