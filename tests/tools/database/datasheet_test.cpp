// The data sheet's sections, hazard symbols and phrase lists, and the database dialog's query,
// without a window.
#include "tools/database/datasheet.h"
#include "tools/database/database_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

DataSheetSections Sections(const Strings& parts) {
    DataSheetSections s;
    for (size_t i = 0; i < parts.size(); ++i) s[i] = parts[i];
    return s;
}

}  // namespace

TEST(DataSheetSectionsTest, JoinAndSplitAreEachOthersInverse) {
    const DataSheetSections s = Sections({"a", "R11 \r\nR36 ", "", "ØYE> skyll", "", "", "", "", "", "siste"});
    const DataSheetJoinResult joined = JoinDataSheetSections(s);
    EXPECT_EQ(joined.text, "a|R11 \r\nR36 ||ØYE> skyll||||||siste|");
    EXPECT_EQ(joined.warning, DataSheetClean);
    EXPECT_EQ(SplitDataSheetSections(joined.text), s);
}

TEST(DataSheetSectionsTest, SplitFillsWhatTheTextHasAndEmptiesTheRest) {
    EXPECT_EQ(SplitDataSheetSections("x|y|z"), Sections({"x", "y", "z"}));
    // A text without separators is the first section alone, not repeated in every section.
    EXPECT_EQ(SplitDataSheetSections("only text"), Sections({"only text"}));
    EXPECT_EQ(SplitDataSheetSections("   "), Sections({}));
    EXPECT_EQ(SplitDataSheetSections(""), Sections({}));
    EXPECT_EQ(SplitDataSheetSections("|||||||||tenth|eleventh"),
              Sections({"", "", "", "", "", "", "", "", "", "tenth"}));
}

TEST(DataSheetSectionsTest, ABarIsStoredAsHashAndSaysSo) {
    const DataSheetJoinResult joined = JoinDataSheetSections(Sections({"a|b", "c"}));
    EXPECT_EQ(joined.text, "a#b|c|" + std::string(8, '|'));
    EXPECT_EQ(joined.warning, DataSheetBarReplaced);
}

TEST(DataSheetSectionsTest, ASectionThatReachesTheLimitIsLeftOutAndLaterOnesStillFit) {
    // Each section counts its length, its line feeds and one.
    EXPECT_EQ(SectionJoinCount("ab\r\ncd"), 8u);
    const std::string big(2000, 'x');
    const std::string rest(1985, 'y');  // 2001 + 1986 = 3987: still fits
    // "zz" reaches 3990 and is left out; "" fits (3988); "ab" is left out (3991); the empty
    // sections after it lose nothing; "c" is left out.
    const DataSheetJoinResult joined =
        JoinDataSheetSections(Sections({big, rest, "zz", "", "ab", "", "", "", "", "c"}));
    const std::array<bool, DataSheetSectionCount> leftOut = {false, false, true,  false, true,
                                                             false, false, false, false, true};
    EXPECT_EQ(joined.leftOut, leftOut);
    EXPECT_EQ(joined.text, big + "|" + rest + "|" + std::string(8, '|'));
    EXPECT_EQ(joined.warning, DataSheetTextLeftOut);
    // One character less, and the third section fits.
    EXPECT_FALSE(JoinDataSheetSections(Sections({big, rest, "z"})).leftOut[2]);
    // Only empty sections beyond the limit: nothing is lost and nothing is said.
    EXPECT_EQ(JoinDataSheetSections(Sections({std::string(3985, 'x')})).warning, DataSheetClean);
}

TEST(DataSheetSectionsTest, HasTextOnlyForCharactersBeyondTheSeparators) {
    EXPECT_FALSE(DataSheetHasText(""));
    EXPECT_FALSE(DataSheetHasText("||||||||||"));
    EXPECT_FALSE(DataSheetHasText("|\r\n|\x07|"));
    EXPECT_TRUE(DataSheetHasText("|| |"));
    EXPECT_TRUE(DataSheetHasText("|Ø|"));
}

