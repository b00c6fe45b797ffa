// Folder names in letters code page 1252 lacks, as users' desktops name them (UTF-8, the bytes
// the system names the folders by): a home in Northern Sami, and the documents folder as
// xdg-user-dirs names it on a Russian and on a Greek desktop.
#pragma once

namespace kit {

inline constexpr const char* SamiHome = u8"\u010D\u00E1hppes";  // čáhppes
inline constexpr const char* RussianDocuments =
    u8"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B";                                // Документы
inline constexpr const char* GreekDocuments = u8"\u0388\u03B3\u03B3\u03C1\u03B1\u03C6\u03B1";  // Έγγραφα

}  // namespace kit
