// The shipped reference lists and experiments, read from the source tree: every record passes
// the list editors' own checks, the two languages hold the same data, every fragment mass is the
// formula parser's, and every worked experiment gives its assignments.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/formula/formula.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"
#include "tools/instrumental/spectra_assign.h"

namespace {

class ShippedSpectra : public ::testing::Test {
protected:
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(VORNAT_SOURCE_DIR);
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir_);
        SpectroscopySettings = SpectroscopySettingsValues{};
        LanguageCode = LanguageNorwegian;
    }

    // The records of a shipped file, each of the layout's length; the file in its stored form
    // (code page 1252, CR LF).
    static std::vector<Record> Records(const std::string& path, size_t lines) {
        SCOPED_TRACE(path);
        std::ifstream in(ResolvePath(path), std::ios::binary);
        const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(raw.empty());
        EXPECT_FALSE(LooksLikeUtf8(raw));
        for (size_t i = 0; i < raw.size(); ++i) {
            const bool lineFeed = raw[i] == '\n', carriageReturn = raw[i] == '\r';
            EXPECT_FALSE(lineFeed && (i == 0 || raw[i - 1] != '\r')) << "LF without CR at " << i;
            EXPECT_FALSE(carriageReturn && (i + 1 == raw.size() || raw[i + 1] != '\n')) << i;
        }
        std::vector<Record> records;
        EXPECT_EQ(ReadRecordFile(path, records), FileOk);
        std::vector<std::string> keys;
        for (const Record& r : records) {
            EXPECT_EQ(r.size(), lines) << r[0];
            for (const std::string& line : r) EXPECT_LE(line.size(), 251u) << line;
            // The editors refuse a key that is in the list already, letter case ignored.
            for (const std::string& key : keys) EXPECT_FALSE(EqualsNoCase1252(key, r[0])) << key;
            keys.push_back(r[0]);
        }
        return records;
    }

    std::filesystem::path oldDir_;
};

const int Languages[] = {LanguageEnglish, LanguageNorwegian};

TEST_F(ShippedSpectra, IrListsPassTheEditorsChecks) {
    std::vector<Record> lists[2];
    for (int l = 0; l < 2; ++l) {
        lists[l] = Records(SpectroscopyListPath(IrReferenceList, Languages[l]), IrRecordLines);
        int multiBand = 0;
        for (const Record& r : lists[l]) {
            SCOPED_TRACE(r[0]);
            std::array<std::string, 16> bounds;
            std::copy(r.begin() + 3, r.end(), bounds.begin());
            const auto checked = bounds;
            EXPECT_EQ(CheckIrRanges(bounds), SpectroscopyCheckOk);
            EXPECT_EQ(bounds, checked);  // stored as validated, lower bound first
            EXPECT_EQ(MakeIrRecord(r[0], r[2], bounds), r);
            const IrReference ref = ParseIrRecord(r);
            EXPECT_GE(ref.rangeCount, 1);
            if (ref.rangeCount > 1) ++multiBand;
            for (int k = 0; k < ref.rangeCount; ++k) {
                EXPECT_LT(ref.lower[k], ref.upper[k]);
                EXPECT_GE(ref.lower[k], 400);
                EXPECT_LE(ref.upper[k], 4000);
            }
        }
        EXPECT_GE(lists[l].size(), 30u);
        EXPECT_GE(multiBand, 20);
    }
    // The two languages differ in their words only.
    ASSERT_EQ(lists[0].size(), lists[1].size());
    for (size_t i = 0; i < lists[0].size(); ++i)
        EXPECT_TRUE(std::equal(lists[0][i].begin() + 3, lists[0][i].end(), lists[1][i].begin() + 3))
            << lists[0][i][0];
}

TEST_F(ShippedSpectra, NmrListsPassTheEditorsChecks) {
    for (SpectroscopyList kind : {H1ReferenceList, C13ReferenceList}) {
        std::vector<Record> lists[2];
        for (int l = 0; l < 2; ++l) {
            lists[l] = Records(SpectroscopyListPath(kind, Languages[l]), NmrRecordLines);
            for (const Record& r : lists[l]) {
                SCOPED_TRACE(r[0]);
                std::string tolerance = r[2];
                std::array<std::string, NmrShiftCount> shifts;
                std::copy(r.begin() + 3, r.begin() + 48, shifts.begin());
                const auto checked = shifts;
                EXPECT_EQ(CheckNmrFields(tolerance, shifts), SpectroscopyCheckOk);
                EXPECT_EQ(tolerance, r[2]);
                EXPECT_EQ(shifts, checked);
                EXPECT_EQ(MakeNmrRecord(r[0], r[1], tolerance, shifts), r);
                EXPECT_GE(ParseNmrRecord(r).shifts.size(), 1u);
            }
            EXPECT_GE(lists[l].size(), 20u);
        }
        ASSERT_EQ(lists[0].size(), lists[1].size());
        for (size_t i = 0; i < lists[0].size(); ++i)
            EXPECT_TRUE(std::equal(lists[0][i].begin() + 2, lists[0][i].end(),
                                   lists[1][i].begin() + 2))
                << lists[0][i][0];
    }
}

