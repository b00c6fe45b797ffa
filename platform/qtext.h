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
// The Qt boundary for paths on disk: a path the system gives or takes (the working folder, the
// documents folder, a file to open or print into) is in the system's own bytes, not 1252, and
// crosses as it is. A message shows one through ShownPath (core/files).
QString diskPathToQt(const std::string& diskPath);
std::string diskPathFromQt(const QString& path);
// What a label shows of its text: "&&" is one "&", a single "&" marks the next letter and is
// not shown.
QString labelShownText(const QString& text);

} // namespace plat
