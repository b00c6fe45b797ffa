// The ternary plot's saved diagrams: the record's lines, reading them back, the round trip
// through the list editor's file, files edited by hand, and the shipped diagrams.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/scratch_dir.h"
#include "core/records/records.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"
#include "tools/ternary/ternary_experiment.h"

namespace {

ExperimentRecord Sample() {
    ExperimentRecord r;
    r.name = "Water - acid - ether";
    r.diagram.splines[0].points = {{100, 200}, {300, 400}};
    r.diagram.splines[0].closed = true;
    r.diagram.splines[9].points = {{-5, 17600}};
    r.diagram.sideTexts[0] = "\\right";
    r.diagram.sideTexts[1] = "under";
    r.diagram.cornerTexts[2] = "Vann";
    r.diagram.sets[0].text = "10 20 first\r\n30 40";
    r.diagram.sets[5].text = "1 2 back\\slash\a";
    r.diagram.sets[5].legend = "\\Ether layer";
    r.settings.gridDirection = 2;
    r.settings.dataSet = 5;
    r.settings.percent = 1;
    r.settings.numbers = 1;
    r.settings.legendHidden = 1;
    return r;
}

TEST(ExperimentRecord, LinesOfARecord) {
    const std::vector<std::string> lines = BuildExperimentRecord(Sample());
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[0], "Water - acid - ether");
    EXPECT_EQ(lines[1], "1 100 200 300 400");
    EXPECT_EQ(lines[2], "0");  // a spline without points is its flag alone
    EXPECT_EQ(lines[10], "0 -5 17600");
    EXPECT_EQ(lines[11], "251000110000");
    EXPECT_EQ(lines[12], " right");  // a leading backslash is written as a blank
    EXPECT_EQ(lines[17], "Vann");
    EXPECT_EQ(lines[18], "10 20 first\a30 40");
    EXPECT_EQ(lines[23], "1 2 back slash ");  // every backslash and BEL in a data text
    EXPECT_EQ(lines[33], " Ether layer");
    for (int i : {24, 25, 26, 27, 34, 48}) EXPECT_EQ(lines[i], "") << i;
}

TEST(ExperimentRecord, ReadsBackWhatItWrote) {
    const ExperimentRecord in = Sample();
    const ExperimentRecord out = ReadExperimentRecord(BuildExperimentRecord(in));
    EXPECT_EQ(out.name, in.name);
    for (int i = 0; i < PlotSplineCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(out.diagram.splines[i].points.size(), in.diagram.splines[i].points.size());
        EXPECT_EQ(out.diagram.splines[i].closed, in.diagram.splines[i].closed);
        for (std::size_t k = 0; k < in.diagram.splines[i].points.size(); ++k) {
            EXPECT_EQ(out.diagram.splines[i].points[k].x, in.diagram.splines[i].points[k].x);
            EXPECT_EQ(out.diagram.splines[i].points[k].y, in.diagram.splines[i].points[k].y);
        }
    }
    EXPECT_EQ(out.settings.gridDirection, 2);
    EXPECT_EQ(out.settings.dataSet, 5);
    EXPECT_EQ(out.settings.percent, 1);
    EXPECT_EQ(out.settings.hideSymbols, 0);
    EXPECT_EQ(out.settings.numbers, 1);
    EXPECT_EQ(out.settings.legendHidden, 1);
    EXPECT_EQ(out.diagram.sideTexts[0], " right");
    EXPECT_EQ(out.diagram.sideTexts[1], "under");
    EXPECT_EQ(out.diagram.cornerTexts[2], "Vann");
    EXPECT_EQ(out.diagram.sets[0].text, "10 20 first\r\n30 40");
    EXPECT_EQ(out.diagram.sets[5].text, "1 2 back slash ");
    EXPECT_EQ(out.diagram.sets[5].legend, " Ether layer");
}

TEST(ExperimentRecord, LimitsOnWriting) {
    ExperimentRecord r;
    r.name = std::string(300, 'n') + "\r\n";
    for (int i = 0; i < 60; ++i) r.diagram.splines[1].points.push_back({i, i});
    r.diagram.sets[2].text = std::string(3000, '7');
    r.settings.dataSet = 12;  // not a digit: written as 0
    const auto lines = BuildExperimentRecord(r);
    EXPECT_EQ(lines[0], std::string(251, 'n'));
    const ExperimentRecord back = ReadExperimentRecord(lines);
    EXPECT_EQ(back.diagram.splines[1].points.size(), 49u);
    EXPECT_EQ(lines[20].size(), 2555u);
    EXPECT_EQ(back.settings.dataSet, 0);
}