TEST(HazardSymbolsTest, CodesOfEntriesAndTheirReselection) {
    struct Case {
        const char* entry;
        HazardKind kind;
        const char* code;
    } cases[] = {
        {"T+-Meget giftig", HazardHealth, "Tx"},     {"T-Giftig", HazardHealth, "T"},
        {"Xn-Helseskadelig", HazardHealth, "Xn"},    {"F+-Ekstremt brannfarlig", HazardFire, "Fx"},
        {"N-Miljøskadelig", HazardEnvironment, "N"}, {"Ingen helsefaremerking", HazardHealth, ""},
        {"ABC-lang kode", HazardHealth, ""},         {"-", HazardFire, ""},
        {"N+-ny", HazardEnvironment, "N+"},
    };
    for (const Case& c : cases) EXPECT_EQ(HazardCodeOfEntry(c.entry, c.kind), c.code) << c.entry;

    const Strings health = {"Ingen helsefaremerking", "T+-Meget giftig", "T-Giftig", "C-Etsende"};
    EXPECT_EQ(FindHazardEntry(health, "Tx", HazardHealth), 1);
    EXPECT_EQ(FindHazardEntry(health, "T+", HazardHealth), 1);
    EXPECT_EQ(FindHazardEntry(health, "C", HazardHealth), 3);
    EXPECT_EQ(FindHazardEntry(health, "Xi", HazardHealth), -1);
    EXPECT_EQ(FindHazardEntry(health, "", HazardHealth), 0);  // the "no symbol" entry
    EXPECT_EQ(FindHazardEntry({"T-Giftig"}, "", HazardHealth), -1);
}

TEST(PhraseListsTest, JoinKeepsListOrderAndLeavesOutWhatDoesNotFit) {
    std::string text;
    EXPECT_TRUE(JoinPhrases({"R11 ", "R36 ", "R67 "}, text));
    EXPECT_EQ(text, "R11 R36 R67 ");
    const std::string long1(2000, 'a'), long2(1998, 'b');
    EXPECT_FALSE(JoinPhrases({long1, long2, "cc", "d"}, text));
    EXPECT_EQ(text, long1 + "cc" + "d");  // 2000 + 1998 > 3997: the second is left out
    EXPECT_TRUE(JoinPhrases({long1, std::string(1997, 'b')}, text));
    EXPECT_EQ(text.size(), 3997u);
}

TEST(PhraseListsTest, TransfersFitBesideTheDataSheetOrAreRefused) {
    EXPECT_TRUE(PhraseTransferFits(std::string(89, 'p'), std::string(3900, 's')));
    EXPECT_FALSE(PhraseTransferFits(std::string(90, 'p'), std::string(3900, 's')));
    DataSheetSections s = Sections({std::string(3000, 'x')});
    EXPECT_TRUE(PhraseAppendFits(s, SectionFirstAid, std::string(970, 'p')));
    EXPECT_FALSE(PhraseAppendFits(s, SectionFirstAid, std::string(990, 'p')));
    EXPECT_FALSE(PhraseAppendFits(s, 10, "p"));
}

TEST(PhraseListsTest, InsertNeedsOneSelectedUnlessTheListIsEmpty) {
    Strings phrases;
    EXPECT_EQ(InsertPhrase(phrases, {}, true, "first "), PhraseEditDone);
    EXPECT_EQ(phrases, Strings{"first "});
    EXPECT_EQ(InsertPhrase(phrases, {0}, true, "new "), PhraseEditDone);
    EXPECT_EQ(phrases, (Strings{"new ", "first "}));
    EXPECT_EQ(InsertPhrase(phrases, {0}, false, "after "), PhraseEditDone);
    EXPECT_EQ(phrases, (Strings{"new ", "after ", "first "}));
    EXPECT_EQ(InsertPhrase(phrases, {}, true, "x"), PhraseEditNeedsOneSelected);
    EXPECT_EQ(InsertPhrase(phrases, {0, 2}, false, "x"), PhraseEditNeedsOneSelected);
    EXPECT_EQ(phrases.size(), 3u);
    RemovePhrases(phrases, {2, 0});
    EXPECT_EQ(phrases, Strings{"after "});
}

// The phrase and symbol files are named in messages (a file that cannot be read or written) as
// every other file of the program is: from "dats\\" on, as the data folder spells it.
TEST(PhraseListsTest, FilesAreNamedAsTheDataFolderSpellsThem) {
    std::vector<std::string> paths;
    for (int category = 0; category < PhraseCategoryCount; ++category) paths.push_back(PhraseCategoryFile(category));
    for (HazardKind kind : {HazardHealth, HazardFire, HazardEnvironment}) paths.push_back(HazardSymbolFile(kind));
    const std::string folder = "dats\\datfiles\\fastedit\\";
    for (const std::string& path : paths) EXPECT_EQ(path.compare(0, folder.size(), folder), 0) << path;
}

