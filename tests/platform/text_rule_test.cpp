// The rule for what the user enters into a text field, without the fields: which characters the
// files hold (against the 1252 conversion the files go through), what a paste keeps, and the
// message's exact words.
#include "core/text/cp1252.h"
#include "platform/qtext.h"
#include "platform/text/entry_p.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace plat;

QString qs(const char16_t* s) { return QString::fromUtf16(s); }

class TextRule : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = LanguageCode;
        LanguageCode = LanguageEnglish;
    }
    void TearDown() override { LanguageCode = saved_; }

private:
    int saved_ = LanguageNorwegian;
};

// A field keeps a character as it is exactly when the files give it back as it was; every
// other one becomes a character the files do hold, or none.
TEST_F(TextRule, ACharacterIsKeptExactlyWhenTheFilesGiveItBack) {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const QString one = QChar(char16_t(c));
        const QByteArray utf8 = one.toUtf8();
        const std::string bytes = Utf8ToCp1252(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        const bool roundTrips = Cp1252ToUtf8(bytes) == utf8.toStdString();
        ASSERT_EQ(storableCharacter(c) == c, roundTrips) << std::hex << uint(c);
        const char32_t mapped = storableCharacter(c);
        if (mapped && mapped != c) {
            ASSERT_EQ(storableCharacter(mapped), mapped) << std::hex << uint(c);
        }
    }
}

struct Row {
    const char* name;
    const char16_t* typed;
    FieldLines lines;
    qsizetype room;
    const char16_t* kept;
    const char16_t* message;  // the whole message, in English
};

constexpr qsizetype All = UserTextLimit;

const Row Rows[] = {
    {"a charge keeps its sign", u"Ca²⁺ og Na⁺, SO₄²⁻", FieldLines::One, All, u"Ca²+ og Na+, SO4²-", u""},
    {"the euro sign is 1252's own", u"5 €", FieldLines::One, All, u"5 €", u""},
    {"spaces of a width are blanks", u"1\u20022\u20033\u20074\u200A5", FieldLines::One, All, u"1 2 3 4 5", u""},
    {"the four Greek signs alone", u"\u037E\u0387\u1FEF\u1FFD", FieldLines::One, All, u";·`´", u""},
    {"the four Greek signs with marks", u"\u037E\u0387\u1FEF\u1FFDe\u0301", FieldLines::One, All, u";·`´é", u""},
    {"a refused character is named once", u"αβα-αβ", FieldLines::One, All, u"-",
     u"The program's files cannot hold the characters \"α\" (U+03B1) and \"β\" (U+03B2), so they were left out."},
    {"what was typed is named, not its parts", u"e\u0301\u0958", FieldLines::One, All, u"é",
     u"The program's files cannot hold the character \"\u0958\" (U+0958), so it was left out."},
    {"invisible characters in words", u"a\u200Bb\u200D\U0001F600\uE000", FieldLines::One, All, u"ab",
     u"The program's files cannot hold these characters: an invisible character (U+200B), an invisible character "
     u"(U+200D), \"\U0001F600\" (U+1F600) and a private-use character (U+E000), so they were left out."},
    {"a mark alone", u"\u0301x", FieldLines::One, All, u"x",
     u"The program's files cannot hold a combining mark (U+0301), so it was left out."},
    {"a mark outside the common block between letter and mark", u"a\u05B4\u0301", FieldLines::One, All, u"á",
     u"The program's files cannot hold a combining mark (U+05B4), so it was left out."},
    {"a line break at the limit of one line", u"ab\r\ncd", FieldLines::One, 3, u"ab",
     u"The field takes at most 3 characters: the rest of the text was left out."},
    {"a line break within the limit of one line", u"ab\r\ncd", FieldLines::One, 5, u"ab cd", u""},
    {"a line break that ends the paste at the limit", u"abc\r\n", FieldLines::One, 3, u"abc", u""},
    {"a line break at the limit of several lines", u"ab\r\ncd", FieldLines::Several, 2, u"ab",
     u"The field takes at most 2 characters: the rest of the text was left out."},
    {"CR LF is one line break, CR and LS too", u"a\r\nb\rc\u2028d\n", FieldLines::Several, All, u"a\nb\nc\nd\n", u""},
};

