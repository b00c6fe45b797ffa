#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

struct WholeCase {
    const char* text;
    uint8_t precision;
    uint8_t code;
    double value;
    uint8_t intClass;  // 0 = left unchanged (the test passes 0 in)
};

const WholeCase wholeCases[] = {
    {"12.5", DoublePrecision, 0, 12.5, 0},
    {"255", DoublePrecision, 0, 255, 10},
    {"-1", DoublePrecision, 0, -1, 9},
    {"256", DoublePrecision, 0, 256, 8},
    {"-200", DoublePrecision, 0, -200, 7},
    {"70000", DoublePrecision, 0, 70000, 6},
    {"-40000", DoublePrecision, 0, -40000, 5},
    {"1e10", DoublePrecision, 0, 1e10, 2},
    {"1e300", DoublePrecision, 0, 1e300, 1},
    {"-3e9", DoublePrecision, 0, -3e9, 0},
    {"12 5", DoublePrecision, 0, 125, 10},
    {"-5", DoublePrecision, 0, -5, 9},
    {"+.5", DoublePrecision, 0, 0.5, 0},
    {"2.", DoublePrecision, 0, 2, 10},
    {"1.5E-3", DoublePrecision, 0, 0.0015, 0},
    {"", DoublePrecision, 12, 0, 0},
    {"abc", DoublePrecision, 13, 0, 0},
    {"1.2.3", DoublePrecision, 10, 0, 0},
    {"2..5", DoublePrecision, 10, 0, 0},
    {"12a", DoublePrecision, 12, 0, 0},
    {"1e", DoublePrecision, 12, 0, 0},
    {"--5", DoublePrecision, 13, 0, 0},
    {"5+3", DoublePrecision, 13, 0, 0},
    {"15+3", DoublePrecision, 13, 0, 0},
    {".", DoublePrecision, 13, 0, 0},
    {"1e-400", DoublePrecision, 11, 0, 0},
    {"1e-40", SinglePrecision, 6, 0, 0},
    {"1e36", SinglePrecision, 0, 1e36, 2},
    {"1e37", SinglePrecision, 6, 0, 0},
    {"1.5e36", SinglePrecision, 6, 0, 0},
    {"1e306", DoublePrecision, 0, 1e306, 1},
    {"1e307", DoublePrecision, 6, 0, 0},
    {"1e308", DoublePrecision, 6, 0, 0},
    {"1e00001", DoublePrecision, 6, 0, 0},  // more than four exponent digits
    {"0e5", DoublePrecision, 0, 0, 10},
};

TEST(ParseNumberField, WholeTextModeCodesValuesAndClasses) {
    for (const auto& c : wholeCases) {
        std::string text = c.text, number;
        char next = 'x';
        uint8_t cls = 0;
        int32_t pos = 0;
        double value = -99;
        uint8_t code = ParseNumberField(text, number, WholeTextMode, c.precision, next, cls, pos, value);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_EQ(cls, c.intClass) << c.text;
    }
}

TEST(ParseNumberField, LengthLimitIs35Characters) {
    for (auto [digits, code] : {std::pair{34, 0}, std::pair{35, 6}}) {
        std::string text(digits, '1'), number;
        char next;
        uint8_t cls = 0;
        int32_t pos = 0;
        double value;
        EXPECT_EQ(ParseNumberField(text, number, WholeTextMode, DoublePrecision, next, cls, pos, value), code)
            << digits;
    }
}

TEST(ParseNumberField, WholeTextModeRemovesBlanksFromTheCallersText) {
    std::string text = " 1 2 ", number;
    char next;
    uint8_t cls = 0;
    int32_t pos = 0;
    double value;
    EXPECT_EQ(ParseNumberField(text, number, WholeTextMode, DoublePrecision, next, cls, pos, value), 0);
    EXPECT_EQ(text, "12");
    EXPECT_EQ(number, "12");
    EXPECT_EQ(next, '\0');
}

struct ContinuingCase {
    const char* text;
    int32_t start;
    uint8_t code;
    double value;
    const char* number;
    char next;
    int32_t position;
};

const ContinuingCase continuingCases[] = {
    {"(2mH2O)", 1, 0, 2, "2", 'm', 3},
    {"(5gC3H8)", 1, 0, 5, "5", 'g', 3},
    {"(Fe0.95O)", 3, 0, 0.95, "0.95", 'O', 8},
    {"(H2)", 2, 0, 2, "2", ')', 4},
    {"12", 0, 0, 12, "12", '\0', 2},
    {"1.5E3)", 0, 0, 1500, "1.5E3", ')', 6},
    {"(X2+3", 2, 12, 0, "", '2', 4},        // a digit followed by a sign is malformed
    {"(X25+3", 2, 11, 0, "", '2', 5},       // two good characters before the bad sequence
    {"(0.9.5O)", 1, 10, 0, "0.9.", '5', 6},
};

TEST(ParseWholeNumber, TakesOneNumberWithBlanksAndNothingElse) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"22 414", true, 22414.0}, {" -1.5E3 ", true, -1500.0}, {"1E300", true, 1e300},
        {"", false, 0}, {"1,5", false, 0}, {"12a", false, 0}, {"1E400", false, 0},
    };
    for (const auto& c : cases) {
        double value = -7;
        EXPECT_EQ(ParseWholeNumber(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -7) << c.text;
    }
    // The single-precision limit refuses what the double one takes.
    double value = -7;
    EXPECT_TRUE(ParseWholeNumber("1E30", value, SinglePrecision));
    EXPECT_FALSE(ParseWholeNumber("1E40", value, SinglePrecision));
    EXPECT_EQ(value, 1e30);
    EXPECT_TRUE(ParseWholeNumber("1E40", value));
}

