// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/data_folder.h"

#include "core/files/files.h"
#include "settings/settings.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool holdsData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "dats" / "datfiles", ec);
}

// The bytes of a file; false when it cannot be read.
bool readBytes(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

DataFolderTroubleText Trouble;
DamagedSettingsNoticeText DamagedSettingsNotice;

// A part of a message about the settings file, in both languages.
struct SettingsSaid {
    std::string norwegian;
    std::string english;
};

// The message in both languages, Norwegian first: the file, what is wrong with it and what came
// of it.
std::string SettingsFileMessage(const SettingsSaid& wrong, const SettingsSaid& outcome) {
    return "Innstillingsfilen dats/vornpar.dat " + wrong.norwegian + outcome.norwegian +
           "\n\nThe settings file dats/vornpar.dat " + wrong.english + outcome.english;
}

// The language the program falls back to, in each language's words.
const char* const DesktopLanguageInNorwegian = "skrivebordets språk";
const char* const DesktopLanguageInEnglish = "the desktop's language";

// What the program goes on with when no settings file of the folder could be read or written.
SettingsSaid UsesTheDesktopsLanguage() {
    return {std::string(" VORNAT bruker ") + DesktopLanguageInNorwegian + " og innstillingene som følger med.",
            std::string(" VORNAT uses ") + DesktopLanguageInEnglish + " and the settings it comes with."};
}

}  // namespace

std::string SetAsideDamagedSettings(const std::string& folder, bool* unreadable) {
    std::error_code ec;
    const fs::path before = fs::current_path(ec);
    // The file layer reads it with a path inside the folder (whose own path may not be 1252).
    fs::current_path(folder, ec);
    if (ec) return "";
    std::string keptAs;
    std::vector<std::string> lines;
    const FileStatus status = ReadTextLines(SettingsFilePath, lines, SettingsFileSizeLimit);
    if (unreadable) *unreadable = status == FileReadError;
    if (status == FileTooLarge || status == FileReadError || (status == FileOk && !IsSettingsFile(lines))) {
        const fs::path settings = fs::path("dats") / "vornpar.dat";
        for (int n = 1; n < 1000 && keptAs.empty(); ++n) {
            fs::path name = settings;
            name += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
            std::error_code step;
            if (fs::exists(name, step) || step) continue;
            fs::rename(settings, name, step);
            if (!step) keptAs = name.generic_string();
            else break;
        }
    }
    fs::current_path(before, ec);
    return keptAs;
}

DamagedSettingsNoticeText TakeDamagedSettingsNotice() {
    return std::exchange(DamagedSettingsNotice, DamagedSettingsNoticeText());
}

std::string DamagedSettingsMessage(const DamagedSettingsNoticeText& notice) {
    const std::string& kept = notice.keptAs;
    const SettingsSaid wrong = notice.unreadable ? SettingsSaid{"kunne ikke leses", "could not be read"}
                                                 : SettingsSaid{"var tom eller skadet", "was empty or damaged"};
    const SettingsSaid then =
        notice.freshWritten
            ? SettingsSaid{std::string(", og VORNAT startet med nye innstillinger på ") + DesktopLanguageInNorwegian +
                               ".",
                           std::string(", and VORNAT started with new settings in ") + DesktopLanguageInEnglish + "."}
            : SettingsSaid{", men en ny kunne ikke skrives." + UsesTheDesktopsLanguage().norwegian,
                           ", but a fresh one could not be written." + UsesTheDesktopsLanguage().english};
    return SettingsFileMessage(
        wrong, {". Den er tatt vare på som " + kept + then.norwegian, ". It was kept as " + kept + then.english});
}

bool WriteFreshSettings(const std::string& shipped, int languageCode) {
    std::string bytes;
    if (!shipped.empty() && readBytes(fs::path(shipped) / "dats" / "vornpar.dat", bytes))
        bytes = SettingsWithLanguage(bytes, languageCode);
    if (!bytes.empty()) return WriteWholeFile(SettingsFilePath, bytes, true) == FileOk;
    // No shipped file to start from: the program's own defaults.
    const int language = std::exchange(LanguageCode, languageCode);
    const bool written = WriteSettingsFile() == FileOk;
    LanguageCode = language;
    return written;
}

