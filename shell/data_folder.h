// SPDX-License-Identifier: GPL-3.0-or-later
// The program's data folder: the per-user folder the program runs in, filled from the shipped
// data on first start and topped up with the files an upgrade adds. The tools' data paths are
// relative to the working folder, so the program runs with the data folder as its working folder.
#pragma once
#include <string>

// The per-user data folder: $XDG_DATA_HOME/vornat, or ~/.local/share/vornat when XDG_DATA_HOME
// is unset, empty or not an absolute path. Empty when neither it nor HOME is usable.
std::string UserDataFolder();

// The file the build tree writes beside the program it builds: one line, the source folder.
constexpr const char* BuildTreeDataNote = "vornat-source-folder";

// The shipped data beside an installed program (<prefix>/share/vornat for <prefix>/bin/vornat),
// else the source tree the program was built from (a program run from its build tree, named by
// the BuildTreeDataNote beside it); the folder holds dats/. Empty when neither holds
// dats/datfiles.
std::string ShippedDataFolder(const std::string& programPath);

// The language code the desktop's locale asks for: the first set of LC_ALL, LC_MESSAGES and LANG
// (each as POSIX reads them: "nb_NO.UTF-8", "nn", "no_NO@euro"); Norwegian (47) for nb, nn and
// no, English (44) for any other and when none is set.
int LanguageFromLocale();

// What filling a data folder did.
struct DataFolderFill {
    bool ok = false;       // the folder exists and holds dats/datfiles afterwards
    bool created = false;  // it held no settings file before: a first start
    int filesCopied = 0;
};

// Copies every file of `shipped`/dats that `target`/dats lacks into it, creating folders as
// needed; a file already there is never replaced (the user may have edited it). README.md, the
// program's own notes for users (desktop/user-readme.md in a source tree), is copied beside
// dats/ and follows the shipped one. On a first start (no
// dats/vornpar.dat in the target before) the settings file's language line is set to
// `languageOnFirstStart`.
DataFolderFill FillDataFolder(const std::string& shipped, const std::string& target, int languageOnFirstStart);

// Sets line 3 (the language code) of a settings file, keeping its other lines and line ends.
// False when the file cannot be read or written.
bool SetSettingsFileLanguage(const std::string& path, int languageCode);

// Chooses the folder the program runs in and makes it the working folder: a working folder that
// already holds dats/datfiles is kept (a data folder the user started the program in); otherwise
// the per-user folder, filled from the shipped data. Leaves the working folder as it was when no
// shipped data is found or the user folder cannot be made; the start-up check then reports it.
void EnterDataFolder(const std::string& programPath);
