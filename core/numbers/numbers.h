// The strict reader of typed numbers, the range classifier, and the float sort with index.
#pragma once
#include <cstdint>
#include <string>

// ParseNumberField modes and precisions.
constexpr uint8_t WholeTextMode = 0;   // the whole text must be one number (blanks removed first)
constexpr uint8_t ContinuingMode = 1;  // read one number at position, stop where it ends
constexpr uint8_t SinglePrecision = 0; // exponent limit 37
constexpr uint8_t DoublePrecision = 1; // exponent limit 307

// Reads one number. Returns 0 and the value, or a failure code (6 too long or out of range,
// 10 two points, 11 underflow, 12 not a number / not the whole text, 13 malformed) and value 0.
// numberText gets the characters taken; nextChar the character after them ('\0' at the end);
// intClass is set only for a whole value (10 byte, 9 signed byte, 8 word, 7 short, 6 dword,
// 5 long, 2 float range, 1 double range); position is in/out (see docs in numbers.cpp).
// In whole-text mode every blank of text is removed in place first.
uint8_t ParseNumberField(std::string& text, std::string& numberText, uint8_t mode,
                         uint8_t precision, char& nextChar, uint8_t& intClass,
                         int32_t& position, double& value);

// A field that must hold one number: true with its value when ParseNumberField takes the whole
// text (its blanks removed) with the exponent limit of precision; false (value untouched)
// otherwise.
bool ParseWholeNumber(std::string text, double& value, uint8_t precision = DoublePrecision);

// Classifies a plain decimal text: 0 whole and in range, 1 fraction and in range, 2 not a plain
// decimal, 3 outside low..high (equal bounds switch the range test off), 4 "?", 5 begins with a
// letter, 6 empty, 7 two or more points.
uint8_t CheckNumberInRange(const std::string& text, float low, float high);

// Reads a decimal text as a double in the C locale, whatever the desktop's locale.
double ReadDecimal(const std::string& text);

// The number a text begins with, as the C library's atof reads it ("2Ag+" gives 2, "Ag+" 0):
// leading blanks and tabs and one sign allowed, then digits [. digits] [e [sign] digits];
// reading stops at the first character that cannot continue the number. Only decimal forms
// count, so formulas such as "NaN3" or "InF3" do not begin with a number. 0 when there is none.
double LeadingNumber(const std::string& text);

// Sorts values[first..last] ascending (quicksort, first element as pivot: equal values keep the
// order that partitioning gives them) and applies every exchange to indices as well.
void SortFloatsWithIndex(float* values, int32_t* indices, int first, int last);
// One partition step: returns the pivot's final position.
int PartitionFloatsWithIndex(float* values, int32_t* indices, int first, int last);
// Exchanges positions a and b of both arrays.
void SwapFloatsWithIndex(float* values, int32_t* indices, int a, int b);

// Turns one line of an element data file into plain text in place: the data files are shipped
// as plain text, so this only cuts the line at its line feed. Always returns 0.
int UnscrambleDataLine(char* line, int shift);
