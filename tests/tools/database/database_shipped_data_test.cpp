// The shipped chemical database, its hazard symbol files and the quick phrase files: every
// record is reached by browsing the listed databases with the engine and passes the checks the
// dialogs make (formula, number fields, field lengths, data sheet sections, hazard codes); a
// record stored again is unchanged; searches by name, formula and number find their record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tools/database/browse_store.h"
#include "core/files/files.h"
#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "settings/settings.h"

namespace {

constexpr int ShippedRecordCount = 68;
constexpr int DataSheetSections = 10;
constexpr size_t SheetCountLimit = 3990;  // the data sheet window drops a section from here
constexpr size_t PhraseLimit = 251;       // the phrase editor's entry field

// The fields whose number the dialog checks when the field loses the focus.
const std::set<int> NumberCheckedControls = {10020, 10021, 10022, 10023, 10107, 10109, 10123,
                                             10124, 10130, 10132, 10135, 10140, 10227};

const char* const FasteditFolder = "DATS\\datfiles\\fastedit\\";

std::vector<std::string> FileLines(const std::string& name) {
    std::vector<std::string> lines;
    EXPECT_EQ(ReadTextLines(FasteditFolder + name, lines), FileOk) << name;
    return lines;
}

// The code of a symbol entry as the data sheet window takes it: the characters before a '-'
// at the entry's second or third position, with T+ and F+ kept as Tx and Fx.
std::string SymbolCode(const std::string& entry) {
    size_t dash = std::string::npos;
    if (entry.size() > 1 && entry[1] == '-') dash = 1;
    else if (entry.size() > 2 && entry[2] == '-') dash = 2;
    if (dash == std::string::npos) return std::string();
    std::string code = entry.substr(0, dash);
    if (code.size() == 2 && code[1] == '+') code[1] = 'x';
    return code;
}

std::set<std::string> SymbolCodes(const std::string& file) {
    std::set<std::string> codes;
    for (const std::string& entry : FileLines(file)) codes.insert(SymbolCode(entry));
    return codes;
}

// The phrases of rsetn.dat or ssetn.dat by their code (the first word).
std::map<std::string, std::string> PhrasesByCode(const std::string& file) {
    std::map<std::string, std::string> phrases;
    for (const std::string& line : FileLines(file))
        phrases[line.substr(0, line.find(' '))] = line;
    return phrases;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

class ShippedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(VORNAT_SOURCE_DIR);
        LanguageCode = LanguageNorwegian;
        DatabaseSearchDefault = 2;  // as the dialog sets it when it opens
        DatabaseSearchTolerance = 1.1f;
        DatabaseAutoFormulaMass = 1;
        DatabaseFormulaOptions = 3;
        DatabaseFormulaTextMode = 0;
        FormulaMessageBuffer.clear();
        PrepareDatabaseStep(DatabaseStepOpen);
    }
    void TearDown() override { std::filesystem::current_path(oldDir_); }

    static std::string Search(const std::string& command, const std::string& argument) {
        PrepareDatabaseStep(DatabaseStepSearch);
        const DatabaseCommandResult result = ExecuteDatabaseSearch(command, argument + "  ");
        EXPECT_EQ(result.state, QueryValid) << argument;
        EXPECT_TRUE(result.found) << argument;
        return ChemicalRecord.fields[FieldName];
    }
    static int Absolute() {
        return DatabaseBrowseState.recordsBefore + DatabaseBrowseState.recordInFile;
    }

private:
    std::filesystem::path oldDir_;
};

