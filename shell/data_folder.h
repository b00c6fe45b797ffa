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
    // When a folder or file could not be made: the first one (a disk path) and the system's
    // error number for it (0 when the system gave none).
    std::string failedPath;
    int failedError = 0;
    // The name a settings file that was not one (IsSettingsFile: empty, other text, other bytes,
    // a language line of neither code) or could not be read was kept under beside it
    // ("dats/vornpar.dat.damaged"); a fresh one took its place as on a first start. Empty when
    // there was none.
    std::string damagedSettings;
    bool settingsUnreadable = false;  // the one kept aside could not be read
};

// Copies every file of `shipped`/dats that `target`/dats lacks into it, creating folders as
// needed; a file already there is never replaced (the user may have edited it). README.md, the
// program's own notes for users (desktop/user-readme.md in a source tree), is copied beside
// dats/ and follows the shipped one, as do the manual's pages (dats/help). Each file is written
// under a temporary name and renamed into place, so a start cut short leaves every file whole or
// absent. The settings file (dats/vornpar.dat) comes last, once every other file is there, with
// its language line set to `languageOnFirstStart`: until it is there, every start is a first
// start and goes on with the files missing. A folder that cannot be written but holds the data
// (dats/datfiles) serves read-only: ok, with the first file it lacks, if any, named as failed.
// Leaves the working folder as it was.
DataFolderFill FillDataFolder(const std::string& shipped, const std::string& target, int languageOnFirstStart);

// Keeps a settings file that is not one (IsSettingsFile; also one past its size limit) or that
// cannot be read (no permission, a folder in its place) of the data folder `folder` beside it
// under a name that says so, "dats/vornpar.dat.damaged" (with "-2", "-3", ... when that is
// taken), so that the program starts as without one; answers that name, or empty when the file is
// a settings file, missing, busy or cannot be moved. `unreadable`, when given, tells which kind.
std::string SetAsideDamagedSettings(const std::string& folder, bool* unreadable = nullptr);

// What the start-up message tells once of a settings file set aside at this start
// (EnterDataFolder): the name it was kept under (empty: none), whether it could not be read, and
// whether a fresh file took its place (when none could be written, the start goes on in the
// desktop's language with the settings the program comes with).
struct DamagedSettingsNoticeText {
    std::string keptAs;
    bool unreadable = false;
    bool freshWritten = true;
};
// The notice of this start, once: the next call answers an empty one.
DamagedSettingsNoticeText TakeDamagedSettingsNotice();
// The start-up message of a notice, in both languages: what was wrong with the file, where it
// was kept, and that the program started with fresh settings in the desktop's language, or that
// none could be written and it goes on in the desktop's language.
std::string DamagedSettingsMessage(const DamagedSettingsNoticeText& notice);

// Writes a fresh settings file into the working folder: the shipped one (`shipped`/dats, when
// there is one) else the program's defaults, with the language `languageCode`. False when it
// could not be written.
bool WriteFreshSettings(const std::string& shipped, int languageCode);

// Reads the settings file of the working folder (ReadSettingsFile) as the program starts. A file
// that is there but could not be read or is not one (left where it is: the folder cannot be
// written) gives the desktop's language, and the answer says so in both languages; empty when the
// file was read or is missing.
std::string ReadSettingsAtStart();

// A settings file's text with line 3 (the language code) set, its lines ended by CR LF as the
// program writes them; empty when the text has fewer than three lines.
std::string SettingsWithLanguage(const std::string& text, int languageCode);

// Chooses the folder the program runs in and makes it the working folder: a working folder that
// already holds dats/datfiles is kept (a data folder the user started the program in; a settings
// file there that is damaged or unreadable is set aside and a fresh one written); otherwise
// the per-user folder, filled from the shipped data. Leaves the working folder as it was when no
// shipped data is found or the user folder cannot be made or filled; the start-up check
// (CheckDataFolder) then reports it, with DataFolderTrouble.
void EnterDataFolder(const std::string& programPath);

// Why the per-user data folder could not be used at this start: the folder tried (its path on
// disk, the system's bytes; "$HOME/.local/share/vornat" when HOME is not set), the folder or file
// in it that could not be made (a path on disk; empty when it is the folder itself) and the reason
// in both languages, as 1252 texts of the program. A message shows the paths in their own
// characters. Empty folder when it was not tried or all went well.
struct DataFolderTroubleText {
    std::string folder;
    std::string failedPath;
    std::string norwegian;
    std::string english;
};
const DataFolderTroubleText& DataFolderTrouble();
// The reason texts for a folder or file that could not be made (error: the system's error
// number, 0 for none).
DataFolderTroubleText DescribeDataFolderTrouble(const std::string& folder, const std::string& failedPath, int error);
