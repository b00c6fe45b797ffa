// Folder and file names in letters code page 1252 lacks, as users' desktops name them (UTF-8, the
// bytes the system names the folders by): a home in Northern Sami, the documents folder as
// xdg-user-dirs names it on a Russian and on a Greek desktop, and two Greek file names of seven
// letters each, which 1252 would both make "???????".
#pragma once

namespace kit {

inline constexpr const char* SamiHome = u8"\u010D\u00E1hppes";  // čáhppes
inline constexpr const char* RussianDocuments =
    u8"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B";                                // Документы
inline constexpr const char* GreekDocuments = u8"\u0388\u03B3\u03B3\u03C1\u03B1\u03C6\u03B1";  // Έγγραφα
inline constexpr const char* GreekText = u8"\u039A\u03B5\u03AF\u03BC\u03B5\u03BD\u03BF";       // Κείμενο
inline constexpr const char* GreekDocument = u8"\u0388\u03B3\u03B3\u03C1\u03B1\u03C6\u03BF";   // Έγγραφο

}  // namespace kit