TEST(ExperimentRecord, FilesEditedByHand) {
    Record fields(34);
    fields[0] = "Hand made";
    fields[1] = "1  100 200 x 7 300";  // two blanks, a word (0) and an unfinished pair
    std::string many = "0";
    for (int i = 0; i < 60; ++i) many += " 1 2";
    fields[2] = many;
    fields[3] = "0 99999999999999 -99999999999999";
    fields[11] = "3a1";  // short, with a letter: the rest reads as 0
    fields[18] = std::string(2554, 'a') + "\a" + "b";
    const ExperimentRecord r = ReadExperimentRecord(fields);
    ASSERT_EQ(r.diagram.splines[0].points.size(), 2u);
    EXPECT_TRUE(r.diagram.splines[0].closed);
    EXPECT_EQ(r.diagram.splines[0].points[1].x, 0);
    EXPECT_EQ(r.diagram.splines[0].points[1].y, 7);
    EXPECT_EQ(r.diagram.splines[1].points.size(), 49u);
    EXPECT_EQ(r.diagram.splines[2].points[0].x, 2147483647);
    EXPECT_EQ(r.diagram.splines[2].points[0].y, -2147483647 - 1);
    EXPECT_EQ(r.settings.gridDirection, 3);
    EXPECT_EQ(r.settings.dataSet, 0);
    EXPECT_EQ(r.settings.percent, 1);
    EXPECT_EQ(r.diagram.sets[0].text, std::string(2554, 'a'));  // no half line break kept
    EXPECT_TRUE(ReadExperimentRecord(Record{}).name.empty());
}

class ExperimentFileTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        std::filesystem::create_directories("dats/datfiles/atomdata");
        LanguageCode = LanguageEnglish;
    }
};

TEST_F(ExperimentFileTest, SavedThroughTheListEditorAndLoadedByExactName) {
    const ListFileFormat format = ExperimentListFormat(LanguageEnglish);
    ListBoxState list;
    std::string message;
    ExperimentRecord first = Sample();
    ASSERT_EQ(EditListFile(format, ListAfter, BuildExperimentRecord(first), list, message), ListEditDone);
    ExperimentRecord second;
    second.name = "Soil";
    second.diagram.sets[1].text = "40 40 Clay loam";
    ASSERT_EQ(EditListFile(format, ListAfter, BuildExperimentRecord(second), list, message), ListEditDone);

    std::vector<std::string> names;
    EXPECT_EQ(ReadListKeys(format, names), FileOk);
    EXPECT_EQ(names, (std::vector<std::string>{"Water - acid - ether", "Soil"}));
    Record fields;
    ASSERT_TRUE(FindListRecord(format, "Soil", fields));
    EXPECT_EQ(ReadExperimentRecord(fields).diagram.sets[1].text, "40 40 Clay loam");
    ASSERT_TRUE(FindListRecord(format, first.name, fields));
    const ExperimentRecord loaded = ReadExperimentRecord(fields);
    EXPECT_EQ(loaded.settings.dataSet, 5);
    EXPECT_EQ(loaded.diagram.sets[0].text, first.diagram.sets[0].text);
    EXPECT_FALSE(FindListRecord(format, "soil", fields));  // letter case must match
    EXPECT_EQ(ExperimentListFormat(LanguageNorwegian).path, "dats\\datfiles\\atomdata\\notrplot.dat");
    EXPECT_STREQ(ExperimentListFormat(LanguageNorwegian).noun.norwegian, "et navn");
}

// The shipped diagrams: the stored form, and every data text read without a refusal (no point
// hidden for its range, no label replaced by a length notice).
TEST(ShippedExperiments, EveryDiagramReadsCleanly) {
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        const std::filesystem::path file =
            std::filesystem::path(VORNAT_SOURCE_DIR) / "dats" / "datfiles" / "atomdata" /
            (language == LanguageNorwegian ? "notrplot.dat" : "entrplot.dat");
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in.good());
        const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(LooksLikeUtf8(raw));
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '\n') {
                EXPECT_TRUE(i > 0 && raw[i - 1] == '\r') << "bare line feed at " << i;
            }

        std::vector<Record> records;
        ASSERT_EQ(ReadRecordFile(file.string(), records), FileOk);
        ASSERT_GE(records.size(), 2u);
        for (const Record& fields : records) {
            SCOPED_TRACE(RecordField(fields, 1));
            EXPECT_EQ(fields.size(), static_cast<std::size_t>(TernaryExperimentRecordLines));
            ExperimentRecord r = ReadExperimentRecord(fields);
            EXPECT_EQ(BuildExperimentRecord(r), fields);  // what the editor would write again
            int points = 0;
            for (TernaryDataSet& set : r.diagram.sets) {
                ParseTernaryDataText(set.text, language, set.points);
                points += static_cast<int>(set.points.size());
                for (const TernaryPoint& p : set.points) {
                    EXPECT_TRUE(TernaryPointInRange(p.a, p.b)) << p.a << " " << p.b;
                    EXPECT_EQ(p.label.find("Max."), std::string::npos) << p.label;
                    EXPECT_NE(p.label, "[-s][-t]");
                }
            }
            EXPECT_GT(points, 0);
            for (const PlotSpline& s : r.diagram.splines)
                EXPECT_NE(s.points.size(), 1u);
        }
    }
}

}  // namespace
