#include "settings/settings.h"

#include <cfloat>
#include <climits>
#include <map>
#include <vector>

#include "core/files/files.h"
#include "core/files/scratch_dir.h"
#include "settings/settings_table.h"

namespace {

// Every value as text, by line: the state of all settings at once.
std::map<int, std::string> Snapshot() {
    std::map<int, std::string> values;
    for (size_t i = 0; i < SettingsLinesCount; ++i) {
        const SettingsLine& e = SettingsLines[i];
        switch (e.kind) {
        case SettingsInt: values[e.line] = std::to_string(*std::get<int*>(e.value)); break;
        case SettingsByte: values[e.line] = std::to_string(*std::get<uint8_t*>(e.value)); break;
        case SettingsFloat: values[e.line] = std::to_string(*std::get<float*>(e.value)); break;
        case SettingsText: values[e.line] = *std::get<std::string*>(e.value); break;
        default: break;
        }
    }
    return values;
}

void Restore(const std::map<int, std::string>& values) {
    for (const auto& [line, text] : values) {
        const SettingsLine* e = FindSettingsLine(line);
        switch (e->kind) {
        case SettingsInt: *std::get<int*>(e->value) = std::stoi(text); break;
        case SettingsByte: *std::get<uint8_t*>(e->value) = std::stoi(text); break;
        case SettingsFloat: *std::get<float*>(e->value) = std::stof(text); break;
        case SettingsText: *std::get<std::string*>(e->value) = text; break;
        default: break;
        }
    }
}

const std::map<int, std::string> Defaults = Snapshot();  // taken before any test runs

// A settings file whose line n (1-based) is lines[n-1], CR LF ends.
std::string FileOf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// A file of empty lines (which set nothing) under the settings file's marker, language key and
// Norwegian language line, with the given lines filled in.
std::string FileWith(const std::map<int, std::string>& filled) {
    std::vector<std::string> lines(150);
    lines[0] = "XXXXXXXXXX";
    lines[1] = "iLANGVORNAT=";
    lines[2] = "47";
    for (const auto& [line, text] : filled) lines[line - 1] = text;
    return FileOf(lines);
}

}  // namespace

class SettingsTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        Restore(Defaults);
    }
    void TearDown() override {
        Restore(Defaults);
        ScratchDirTest::TearDown();
    }
};

TEST_F(SettingsTest, DefaultsAreTheDocumentedOnes) {
    EXPECT_EQ(LanguageCode, 47);
    EXPECT_EQ(DatabaseFormulaOptions, 3);
    EXPECT_EQ(DatabaseSearchDefault, 8);
    EXPECT_EQ(BalanceLimitMin, 1);
    EXPECT_EQ(BalanceLimitMid, 10);
    EXPECT_EQ(BalanceLimitMax, 20);
    EXPECT_FLOAT_EQ(DatabaseSearchTolerance, 1.1f);
    EXPECT_EQ(DatabaseSaveAfterRecord, 1);
    EXPECT_EQ(DatabaseAutoFormulaMass, 1);
    EXPECT_EQ(StartupTool, 0);
    EXPECT_EQ(ThermoQuantityIndex, 0);
    EXPECT_EQ(SpectroscopySettings.molecularFormula, "");
    // Every other value line starts at 0.
    for (const auto& [line, text] : Defaults) {
        if (line != 3 && line != 5 && line != 11 && line != 13 && line != 15 && line != 17 &&
            line != 19 && line != 34 && line != 36 && line != 62) {
            EXPECT_EQ(text, "0") << "line " << line;
        }
    }
    EXPECT_EQ(Defaults.size(), 57u);  // the value lines between 3 and 120
}

TEST_F(SettingsTest, MissingFileKeepsEveryValue) {
    LanguageCode = 44;  // a value changed before the call stays as it is
    ReadSettingsFile();
    EXPECT_EQ(LanguageCode, 44);
    LanguageCode = 47;
    EXPECT_EQ(Snapshot(), Defaults);
    EXPECT_FALSE(std::filesystem::exists("dats"));
}

