#include "tools/database/search_language.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers/numbers.h"
#include "core/text/cp1252.h"
#include "core/text/stringutil.h"

namespace {

// A pointer word and the lines it tests, in member order for a group.
struct TopicPointer {
    const char* word;
    int lines[4];
    int lineCount;
    bool wholeLine;  // always compares whole lines (formula pointers)
};

constexpr TopicPointer TopicPointers[] = {
    {"?", {AnyRecordLine}, 1, false},
    {"in", {FieldIndexLine}, 1, false},
    {"cas", {FieldCasNumber}, 1, false},
    {"mf", {FieldFormula}, 1, false},
    {"sf", {FieldStoichiometric}, 1, true},
    {"fm", {FieldFormulaMass}, 1, false},
    {"co", {FieldColour}, 1, false},
    {"ir", {35, 36, 37}, 3, false},
    {"qu", {FieldQualityFormula}, 1, true},
    {"de", {FieldDensity}, 1, false},
    {"mp", {FieldMeltingPoint}, 1, false},
    {"bp", {FieldBoilingPoint}, 1, false},
    {"ip", {FieldFlashPoint}, 1, false},
    {"na", {FieldEnglishName, FieldFourthName, FieldName, FieldAlternativeName}, 4, false},
};

constexpr int HighestPointerLine = 199;

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsSeparator(char c) { return c == '\\' || c == '|'; }

// A pointer that is a line number: 1 when the word is a decimal integer (an optional sign and
// digits) and line gets its value, clamped far outside 1-199 when it is huge.
bool ReadLineNumber(const std::string& word, long& line) {
    size_t i = (!word.empty() && (word[0] == '-' || word[0] == '+')) ? 1 : 0;
    if (i == word.size()) return false;
    line = 0;
    for (; i < word.size(); ++i) {
        if (!IsAsciiDigit(word[i])) return false;
        if (line < 100000) line = line * 10 + (word[i] - '0');
    }
    if (word[0] == '-') line = -line;
    return true;
}

int Fail(int state, uint8_t code, const std::string& argument = std::string()) {
    FormatFormulaError(code, argument);
    return state;
}

// The pointer for a word: a known pointer, or a line number (number set). Returns the
// QueryState of the word.
int ResolvePointer(const std::string& word, TopicPointer& pointer) {
    for (const TopicPointer& known : TopicPointers) {
        if (word == known.word) {
            pointer = known;
            return QueryValid;
        }
    }
    long line = 0;
    if (!ReadLineNumber(word, line)) return Fail(QueryUnknownPointer, 46);
    if (line < 1 || line > HighestPointerLine) return QueryLineOutOfRange;
    pointer = TopicPointer{"", {static_cast<int>(line)}, 1, false};
    return QueryValid;
}

// True when the line is a number and line minus value lies strictly within the tolerance, in
// single precision.
bool LineWithinTolerance(const std::string& line, float value, float tolerance) {
    if (CheckNumberInRange(line, 0.0f, 0.0f) > 1) return false;
    const float difference = static_cast<float>(ReadDecimal(line)) - value;
    return difference > -tolerance && difference < tolerance;
}

bool TermMatchesLine(const SearchTerm& term, std::string_view line, int lineNumber,
                     float tolerance) {
    // The value was read as a number once, when the query was parsed.
    if (IsNumericFieldLine(lineNumber))
        return term.isNumber && LineWithinTolerance(std::string(line), term.number, tolerance);
    // A name that an older program stored kept its small accented letters (é, ü): the typed name,
    // which went to capitals, finds it all the same.
    const std::string name = IsNameFieldLine(lineNumber) ? RecordNameUpperCase(std::string(line)) : std::string();
    if (!name.empty()) line = name;
    if (term.wholeLine) return line == term.value;
    return line.find(term.value) != std::string_view::npos;
}

bool TermMatchesRecord(const DatabaseRecordLines& record, const SearchTerm& term, float tolerance) {
    if (term.line != AnyRecordLine)
        return TermMatchesLine(term, record.SearchLine(term.line), term.line, tolerance);
    for (int n = 1; n <= record.Count(); ++n)
        if (TermMatchesLine(term, record.SearchLine(n), n, tolerance)) return true;
    return false;
}

}  // namespace

