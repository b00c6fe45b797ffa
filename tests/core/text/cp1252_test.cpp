#include "core/text/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsNorwegianLettersAndHighPunctuation) {
    const std::string text = "Sølv Æ å \x80 \x96";  // euro sign and en dash live in 0x80-0x9F
    const std::string utf8 = Cp1252ToUtf8(text);
    EXPECT_EQ(utf8, u8"S\u00f8lv \u00c6 \u00e5 \u20ac \u2013");
    EXPECT_EQ(Utf8ToCp1252(utf8), text);
    EXPECT_TRUE(LooksLikeUtf8(utf8));
    EXPECT_FALSE(LooksLikeUtf8(text));   // 1252 bytes are not well-formed UTF-8
    EXPECT_FALSE(LooksLikeUtf8("plain ascii"));
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252(u8"\u4e2d"), "?");
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");          // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");       // overlong form
    EXPECT_EQ(Cp1252ToUtf8("\x81"), u8"\ufffd");
    EXPECT_EQ(Utf8ToCp1252(u8"\u0081\u008d\u008f\u0090\u009d"), "\x81\x8D\x8F\x90\x9D");
}

TEST(Cp1252, CaseFoldingIncludesNorwegianLetters) {
    EXPECT_EQ(ToUpper1252('a'), 'A');
    EXPECT_EQ(ToUpper1252("ø"[0]), "Ø"[0]);
    EXPECT_EQ(ToLower1252("Å"[0]), "å"[0]);
    EXPECT_EQ(ToUpper1252("÷"[0]), "÷"[0]);
    EXPECT_EQ(ToUpper1252('1'), '1');
    EXPECT_TRUE(EqualsNoCase1252("KVIKKSØLV", "kvikksølv"));
    EXPECT_LT(CompareNoCase1252("abc", "ABD"), 0);
    EXPECT_GT(CompareNoCase1252("abcd", "ABC"), 0);
}

TEST(Cp1252, CharacterTestsAreAsciiOnly) {
    for (int b = 128; b < 256; ++b) {
        char c = static_cast<char>(b);
        EXPECT_FALSE(IsAsciiAlnum(c)) << b;
    }
    EXPECT_TRUE(IsAsciiDigit('7'));
    EXPECT_TRUE(IsAsciiLower('z'));
    EXPECT_FALSE(IsAsciiUpper('a'));
}