TEST_F(SettingsTest, ShortFileWithoutFinalLineFeedSetsOnlyItsLines) {
    // The last line "44" has no line feed: it keeps both digits.
    WriteRaw("dats/vornpar.dat", "XXXXXXXXXX\r\niLANGVORNAT=\r\n44");
    ReadSettingsFile();
    EXPECT_EQ(LanguageCode, 44);
    LanguageCode = 47;
    EXPECT_EQ(Snapshot(), Defaults);
}

// A file is taken for a settings file by its mark (the marker on line 1 or the language's key on
// line 2) and its language line; any other sets nothing, as a missing one.
TEST_F(SettingsTest, OnlyASettingsFileSetsValues) {
    const struct {
        std::string bytes;
        bool settings;
    } cases[] = {
        {"", false},
        {"XXXXXXXXXX\r\niLANGVORNAT=\r\n", false},  // no language line
        {"Dear diary,\r\ntoday I balanced H2 + O2.\r\n44\r\n", false},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\n44\r\n", 22), false},
        {"XXXXXXXXXX \r\nsaved by hand\r\n44\r\n", true},
        {"\r\niLANGVORNAT=\t\r\n44", true},
    };
    for (const auto& c : cases) {
        WriteRaw("dats/vornpar.dat", c.bytes);
        LanguageCode = 47;
        EXPECT_EQ(ReadSettingsFile(), c.settings ? FileOk : FileMissing) << c.bytes;
        EXPECT_EQ(LanguageCode, c.settings ? 44 : 47) << c.bytes;
    }
}

TEST_F(SettingsTest, EmptyLinesAreCountedButSetNothing) {
    // (An empty language line is damage: ALanguageLineOtherThanTheTwoCodesIsNoSettingsFile.)
    WriteRaw("DATS/VORNPAR.DAT", "XXXXXXXXXX\niLANGVORNAT=\n44\n\n7\n");
    ReadSettingsFile();
    EXPECT_EQ(LanguageCode, 44);
    EXPECT_EQ(DatabaseFormulaOptions, 7);
}

TEST_F(SettingsTest, ConvertsEachTypeByItsLine) {
    const std::string long80(80, 'x');
    struct Case {
        int line;
        std::string text;
        std::string stored;  // as the snapshot prints it
    } cases[] = {
        {5, "259", "3"},            // a byte keeps the low 8 bits
        {46, "-1", "255"},
        {41, "-3", "-3"},           // values are not limited here
        {11, "  +12abc", "12"},
        {11, "abc", "0"},           // not a number
        {32, "99999999999", std::to_string(INT_MAX)},  // clamped, not undefined
        {33, "-99999999999", std::to_string(INT_MIN)},
        {9, "99999999999", "255"},  // clamped, then the low 8 bits
        {19, "2.5", std::to_string(2.5f)},
        {19, " -0.25x", std::to_string(-0.25f)},
        {19, "1e99", std::to_string(FLT_MAX)},
        {19, "inf", "0.000000"},
        {19, "x", "0.000000"},
        {62, long80, std::string(70, 'x')},
        {62, "C6H12O6 Sølv", "C6H12O6 Sølv"},
        {120, "-1", "-1"},
    };
    for (const Case& c : cases) {
        Restore(Defaults);
        WriteRaw("dats/vornpar.dat", FileWith({{c.line, c.text}}));
        ReadSettingsFile();
        std::map<int, std::string> expected = Defaults;
        expected[c.line] = c.stored;
        EXPECT_EQ(Snapshot(), expected) << "line " << c.line << " '" << c.text << "'";
    }
}