int ParseDatabaseQuery(const std::string& commandWord, const std::string& argument,
                       DatabaseQuery& query) {
    query = DatabaseQuery();
    query.wholeLine = commandWord == "sk";
    const std::string text = TrimBlanks(argument);

    // The separators alternate: '\' between a pointer and its value, '\' or '|' between pairs.
    std::vector<std::string> words;
    size_t wordStart = 0;
    int separators = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsSeparator(text[i])) continue;
        ++separators;
        words.push_back(TrimBlanks(text.substr(wordStart, i - wordStart)));
        if (words.back().empty()) return Fail(QueryMissingBetween, 42);
        if (separators % 2 == 1 && text[i] == '|') return Fail(QueryBadSeparator, 43);
        if (separators > QuerySeparatorLimit)
            return Fail(QueryTooManySeparators, 41, std::to_string(QueryTermLimit + 1));
        wordStart = i + 1;
    }
    if (separators == 0) {
        query.plainValue = text;
        return QueryValid;
    }
    words.push_back(TrimBlanks(text.substr(wordStart)));
    query.tagged = true;

    FormulaComposition composition;
    for (size_t w = 0; w < words.size(); w += 2) {
        if (static_cast<int>(query.terms.size()) >= QueryTermLimit) return Fail(QueryTooManyTerms, 47);
        // Only the last word can be empty here: "na\X|" lacks a pointer, "na\" and "na\X|mf" a value.
        if (words[w].empty()) return Fail(QueryMissingValue, 20);
        TopicPointer pointer{};
        const int state = ResolvePointer(words[w], pointer);
        if (state != QueryValid) return state;
        if (w + 1 >= words.size() || words[w + 1].empty()) return Fail(QueryMissingValue, 20);
        // A group that does not fit whole is refused like one pointer too many.
        if (static_cast<int>(query.terms.size()) + pointer.lineCount > QueryTermLimit)
            return Fail(QueryTooManyTerms, 47);

        std::string value = words[w + 1];
        if (value.size() > QueryValueLimit)
            return Fail(QueryValueTooLong, 40, std::to_string(QueryValueLimit));
        if (pointer.wholeLine) {
            std::string formula;
            if (StoichiometricFormula(value, composition, formula) <= 0) return QueryInvalidFormula;
            value = pointer.lines[0] == FieldQualityFormula ? QualityFormula(formula) : formula;
        }
        for (int m = 0; m < pointer.lineCount; ++m) {
            SearchTerm term;
            term.line = pointer.lines[m];
            term.value = value;
            term.wholeLine = query.wholeLine || pointer.wholeLine;
            term.groupSize = pointer.lineCount > 1 ? pointer.lineCount : 0;
            term.groupIndex = m;
            query.terms.push_back(term);
        }
        // A repeated line: tested for a group's last member.
        const int line = query.terms.back().line;
        for (size_t t = 0; t + 1 < query.terms.size(); ++t)
            if (query.terms[t].line == line) return Fail(QueryPointerRepeated, 45);
    }
    for (SearchTerm& term : query.terms) {
        if (IsNameFieldLine(term.line)) term.value = RecordNameUpperCase(term.value);
        term.isNumber = CheckNumberInRange(term.value, 0.0f, 0.0f) <= 1;
        if (term.isNumber) term.number = static_cast<float>(ReadDecimal(term.value));
    }
    return QueryValid;
}

bool NumbersWithinTolerance(const std::string& line, const std::string& value, float tolerance) {
    if (CheckNumberInRange(value, 0.0f, 0.0f) > 1) return false;
    return LineWithinTolerance(line, static_cast<float>(ReadDecimal(value)), tolerance);
}

std::string QueryRequiredText(const DatabaseQuery& query) {
    if (!query.tagged) return query.plainValue;
    std::string required;
    size_t t = 0;
    while (t < query.terms.size()) {
        const SearchTerm& term = query.terms[t];
        const size_t members = term.groupSize > 0 ? static_cast<size_t>(term.groupSize) : 1;
        // A group's members share their value; each must compare text for the value to be
        // required. A '?' term compares numbers on the numeric lines unless its value is none.
        bool text = true;
        for (size_t m = t; m < t + members; ++m) {
            const int line = query.terms[m].line;
            if (line == AnyRecordLine ? term.isNumber : IsNumericFieldLine(line)) text = false;
        }
        if (text && term.value.size() > required.size()) required = term.value;
        t += members;
    }
    return required;
}

int QueryLastLine(const DatabaseQuery& query, int plainLine) {
    if (!query.tagged) return plainLine;
    int last = 0;
    for (const SearchTerm& term : query.terms) {
        if (term.line == AnyRecordLine) return RecordLineLimitNone;
        last = std::max(last, term.line);
    }
    return last;
}

bool RecordMatchesQuery(const DatabaseRecordLines& record, const DatabaseQuery& query,
                        int plainLine, float tolerance) {
    if (!query.tagged) {
        const std::string_view line = record.SearchLine(plainLine);
        return query.wholeLine ? line == query.plainValue
                               : line.find(query.plainValue) != std::string_view::npos;
    }
    size_t t = 0;
    while (t < query.terms.size()) {
        const SearchTerm& term = query.terms[t];
        const size_t members = term.groupSize > 0 ? static_cast<size_t>(term.groupSize) : 1;
        bool satisfied = false;
        for (size_t m = t; m < t + members && !satisfied; ++m)
            satisfied = TermMatchesRecord(record, query.terms[m], tolerance);
        if (!satisfied) return false;
        t += members;
    }
    return true;
}