TEST(ParseNumberField, ContinuingModeStopsWhereTheNumberEnds) {
    for (const auto& c : continuingCases) {
        std::string text = c.text, number;
        char next = 'x';
        uint8_t cls = 0;
        int32_t pos = c.start;
        double value = -99;
        uint8_t code = ParseNumberField(text, number, ContinuingMode, SinglePrecision, next, cls, pos, value);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
        EXPECT_EQ(next, c.next) << c.text;
        EXPECT_EQ(pos, c.position) << c.text;
        EXPECT_EQ(text, c.text) << "continuing mode leaves the text alone";
    }
}

TEST(CheckNumberInRange, Codes) {
    struct {
        const char* text;
        float low, high;
        uint8_t code;
    } cases[] = {
        {"7", 0, 10, 0},  {"7.5", 0, 10, 1}, {"-3", 0, 10, 3}, {"-3", 0, 0, 0},
        {"11", 0, 10, 3}, {"?", 0, 10, 4},   {"x1", 0, 10, 5}, {"", 0, 10, 6},
        {"1.2.3", 0, 10, 7}, {"+3", 0, 10, 2}, {"1e3", 0, 10, 2}, {"-", 0, 10, 2},
        {"1 2", 0, 100, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckNumberInRange(c.text, c.low, c.high), c.code) << c.text;
}

TEST(SortFloatsWithIndex, SortsValuesAndCarriesIndices) {
    float v[] = {3, 1, 2};
    int32_t idx[] = {0, 1, 2};
    SortFloatsWithIndex(v, idx, 0, 2);
    EXPECT_EQ(std::vector<float>(v, v + 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(std::vector<int32_t>(idx, idx + 3), (std::vector<int32_t>{1, 2, 0}));
}

TEST(SortFloatsWithIndex, EmptyOrSingleRangesChangeNothing) {
    float v[] = {2, 1};
    int32_t idx[] = {0, 1};
    SortFloatsWithIndex(v, idx, 1, 1);
    SortFloatsWithIndex(v, idx, 1, 0);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(idx[0], 0);
}

// The order of ties follows the partition scheme; a plain recursive version is the reference.
void ReferenceSort(float* v, int32_t* idx, int first, int last) {
    if (first >= last) return;
    int b = PartitionFloatsWithIndex(v, idx, first, last);
    ReferenceSort(v, idx, first, b - 1);
    ReferenceSort(v, idx, b + 1, last);
}

TEST(SortFloatsWithIndex, SameOrderAsRecursiveQuicksortTiesIncluded) {
    std::vector<float> v = {5, 1, 5, 3, 1, 2, 5, 0, 3, 3, 9, 1};
    std::vector<int32_t> idx(v.size());
    std::iota(idx.begin(), idx.end(), 0);
    auto rv = v;
    auto ridx = idx;
    SortFloatsWithIndex(v.data(), idx.data(), 0, static_cast<int>(v.size()) - 1);
    ReferenceSort(rv.data(), ridx.data(), 0, static_cast<int>(rv.size()) - 1);
    EXPECT_EQ(v, rv);
    EXPECT_EQ(idx, ridx);
}

// A sorted array is the worst case of a first-element pivot: a recursive sort would nest once
// per element. Run it on a thread with a small stack, which such nesting would overflow.
void* SortLongSortedArray(void* ok) {
    const int n = 20000;
    std::vector<float> v(n);
    std::vector<int32_t> idx(n);
    std::iota(v.begin(), v.end(), 0.0f);
    std::iota(idx.begin(), idx.end(), 0);
    SortFloatsWithIndex(v.data(), idx.data(), 0, n - 1);
    *static_cast<bool*>(ok) = std::is_sorted(v.begin(), v.end()) && idx[n - 1] == n - 1;
    return nullptr;
}

TEST(SortFloatsWithIndex, LongSortedArrayNeedsNoDeepRecursion) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    bool ok = false;
    ASSERT_EQ(pthread_create(&thread, &attr, SortLongSortedArray, &ok), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_TRUE(ok);
}

TEST(UnscrambleDataLine, CutsAtTheLineFeedAndKeepsTabs) {
    char empty[] = "";
    char lf[] = "\n";
    char tabbed[] = "U-238\t4.468E9 y\n";
    EXPECT_EQ(UnscrambleDataLine(empty, 3), 0);
    EXPECT_STREQ(empty, "");
    UnscrambleDataLine(lf, 3);
    EXPECT_STREQ(lf, "");
    UnscrambleDataLine(tabbed, 3);
    EXPECT_STREQ(tabbed, "U-238\t4.468E9 y");
}

TEST(LeadingNumber, ReadsTheDecimalNumberATextBeginsWith) {
    EXPECT_EQ(LeadingNumber("2Ag+"), 2);
    EXPECT_EQ(LeadingNumber("Ag+"), 0);
    EXPECT_EQ(LeadingNumber(" -1.5e2x"), -150);
    EXPECT_EQ(LeadingNumber(".5H2O"), 0.5);
    EXPECT_EQ(LeadingNumber("3e"), 3);
    // Formulas that the C library would read as infinity, NaN or a hexadecimal number.
    EXPECT_EQ(LeadingNumber("InF3"), 0);
    EXPECT_EQ(LeadingNumber("NaN3"), 0);
    EXPECT_EQ(LeadingNumber("0x1A"), 0);
}

}  // namespace