TEST_F(TextRule, EachRowKeepsItsTextAndSaysItsMessage) {
    for (const Row& r : Rows) {
        SCOPED_TRACE(r.name);
        const Entry e = takeEntry(qs(r.typed), r.room, r.lines);
        EXPECT_EQ(e.text, qs(r.kept));
        EXPECT_EQ(entryMessage(e, int(r.room)), qs(r.message));
    }
}

// A letter and its mark stay together wherever they stand in a long paste, and a CR LF is one
// line break there too; 4,096 characters is where pieces used to end.
TEST_F(TextRule, ALetterKeepsItsMarksAnywhereInALongPaste) {
    for (qsizetype lead : {4094, 4095, 4096, 4097}) {
        const QString a(lead, QLatin1Char('a'));
        SCOPED_TRACE(lead);
        EXPECT_EQ(takeEntry(a + qs(u"\u05B4\u0301"), All, FieldLines::One).text, a.left(lead - 1) + qs(u"á"));
        const QString marks(40, QChar(0x0316));
        EXPECT_EQ(takeEntry(a + marks + qs(u"\u0301"), All, FieldLines::One).text, a.left(lead - 1) + qs(u"á"));
        EXPECT_EQ(takeEntry(a + qs(u"\r\nb"), All, FieldLines::Several).text, a + qs(u"\nb"));
    }
}

// A mark typed after a letter goes into the letter; after anything else it is left out.
TEST_F(TextRule, AMarkTypedAfterALetterComposesWithIt) {
    Entry e = takeEntry(qs(u"\u0301"), 0, FieldLines::One, u'e');
    EXPECT_TRUE(e.joined);
    EXPECT_EQ(e.text, qs(u"é"));
    EXPECT_EQ(entryMessage(e, 1), QString());
    e = takeEntry(qs(u"\u0301x"), 1, FieldLines::One, u'1');
    EXPECT_FALSE(e.joined);
    EXPECT_EQ(e.text, qs(u"x"));
    EXPECT_EQ(e.refused, std::vector<char32_t>{0x0301});
}

// A field that computes speaks in its own words, and takes its own signs.
TEST_F(TextRule, AFieldThatComputesSaysItCannotTakeTheCharacter) {
    FieldRule rule;
    rule.computes = true;
    rule.signs = qs(u"→>");
    // (Texts beyond 1252 stand outside the checks, which spell out what they compare.)
    const QString typed = qs(u"C+O2→CO2 ⇌"), kept = qs(u"C+O2>CO2 ");
    const QString english = qs(u"The field cannot take the character \"⇌\" (U+21CC), so it was left out.");
    const QString norwegian = qs(u"Feltet kan ikke ta imot tegnet «⇌» (U+21CC), så det ble utelatt.");
    Entry e = takeEntry(typed, All, rule);
    EXPECT_EQ(e.text, kept);
    EXPECT_EQ(entryMessage(e, All), english);
    LanguageCode = LanguageNorwegian;
    EXPECT_EQ(entryMessage(e, All), norwegian);
    e = takeEntry(qs(u"1\u200B2\u03B1"), All, FieldLines::One);
    const QString files =
        qs(u"Programmets filer kan ikke lagre disse tegnene: et usynlig tegn (U+200B) og «α» "
           u"(U+03B1), så de ble utelatt.");
    EXPECT_EQ(entryMessage(e, All), files);
}

// A field's own sign goes before the rest of the rule: a character 1252 holds becomes the sign
// too, in an entry that holds only such characters and in one with others.
TEST_F(TextRule, AFieldsOwnSignsComeFirst) {
    FieldRule rule;
    rule.computes = true;
    rule.signs = qs(u"·*⋅*");
    EXPECT_EQ(takeEntry(qs(u"CuSO4·5H2O"), All, rule).text, qs(u"CuSO4*5H2O"));
    // With characters the rule maps by look-alike, and at the end of the entry. (A text beyond
    // 1252 stays out of the checks' own words, which are 1252 text.)
    const QString dotOperator = qs(u"CuSO4⋅5H₂O·");
    EXPECT_EQ(takeEntry(dotOperator, All, rule).text, qs(u"CuSO4*5H2O*"));
    // A field without that sign keeps the dot.
    EXPECT_EQ(takeEntry(qs(u"CuSO4·5H2O"), All, FieldLines::One).text, qs(u"CuSO4·5H2O"));
}

}  // namespace