TEST_F(ShippedSpectra, FragmentMassesAreTheFormulaParsers) {
    std::vector<Record> lists[2];
    for (int l = 0; l < 2; ++l) {
        lists[l] = Records(SpectroscopyListPath(MsFragmentList, Languages[l]), MsFragmentRecordLines);
        for (const Record& r : lists[l]) {
            SCOPED_TRACE(r[0]);
            FormulaComposition composition;
            std::string formula = r[0];
            int32_t kind = 0;
            float charge = 0, second = 0;
            const float mass = dcalk(composition.counts, FormulaNormalMode, formula,
                                     composition.isotopeFlags, 1, 0, kind, charge, second);
            char text[32];
            std::snprintf(text, sizeof text, "%.6f", static_cast<double>(mass));
            EXPECT_EQ(r[1], text);
            EXPECT_EQ(charge, 1.0f);  // every shipped fragment is a cation

            std::string key = r[0], massText;
            EXPECT_EQ(CheckMsFragmentFormula(key, massText), SpectroscopyCheckOk);
            EXPECT_EQ(key, r[0]);
            EXPECT_EQ(MakeMsFragmentRecord(key, massText, r[3]), r);
        }
        EXPECT_GE(lists[l].size(), 25u);
    }
    ASSERT_EQ(lists[0].size(), lists[1].size());
    for (size_t i = 0; i < lists[0].size(); ++i) {
        EXPECT_EQ(lists[0][i][0], lists[1][i][0]);
        EXPECT_EQ(lists[0][i][1], lists[1][i][1]);
    }
}

// What each worked experiment assigns: MS lines of the iteration (mass and fragment formula) and
// of the fragment list (the stored mass as shown and the fragment's formula, whose assignment
// the line shows), and the IR, H[1] and C[13] lines (value with hits, English assignment).
struct Expected {
    const char* experiment;
    std::vector<std::string> iteration;
    std::vector<std::pair<std::string, std::string>> fragments;
    std::vector<std::pair<std::string, std::string>> ir, h1, c13;
};

const Expected WorkedExperiments[] = {
    {"Acetone / aceton",
     {"58.0413   C3H6O", "43.0178   C2H3O", "15.0229   CH3"},
     {{"58.0413", "C[12]3H[1]6O[16]+"}, {"43.0178", "C[12]2H[1]3O[16]+"}, {"15.0229", "C[12]H[1]3+"}},
     {{"1715 (2/2)", "Ketone, saturated open-chain"}},
     {{"2.17 (1/1)", "Acetone"}, {"7.26 (1/1)", "Chloroform (CHCl3 in CDCl3)"}},
     {{"207.07 (2/2)", "Acetone"}, {"77.16 (1/1)", "Chloroform-d (CDCl3 solvent)"}}},
    {"Ethanol / etanol",
     {"46.0413   C2H6O", "45.0335   C2H5O", "31.0178   CH3O", "29.0386   C2H5", "27.0229   C2H3"},
     {{"46.0413", "C[12]2H[1]6O[16]+"},
      {"45.0335", "C[12]2H[1]5O[16]+"},
      {"31.0178", "C[12]H[1]3O[16]+"},
      {"29.0386", "C[12]2H[1]5+"},
      {"27.0229", "C[12]2H[1]3+"}},
     {{"3340 (2/2)", "Alcohol, O-H (hydrogen-bonded) and C-O"}, {"2930 (2/3)", "Alkane, C-H"}},
     {{"3.72 (2/2)", "Ethanol"}},
     {{"58.28 (2/2)", "Ethanol"}}},
    {"Ethyl acetate / etylacetat",
     {"88.0519   C4H8O2", "73.0284   C3H5O2", "61.0284   C2H5O2", "45.0335   C2H5O", "43.0178   C2H3O",
      "29.0386   C2H5"},
     {{"88.0519", "C[12]4H[1]8O[16]2+"},
      {"61.0284", "C[12]2H[1]5O[16]2+"},
      {"45.0335", "C[12]2H[1]5O[16]+"},
      {"43.0178", "C[12]2H[1]3O[16]+"},
      {"29.0386", "C[12]2H[1]5+"}},
     {{"1742 (3/3)", "Ester, saturated"}},
     {{"4.12 (3/3)", "Ethyl acetate"}},
     {{"171.36 (4/4)", "Ethyl acetate"}}},
    {"Toluene / toluen",
     {"92.062    C7H8", "91.0542   C7H7", "65.0386   C5H5", "39.0229   C3H3"},
     {{"92.062", "C[12]7H[1]8+"},
      {"91.0542", "C[12]7H[1]7+"},
      {"65.0386", "C[12]5H[1]5+"},
      {"39.0229", "C[12]3H[1]3+"}},
     {{"3030 (4/4)", "Aromatic ring"}, {"730  (2/2)", "Benzene, monosubstituted"}},
     {{"7.25 (3/3)", "Toluene"}},
     {{"137.89 (5/5)", "Toluene"}}},
};

