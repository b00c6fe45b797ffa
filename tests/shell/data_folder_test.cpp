// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder the program runs in: where it is, its first fill with the language of the
// desktop's locale, and later fills that add new files and never replace the user's.
#include "shell/data_folder.h"

#include "core/files/files.h"
#include "core/records/record_texts.h"
#include "core/records/records.h"
#include "kit/unprivileged.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include <unistd.h>

#include <cerrno>

namespace {

namespace fs = std::filesystem;

const char* const kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME", "HOME"};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Each test in its own scratch folder, with the environment it changes put back afterwards.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kLocaleVariables) {
            const char* value = std::getenv(name);
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
        oldDir_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("vornat_data_folder_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The shipped data: the settings file (Norwegian, CR LF), a data file and the notes.
        shipped_ = root_ / "prefix" / "share" / "vornat";
        writeAll(shipped_ / "dats" / "vornpar.dat", "XXXXXXXXXX\r\niLANGVORNAT=\r\n47\r\ncMMMODVORNAT=\r\n3\r\n");
        writeAll(shipped_ / "dats" / "datfiles" / "atomdata" / "redox.dat", "shipped redox\r\n");
        writeAll(shipped_ / "README.md", "notes 2\n");
    }
    void TearDown() override {
        fs::current_path(oldDir_);
        fs::remove_all(root_);
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    fs::path root_, shipped_, oldDir_;
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(DataFolder, TheDesktopsLocaleGivesTheLanguage) {
    struct Case {
        const char *all, *messages, *lang;
        int language;
    };
    const Case cases[] = {
        {nullptr, nullptr, "nb_NO.UTF-8", 47},
        {nullptr, nullptr, "nn_NO.UTF-8", 47},
        {nullptr, nullptr, "no_NO@euro", 47},
        {nullptr, nullptr, "nb", 47},
        {nullptr, nullptr, "en_US.UTF-8", 44},
        {nullptr, nullptr, "C.UTF-8", 44},
        {nullptr, nullptr, "se_NO.UTF-8", 44},  // Northern Sami in Norway: not Norwegian
        {nullptr, nullptr, "nbx_NO", 44},
        {nullptr, nullptr, nullptr, 44},
        {"", "", "nb_NO.UTF-8", 47},  // empty variables count as unset
        {"en_GB.UTF-8", "nb_NO.UTF-8", "nb_NO.UTF-8", 44},
        {nullptr, "nn_NO.UTF-8", "en_US.UTF-8", 47},
        {"nb_NO.UTF-8", nullptr, "en_US.UTF-8", 47},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.all, c.messages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) setenv(kLocaleVariables[i], values[i], 1);
            else unsetenv(kLocaleVariables[i]);
        }
        EXPECT_EQ(LanguageFromLocale(), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(DataFolder, TheUserFolderFollowsXdgDataHome) {
    setenv("HOME", "/home/kari", 1);
    EXPECT_EQ(UserDataFolder(), "/home/kari/.local/share/vornat");
    setenv("XDG_DATA_HOME", "/data/kari", 1);
    EXPECT_EQ(UserDataFolder(), "/data/kari/vornat");
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored, as the standard says
    EXPECT_EQ(UserDataFolder(), "/home/kari/.local/share/vornat");
    unsetenv("HOME");
    EXPECT_EQ(UserDataFolder(), "");
}

TEST_F(DataFolder, TheFirstFillTakesTheLanguageOfTheLocaleAndLaterOnesKeepTheFile) {
    const fs::path user = root_ / "user" / "vornat";
    DataFolderFill fill = FillDataFolder(shipped_.string(), user.string(), 44);
    EXPECT_TRUE(fill.ok);
    EXPECT_TRUE(fill.created);
    EXPECT_EQ(fill.filesCopied, 3);
    // Only the language line changed; the file keeps its CR LF line ends.
    EXPECT_EQ(readAll(user / "dats" / "vornpar.dat"), "XXXXXXXXXX\r\niLANGVORNAT=\r\n44\r\ncMMMODVORNAT=\r\n3\r\n");
    EXPECT_EQ(readAll(user / "dats" / "datfiles" / "atomdata" / "redox.dat"), "shipped redox\r\n");
    EXPECT_EQ(readAll(user / "README.md"), "notes 2\n");
    // A later start in a Norwegian desktop keeps the language the settings file holds.
    fill = FillDataFolder(shipped_.string(), user.string(), 47);
    EXPECT_TRUE(fill.ok);
    EXPECT_FALSE(fill.created);
    EXPECT_NE(readAll(user / "dats" / "vornpar.dat").find("\r\n44\r\n"), std::string::npos);
}

TEST_F(DataFolder, AnUpgradeAddsNewFilesAndNeverReplacesTheUsers) {
    const fs::path user = root_ / "user" / "vornat";
    writeAll(user / "dats" / "vornpar.dat", "XXXXXXXXXX\nsaved by Setup\n44\n");
    writeAll(user / "dats" / "datfiles" / "atomdata" / "redox.dat", "edited by the user\r\n");
    writeAll(user / "README.md", "notes 1\n");
    writeAll(user / "dats" / "help" / "en" / "index.html", "manual 1\n");
    writeAll(shipped_ / "dats" / "help" / "en" / "index.html", "manual 2\n");
    // The upgrade ships a new list in a new folder, read-only as a package installs it.
    const fs::path added = shipped_ / "dats" / "datfiles" / "ternary" / "new.dat";
    writeAll(added, "new list\r\n");
    fs::permissions(added, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const DataFolderFill fill = FillDataFolder(shipped_.string(), user.string(), 47);
    EXPECT_TRUE(fill.ok);
    EXPECT_FALSE(fill.created);
    EXPECT_EQ(fill.filesCopied, 3);  // the new list, the notes and the manual's page
    EXPECT_EQ(readAll(user / "dats" / "vornpar.dat"), "XXXXXXXXXX\nsaved by Setup\n44\n");
    EXPECT_EQ(readAll(user / "dats" / "datfiles" / "atomdata" / "redox.dat"), "edited by the user\r\n");
    EXPECT_EQ(readAll(user / "dats" / "datfiles" / "ternary" / "new.dat"), "new list\r\n");
    EXPECT_EQ(readAll(user / "README.md"), "notes 2\n");
    EXPECT_EQ(readAll(user / "dats" / "help" / "en" / "index.html"), "manual 2\n");
    // The user's copy of the new file can be edited and saved.
    EXPECT_NE(fs::status(user / "dats" / "datfiles" / "ternary" / "new.dat").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(DataFolder, StartedFromTheMenuTheProgramRunsInTheUserFolder) {
    // An installed program: <prefix>/bin/vornat beside <prefix>/share/vornat; started from the
    // home folder, which holds no data.
    const fs::path program = root_ / "prefix" / "bin" / "vornat";
    writeAll(program, "");
    const fs::path home = root_ / "home";
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    setenv("LANG", "nb_NO.UTF-8", 1);
    fs::current_path(home);
    EnterDataFolder(program.string());
    const fs::path user = home / ".local" / "share" / "vornat";
    EXPECT_EQ(fs::current_path(), user);
    EXPECT_NE(readAll("dats/vornpar.dat").find("iLANGVORNAT=\r\n47\r\n"), std::string::npos);
    // Started in a folder that holds its own data, the program stays there.
    const fs::path own = root_ / "own";
    fs::create_directories(own / "dats" / "datfiles");
    fs::current_path(own);
    EnterDataFolder(program.string());
    EXPECT_EQ(fs::current_path(), own);
}

TEST_F(DataFolder, TheShippedDataIsBesideAnInstalledProgramOrNamedBesideABuiltOne) {
    const fs::path installed = root_ / "prefix" / "bin" / "vornat";
    writeAll(installed, "");
    fs::create_directories(shipped_ / "dats" / "datfiles");
    EXPECT_EQ(ShippedDataFolder(installed.string()), shipped_.string());
    // A built program: no share/vornat beside it, the source folder named in the note; without
    // the note, or with a note naming a folder without data, there is none.
    const fs::path source = root_ / "source", built = root_ / "build" / "shell" / "vornat";
    fs::create_directories(source / "dats" / "datfiles");
    writeAll(built, "");
    EXPECT_EQ(ShippedDataFolder(built.string()), "");
    writeAll(built.parent_path() / BuildTreeDataNote, source.string() + "\n");
    EXPECT_EQ(ShippedDataFolder(built.string()), source.string());
    writeAll(built.parent_path() / BuildTreeDataNote, (root_ / "nothing").string() + "\n");
    EXPECT_EQ(ShippedDataFolder(built.string()), "");
}

TEST_F(DataFolder, FromASourceTreeTheNotesForUsersAreCopiedNotTheBuildNotes) {
    writeAll(shipped_ / "desktop" / "user-readme.md", "for users\n");
    const fs::path user = root_ / "user";
    ASSERT_TRUE(FillDataFolder(shipped_.string(), user.string(), 47).ok);
    EXPECT_EQ(readAll(user / "README.md"), "for users\n");
}

TEST_F(DataFolder, SettingsFileLanguageLine) {
    // An empty line 3, LF line ends: stored as the program writes.
    EXPECT_EQ(SettingsWithLanguage("XXXXXXXXXX\niLANGVORNAT=\n\n0\n", 44), "XXXXXXXXXX\r\niLANGVORNAT=\r\n44\r\n0\r\n");
    // A last line without its line end.
    EXPECT_EQ(SettingsWithLanguage("XXXXXXXXXX\r\niLANGVORNAT=\r\n47", 44), "XXXXXXXXXX\r\niLANGVORNAT=\r\n44\r\n");
    EXPECT_EQ(SettingsWithLanguage("XXXXXXXXXX\r\n\r\n", 44), "");  // too short
}

// A settings file that is not one (empty, other text, other bytes, a language line of neither
// code) or cannot be read counts as none: kept beside it under a name that says so, and a fresh
// one written with the desktop's language. A settings file keeps its language code.
TEST_F(DataFolder, ASettingsFileThatIsNotOneIsKeptAsideAndTheDesktopGivesTheLanguage) {
    std::string randomBytes;
    for (unsigned x = 12345, i = 0; i < 600; ++i) randomBytes += char((x = x * 1103515245u + 12345u) >> 16);
    const std::string head = "XXXXXXXXXX\r\niLANGVORNAT=\r\n";
    const struct {
        const char* name;
        std::optional<std::string> file;  // none: missing
        bool damaged;
        int language;  // 0: the desktop's
    } cases[] = {
        {"missing", std::nullopt, false, 0},
        {"empty", "", true, 0},
        {"two lines of text", "Dear diary,\r\ntoday I balanced H2 + O2.\r\n", true, 0},
        {"random bytes", randomBytes, true, 0},
        {"valid 44", head + "44\r\ncMMMODVORNAT=\r\n3\r\n", false, LanguageEnglish},
        {"valid 47", head + "47\r\ncMMMODVORNAT=\r\n3\r\n", false, LanguageNorwegian},
        {"language 45", head + "45\r\ncMMMODVORNAT=\r\n3\r\n", true, 0},
        {"language cut to 4", head + "4\r\ncMMMODVORNAT=\r\n3\r\n", true, 0},
        {"language line empty", head + "\r\ncMMMODVORNAT=\r\n3\r\n", true, 0},
        {"language abc", head + "abc\r\ncMMMODVORNAT=\r\n3\r\n", true, 0},
    };
    for (const auto& c : cases) {
        for (const int desktop : {LanguageEnglish, LanguageNorwegian}) {
            SCOPED_TRACE(std::string(c.name) +
                         (desktop == LanguageEnglish ? ", English desktop" : ", Norwegian desktop"));
            const fs::path user = root_ / "user" / "vornat";
            fs::remove_all(user);
            writeAll(user / "dats" / "datfiles" / "atomdata" / "redox.dat", "the user's\r\n");
            if (c.file) writeAll(user / "dats" / "vornpar.dat", *c.file);
            const DataFolderFill fill = FillDataFolder(shipped_.string(), user.string(), desktop);
            EXPECT_TRUE(fill.ok);
            EXPECT_EQ(fill.damagedSettings, c.damaged ? "dats/vornpar.dat.damaged" : "");
            if (c.damaged) {
                EXPECT_EQ(readAll(user / "dats" / "vornpar.dat.damaged"), *c.file);
            }
            fs::current_path(user);
            LanguageCode = 0;
            EXPECT_EQ(ReadSettingsFile(), FileOk);
            EXPECT_EQ(LanguageCode, c.language ? c.language : desktop);
            fs::current_path(oldDir_);
        }
    }
    LanguageCode = LanguageNorwegian;
    // A file the reader cannot take (past the size limit) is kept aside too, and a second damaged
    // file beside the first; a settings file stays.
    const fs::path user = root_ / "user" / "vornat";
    fs::remove_all(user);
    for (const char* keptAs : {"dats/vornpar.dat.damaged", "dats/vornpar.dat.damaged-2"}) {
        writeAll(user / "dats" / "vornpar.dat", std::string(SettingsFileSizeLimit + 1, '7'));
        EXPECT_EQ(SetAsideDamagedSettings(user.string()), keptAs);
    }
    EXPECT_EQ(SetAsideDamagedSettings(user.string()), "");  // none left there
    // One that cannot be read (a folder in its place) is kept aside too, as unreadable.
    fs::create_directories(user / "dats" / "vornpar.dat");
    bool unreadable = false;
    EXPECT_EQ(SetAsideDamagedSettings(user.string(), &unreadable), "dats/vornpar.dat.damaged-3");
    EXPECT_TRUE(unreadable);
    EXPECT_TRUE(fs::is_directory(user / "dats" / "vornpar.dat.damaged-3"));
    writeAll(user / "dats" / "vornpar.dat", "XXXXXXXXXX\r\nsaved by hand\r\n 44 \r\n");
    EXPECT_EQ(SetAsideDamagedSettings(user.string()), "");
    EXPECT_TRUE(fs::exists(user / "dats" / "vornpar.dat"));
}

// A data folder the program was started in (the working folder) is set right as a user folder
// is: a damaged or unreadable settings file is kept aside and a fresh one written in the
// desktop's language, said once in both languages, so that no later start is Norwegian for it.
// Where the file could not be set aside, the start takes the desktop's language and says so in
// both languages.
TEST_F(DataFolder, AWorkingFolderGetsAFreshSettingsFileAndTheDesktopsLanguage) {
    const fs::path program = root_ / "prefix" / "bin" / "vornat";
    writeAll(program, "");
    setenv("LANG", "en_US.UTF-8", 1);
    const fs::path own = root_ / "own";
    const struct {
        const char* name;
        bool unreadable;
        std::string shipped;  // empty: no shipped data found, the defaults are written
    } cases[] = {{"language 4", false, shipped_.string()},
                 {"unreadable", true, shipped_.string()},
                 {"language 45, nothing shipped", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(own);
        fs::create_directories(own / "dats" / "datfiles");
        if (c.unreadable) fs::create_directories(own / "dats" / "vornpar.dat");
        else writeAll(own / "dats" / "vornpar.dat", "XXXXXXXXXX\r\niLANGVORNAT=\r\n4");
        fs::current_path(own);
        EnterDataFolder(c.shipped.empty() ? (root_ / "elsewhere" / "vornat").string() : program.string());
        EXPECT_EQ(fs::current_path(), own);
        const DamagedSettingsNoticeText notice = TakeDamagedSettingsNotice();
        EXPECT_EQ(notice.keptAs, "dats/vornpar.dat.damaged");
        EXPECT_EQ(notice.unreadable, c.unreadable);
        EXPECT_TRUE(TakeDamagedSettingsNotice().keptAs.empty()) << "said once";
        const std::string message = DamagedSettingsMessage(notice);
        EXPECT_NE(message.find(c.unreadable ? "kunne ikke leses" : "tom eller skadet"), std::string::npos);
        EXPECT_NE(message.find(c.unreadable ? "could not be read" : "empty or damaged"), std::string::npos);
        EXPECT_NE(message.find("the desktop's language"), std::string::npos);
        if (!c.shipped.empty()) {
            EXPECT_EQ(readAll("dats/vornpar.dat"), "XXXXXXXXXX\r\niLANGVORNAT=\r\n44\r\ncMMMODVORNAT=\r\n3\r\n");
        }
        LanguageCode = LanguageNorwegian;
        EXPECT_EQ(ReadSettingsAtStart(), "");
        EXPECT_EQ(LanguageCode, LanguageEnglish);
        // The next start finds nothing to set right.
        EnterDataFolder(program.string());
        EXPECT_TRUE(TakeDamagedSettingsNotice().keptAs.empty());
        fs::current_path(oldDir_);
    }

    // A file left where it is (its folder cannot be written) is read as no settings file: the
    // desktop's language, and a message in both languages.
    fs::current_path(own);
    for (const char* language : {"45", ""}) {
        writeAll(own / "dats" / "vornpar.dat", std::string("XXXXXXXXXX\r\niLANGVORNAT=\r\n") + language + "\r\n");
        LanguageCode = LanguageNorwegian;
        const std::string message = ReadSettingsAtStart();
        EXPECT_EQ(LanguageCode, LanguageEnglish) << language;
        EXPECT_NE(message.find("Innstillingsfilen"), std::string::npos) << message;
        EXPECT_NE(message.find("The settings file"), std::string::npos) << message;
    }
    fs::remove(own / "dats" / "vornpar.dat");
    LanguageCode = LanguageNorwegian;
    EXPECT_EQ(ReadSettingsAtStart(), "") << "a missing file is no trouble";
    EXPECT_EQ(LanguageCode, LanguageNorwegian);
    fs::current_path(oldDir_);
}

// A first fill that stops short (here a file that cannot be made; a killed program alike) leaves
// no settings file, so the next start is a first start again: it adds what is missing and then
// writes the settings file with the desktop's language.
TEST_F(DataFolder, AFirstFillCutShortIsTakenUpAgainAtTheNextStart) {
    const fs::path user = root_ / "user" / "vornat";
    writeAll(user / "dats" / "datfiles" / "atomdata", "a file where a folder belongs");
    writeAll(user / "dats" / "datfiles" / ".keep", "");
    DataFolderFill fill = FillDataFolder(shipped_.string(), user.string(), 44);
    EXPECT_TRUE(fill.created);
    EXPECT_EQ(fill.failedPath, (user / "dats" / "datfiles" / "atomdata" / "redox.dat").string());
    EXPECT_FALSE(fs::exists(user / "dats" / "vornpar.dat"));
    EXPECT_EQ(readAll(user / "README.md"), "notes 2\n");

    fs::remove(user / "dats" / "datfiles" / "atomdata");
    fill = FillDataFolder(shipped_.string(), user.string(), 44);
    EXPECT_TRUE(fill.ok);
    EXPECT_TRUE(fill.created);
    EXPECT_TRUE(fill.failedPath.empty());
    EXPECT_EQ(fill.filesCopied, 2);  // the data file and the settings file
    EXPECT_EQ(readAll(user / "dats" / "vornpar.dat"), "XXXXXXXXXX\r\niLANGVORNAT=\r\n44\r\ncMMMODVORNAT=\r\n3\r\n");
    EXPECT_EQ(readAll(user / "dats" / "datfiles" / "atomdata" / "redox.dat"), "shipped redox\r\n");
    // No temporary file is left beside the copies.
    for (const auto& entry : fs::recursive_directory_iterator(user))
        EXPECT_NE(entry.path().filename().string().rfind(".redox", 0), 0u) << entry.path();
}

// When the per-user folder cannot be made or filled, the start-up message names the folder tried
// and why; the program stays where it was started.
// A data folder that holds the data but cannot be written (a school's managed machine, or
// `chmod -R a-w`) is used as it is: the tools read it, and a save names the file it cannot
// write; one a new version's file is missing from is used too, the missing file named. (As a
// user file permissions bind: the superuser writes anywhere.)
TEST_F(DataFolder, AReadOnlyFolderThatHoldsTheDataServesReadOnly) {
    const fs::path program = root_ / "prefix" / "bin" / "vornat";
    writeAll(program, "");
    writeAll(shipped_ / "dats" / "datfiles" / "atomdata" / "balequ.dat", "H2+O2>H2O\r\n");
    const fs::path home = root_ / "home", user = home / ".local" / "share" / "vornat", started = root_ / "started";
    fs::create_directories(started);
    ASSERT_TRUE(FillDataFolder(shipped_.string(), user.string(), LanguageEnglish).ok);
    for (const bool complete : {true, false}) {
        if (!complete) writeAll(shipped_ / "dats" / "datfiles" / "atomdata" / "new.dat", "new\r\n");
        fs::current_path(root_);
        const int answer = kit::RunUnprivileged([&] {
            setenv("HOME", home.c_str(), 1);
            const auto readOnly = [](const fs::path& path) {
                fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                fs::perm_options::remove);
            };
            for (const auto& entry : fs::recursive_directory_iterator(user)) readOnly(entry.path());
            readOnly(user);
            fs::current_path(started);
            EnterDataFolder(program.string());
            if (fs::current_path() != user) return 1;
            const std::string missing = (user / "dats" / "datfiles" / "atomdata" / "new.dat").string();
            if (DataFolderTrouble().failedPath != (complete ? "" : missing) ||
                DataFolderTrouble().english != (complete ? "" : "no permission to write there"))
                return 2;
            std::vector<std::string> lines;
            if (ReadTextLines("dats\\datfiles\\atomdata\\redox.dat", lines) != FileOk || lines.size() != 1) return 3;
            LanguageCode = LanguageEnglish;
            ListBoxState list;
            if (ReadLineList("dats\\datfiles\\atomdata\\balequ.dat", list.items) != FileOk) return 4;
            list.selected = 0;
            std::string message;
            if (InsertListEntry("dats\\datfiles\\atomdata\\balequ.dat", LineListLayout, ListAfter, "C+O2>CO2",
                                {"C+O2>CO2"}, list, message) != ListEditFileError)
                return 5;
            return message == FileWriteErrorText(LanguageEnglish, "dats\\datfiles\\atomdata\\balequ.dat") ? 0 : 6;
        });
        if (answer == kit::NoUnprivilegedUser) GTEST_SKIP() << "no user to drop to";
        EXPECT_EQ(answer, 0) << complete;
        EXPECT_EQ(readAll(user / "dats" / "datfiles" / "atomdata" / "balequ.dat"), "H2+O2>H2O\r\n");
    }
}

TEST_F(DataFolder, AUserFolderThatCannotBeMadeIsNamedWithTheReason) {
    const fs::path program = root_ / "prefix" / "bin" / "vornat";
    writeAll(program, "");
    const fs::path started = root_ / "started";
    fs::create_directories(started);
    fs::current_path(started);

    writeAll(root_ / "a file", "");
    setenv("XDG_DATA_HOME", (root_ / "a file").c_str(), 1);
    EnterDataFolder(program.string());
    EXPECT_EQ(fs::current_path(), started);
    EXPECT_EQ(DataFolderTrouble().folder, (root_ / "a file" / "vornat").string());
    EXPECT_EQ(DataFolderTrouble().english, "a part of the path is a file, not a folder");
    EXPECT_EQ(DataFolderTrouble().norwegian, "en del av stien er en fil, ikke en mappe");

    unsetenv("XDG_DATA_HOME");
    EnterDataFolder(program.string());
    EXPECT_EQ(DataFolderTrouble().folder, "$HOME/.local/share/vornat");
    EXPECT_NE(DataFolderTrouble().english.find("HOME is not set"), std::string::npos);
    EXPECT_EQ(fs::current_path(), started);

    if (::geteuid() != 0) {  // the superuser writes anywhere
        const fs::path home = root_ / "home";
        fs::create_directories(home);
        fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
        setenv("HOME", home.c_str(), 1);
        EnterDataFolder(program.string());
        EXPECT_EQ(DataFolderTrouble().folder, (home / ".local" / "share" / "vornat").string());
        EXPECT_EQ(DataFolderTrouble().english, "no permission to write there");
        EXPECT_EQ(fs::current_path(), started);
        fs::permissions(home, fs::perms::owner_all);
    }
    // A file of the fill that cannot be made is named.
    const DataFolderTroubleText full = DescribeDataFolderTrouble("/u/vornat", "/u/vornat/dats/x.dat", ENOSPC);
    EXPECT_EQ(full.failedPath, "/u/vornat/dats/x.dat");
    EXPECT_EQ(full.english, "no space is left on the disk");
    // All well: nothing to tell.
    setenv("HOME", (root_ / "home2").c_str(), 1);
    EnterDataFolder(program.string());
    EXPECT_EQ(DataFolderTrouble().folder, "");
    EXPECT_EQ(fs::current_path(), root_ / "home2" / ".local" / "share" / "vornat");
}

}  // namespace
