// How the equilibrium tools and their editors read a field: at most 37 characters of it, then
// without blanks; a number field holds one number as ParseWholeNumber reads it.
#pragma once
#include <cstddef>
#include <string>

// The characters of a field the tools read.
constexpr std::size_t FieldReadLimit = 37;

// The field's text as the tools check it: its first 37 characters without their blanks.
std::string ToolFieldText(const std::string& field);

// True when the field holds more than ToolFieldText reads: a character other than a blank
// after its first 37.
bool FieldLongerThanRead(const std::string& field);