// Every record as the browse steps show it, and its line 199 as stored.
TEST_F(ShippedDatabaseTest, EveryRecordPassesTheDialogChecksAndStoresUnchanged) {
    const std::set<std::string> health = SymbolCodes("fsyhelse.dat");
    const std::set<std::string> fire = SymbolCodes("fsybrann.dat");
    const std::set<std::string> environment = SymbolCodes("fsymiljo.dat");
    const auto risk = PhrasesByCode("rsetn.dat");
    const auto safety = PhrasesByCode("ssetn.dat");

    std::set<std::string> names;
    DatabaseCommandResult result = ExecuteDatabaseSearch("s", "");
    for (int shown = 1; shown <= ShippedRecordCount + 1; ++shown) {
        ASSERT_TRUE(result.found);
        if (shown > 1 && Absolute() == 1) break;  // the next step came round to the first record
        ASSERT_EQ(Absolute(), shown);
        const std::string name = ChemicalRecord.fields[FieldName];
        SCOPED_TRACE(name);
        EXPECT_EQ(result.status, DatabaseOk);  // 200 lines
        EXPECT_TRUE(names.insert(name).second) << "shown twice";

        // The record as stored: no field that the dialog would refuse to store again, and a
        // store of the shown record writes the same lines.
        DatabaseFileImage image;
        ASSERT_EQ(ReadDatabaseFile(result.path, image), FileOk);
        const DatabaseRecordLines stored(image, DatabaseBrowseState.recordInFile);
        ASSERT_EQ(stored.Count(), RecordLineCount);
        for (int k = FieldIndexLine; k < FieldDataSheet; ++k)
            EXPECT_EQ(stored.Line(k).size(), stored.SearchLine(k).size()) << "field " << k;
        const ChemicalRecordValues shownRecord = ChemicalRecord;
        const std::string sheet = DataSheetText;
        EXPECT_EQ(NormaliseRecordForStore(), stored.Line(FieldDataSheet));
        for (int k = FieldIndexLine; k < FieldDataSheet; ++k)
            EXPECT_EQ(ChemicalRecord.fields[k], shownRecord.fields[k]) << "field " << k;
        ChemicalRecord = shownRecord;
        DataSheetText = sheet;

        // The formula: dcalk as the dialog's formula check calls it.
        std::string formula = ChemicalRecord.fields[FieldFormula];
        FormulaComposition counts{};
        int32_t kind = 0;
        float charge = 0.0f;
        float second = 0.0f;
        FormulaMessageBuffer.clear();
        EXPECT_GT(dcalk(counts.counts, 0, formula, counts.isotopeFlags, 0, 3, kind, charge, second),
                  0.0f);
        EXPECT_EQ(FormulaMessageBuffer, "");

        // The number fields: the dialog's check keeps each as it is, and the search compares
        // the numeric lines as numbers.
        for (const DatabaseFieldControl& field : DatabaseFieldControls()) {
            const std::string& text = ChemicalRecord.fields[field.line];
            if (text.empty() || !NumberCheckedControls.count(field.control)) continue;
            std::string typed = text;
            std::string token;
            char next = 0;
            uint8_t intClass = 0;
            int32_t position = 0;
            double value = 0;
            EXPECT_EQ(ParseNumberField(typed, token, WholeTextMode, SinglePrecision, next, intClass,
                                       position, value), 0)
                << field.label << " " << text;
            EXPECT_EQ(token, text) << field.label;
        }
        for (int k = FieldIndexLine; k < FieldDataSheet; ++k) {
            const std::string& text = ChemicalRecord.fields[k];
            if (IsNumericFieldLine(k) && !text.empty()) {
                EXPECT_LE(CheckNumberInRange(text, 0, 0), 1) << "line " << k << " " << text;
            }
        }

        // The hazard codes name entries of the symbol lists.
        EXPECT_TRUE(health.count(HazardSymbolCodes.health)) << HazardSymbolCodes.health;
        EXPECT_TRUE(fire.count(HazardSymbolCodes.fire)) << HazardSymbolCodes.fire;
        EXPECT_TRUE(environment.count(HazardSymbolCodes.environment))
            << HazardSymbolCodes.environment;

        // The data sheet: ten sections, each followed by '|', within what the window keeps
        // whole; the risk and safety sections hold phrases of the phrase files.
        std::vector<std::string> sections;
        size_t start = 0;
        for (size_t bar; (bar = sheet.find('|', start)) != std::string::npos; start = bar + 1)
            sections.push_back(sheet.substr(start, bar - start));
        EXPECT_EQ(start, sheet.size()) << "text after the last section";
        ASSERT_EQ(sections.size(), static_cast<size_t>(DataSheetSections));
        size_t count = 0;
        for (const std::string& s : sections) {
            EXPECT_FALSE(s.empty());
            count += static_cast<size_t>(std::count(s.begin(), s.end(), '\n')) + 1 + s.size();
            for (const std::string& line : SplitLines(s))
                for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
        }
        EXPECT_LT(count, SheetCountLimit);
        // Lines end in a blank, as the phrase editor's phrases do: a reader that drops the line
        // breaks still sees the words apart ("Brannfarlig. R15", never "Brannfarlig.R15").
        for (size_t at = sheet.find("\r\n"); at != std::string::npos; at = sheet.find("\r\n", at + 2))
            EXPECT_TRUE(at > 0 && sheet[at - 1] == ' ') << sheet.substr(at < 30 ? 0 : at - 30, 40);
        for (const auto& [index, phrases, none] :
             {std::make_tuple(1, &risk, "Ikke klassifisert som farlig: ingen R-setninger."),
              std::make_tuple(2, &safety, "Ingen S-setninger.")}) {
            if (sections[index] == none) continue;
            for (const std::string& line : SplitLines(sections[index])) {
                const auto phrase = phrases->find(line.substr(0, line.find(' ')));
                ASSERT_NE(phrase, phrases->end()) << line;
                // A phrase with a blank to fill reads differently on the sheet.
                if (phrase->second.find("...") == std::string::npos) {
                    EXPECT_EQ(line, phrase->second);
                }
            }
        }
        const bool hazardous = !HazardSymbolCodes.health.empty() ||
                               !HazardSymbolCodes.fire.empty() ||
                               !HazardSymbolCodes.environment.empty();
        if (hazardous) {
            EXPECT_EQ(sections[1].rfind('R', 0), 0u) << "hazard symbols without risk phrases";
        }

        PrepareDatabaseStep(DatabaseStepNext);
        result = ExecuteDatabaseSearch("s", "");
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(ShippedRecordCount));
    const std::vector<std::string> listed = CollectRecordNames(LanguageNorwegian);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), names);
}