std::string ReadSettingsAtStart() {
    const FileStatus status = ReadSettingsFile();
    std::error_code ec;
    if (status == FileOk || !fs::exists(ResolvePath(SettingsFilePath), ec)) return "";
    LanguageCode = LanguageFromLocale();
    const SettingsSaid wrong = status == FileMissing ? SettingsSaid{"er tom eller skadet", "is empty or damaged"}
                                                     : SettingsSaid{"kunne ikke leses", "could not be read"};
    return SettingsFileMessage(wrong, {", og mappen kan ikke skrives." + UsesTheDesktopsLanguage().norwegian,
                                       ", and its folder cannot be written." + UsesTheDesktopsLanguage().english});
}

std::string UserDataFolder() {
    fs::path base = env("XDG_DATA_HOME");
    if (base.empty() || !base.is_absolute()) {
        const fs::path home = env("HOME");
        if (home.empty() || !home.is_absolute()) return "";
        base = home / ".local" / "share";
    }
    return (base / "vornat").string();
}

std::string ShippedDataFolder(const std::string& programPath) {
    std::error_code ec;
    const fs::path program = fs::weakly_canonical(programPath, ec);
    if (!ec) {
        const fs::path installed = program.parent_path().parent_path() / "share" / "vornat";
        if (holdsData(installed)) return installed.string();
    }
    // The build tree writes the source folder's path beside the program it builds; an installed
    // program has no such file, and its binary names no folder of the machine it was built on.
    std::ifstream note(program.parent_path() / BuildTreeDataNote);
    std::string source;
    if (!ec && note && std::getline(note, source) && !source.empty() && holdsData(source)) return source;
    return "";
}

int LanguageFromLocale() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        if (!locale.empty()) break;
    }
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "nb" || language == "nn" || language == "no" ? LanguageNorwegian : LanguageEnglish;
}

std::string SettingsWithLanguage(const std::string& text, int languageCode) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    if (lines.size() < 3) return std::string();
    lines[2] = std::to_string(languageCode);
    std::string result;
    for (const std::string& line : lines) result += line + "\r\n";
    return result;
}

