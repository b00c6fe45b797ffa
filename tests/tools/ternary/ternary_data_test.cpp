// The ternary data texts: points, labels, tags and refusals, and the normalisation of triples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings.h"
#include "tools/ternary/ternary_data.h"

namespace {


struct Expected {
    float a, b;
    std::string label;
};

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<Expected> points;
    int language = LanguageEnglish;
};

std::string AllPrintable() {
    std::string s;
    for (int c = 32; c <= 126; ++c) s += static_cast<char>(c);
    return s;
}

class ParseTernaryDataTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTernaryDataTextTest, GivesPointsAndLabels) {
    const ParseCase& c = GetParam();
    std::vector<TernaryPoint> points{{1, 2, "left over"}};
    ParseTernaryDataText(c.text, c.language, points);
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(points[i].a, c.points[i].a);
        EXPECT_FLOAT_EQ(points[i].b, c.points[i].b);
        EXPECT_EQ(points[i].label, c.points[i].label);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTernaryDataTextTest,
    ::testing::Values(
        ParseCase{"Empty", "", {}},
        ParseCase{"OneNumber", "5", {}},
        ParseCase{"TwoPairs", "10 20 30 40", {{10, 20, ""}, {30, 40, ""}}},
        ParseCase{"WordsGlueIntoOneLabel", "10 20 Quartz sand 30 40",
                  {{10, 20, "Quartz sand"}, {30, 40, ""}}},
        ParseCase{"BlanksInsideALabelKept", "10 20 a  b", {{10, 20, "a  b"}}},
        ParseCase{"BracketedNumberIsALabel", "30 5 [123]", {{30, 5, "123 "}}},
        ParseCase{"BracketedNumberAtTheStartIsAZero", "[5] 10 20", {{0, 10, ""}}},
        ParseCase{"UnclosedBracketIsACoordinate", "10 20 30 [40", {{10, 20, ""}, {30, 40, ""}}},
        ParseCase{"TagsKept", "30 8 Big font[bf][-s]", {{30, 8, "Big font[bf][-s]"}}},
        ParseCase{"OutOfRangeHidden", "60 60 oops", {{60, 60, "[-s][-t]"}}},
        ParseCase{"WordBeforeAnyPointIsZero", "Sample 10 20 30", {{0, 10, ""}, {20, 30, ""}}},
        ParseCase{"SignAfterBlankGluesToNumber", "10 -5 20 30", {{0, 20, ""}}},
        ParseCase{"LastWordOnItsOwnLineWins", "10 20\r\nfirst\r\nsecond", {{10, 20, "second"}}},
        ParseCase{"NoBlankMeansBlankIsSeparator", "10\r\n20\r\nword", {{10, 20, "word"}}},
        ParseCase{"OutOfRangeWithoutLabelKept", "10 20\r\n-5 30", {{10, 20, ""}, {-5, 30, ""}}},
        ParseCase{"NineteenCharsTooLong", "10 20 abcdefghijklmnopqrs", {{10, 20, "Max.18 chars!"}}},
        ParseCase{"NoticeInNorwegian", "10 20 abcdefghijklmnopqrs", {{10, 20, "Max.18 tegn!"}},
                  LanguageNorwegian},
        ParseCase{"EighteenCharsFit", "10 20 abcdefghijklmnopqr", {{10, 20, "abcdefghijklmnopqr"}}},
        ParseCase{"BigFontLimit", "10 20 abcdefghijklmno[bf]", {{10, 20, "Max.14 chars!"}}},
        ParseCase{"SmallFontLimit", "10 20 abcdefghijklmnopq[sf]",
                  {{10, 20, "abcdefghijklmnopq[sf]"}}},
        ParseCase{"BothSizesTestedAsSmallNoticeAsBig", "10 20 abcdefghijklmnopqrstuv[sf][bf]",
                  {{10, 20, "Max.14 chars!"}}},
        ParseCase{"TooLongWithHiddenTextKeepsOldLabel",
                  "10 20 keep\r\nabcdefghijklmnopqrstuv[-t]", {{10, 20, "keep"}}},
        ParseCase{"TooLongWithHiddenTextFirstWordLeavesNone", "10 20 abcdefghijklmnopqrstuv[-t]",
                  {{10, 20, ""}}},
        // Labels keep every character the length rule admits, beyond 21.
        ParseCase{"LongTaggedLabelKeptWhole", "10 20 Sand and clay mix[sf][-s][ih]",
                  {{10, 20, "Sand and clay mix[sf][-s][ih]"}}},
        ParseCase{"TokenOf36EndsTheSet", "10 20 " + std::string(36, 'x') + " 30 40", {{10, 20, ""}}},
        ParseCase{"TokenOf35IsALabel", "10 20 " + std::string(35, 'x') + " 30 40",
                  {{10, 20, "Max.18 chars!"}, {30, 40, ""}}},
        ParseCase{"EveryPrintableCharacterUnderscoreIsBlank",
                  "10_20_30_40\r\n" + AllPrintable(), {{10, 20, ""}, {30, 40, ""}}},
        ParseCase{"TextEndsAtANul", std::string("10 20\0 30 40", 12), {{10, 20, ""}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(ParseTernaryDataText, StopsAt202Points) {
    std::string text;
    for (int i = 0; i < 203; ++i) text += "1 2\r\n";
    std::vector<TernaryPoint> points;
    ParseTernaryDataText(text, LanguageEnglish, points);
    EXPECT_EQ(points.size(), 202u);
}

TEST(ParseTernaryDataText, ReadsOnlyTheFirst2556Characters) {
    std::string text(2552, ' ');
    text += "10 20 30 40";  // the second pair lies beyond position 2555
    std::vector<TernaryPoint> points;
    ParseTernaryDataText(text, LanguageEnglish, points);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_FLOAT_EQ(points[0].b, 2.0f);  // "20" cut to "2" at the end of the read part
}

TEST(ParseTernaryDataSets, ParsesEverySet) {
    TernaryDataSet sets[TernaryDataSetCount];
    sets[0].text = "10 20";
    sets[5].text = "30 40 50 10";
    sets[3].points = {{1, 1, "stale"}};
    ParseTernaryDataSets(sets, LanguageEnglish);
    EXPECT_EQ(sets[0].points.size(), 1u);
    EXPECT_TRUE(sets[3].points.empty());
    EXPECT_EQ(sets[5].points.size(), 2u);
}

TEST(TernaryPointInRange, Bounds) {
    EXPECT_TRUE(TernaryPointInRange(0, 0));
    EXPECT_TRUE(TernaryPointInRange(100, 0));
    EXPECT_TRUE(TernaryPointInRange(40, 60));
    EXPECT_FALSE(TernaryPointInRange(40, 60.5f));
    EXPECT_FALSE(TernaryPointInRange(-0.1f, 10));
    EXPECT_FALSE(TernaryPointInRange(10, 100.5f));
}

struct NormaliseCase {
    const char* name;
    std::string text;
    TernaryNormaliseStatus status;
    std::string result;  // when Done
};

std::string Repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

class NormaliseTernaryTextTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseTernaryTextTest, StatusAndText) {
    const NormaliseCase& c = GetParam();
    std::string out = "unchanged";
    EXPECT_EQ(NormaliseTernaryText(c.text, out), c.status);
    EXPECT_EQ(out, c.status == TernaryNormaliseStatus::Done ? c.result : "unchanged");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseTernaryTextTest,
    ::testing::Values(
        NormaliseCase{"OneTriple", "1 1 2", TernaryNormaliseStatus::Done, "25.00 25.00"},
        NormaliseCase{"TwoLinesWithTabs", "1\t1 2\r\n2 1 1\r\n", TernaryNormaliseStatus::Done,
                      "25.00 25.00\r\n50.00 25.00"},
        NormaliseCase{"Empty", "", TernaryNormaliseStatus::Done, ""},
        NormaliseCase{"FourValues", "1 2 3 4", TernaryNormaliseStatus::NotMultipleOfThree, ""},
        NormaliseCase{"Word", "1 x 2", TernaryNormaliseStatus::IllegalValue, ""},
        NormaliseCase{"SumZero", "1 1 2 0 0 0", TernaryNormaliseStatus::IllegalValue, ""},
        NormaliseCase{"LongToken", "1 1 " + std::string(38, '1'), TernaryNormaliseStatus::IllegalValue,
                      ""},
        NormaliseCase{"AccentedLetterIsABlank", "1\xE6" "1 2", TernaryNormaliseStatus::Done,
                      "25.00 25.00"},
        NormaliseCase{"300ValuesKept", Repeat("1 1 1 ", 150), TernaryNormaliseStatus::Done,
                      Repeat("33.33 33.33\r\n", 149) + "33.33 33.33"},
        NormaliseCase{"MoreThan300Kept", Repeat("1 1 1 ", 151), TernaryNormaliseStatus::TooManyValues,
                      ""},
        NormaliseCase{"TextTooBig", Repeat("1 1 -1.99 ", 150), TernaryNormaliseStatus::TooBig, ""}),
    [](const ::testing::TestParamInfo<NormaliseCase>& info) { return std::string(info.param.name); });

TEST(NormaliseTexts, ByLanguage) {
    EXPECT_STREQ(NormaliseErrorText(TernaryNormaliseStatus::IllegalValue, LanguageEnglish), "Illegal Value.");
    EXPECT_STREQ(NormaliseErrorText(TernaryNormaliseStatus::IllegalValue, LanguageNorwegian), "Ulovlig verdi.");
    EXPECT_STREQ(NormaliseErrorText(TernaryNormaliseStatus::Done, LanguageEnglish), "");
    EXPECT_NE(std::string(NormaliseQuestionText(LanguageNorwegian)).find("Utf\xF8re normalisering?"),
              std::string::npos);
}

}  // namespace
