// Code page 1252 text: conversion to and from UTF-8, ASCII-only character tests and the case
// folding the program uses (Norwegian letters included). Every program text is 1252 bytes.
#pragma once
#include <string>
#include <string_view>

// ASCII-only tests; safe for any byte, including those above 127.
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsAsciiAlpha(char c) { return IsAsciiUpper(c) || IsAsciiLower(c); }
inline bool IsAsciiAlnum(char c) { return IsAsciiAlpha(c) || IsAsciiDigit(c); }

// 1252 text as UTF-8. Bytes 1252 leaves undefined become U+FFFD.
std::string Cp1252ToUtf8(std::string_view text);
// UTF-8 text as 1252. Characters 1252 cannot hold, and malformed bytes, become '?'.
std::string Utf8ToCp1252(std::string_view text);
// True when the text holds a byte above 127 and is well-formed UTF-8 throughout (so it was
// most likely written as UTF-8, not as 1252).
bool LooksLikeUtf8(std::string_view text);

// Upper and lower case of one 1252 character: ASCII letters and the accented Latin-1 letters
// (æ ø å <-> Æ Ø Å and the others); every other byte is returned unchanged.
char ToUpper1252(char c);
char ToLower1252(char c);
// Compare ignoring case as above: <0, 0, >0 like strcmp.
int CompareNoCase1252(std::string_view a, std::string_view b);
inline bool EqualsNoCase1252(std::string_view a, std::string_view b) {
    return CompareNoCase1252(a, b) == 0;
}
