/*
 * Tests the database search language through four entry points. ParseDatabaseQuery turns a command
 * word and an argument into a DatabaseQuery, returns a state and leaves an English or Norwegian
 * message in FormulaMessageBuffer. RecordMatchesQuery tests one record's lines against the parsed
 * query, NumbersWithinTolerance compares numeric lines, and QueryRequiredText gives the text every
 * hit must hold. The tests share global state: LanguageCode picks the message texts,
 * FormulaMessageBuffer keeps the last message until cleared, and DatabaseSearchDefault picks the
 * line that a plain argument searches.
 */
#include "tools/database/search_language.h"

#include "tools/database/database_fixture.h"

namespace {

// One malformed argument with the state it must return; a null message means only that some
// message is left, as the loop below checks.
struct ParseCase {
    const char* name;
    const char* command;
    std::string argument;
    int state;
    const char* message;  // FormulaMessageBuffer afterwards (English)
};

// Joins count copies of piece with joiner between them, so Repeat("1\v", 18, "|") gives 18
// pointers and 17 bars; the extra bar in the "36 separators" case brings it to 18 backslashes plus
// 18 bars.
std::string Repeat(const std::string& piece, int count, const std::string& joiner) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? joiner : "") + piece;
    return text;
}

// "1\v|2\v|...": count pointers of single lines.
std::string NumberedPointers(int count) {
    // The numbers start at 101, so NumberedPointers(2) is "101\v|102\v": every term points at a
    // different line and only the count of pointers can be refused.
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? "|" : "") + std::to_string(i + 100) + "\\v";
    return text;
}

// English is set after the base setup so that every expected message below is the English text.
class SearchLanguageTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        LanguageCode = LanguageEnglish;
    }
    // Whether the record given by its fields is a hit of the query.
    static bool Hit(const char* command, const std::string& argument, const Fields& fields) {
        DatabaseQuery query;
        EXPECT_EQ(ParseDatabaseQuery(command, argument, query), QueryValid) << argument;
        // A database of exactly one record, whose lines are then read back by its number 1.
        const DatabaseFileImage image = ImageOf(DatabaseOf({RecordOf(fields)}));
        // The global DatabaseSearchDefault and DatabaseSearchTolerance are used as they stand, so
        // a test that changes DatabaseSearchDefault changes what a plain argument finds.
        return RecordMatchesQuery(DatabaseRecordLines(image, 1), query, DatabaseSearchDefault,
                                  DatabaseSearchTolerance);
    }
};

}  // namespace

TEST_F(SearchLanguageTest, MalformedQueriesFailWithTheirStateAndMessage) {
    const char* const between = "Error 42 :Missing argument between argument separators !";
    const char* const missing = "Error 20 :Missing argument! Type 'help comm' for more info. !";
    const ParseCase cases[] = {
        {"first separator a bar", "s", "na|ETANOL", 5, "Error 43 :Erroneous argument input !"},
        {"two separators side by side", "s", "na\\\\ETANOL", 4, between},
        {"blank between separators", "s", "na\\ETANOL| \\x", 4, between},
        {"leading separator", "s", "\\ETANOL", 4, between},
        {"unknown pointer", "s", "xy\\ETANOL", 7, "Error 46 :Unknown topicpointer !"},
        {"pointers are lower case", "s", "NA\\ETANOL", 7, "Error 46 :Unknown topicpointer !"},
        {"line 250", "s", "250\\x", 1, ""},
        {"line 0", "s", "0\\x", 1, ""},
        {"negative line", "s", "-3\\x", 1, ""},
        {"pointer without value at the end", "s", "na\\ETANOL|mf", 35, missing},
        {"trailing bar", "s", "na\\ETANOL|", 35, missing},
        {"trailing backslash", "s", "na\\", 35, missing},
        {"value of 51 characters", "s", "mf\\" + std::string(51, 'C'), 2,
         "Error 40 :No. of characters in arg. must not exceed 50 !"},
        {"36 separators", "s", Repeat("1\\v", 18, "|") + "|", 3,
         "Error 41 :Number of arguments must not exceed 18 !"},
        {"18 pointers", "s", NumberedPointers(18), 8,
         "Error 47 :Too many topicpointers in argument !"},
        {"a group that does not fit", "s", NumberedPointers(14) + "|na\\X", 8,
         "Error 47 :Too many topicpointers in argument !"},
        {"pointer twice", "s", "mf\\H2O|mf\\H2O2", 6,
         "Error 45 :Topicpointer used more than once in the same argument !"},
        {"line number after the group", "s", "na\\X|3\\Y", 6,
         "Error 45 :Topicpointer used more than once in the same argument !"},
        {"invalid formula", "s", "sf\\H2)O", 9, nullptr},
        {"invalid quality formula", "s", "qu\\Xq", 9, nullptr},
    };
    // The buffer is cleared before each case so that a message left by an earlier case cannot
    // satisfy the not-empty check.
    for (const ParseCase& c : cases) {
        FormulaMessageBuffer.clear();
        DatabaseQuery query;
        EXPECT_EQ(ParseDatabaseQuery(c.command, c.argument, query), c.state) << c.name;
        if (c.message)
            EXPECT_EQ(FormulaMessageBuffer, c.message) << c.name;
        else
            EXPECT_NE(FormulaMessageBuffer, "") << c.name;
    }
}