// The balance limits are checked as they are read: a value beyond its range becomes the
// nearest value within it, as a number beyond the int range becomes the nearest int.
TEST_F(SettingsTest, BalanceLimitsAreBroughtIntoTheirRanges) {
    struct Case {
        const char *min, *mid, *max;
        int readMin, readMid, readMax;
    } cases[] = {
        {"1", "25", "50", 1, 25, 50},          // the shipped limits
        {"1", "10", "20", 1, 10, 20},
        {"0", "1", "20", 1, 2, 20},            // MIN at least 1, MID at least 2
        {"-7", "abc", "20", 1, 2, 20},         // not a number reads as 0
        {"60", "1000000", "99999", 50, 50, 99999},
        {"1", "-3", "-60", 1, -3, -60},        // a trial budget may take a negative MID
        {"1", "-500", "-60", 1, -50, -60},
        {"1", "70", "-99999999999", 1, 50, INT_MIN},
        {"50", "2", "0", 50, 2, 0},
    };
    for (const Case& c : cases) {
        Restore(Defaults);
        WriteRaw("dats/vornpar.dat", FileWith({{13, c.min}, {15, c.mid}, {17, c.max}}));
        EXPECT_EQ(ReadSettingsFile(), FileOk);
        EXPECT_EQ(BalanceLimitMin, c.readMin) << c.min << " " << c.mid << " " << c.max;
        EXPECT_EQ(BalanceLimitMid, c.readMid) << c.min << " " << c.mid << " " << c.max;
        EXPECT_EQ(BalanceLimitMax, c.readMax) << c.min << " " << c.mid << " " << c.max;
    }
}

// The language line holds one of the two codes the program has texts for. Any other (cut, empty,
// another number, other text) is damage: the file is no settings file and sets nothing, so that
// the start sets it aside and takes the desktop's language instead of another language unsaid.
TEST_F(SettingsTest, ALanguageLineOtherThanTheTwoCodesIsNoSettingsFile) {
    const struct {
        const char* text;
        int read;  // 0: not a settings file
    } cases[] = {
        {"44", LanguageEnglish},
        {"47", LanguageNorwegian},
        {" 44 ", LanguageEnglish},
        {"45", 0},
        {"4", 0},
        {"", 0},
        {"abc", 0},
        {"-44", 0},
        {"0", 0},
        {"99999999999", 0},
        {"44x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (const int before : {LanguageEnglish, LanguageNorwegian}) {
            Restore(Defaults);
            LanguageCode = before;
            WriteRaw("dats/vornpar.dat", FileWith({{3, c.text}, {13, "3"}}));
            EXPECT_EQ(ReadSettingsFile(), c.read ? FileOk : FileMissing);
            EXPECT_EQ(LanguageCode, c.read ? c.read : before);
            if (!c.read) {
                LanguageCode = LanguageNorwegian;
                EXPECT_EQ(Snapshot(), Defaults) << "nothing else is read either";
            }
        }
    }
}

// The settings reader takes at most SettingsFileSizeLimit bytes: a larger file (here of line
// feeds, which cost a line each) sets nothing and is told.
TEST_F(SettingsTest, FileBeyondItsSizeLimitSetsNothing) {
    WriteRaw("dats/vornpar.dat", FileWith({{3, "44"}}) + std::string(SettingsFileSizeLimit, '\n'));
    EXPECT_EQ(ReadSettingsFile(), FileTooLarge);
    EXPECT_EQ(Snapshot(), Defaults);
    std::filesystem::remove("dats/vornpar.dat");
    std::filesystem::create_directories("dats/vornpar.dat");
    EXPECT_EQ(ReadSettingsFile(), FileReadError);
    EXPECT_EQ(Snapshot(), Defaults);
}

TEST_F(SettingsTest, LongLineDoesNotShiftTheLinesAfterIt) {
    WriteRaw("dats/vornpar.dat", FileWith({{62, std::string(300, 'C')}, {65, "7"}, {121, "5"}}));
    ReadSettingsFile();
    EXPECT_EQ(SpectroscopySettings.molecularFormula, std::string(70, 'C'));
    EXPECT_EQ(CurrentFitModel, 7);
}

