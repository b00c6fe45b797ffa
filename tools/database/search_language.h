// The database search language: a command word ("s" substring, "sk" whole line; any other word
// is "s") and an argument, either plain (one text tested on the line of settings line 11) or
// tagged: pointer and value pairs, pointer '\' value, pairs joined by '|':
//     s na\ETANOL|mf\C2H6O
// Pointers name record lines: ? (every line), in 2, cas 5, mf 8, sf 11, fm 10, co 14,
// ir 35-37 (group), qu 39, de 41, mp 54, bp 73, ip 88, na 7, 9, 3, 4 (group), or a line number
// 1-199. Pointers and values are trimmed of blanks at both ends; a value may hold blanks.
// Name values are upper-cased; lines 10, 35-37, 41, 45, 54, 73, 86, 88 and 191 compare as
// numbers within the tolerance; sf and qu values are rewritten to the stoichiometric or quality
// formula and always compare whole lines.
#pragma once
#include <string>
#include <vector>

#include "tools/database/database_files.h"

// Parse states. On failure FormulaMessageBuffer holds the message ("Error 46 :Unknown
// topicpointer !"); state 1 leaves it as it was, state 9 holds dcalk's message.
enum QueryState {
    QueryValid = 0,
    QueryLineOutOfRange = 1,     // numeric pointer outside 1-199 (no message)
    QueryValueTooLong = 2,       // code 40: a value of more than 50 characters
    QueryTooManySeparators = 3,  // code 41: more than 35 separators
    QueryMissingBetween = 4,     // code 42: nothing between two separators (or before the first)
    QueryBadSeparator = 5,       // code 43: an odd-numbered separator is '|'
    QueryPointerRepeated = 6,    // code 45: two terms on one line
    QueryUnknownPointer = 7,     // code 46
    QueryTooManyTerms = 8,       // code 47: more than 17 terms
    QueryInvalidFormula = 9,     // dcalk's code: an sf or qu value is no valid formula
    QueryTextTooLong = 10,       // code 18: a query text longer than the word splitter takes
                                 // (SplitDatabaseQuery)
    QueryMissingValue = 35,      // code 20: a pointer without value at the end
};

constexpr int QueryTermLimit = 17;        // terms one query may hold
constexpr int QuerySeparatorLimit = 35;   // separators one argument may hold
constexpr size_t QueryValueLimit = 50;    // longest value
constexpr int AnyRecordLine = 0;          // the line of a '?' term: every line

// One test of a query: the line it tests, its value and mode, and its group (na, ir).
struct SearchTerm {
    int line = 0;            // 1-199, or AnyRecordLine
    std::string value;
    bool wholeLine = false;  // the line must equal the value (else contain it)
    int groupSize = 0;       // 0 outside a group
    int groupIndex = 0;      // place in the group, from 0
    // The value as a number, read once for the numeric lines (NumbersWithinTolerance).
    bool isNumber = false;
    float number = 0.0f;
};

struct DatabaseQuery {
    bool tagged = false;
    bool wholeLine = false;          // the command word was "sk"
    std::vector<SearchTerm> terms;   // tagged argument
    std::string plainValue;          // plain argument (empty: every record matches)
};

// Parses a command word and its argument (the text after the word) into query; messages in the
// language of LanguageCode. Returns a QueryState.
int ParseDatabaseQuery(const std::string& commandWord, const std::string& argument,
                       DatabaseQuery& query);

// True when a value and a record line are numbers (integral or decimal, by CheckNumberInRange)
// and line minus value lies strictly between -tolerance and +tolerance, in single precision.
bool NumbersWithinTolerance(const std::string& line, const std::string& value, float tolerance);

// A text that every record the query matches holds within one of its lines (the longest such
// value), so that a search can pass over the records without it; empty when there is none (the
// empty query, or only numbers to compare).
std::string QueryRequiredText(const DatabaseQuery& query);
// The last line of a record the query tests (RecordLineLimitNone for a '?' term).
int QueryLastLine(const DatabaseQuery& query, int plainLine);

// True when the record satisfies the query: every term (a group when one of its members
// matches), or for a plain argument its test on line plainLine.
bool RecordMatchesQuery(const DatabaseRecordLines& record, const DatabaseQuery& query,
                        int plainLine, float tolerance);