// The densities of the elements agree with a second source: the element densities at 20 °C of
// the CRC Handbook's 80th edition as the X-ray Data Booklet and python3-periodictable give them.
TEST_F(ShippedDatabaseTest, ElementDensitiesAgreeWithASecondSource) {
    const std::map<std::string, double> second = {
        {"ALUMINIUM", 2.699},  {"BROM", 3.12},       {"JOD", 4.93},      {"KALIUM", 0.862}, {"KOBBER", 8.96},
        {"KVIKKSØLV", 13.546}, {"MAGNESIUM", 1.738}, {"NATRIUM", 0.971}, {"SINK", 7.133},   {"SVOVEL", 2.07},
    };
    for (const auto& [name, density] : second) {
        ASSERT_EQ(Search("sk", "na\\" + name), name);
        const double shown = std::stod(ChemicalRecord.fields[FieldDensity]);
        EXPECT_NEAR(shown, density, density * 0.01) << name;
    }
}

// Melting points as the handbook each record names gives them: the CRC Handbook (97th
// edition), tables of physical constants of organic compounds (°C).
TEST_F(ShippedDatabaseTest, MeltingPointsAreTheHandbookValues) {
    const std::map<std::string, std::string> handbook = {
        {"DIKLORMETAN", "-95.0"}, {"ACETON", "-94.7"}, {"ETANOL", "-114.1"}, {"TOLUEN", "-95.0"}};
    for (const auto& [name, meltingPoint] : handbook) {
        ASSERT_EQ(Search("sk", "na\\" + name), name);
        EXPECT_EQ(ChemicalRecord.fields[FieldMeltingPoint], meltingPoint) << name;
    }
}

