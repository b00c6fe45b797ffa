// The NMR command language: a line of blank-separated words ("work 2 ft ph0", "/g ft") run
// word by word on NmrWorkspace. A command whose argument is missing (the next word is not a
// number) is a query: it appends " name=value" to the answer, and the word after it is run as
// the next command. Arguments out of range are refused with a sentence in the answer, and
// nothing changes. Progress lines go to standard output; the answer is what a user sees.
#pragma once
#include <string>

constexpr size_t NmrLineLimit = 2048;  // longest command line (the word splitter's limit)
constexpr int NmrByeCode = 9;         // ExecuteNmrCommand's answer to "bye"
extern const char* const NmrParameterList;  // the queries of "par", in order

// Runs the next word of line (and the argument words it takes) at position, which moves past
// them; previous receives where the last word read began. Returns code, or NmrByeCode for "bye".
// Position 0 starts a line (the word splitter then appends a blank to it).
int ExecuteNmrCommand(std::string& line, std::string& answer, int code, int& position,
                      int& previous);

// Runs a whole line and answers the answer text. A line longer than NmrLineLimit runs nothing
// and answers NmrLineTooLongAnswer.
std::string RunNmrCommandLine(const std::string& line);
// The answer to a line of length characters where at most limit are taken: nothing was run.
std::string NmrLineTooLongAnswer(size_t length, size_t limit);

// Append one query answer: " name=value" (%f for the double and float forms, %ld and %d for the
// long and int forms), the value in parentheses when stored differs from shown; the same text
// and a line feed go to standard output.
void FormatNmrParameter(const char* name, std::string& answer, double stored, double shown);
void FormatNmrFloatParameter(const char* name, std::string& answer, float stored, float shown);
void FormatNmrIntParameter(const char* name, std::string& answer, long stored, long shown);
void FormatNmrModeParameter(const char* name, std::string& answer, int stored, int shown);

// True for a decimal digit or '-'.
bool IsNmrNumberStart(char c);