TEST(DatabaseQueryTest, FieldsComposeTaggedQueryInFieldOrder) {
    std::string word, argument;
    DatabaseSearchFields f;
    f.name = "water";
    f.value2 = "100";
    EXPECT_EQ(ComposeDatabaseQuery(f, false, 0, 1, 3, word, argument), SearchQueryOk);
    EXPECT_EQ(word, "s");
    EXPECT_EQ(argument, "na\\water|bp\\100");

    DatabaseSearchFields all{"ETANOL", "64-17-5", "Brannfarlig", "C2H6O", "46", "0.79"};
    for (int mode : {0, 1, 2}) {
        EXPECT_EQ(ComposeDatabaseQuery(all, true, mode, 1, 4, word, argument), SearchQueryOk);
        EXPECT_EQ(word, "sk");
        EXPECT_EQ(argument, std::string("na\\ETANOL|cas\\64-17-5|181\\Brannfarlig|") +
                                (mode == 0   ? "mf"
                                 : mode == 1 ? "sf"
                                             : "qu") +
                                "\\C2H6O|fm\\46|de\\0.79");
    }
    // The line-number pointers of the properties without a pointer word.
    DatabaseSearchFields numbers;
    numbers.value1 = "1.2";
    numbers.value2 = "20";
    ComposeDatabaseQuery(numbers, false, 0, 5, 8, word, argument);
    EXPECT_EQ(argument, "45\\1.2|191\\20");
    ComposeDatabaseQuery(numbers, false, 0, 7, 6, word, argument);
    EXPECT_EQ(argument, "86\\1.2|ip\\20");
}

TEST(DatabaseQueryTest, BlankFieldsTakeNoPartAndReservedOrLongTextsAreRefused) {
    std::string word, argument;
    DatabaseSearchFields blanks{"   ", "", " ", "", "", ""};
    EXPECT_FALSE(SearchFieldsHaveData(blanks));
    EXPECT_EQ(ComposeDatabaseQuery(blanks, false, 0, 1, 2, word, argument), SearchQueryOk);
    EXPECT_EQ(argument, "");
    EXPECT_TRUE(SearchFieldsHaveData({"", "", "", "", "", " 5"}));
    EXPECT_TRUE(SearchFieldsHaveData({"Ø", "", "", "", "", ""}));

    for (const char* text : {"a|b", "a\\b", "|"}) {
        DatabaseSearchFields f;
        f.label = text;
        EXPECT_EQ(ComposeDatabaseQuery(f, false, 0, 1, 2, word, argument), SearchQueryReserved) << text;
        EXPECT_EQ(argument, "");
    }
    DatabaseSearchFields longer;
    longer.formula = std::string(49, 'C');
    EXPECT_EQ(ComposeDatabaseQuery(longer, false, 0, 1, 2, word, argument), SearchQueryTooLong);
    longer.formula.pop_back();
    EXPECT_EQ(ComposeDatabaseQuery(longer, false, 0, 1, 2, word, argument), SearchQueryOk);
}

TEST(DatabaseQueryTest, PropertiesAndNumberFields) {
    EXPECT_STREQ(NumberSearchPropertyAt(4).unit, "kg/dm³");
    EXPECT_STREQ(NumberSearchPropertyAt(0).entry, "Formelmasse");
    EXPECT_STREQ(NumberSearchPropertyAt(9).entry, "Formelmasse");
    EXPECT_EQ(NumberSearchPropertyOf("Permittivitet"), 8);
    EXPECT_EQ(NumberSearchPropertyOf("Tetthet(Luft=1)"), 5);
    EXPECT_EQ(NumberSearchPropertyOf("nothing"), 0);

    std::string token;
    double value = 0;
    EXPECT_TRUE(ReadDatabaseNumberField(" 1 00.5 ", token, value));
    EXPECT_EQ(token, "100.5");
    EXPECT_DOUBLE_EQ(value, 100.5);
    EXPECT_TRUE(ReadDatabaseNumberField("-1.1E-3", token, value));
    EXPECT_FALSE(ReadDatabaseNumberField("abc", token, value));
    EXPECT_FALSE(ReadDatabaseNumberField("1.2.3", token, value));
    EXPECT_FALSE(ReadDatabaseNumberField("", token, value));
    EXPECT_EQ(token, "");
}