// The same error numbers with the Norwegian texts; the state comes back as the named constant.
TEST_F(SearchLanguageTest, MessagesFollowTheLanguage) {
    LanguageCode = LanguageNorwegian;
    DatabaseQuery query;
    EXPECT_EQ(ParseDatabaseQuery("s", "zz\\x", query), QueryUnknownPointer);
    EXPECT_EQ(FormulaMessageBuffer, "Feil 46 :Ukjent emnepeker !");
    EXPECT_EQ(ParseDatabaseQuery("s", "mf\\" + std::string(51, 'C'), query), QueryValueTooLong);
    EXPECT_EQ(FormulaMessageBuffer, "Feil 40 :Ant. tegn i argumentet må ikke overskride 50 !");
}

TEST_F(SearchLanguageTest, LimitsThatStillParse) {
    DatabaseQuery query;
    EXPECT_EQ(ParseDatabaseQuery("s", NumberedPointers(17), query), QueryValid);
    EXPECT_EQ(query.terms.size(), 17u);
    // 13 numbered terms plus the four of the na group give exactly 17 terms.
    EXPECT_EQ(ParseDatabaseQuery("s", NumberedPointers(13) + "|na\\X", query), QueryValid);
    EXPECT_EQ(query.terms.size(), 17u);
    EXPECT_EQ(ParseDatabaseQuery("s", "mf\\" + std::string(50, 'C'), query), QueryValid);
    EXPECT_EQ(ParseDatabaseQuery("s", "3\\X|na\\Y", query), QueryValid);  // only the group's last member is checked
    EXPECT_EQ(ParseDatabaseQuery("s", "1\\x|199\\y|?\\z", query), QueryValid);
    // A backslash may also stand between terms, so this parses as two terms: mf with H2O, then na
    // with ETANOL.
    EXPECT_EQ(ParseDatabaseQuery("s", "mf\\H2O\\na\\ETANOL", query), QueryValid);  // even separators may be '\'
}

TEST_F(SearchLanguageTest, TermsOfATaggedQuery) {
    DatabaseQuery query;
    // Blanks around the terms are dropped, and the na value is upper-cased and given to each of
    // its four group lines.
    ASSERT_EQ(ParseDatabaseQuery("s", " na\\sodium chloride | mf\\NaCl  ", query), QueryValid);
    EXPECT_TRUE(query.tagged);
    ASSERT_EQ(query.terms.size(), 5u);
    const int groupLines[] = {7, 9, 3, 4};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(query.terms[m].line, groupLines[m]);
        EXPECT_EQ(query.terms[m].value, "SODIUM CHLORIDE");  // whole, upper case
        EXPECT_EQ(query.terms[m].groupSize, 4);
        EXPECT_EQ(query.terms[m].groupIndex, m);
        EXPECT_FALSE(query.terms[m].wholeLine);
    }
    EXPECT_EQ(query.terms[4].line, 8);
    EXPECT_EQ(query.terms[4].value, "NaCl");
    EXPECT_EQ(query.terms[4].groupSize, 0);

    ASSERT_EQ(ParseDatabaseQuery("sk", "sf\\OH2|qu\\C[13]H4|9\\s\xF8lv \xE9|mf\\h2o", query), QueryValid);
    EXPECT_EQ(query.terms[0].value, "H2O");
    EXPECT_TRUE(query.terms[0].wholeLine);
    EXPECT_EQ(query.terms[1].value, "HC[13]");
    EXPECT_EQ(query.terms[2].value, "S\xD8LV \xC9");  // names by number are upper-cased too, as a store does
    EXPECT_EQ(query.terms[3].value, "h2o");      // other values keep their case
    EXPECT_TRUE(query.terms[3].wholeLine);

    ASSERT_EQ(ParseDatabaseQuery("s", "ir\\1700", query), QueryValid);
    ASSERT_EQ(query.terms.size(), 3u);
    EXPECT_EQ(query.terms[2].line, 37);

    // Without a pointer the query is untagged, and the trimmed argument becomes plainValue.
    ASSERT_EQ(ParseDatabaseQuery("s", "  WATER ", query), QueryValid);
    EXPECT_FALSE(query.tagged);
    EXPECT_EQ(query.plainValue, "WATER");
    // An unknown command word behaves as "s", so whole-line comparing stays off.
    ASSERT_EQ(ParseDatabaseQuery("xyz", "sf\\H2O", query), QueryValid);  // any other word is "s"
    EXPECT_FALSE(query.wholeLine);
}

