// Small text routines of the expression machinery: in-place edits of a text, the extent of a
// number, a case-folding match, the exponent shortener for printed numbers and the expansion of
// "MCALC(" formula ")" terms into molar masses. Positions are 0-based; letters fold A-Z only.
#pragma once
#include <string>

// Index just past the number starting at pos (digits, points, an 'e' before a digit or sign,
// one sign after such an 'e' when a digit follows); pos itself when no number starts there.
int ScanNumberEnd(const std::string& text, int pos);
// 1 when pattern occurs in text at pos (foldCase 1: A-Z read as a-z), else 0; 0 also for a pos
// outside text or an empty text or pattern.
int MatchAt(const std::string& text, const char* pattern, int pos, int foldCase);
// Removes the character at pos; nothing when pos is outside the text.
void DeleteCharAt(std::string& text, int pos);
// Inserts ch before pos (pos equal to the length appends); nothing when pos is outside.
void InsertCharAt(std::string& text, char ch, int pos);
// Removes [from, to); a negative from counts as 0, a to beyond the end cuts at from; nothing
// when to <= from.
void DeleteRange(std::string& text, int from, int to);
// Whether ch is one of the characters of set (the terminating zero never matches).
bool CharInSet(const char* set, char ch);
// Removes every character of text that occurs in set.
void RemoveCharsInSet(std::string& text, const char* set);
// Inserts insert before pos; a negative pos counts as 0, a pos at or past the end appends.
void InsertStringAt(std::string& text, const std::string& insert, int pos);
// Removes every character whose code (0 to 255) is below limit (33: blanks and control codes).
void RemoveCharsBelow(std::string& text, int limit);
// With one bracket open, the index of the ')' that closes it, scanning from pos; 0 when the
// text ends first.
int FindClosingBracket(const std::string& text, int pos);
// dst := src[from, to) (to beyond the end: up to the end); dst is empty when from is not inside
// src. True when exactly to - from characters, at least one, were copied.
bool CopySubstring(std::string& dst, const std::string& src, int from, int to);
// Whether text holds a character with code 33 to 126.
bool HasPrintableChar(const std::string& text);
// Whether text holds a decimal digit.
bool HasDigit(const std::string& text);
// Replaces each occurrence of pattern by replacement, scanning while below limit; false (and
// nothing more replaced) when a replacement would make the text longer than limit.
bool ReplaceSubstrings(std::string& text, const char* pattern, const char* replacement,
                       int limit, int foldCase);

// Shortens the exponent of a "%G"/"%g" number in place ('1.5E+05' -> '1.5E5', '1E-005' ->
// '1E-5'). Returns 1 and leaves text unchanged when the result would be 39 characters or more.
int NormalizeExponentText(std::string& text);

// Replaces every "MCALC(" formula ")" term (any case) by the "%G" of the formula's dcalk result,
// after removing blanks and control characters and adding the '*' a term needs. Returns 0, 1 for
// a term without ')' or with a formula of 79 characters or more, 2 for a formula dcalk rejects
// (its message is left in FormulaMessageBuffer), 3 for a formula holding ','.
int ExpandMolarMassTerms(std::string& text);
