// Small operations on texts that several tools share: blank removal, row ends for an edit field,
// case conversion, substring replacement, phase marks and character counts. Texts are code page 1252; letters are tested as ASCII plus æ ø å Æ Ø Å.
#pragma once
#include <cstddef>
#include <string>

// The character at i, or '\0' past the end: what a scanner that looks ahead reads.
inline char CharAt(const std::string& text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// Removes every blank (code 32) and returns how many it removed; other white space stays.
int RemoveBlanks(std::string& text);

// The text without its blanks and control characters: every character of code 32 or less goes,
// bytes above 127 stay. What a tool hands to the engines from a typed field.
std::string StripBlanksAndControls(const std::string& text);

// The engines' tables end every row in a blank and a line feed; a multi-line edit field wants
// CR LF. Turns the character just before every line feed (except one at the very start) into a
// carriage return.
void TableRowEndsToCrLf(std::string& table);

// Case of the text up to its first line feed: type 0 upper (a-z, æ ø å), 1 lower (A-Z only),
// 2 first character upper and the rest lower; other types change nothing. Returns 1 when it
// stopped at a line feed, 0 at the end of the text.
int ConvertCase(std::string& text, int type);

// Replaces every occurrence of search, going on after each inserted replacement, while the text
// stays below 250 characters; with dropLineFeeds 1 every line feed is removed after each
// replacement. Returns 1 when something was replaced, else 0 (always 0 for an empty search).
int ReplaceAll(std::string& text, const std::string& search, const std::string& replacement,
               int dropLineFeeds);

// Removes the blanks of a species and splits off a final "(s)", "(l)", "(g)" or "(aq)" into
// mark. Returns 0 when a mark was split off; 1 when there was none (mark empty, and a species
// shorter than 4 characters never has one).
int SplitPhaseSuffix(std::string& species, std::string& mark);

// Characters of code 32 or more (codes above 127 count) that differ from the last character of
// reference; 0 when reference is empty.
int CountCharsExcept(const std::string& text, const std::string& reference);