DataFolderFill FillDataFolder(const std::string& shipped, const std::string& target, int languageOnFirstStart) {
    DataFolderFill fill;
    std::error_code ec;
    const fs::path from = fs::absolute(shipped, ec), to = fs::absolute(target, ec);
    const auto fail = [&fill](const fs::path& path, int error) {
        if (!fill.failedPath.empty()) return;
        fill.failedPath = path.string();
        fill.failedError = error;
    };
    fs::create_directories(to, ec);
    if (!fs::is_directory(to)) {
        fail(to, ec ? ec.value() : ENOTDIR);
        return fill;
    }
    // A folder that cannot be written is of use only when it holds the data already (a managed
    // machine's, or one made read-only): then the files it lacks, if any, are named below, and
    // it serves as it is, each save naming the file it cannot write.
    if (::access(to.c_str(), W_OK) != 0) {
        const int error = errno;
        if (!holdsData(to)) {
            fail(to, error);
            return fill;
        }
    }
    // The copies go through the file layer with paths inside the folder (the shipped names are
    // ASCII; the folder's own path may not be 1252).
    const fs::path before = fs::current_path(ec);
    fs::current_path(to, ec);
    if (ec) {
        fail(to, ec.value());
        return fill;
    }
    const fs::path settings = fs::path("dats") / "vornpar.dat";
    // A settings file that is not one counts as none: kept aside, and a fresh one written.
    fill.damagedSettings = SetAsideDamagedSettings(".", &fill.settingsUnreadable);
    fill.created = !fs::exists(settings, ec);
    // Writes the bytes to a path inside the folder; follows: replaced when it differs.
    const auto put = [&](const std::string& bytes, const fs::path& relative, bool follows) {
        std::error_code step;
        std::string old;
        if (fs::exists(relative, step) && (!follows || (readBytes(relative, old) && old == bytes))) return;
        if (relative.has_parent_path()) fs::create_directories(relative.parent_path(), step);
        errno = 0;
        // The settings file, written last, waits for the disk: the others all at once before it.
        if (WriteWholeFile(relative.generic_string(), bytes, relative == settings) != FileOk) {
            fail(to / relative, errno);
            return;
        }
        ++fill.filesCopied;
    };
    for (auto it = fs::recursive_directory_iterator(from / "dats", ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code step;
        const fs::path relative = it->path().lexically_relative(from);
        if (!it->is_regular_file(step) || relative == settings) continue;
        // The manual is the program's own text, never the user's: it follows the shipped one.
        const bool manual = std::next(relative.begin()) != relative.end() && *std::next(relative.begin()) == "help";
        // A file the user has is theirs: the shipped one is not even read.
        std::string bytes;
        if ((!manual && fs::exists(relative, step)) || !readBytes(it->path(), bytes)) continue;
        put(bytes, relative, manual);
    }
    // The program's notes (About's home page link opens them) follow the shipped ones.
    // (A source tree keeps them as desktop/user-readme.md; its README.md is the build notes.)
    std::string bytes;
    if (readBytes(from / "desktop" / "user-readme.md", bytes) || readBytes(from / "README.md", bytes))
        put(bytes, "README.md", true);
    // The settings file last, with the language: its presence marks the fill as done, so a fill
    // cut short or failed is taken up again at the next start.
    if (fill.filesCopied > 0) FlushFiles();
    if (fill.created && fill.failedPath.empty() && readBytes(from / settings, bytes)) {
        const std::string withLanguage = SettingsWithLanguage(bytes, languageOnFirstStart);
        put(withLanguage.empty() ? bytes : withLanguage, settings, false);
    }
    fill.ok = holdsData(".");
    fs::current_path(before, ec);
    return fill;
}

DataFolderTroubleText DescribeDataFolderTrouble(const std::string& folder, const std::string& failedPath, int error) {
    DataFolderTroubleText text{folder, failedPath == folder ? std::string() : failedPath, std::string(), std::string()};
    // The reasons the system gives most often, in the user's words; any other in its own.
    static const struct {
        int errors[2];
        const char* norwegian;
        const char* english;
    } reasons[] = {
        {{EACCES, EPERM}, "ingen tilgang til å skrive der", "no permission to write there"},
        {{ENOTDIR, EEXIST}, "en del av stien er en fil, ikke en mappe", "a part of the path is a file, not a folder"},
        {{ENOENT, ENOENT}, "en mappe i stien finnes ikke", "a folder of the path does not exist"},
        {{EROFS, EROFS}, "filsystemet er skrivebeskyttet", "the file system is read-only"},
        {{ENOSPC, EDQUOT}, "det er ikke mer plass på disken", "no space is left on the disk"},
        {{0, 0}, "kunne ikke skrives", "could not be written"},
    };
    text.norwegian = text.english = std::strerror(error);
    for (const auto& reason : reasons) {
        if (error != reason.errors[0] && error != reason.errors[1]) continue;
        text.norwegian = reason.norwegian;
        text.english = reason.english;
    }
    return text;
}

const DataFolderTroubleText& DataFolderTrouble() { return Trouble; }

namespace {

// No fresh settings file took the place of the one set aside: the start goes on in the desktop's
// language (a missing file leaves the language as it is) and the notice says the file is missing.
void KeepTheDesktopsLanguage() {
    DamagedSettingsNotice.freshWritten = false;
    LanguageCode = LanguageFromLocale();
}

}  // namespace

void EnterDataFolder(const std::string& programPath) {
    Trouble = DataFolderTroubleText();
    DamagedSettingsNotice = DamagedSettingsNoticeText();
    std::error_code ec;
    if (holdsData(fs::current_path(ec))) {
        // Set aside, the file is written fresh as in a user folder, so that the next start is
        // not damaged again.
        DamagedSettingsNotice.keptAs = SetAsideDamagedSettings(".", &DamagedSettingsNotice.unreadable);
        if (!DamagedSettingsNotice.keptAs.empty() &&
            !WriteFreshSettings(ShippedDataFolder(programPath), LanguageFromLocale()))
            KeepTheDesktopsLanguage();
        return;
    }
    const std::string shipped = ShippedDataFolder(programPath);
    if (shipped.empty()) return;
    const std::string user = UserDataFolder();
    if (user.empty()) {
        Trouble = {"$HOME/.local/share/vornat", "", "HOME er ikke satt til en mappe, og XDG_DATA_HOME heller ikke",
                   "HOME is not set to a folder, nor is XDG_DATA_HOME"};
        return;
    }
    const DataFolderFill fill = FillDataFolder(shipped, user, LanguageFromLocale());
    DamagedSettingsNotice = {fill.damagedSettings, fill.settingsUnreadable, true};
    if (!fill.damagedSettings.empty() && !fs::exists(fs::path(user) / "dats" / "vornpar.dat", ec))
        KeepTheDesktopsLanguage();
    if (fill.ok && fill.failedPath.empty()) {
        fs::current_path(user, ec);
        return;
    }
    Trouble = DescribeDataFolderTrouble(user, fill.failedPath, fill.failedError);
    // A folder that holds the data but lacks a file still serves: the tool of that file says so.
    if (fill.ok) fs::current_path(user, ec);
}