// A match needs the difference strictly below the tolerance: "1.1" against 0 with 1.1 is refused,
// and so is "0" against 0 with tolerance 0. Text that is not a plain decimal number never matches,
// whether it holds an exponent, a second point or a leading blank. A run of 60 nines never matches
// either.
TEST(NumericToleranceTest, DifferenceStrictlyInsideTheToleranceInSinglePrecision) {
    struct Case {
        std::string line;
        const char* value;
        float tolerance;
        bool match;
    } cases[] = {
        {"1", "0", 1.1f, true},
        {"-1.09", "0", 1.1f, true},
        {"1.1", "0", 1.1f, false},
        {"-1.1", "0", 1.1f, false},
        {"101.0", "100", 1.1f, true},
        // In single precision 98.9 and 101.1 lie a little inside 100 +/- 1.1.
        {"98.9", "100", 1.1f, true},
        {"101.1", "100", 1.1f, true},
        {"98.89", "100", 1.1f, false},
        {"99.5", "100", 0.5f, false},
        {"100.5", "100", 0.5f, false},
        {"100.49", "100", 0.5f, true},
        {"0", "0", 0.0f, false},
        {"a1", "0", 1.1f, false},
        {"", "0", 1.1f, false},
        {"1e2", "100", 1.1f, false},
        {"1.2.3", "1", 1.1f, false},
        {"?", "0", 1.1f, false},
        {" 1", "1", 1.1f, false},
        {"1", "one", 1.1f, false},
        {std::string(60, '9'), "0", 1.1f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumbersWithinTolerance(c.line, c.value, c.tolerance), c.match)
            << c.line << " vs " << c.value;
}

TEST_F(SearchLanguageTest, RecordsThatMatchAndRecordsThatDoNot) {
    const Fields etanol = {{3, "ETANOL"}, {4, "ETYLALKOHOL"}, {7, "ETHANOL"}, {8, "C2H6O"},
                           {11, "H6C2O"}, {39, "HCO"}, {54, "-114"}, {73, "78.3"},
                           {14, "fargeløs"}, {2, "alkohol"}};
    const Fields water = {{3, "VANN"}, {7, "WATER"}, {8, "H2O"}, {11, "H2O"}, {39, "HO"},
                          {54, "0"}, {73, "100"}};
    const Fields peroxide = {{3, "HYDROGENPEROKSID"}, {8, "H2O2"}, {11, "H2O2"}, {54, "1"}};
    const Fields alt = {{4, "METYLETANOL"}};
    const Fields englishPart = {{7, "DENATURED ETANOL"}};
    // The line holds a small accented letter; the cases show it still matches both lower- and
    // upper-case typing.
    const Fields olderName = {{3, "CRèME"}};  // stored before names took every capital
    struct Case {
        const char* name;
        const char* command;
        const char* argument;
        const Fields* record;
        bool hit;
    } cases[] = {
        {"name in the Norwegian name", "s", "na\\ETANOL", &etanol, true},
        {"name inside the English name", "s", "na\\ETANOL", &englishPart, true},
        {"name inside the alternative name", "s", "na\\ETANOL", &alt, true},
        {"name typed in lower case", "s", "na\\etanol", &etanol, true},
        {"name whole-line", "sk", "na\\ETANOL", &alt, false},
        {"name stored with a small accented letter", "sk", "na\\crème", &olderName, true},
        {"name stored with a small accented letter, typed in capitals", "s", "na\\CRÈ", &olderName, true},
        {"formula whole-line", "sk", "mf\\H2O", &water, true},
        {"formula whole-line, longer line", "sk", "mf\\H2O", &peroxide, false},
        {"formula substring", "s", "mf\\H2O", &peroxide, true},
        {"stoichiometric formula", "s", "sf\\OH2", &water, true},
        {"stoichiometric formula is whole-line", "s", "sf\\OH2", &peroxide, false},
        {"quality formula", "s", "qu\\C2H5OH", &etanol, true},
        {"both terms", "s", "na\\VANN|mf\\H2O", &water, true},
        {"only one of two terms", "s", "na\\VANN|mf\\H2O", &peroxide, false},
        {"melting point within tolerance", "s", "mp\\0", &peroxide, true},
        {"melting point outside tolerance", "s", "mp\\-2", &peroxide, false},
        {"numeric line by number", "s", "73\\77.5", &etanol, true},
        {"numeric line never compares as text", "s", "bp\\78", &water, false},
        {"name and boiling point", "s", "na\\water|bp\\100", &water, true},
        {"any line", "s", "?\\ALKOHOL", &etanol, true},
        {"any line compares numeric lines as numbers", "s", "?\\-114.5", &etanol, true},
        {"any line, nowhere", "s", "?\\PROPAN", &etanol, false},
        {"other lines are case-sensitive", "s", "co\\Fargeløs", &etanol, false},
        {"colour", "s", "co\\fargeløs", &etanol, true},
        {"plain argument on the plain search line", "s", "alko", &etanol, true},
        {"plain argument whole-line", "sk", "alko", &etanol, false},
        {"empty plain argument matches everything", "s", "", &water, true},
    };
    // The case name is streamed with each failure so that a broken case can be found among the
    // rows.
    for (const Case& c : cases)
        EXPECT_EQ(Hit(c.command, c.argument, *c.record), c.hit) << c.name;
}

TEST_F(SearchLanguageTest, LongLinesAreSearchedAsEmptyLines) {
    const Fields fields = {{3, "ETANOL" + std::string(43, ' ')}, {8, std::string(48, 'C')}};
    EXPECT_FALSE(Hit("s", "na\\ETANOL", fields));
    EXPECT_TRUE(Hit("s", "mf\\" + std::string(48, 'C').substr(0, 40), fields));
    DatabaseSearchDefault = 8;
    EXPECT_TRUE(Hit("s", "CCC", fields));
    DatabaseSearchDefault = 500;  // a plain line outside the record
    EXPECT_FALSE(Hit("s", "CCC", fields));
    // An empty plain argument hits even when the plain line lies outside the record.
    EXPECT_TRUE(Hit("s", "", fields));
}

// The text a search may look for through the whole file before it tests records: only a text
// that every hit holds, the longest of them.
TEST_F(SearchLanguageTest, TheTextEveryHitHolds) {
    // Numeric terms contribute nothing, since they compare by tolerance and not as text. Among
    // text terms the longest wins, so "64-17-5" (7 characters) is chosen over "ETANOL" (6).
    struct Case {
        const char* command;
        const char* argument;
        const char* required;
    } cases[] = {
        {"s", "", ""},
        {"s", "plain words", "plain words"},
        {"s", "na\\etanol", "ETANOL"},
        {"sk", "na\\etanol|cas\\64-17-5", "64-17-5"},
        {"s", "bp\\78", ""},
        {"s", "na\\x|bp\\78", "X"},
        {"s", "?\\grey", "grey"},
        {"s", "?\\78", ""},
        {"s", "73\\78|14\\red", "red"},
        {"s", "ir\\12", ""},
    };
    for (const Case& c : cases) {
        DatabaseQuery query;
        // Each argument must parse before its required text is asked for.
        ASSERT_EQ(ParseDatabaseQuery(c.command, c.argument, query), QueryValid) << c.argument;
        EXPECT_EQ(QueryRequiredText(query), c.required) << c.argument;
    }
}
