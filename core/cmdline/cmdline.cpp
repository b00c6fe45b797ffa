// The chemical database's and the FT-NMR command line's helpers. They report through the formula
// texts, so they sit in a folder of their own above the formula parser.
#include <cstdio>
#include <string>

#include "core/cmdline/cmdline.h"
#include "core/formula/formula.h"

namespace {

constexpr size_t CommandLimit = 2048;  // longest command text
constexpr int CommandLimitShown = 2047;

void ReportTooManyCharacters(int limit, const char* where) { FormatFormulaError(18, std::to_string(limit) + where); }

}  // namespace

std::string& csplit(std::string& command, std::string& word, int& position, int& start) {
    word.clear();
    // After the first call the command holds the blank appended to it, which does not count.
    size_t limit = CommandLimit + (position > 0 ? 1 : 0);
    if (command.size() > limit) {
        command.clear();
        position = 1;
        ReportTooManyCharacters(CommandLimitShown, " (csplit func.)");
        return word;
    }
    if (position == 0) command += ' ';
    start = position;
    if (position < 0 || static_cast<size_t>(position) >= command.size()) return word;
    size_t i = static_cast<size_t>(position);
    while (i < command.size() && command[i] == ' ') ++i;
    size_t end = command.find(' ', i);
    if (end == std::string::npos) end = command.size();
    word.assign(command, i, end - i);
    position = static_cast<int>(end + 1);
    return word;
}

int igetstr(std::string& buffer, int capacity) {
    buffer.clear();
    int read = 0;
    if (capacity > 0) {
        bool overflow = false;
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
            if (c == '\r') continue;  // a CR LF line end is one line end
            ++read;
            if (overflow) continue;  // the rest of the line is read and dropped
            if (read > capacity) {
                overflow = true;
                buffer.clear();
                ReportTooManyCharacters(capacity, " (igetstr func.)");
            } else {
                buffer += static_cast<char>(c);
            }
        }
    }
    return capacity - read;
}
