// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/data_folder.h"

#include "core/files/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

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

}  // namespace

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
    return language == "nb" || language == "nn" || language == "no" ? 47 : 44;
}

bool SetSettingsFileLanguage(const std::string& path, int languageCode) {
    // Through the file layer: read whole, rewritten safely, stored CR LF as the program writes it.
    std::vector<std::string> lines;
    if (ReadTextLines(path, lines, SettingsFileSizeLimit) != FileOk || lines.size() < 3) return false;
    lines[2] = std::to_string(languageCode);
    return WriteTextLines(path, lines) == FileOk;
}

DataFolderFill FillDataFolder(const std::string& shipped, const std::string& target, int languageOnFirstStart) {
    DataFolderFill fill;
    std::error_code ec;
    const fs::path from(shipped), to(target);
    const fs::path settings = to / "dats" / "vornpar.dat";
    fill.created = !fs::exists(settings, ec);
    fs::create_directories(to, ec);
    if (!fs::is_directory(to, ec)) return fill;
    auto copy = [&](const fs::path& source, const fs::path& destination, bool replace) {
        std::error_code step;
        if (fs::exists(destination, step) && !replace) return;
        fs::create_directories(destination.parent_path(), step);
        if (!fs::copy_file(source, destination, fs::copy_options::overwrite_existing, step)) return;
        ++fill.filesCopied;
        // Shipped files may be read-only (an installed package); the user's copies are theirs to edit.
        fs::permissions(destination, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, step);
    };
    const fs::path dats = from / "dats";
    for (auto it = fs::recursive_directory_iterator(dats, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code step;
        if (!it->is_regular_file(step)) continue;
        const fs::path relative = it->path().lexically_relative(dats);
        // The manual is the program's own text, never the user's: it follows the shipped one.
        const bool manual = !relative.empty() && *relative.begin() == "help";
        copy(it->path(), to / "dats" / relative, manual);
    }
    // The program's notes (About's home page link opens them) follow the shipped ones.
    // (A source tree keeps them as desktop/user-readme.md; its README.md is the build notes.)
    fs::path readme = from / "desktop" / "user-readme.md";
    if (!fs::is_regular_file(readme, ec)) readme = from / "README.md";
    if (fs::is_regular_file(readme, ec)) copy(readme, to / "README.md", true);
    if (fill.created && fs::exists(settings, ec)) SetSettingsFileLanguage(settings.string(), languageOnFirstStart);
    fill.ok = holdsData(to);
    return fill;
}

void EnterDataFolder(const std::string& programPath) {
    std::error_code ec;
    if (holdsData(fs::current_path(ec))) return;
    const std::string shipped = ShippedDataFolder(programPath);
    const std::string user = UserDataFolder();
    if (shipped.empty() || user.empty()) return;
    if (FillDataFolder(shipped, user, LanguageFromLocale()).ok) fs::current_path(user, ec);
}