TEST_F(SettingsTest, ReadOnlyFileIsStillRead) {
    WriteRaw("dats/vornpar.dat", FileWith({{3, "44"}, {13, "2"}}));
    MakeReadOnly("dats/vornpar.dat");
    ReadSettingsFile();
    EXPECT_EQ(LanguageCode, 44);
    EXPECT_EQ(BalanceLimitMin, 2);
}

TEST_F(SettingsTest, SaveWritesAll150LinesAndReadsBackEveryValue) {
    // Give every value line a value of its own.
    std::map<int, std::string> chosen;
    for (const auto& [line, text] : Defaults) {
        const SettingsLine* e = FindSettingsLine(line);
        if (e->kind == SettingsByte) chosen[line] = std::to_string(200 + line % 50);
        else if (e->kind == SettingsFloat) chosen[line] = std::to_string(12.5f);
        else if (e->kind == SettingsText) chosen[line] = "K\xE6" + std::string(68, 'z');
        else chosen[line] = std::to_string(line % 2 ? -1000 * line : 1000 * line);
    }
    chosen[3] = "44";    // a language code the program has texts for,
    chosen[13] = "3";    // balance limits within their ranges: MIN,
    chosen[15] = "-20";  // and MID with the negative MAX (-17000) of a trial budget
    Restore(chosen);
    std::filesystem::create_directories("dats");
    ASSERT_EQ(WriteSettingsFile(), FileOk);

    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextLines("dats\\vornpar.dat", lines), FileOk);
    ASSERT_EQ(lines.size(), 150u);
    EXPECT_EQ(lines[0], "XXXXXXXXXX");
    const char* keys[] = {"iLANGVORNAT=", "cMMMODVORNAT=", "cMMSTRVORNAT=",
                          "cSKMULTIVORNAT=", "iSKDEFVORNAT=", "iBALMINVORNAT=", "iBALMIDVORNAT=",
                          "iBALMAXVORNAT=", "dSKDEVVORNAT="};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(lines[1 + 2 * k], keys[k]);
    EXPECT_EQ(lines[2], "44");
    EXPECT_EQ(lines[18], "12.500000");
    EXPECT_EQ(lines[61], chosen[62]);
    for (int line = 121; line <= 150; ++line) EXPECT_EQ(lines[line - 1], "0");
    EXPECT_EQ(lines[19], "0");  // lines without a value are "0"
    EXPECT_EQ(ReadRaw("dats/vornpar.dat").substr(0, 12), "XXXXXXXXXX\r\n");

    Restore(Defaults);
    ReadSettingsFile();
    EXPECT_EQ(Snapshot(), chosen);
}

TEST_F(SettingsTest, SavedTextStaysOneLine) {
    SpectroscopySettings.molecularFormula = "H2O\nCO2";
    LanguageCode = 44;
    std::filesystem::create_directories("dats");
    ASSERT_EQ(WriteSettingsFile(), FileOk);
    SpectroscopySettings.molecularFormula.clear();
    LanguageCode = 47;
    ReadSettingsFile();
    EXPECT_EQ(SpectroscopySettings.molecularFormula, "H2O");
    EXPECT_EQ(LanguageCode, 44);
}

TEST_F(SettingsTest, FailedSaveLeavesTheOldFileAndSaysSo) {
    EXPECT_NE(WriteSettingsFile(), FileOk);  // no dats folder: nothing is created
    EXPECT_FALSE(std::filesystem::exists("dats"));

    const std::string old = FileWith({{3, "44"}});
    WriteRaw("dats/vornpar.dat", old);
    MakeReadOnly("dats/vornpar.dat");
    LanguageCode = 47;
    EXPECT_NE(WriteSettingsFile(), FileOk);
    EXPECT_EQ(ReadRaw("dats/vornpar.dat"), old);
    EXPECT_EQ(CountEntries("dats"), 1);
}
