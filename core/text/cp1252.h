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
// UTF-8 text as 1252. Characters 1252 cannot hold, and malformed bytes, become '?'; the control
// characters U+0081, U+008D, U+008F, U+0090 and U+009D become the bytes 1252 leaves undefined.
std::string Utf8ToCp1252(std::string_view text);
// True when the text holds a byte above 127 and is well-formed UTF-8 throughout. Such a text
// may still be 1252 text ("Ã¦" is the 1252 reading of the UTF-8 bytes of "æ").
bool LooksLikeUtf8(std::string_view text);
// True when the bytes of a file are to be read as UTF-8: they look like UTF-8 (above) and
// cannot be a file the program wrote in 1252. The program ends every line, the last included,
// with CR LF and writes a byte order mark only before UTF-8 (Cp1252FileBytes). So a file that
// begins with a byte order mark or has a line end other than CR LF (a bare LF or CR, a last
// line without one) was made elsewhere and is UTF-8; any other file is the program's 1252 text,
// whatever its bytes happen to form, bytes 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// included: a 1252 file that holds one reads back as written once the program rewrites it.
bool FileBytesAreUtf8(std::string_view bytes);
// The bytes on disk of a file of 1252 text, its lines ended by CR LF: the text itself, except
// for a text that begins with the bytes of a UTF-8 byte order mark ("ï»¿", EF BB BF), which
// FileBytesAreUtf8 would take for UTF-8 and read without them. That one text is written as UTF-8
// behind a byte order mark, which reads back as the same 1252 text (a byte 1252 leaves undefined
// is written as the control character of its number, U+0081 for 0x81, which reads back as it).
std::string Cp1252FileBytes(std::string text);

// Upper and lower case of one 1252 character: ASCII letters and the accented Latin-1 letters
// (æ ø å <-> Æ Ø Å and the others); every other byte is returned unchanged.
char ToUpper1252(char c);
char ToLower1252(char c);
// Compare ignoring case as above: <0, 0, >0 like strcmp.
int CompareNoCase1252(std::string_view a, std::string_view b);
inline bool EqualsNoCase1252(std::string_view a, std::string_view b) {
    return CompareNoCase1252(a, b) == 0;
}
