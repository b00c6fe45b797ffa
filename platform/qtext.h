// The Qt boundary for text: the program's strings are code page 1252 bytes; Qt wants Unicode.
// Nothing else in the program converts.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace plat {

// 1252 bytes as a QString.
QString toQt(std::string_view text);
// A QString as 1252 bytes; characters 1252 cannot hold become '?'.
std::string fromQt(const QString& text);

} // namespace plat
