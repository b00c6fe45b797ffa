// The Qt boundary for text: the program's strings are code page 1252 bytes; Qt wants Unicode.
// Nothing else in the program converts. Use it wherever the platform layer (or a test) hands a
// string to Qt or takes one from it, a path on disk included. Paths cross as the system's bytes,
// never through 1252. A box of several lines ends its lines in CR LF as the program reads and
// sets its text, LF inside Qt (Window::setText, Window::text and Edit::replaceSel convert them).
// Uses Qt Core and the program's code page (core/text) only.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace plat {

struct TextWithPath;

// 1252 bytes as a QString.
QString toQt(std::string_view text);
// A QString as 1252 bytes: a character 1252 lacks becomes its look-alike (storableCharacter),
// any other one '?'. A field's text never holds such a character (platform/text/entry_p.h).
std::string fromQt(const QString& text);
// What a field stores of a character the user types or pastes: the character itself when code
// page 1252 holds it (and shows it back as itself), else the 1252 character that looks and means
// the same where there is one, else 0 (the field refuses it). The look-alikes are few, each one
// a character of the same meaning: the micro sign for Greek mu, "-" for the minus sign and the
// hyphens, digits for sub- and superscript digits (¹ ² ³ are 1252's own), "+" and "-" for sub-
// and superscript signs, the nearest quotation marks, primes and dashes, the middle dot for the
// dot operators, "/" for the division slash, "K" and "Å" for the kelvin and ångström signs, a
// blank for the spaces of a width (en, em, figure, thin, hair ...) and a no-break space for the
// narrow one, and for the four Greek signs Unicode counts as the same characters as 1252's
// (U+037E, U+0387, U+1FEF, U+1FFD) those characters: ";", "·", "`" and "´".
char32_t storableCharacter(char32_t c);
// The Qt boundary for paths on disk: a path the system gives or takes (the working folder, the
// documents folder, a file to open or print into) is in the system's own bytes, not 1252, and
// crosses as it is. A message shows one through ShownPath (core/files).
QString diskPathToQt(const std::string& diskPath);
std::string diskPathFromQt(const QString& path);
// A text with a path in it, each part crossed by its own rule.
QString toQt(const TextWithPath& text);
// What a label shows of its text: "&&" is one "&", a single "&" marks the next letter and is
// not shown.
QString labelShownText(const QString& text);

} // namespace plat
