// The text routines of the expression machinery and the exponent shortener.
#include <gtest/gtest.h>

#include <string>

#include "core/evaluator/expression_text.h"

namespace {

TEST(ExpressionText, InsertAndDeleteStayInsideTheText) {
    std::string t = "abc";
    InsertStringAt(t, "XY", 3);
    EXPECT_EQ(t, "abcXY");
    InsertStringAt(t, "Z", 99);
    EXPECT_EQ(t, "abcXYZ");
    InsertStringAt(t, "-", -3);
    EXPECT_EQ(t, "-abcXYZ");
    InsertStringAt(t, "+", 1);
    EXPECT_EQ(t, "-+abcXYZ");

    t = "abcdef";
    DeleteRange(t, 2, 2);
    EXPECT_EQ(t, "abcdef");
    DeleteRange(t, 3, 1);
    EXPECT_EQ(t, "abcdef");
    DeleteRange(t, -4, 1);
    EXPECT_EQ(t, "bcdef");
    DeleteRange(t, 1, 3);
    EXPECT_EQ(t, "bef");
    t = "abcdef";
    DeleteRange(t, 2, 99);
    EXPECT_EQ(t, "ab");

    DeleteCharAt(t, 5);
    DeleteCharAt(t, -1);
    EXPECT_EQ(t, "ab");
    DeleteCharAt(t, 0);
    EXPECT_EQ(t, "b");
    InsertCharAt(t, 'a', 0);
    InsertCharAt(t, 'c', 2);
    InsertCharAt(t, '!', 9);
    InsertCharAt(t, '!', -1);
    EXPECT_EQ(t, "abc");
    std::string empty;
    DeleteCharAt(empty, 0);
    EXPECT_EQ(empty, "");
}

TEST(ExpressionText, RemovesCharactersBySetAndByCode) {
    std::string t = " s i\tn ( x ) ";
    RemoveCharsInSet(t, " \t");
    EXPECT_EQ(t, "sin(x)");
    t = "a b\tc\r\n\x01" "d\xE6";  // a byte above 127 is kept
    RemoveCharsBelow(t, 33);
    EXPECT_EQ(t, "abcd\xE6");
    EXPECT_TRUE(CharInSet("+-", '-'));
    EXPECT_FALSE(CharInSet("+-", '*'));
    EXPECT_FALSE(CharInSet("+-", '\0'));
}

TEST(ExpressionText, ScansNumbersAndMatchesWithOrWithoutCase) {
    EXPECT_EQ(ScanNumberEnd("2.5e-3+1", 0), 6);
    EXPECT_EQ(ScanNumberEnd("2e+x", 0), 2);
    EXPECT_EQ(ScanNumberEnd("2ex", 0), 1);
    EXPECT_EQ(ScanNumberEnd("x+12.5", 2), 6);
    EXPECT_EQ(MatchAt("2*Pi", "PI", 2, 1), 1);
    EXPECT_EQ(MatchAt("2*Pi", "PI", 2, 0), 0);
    EXPECT_EQ(MatchAt("2*Pi", "Pi", 2, 0), 1);
    EXPECT_EQ(MatchAt("2*Pi", "Pi", 3, 0), 0);
    EXPECT_EQ(MatchAt("2*Pi", "Pi", -1, 0), 0);
    EXPECT_EQ(MatchAt("2*Pi", "", 0, 0), 0);
    EXPECT_EQ(MatchAt("", "P", 0, 0), 0);
    EXPECT_EQ(MatchAt("Pi", "Pix", 0, 0), 0);
}

TEST(ExpressionText, FindsBracketsAndCopiesParts) {
    EXPECT_EQ(FindClosingBracket("MCALC(Ca(OH)2)+1", 6), 13);
    EXPECT_EQ(FindClosingBracket("MCALC(Ca(OH)2+1", 6), 0);
    std::string part = "stale";
    EXPECT_TRUE(CopySubstring(part, "abcdef", 1, 4));
    EXPECT_EQ(part, "bcd");
    EXPECT_FALSE(CopySubstring(part, "abcdef", 4, 10));
    EXPECT_EQ(part, "ef");
    EXPECT_FALSE(CopySubstring(part, "abcdef", 6, 8));
    EXPECT_EQ(part, "");
    EXPECT_FALSE(CopySubstring(part, "abcdef", 2, 2));
    EXPECT_TRUE(HasPrintableChar(" \t x"));
    EXPECT_FALSE(HasPrintableChar(" \t\r\n\x7F\xE6"));
    EXPECT_TRUE(HasDigit("ab7"));
    EXPECT_FALSE(HasDigit("abc"));
}

TEST(ExpressionText, ReplacesSubstringsWithinALimit) {
    std::string t = "sin(x)+SIN(y)";
    EXPECT_TRUE(ReplaceSubstrings(t, "sin", "cos", 100, 1));
    EXPECT_EQ(t, "cos(x)+cos(y)");
    t = "aaa";
    EXPECT_TRUE(ReplaceSubstrings(t, "a", "aa", 10, 0));  // the scan goes on after the insert
    EXPECT_EQ(t, "aaaaaa");
    t = "aaa";
    EXPECT_FALSE(ReplaceSubstrings(t, "a", "aa", 4, 0));
    EXPECT_EQ(t, "aaaa");
}

TEST(ExpressionText, ShortensExponents) {
    const char* cases[][2] = {
        {"1.5E+05", "1.5E5"},   {"1.5E-05", "1.5E-5"},       {"1E+010", "1E10"},
        {"1.23457E+008", "1.23457E8"},                        {"1E-100", "1E-100"},
        {"123", "123"},         {"-1.5E+05", "-1.5E5"},       {"2.5e+07", "2.5e7"},
        {"1E+00", "1E0"},       {"1E+000", "1E0"},            {"1E+100", "1E100"},
    };
    for (const auto& c : cases) {
        std::string t = c[0];
        EXPECT_EQ(NormalizeExponentText(t), 0) << c[0];
        EXPECT_EQ(t, c[1]) << c[0];
    }
    std::string longText(45, '1');
    longText += "E+05";
    const std::string before = longText;
    EXPECT_EQ(NormalizeExponentText(longText), 1);
    EXPECT_EQ(longText, before);
}

}  // namespace