// The assignment of a record in the language's list: the records of the two lists stand in the
// same order, so the English key finds the index.
std::string InLanguage(SpectroscopyList list, const std::string& english, int languageCode,
                       int line) {
    std::vector<Record> en, local;
    ReadRecordFile(SpectroscopyListPath(list, LanguageEnglish), en);
    ReadRecordFile(SpectroscopyListPath(list, languageCode), local);
    for (size_t i = 0; i < en.size() && i < local.size(); ++i)
        if (en[i][0] == english) return local[i][line - 1];
    ADD_FAILURE() << "no record " << english;
    return std::string();
}

bool FullHits(const std::string& prefix) {
    const size_t open = prefix.find('('), slash = prefix.find('/');
    return prefix.substr(open + 1, slash - open - 1) ==
           prefix.substr(slash + 1, prefix.size() - slash - 2);
}

TEST_F(ShippedSpectra, WorkedExperimentsGiveTheirAssignments) {
    std::vector<Record> records = Records(SpectralExperimentsPath, SpectralExperimentRecordLines);
    ASSERT_EQ(records.size(), std::size(WorkedExperiments));
    for (const Expected& e : WorkedExperiments) {
        const int index = FindRecord(records, 1, e.experiment);
        ASSERT_GE(index, 0) << e.experiment;
        SpectralExperiment x;
        LoadExperimentRecord(records[index], x);
        EXPECT_EQ(MakeExperimentRecord(x), records[index]);
        for (int language : Languages) {
            LanguageCode = language;
            for (int threshold : {1, 100}) {
                SpectroscopySettings.hitPercentage = threshold;
                SCOPED_TRACE(std::string(e.experiment) + ", language " + std::to_string(language) +
                             ", threshold " + std::to_string(threshold));
                std::string iterated, listed;
                SpectroscopySettings.msLookupMode = 0;
                AssignSpectralData(x.tolerance, x.formula, iterated, x.ms, x.ir, x.h1, x.c13, 1, 1, 1);
                SpectroscopySettings.msLookupMode = 1;
                AssignSpectralData(x.tolerance, x.formula, listed, x.ms, x.ir, x.h1, x.c13, 1, 1, 1);

                auto expectLine = [](const std::string& report, const std::string& line) {
                    EXPECT_NE(report.find("\r\n" + line), std::string::npos) << line << "\n" << report;
                };
                for (const std::string& line : e.iteration) expectLine(iterated, line + "\t");
                for (const auto& [mass, formula] : e.fragments) {
                    std::string column = mass;
                    column.resize(10, ' ');
                    expectLine(listed, column + InLanguage(MsFragmentList, formula, language, 4) + "\r\n");
                }
                const std::pair<SpectroscopyList, const decltype(e.ir)*> kinds[] = {
                    {IrReferenceList, &e.ir}, {H1ReferenceList, &e.h1}, {C13ReferenceList, &e.c13}};
                for (const auto& [list, lines] : kinds)
                    for (const auto& [prefix, english] : *lines) {
                        if (threshold == 100 && !FullHits(prefix)) continue;
                        const std::string line = prefix + InLanguage(list, english, language, 1) + "\r\n";
                        expectLine(iterated, line);
                        expectLine(listed, line);
                    }
                // A band in the fingerprint region explains only a part of the broad single
                // ranges of the halides: they are no full match.
                if (threshold == 100) {
                    for (const char* broad : {"Fluoroalkane, C-F", "Chloroalkane, C-Cl"}) {
                        EXPECT_EQ(iterated.find(InLanguage(IrReferenceList, broad, language, 1)), std::string::npos)
                            << broad << "\n"
                            << iterated;
                    }
                }
            }
        }
    }
}

}  // namespace