TEST_F(ShippedDatabaseTest, SearchesFindTheirRecord) {
    struct Case {
        const char* command;
        const char* argument;
        const char* name;
    } cases[] = {
        {"sk", "na\\ETANOL", "ETANOL"},
        {"sk", "na\\etanol", "ETANOL"},                     // names are searched in upper case
        {"sk", "na\\NATRON", "NATRIUMHYDROGENKARBONAT"},    // the alternative name
        {"s", "na\\WATER", "VANN"},                         // the English name
        {"sk", "mf\\C2H5OH", "ETANOL"},
        {"s", "sf\\C2H6O", "ETANOL"},                       // stoichiometric formula
        {"s", "sf\\OH2", "VANN"},
        {"s", "qu\\CONH", "UREA"},                          // quality formula
        {"s", "sf\\CuSO4*5H2O", "KOBBER(II)SULFAT-PENTAHYDRAT"},
        {"s", "cas\\7732-18-5", "VANN"},
        {"s", "bp\\100", "VANN"},
        {"s", "na\\ETANOL|bp\\78", "ETANOL"},               // METANOL boils at 64.6
        {"s", "mp\\-38.8", "KVIKKSØLV"},
        {"s", "fm\\249.7", "KOBBER(II)SULFAT-PENTAHYDRAT"},  // NH3 lies within 1.1 of water
        {"s", "de\\13.5", "KVIKKSØLV"},
        {"s", "ip\\-45", "DIETYLETER"},                     // flash point
    };
    for (const Case& c : cases)
        EXPECT_EQ(Search(c.command, c.argument), c.name) << c.command << " " << c.argument;
    EXPECT_EQ(Search("sk", "na\\TOLUEN"), "TOLUEN");
    EXPECT_EQ(CurrentDatabaseTitle, "organisk");
}

TEST_F(ShippedDatabaseTest, StepsReachBothDatabasesAndTheLastRecord) {
    ExecuteDatabaseSearch("s", "");
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "ALUMINIUM");
    EXPECT_EQ(CurrentDatabaseTitle, "uorganisk");
    PrepareDatabaseStep(DatabaseStepNextFile);
    ExecuteDatabaseSearch("s", "");
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "ACETON");
    EXPECT_EQ(CurrentDatabaseTitle, "organisk");
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 1);
    PrepareDatabaseStep(DatabaseStepLast);
    ExecuteDatabaseSearch("s", "");
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "UREA");
    EXPECT_EQ(Absolute(), ShippedRecordCount);
    PrepareDatabaseStep(DatabaseStepNext);  // past the last record: the first again
    ExecuteDatabaseSearch("s", "");
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "ALUMINIUM");
}

TEST_F(ShippedDatabaseTest, SymbolFilesListTheHazardSymbols) {
    EXPECT_EQ(SymbolCodes("fsyhelse.dat"), (std::set<std::string>{"", "Tx", "T", "C", "Xn", "Xi"}));
    EXPECT_EQ(SymbolCodes("fsybrann.dat"), (std::set<std::string>{"", "E", "O", "Fx", "F"}));
    EXPECT_EQ(SymbolCodes("fsymiljo.dat"), (std::set<std::string>{"", "N"}));
    for (const char* file : {"fsyhelse.dat", "fsybrann.dat", "fsymiljo.dat"})
        EXPECT_EQ(SymbolCode(FileLines(file).front()), "") << file;  // the entry that clears
}

TEST_F(ShippedDatabaseTest, PhraseFilesLoadAsTheEditorReadsThem) {
    for (const char* file : {"fare.dat", "rsetn.dat", "ssetn.dat", "hfare.dat", "bfare.dat",
                             "fhjelp.dat", "ftiltak.dat", "lagring.dat", "destruer.dat"}) {
        SCOPED_TRACE(file);
        const std::vector<std::string> phrases = FileLines(file);
        EXPECT_GE(phrases.size(), 10u);
        std::set<std::string> distinct(phrases.begin(), phrases.end());
        EXPECT_EQ(distinct.size(), phrases.size());
        for (const std::string& p : phrases) {
            EXPECT_LE(p.size(), PhraseLimit) << p;
            // Joined without a separator, phrases stay words apart.
            ASSERT_GE(p.size(), 2u);
            EXPECT_EQ(p.back(), ' ') << p;
            EXPECT_NE(p[p.size() - 2], ' ') << p;
            for (char c : p) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << p;
        }
    }
    // The standard numbers: every single phrase of the risk and safety lists in use.
    const auto risk = PhrasesByCode("rsetn.dat");
    for (int n = 1; n <= 68; ++n)
        if (n != 13 && n != 47) {
            EXPECT_TRUE(risk.count("R" + std::to_string(n))) << n;
        }
    const auto safety = PhrasesByCode("ssetn.dat");
    for (int n = 1; n <= 64; ++n) {
        const std::set<int> withdrawn = {10, 11, 19, 31, 32, 34, 44, 54, 55, 58};
        if (!withdrawn.count(n)) {
            EXPECT_TRUE(safety.count("S" + std::to_string(n))) << n;
        }
    }
}

}  // namespace
