// The database dialog's form of a record: what a refused overwrite lays over the record as the
// file now holds it, and when the data sheet holds typing that going on would drop.
#include "tools/database/record_form.h"

#include "settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

DatabaseRecordForm FormOf(const std::string& meltingPoint, const std::string& colour, const std::string& sheet,
                          const HazardSymbolCodeValues& codes) {
    DatabaseRecordForm form;
    form.fields[FieldName] = "AMMONIAKK";
    form.fields[FieldMeltingPoint] = meltingPoint;
    form.fields[FieldColour] = colour;
    form.dataSheet = sheet;
    form.codes = codes;
    return form;
}

}  // namespace

TEST(RecordFormTest, OnlyWhatTheUserChangedIsLaidOverTheRecordAsTheFileNowHoldsIt) {
    const DatabaseRecordForm shown = FormOf("-77.7", "fargeløs", "lege|R10 |S9 |", {"T", "F", ""});
    // Another program changed the melting point, section 2 and the fire code.
    const DatabaseRecordForm current = FormOf("-12345", "fargeløs", "lege|R10 |S9 S16 |", {"T", "O", ""});
    // The user changed the colour, section 0 (its line break as the window gives it) and the health code.
    DatabaseRecordForm typed = FormOf("-77.7", "blå", "lege\r\nstraks|R10 |S9 |", {"C", "F", ""});
    DatabaseRecordForm laid = LayTypedChangesOver(shown, typed, current);
    EXPECT_EQ(laid.fields[FieldMeltingPoint], "-12345");
    EXPECT_EQ(laid.fields[FieldColour], "blå");
    EXPECT_EQ(laid.fields[FieldName], "AMMONIAKK");
    EXPECT_EQ(laid.dataSheet, "lege\r\nstraks|R10 |S9 S16 ||||||||");
    EXPECT_EQ(laid.codes.health, "C");
    EXPECT_EQ(laid.codes.fire, "O");

    // Where both changed a field, the user's typing is what the form shows.
    typed.fields[FieldMeltingPoint] = "-77";
    EXPECT_EQ(LayTypedChangesOver(shown, typed, current).fields[FieldMeltingPoint], "-77");

    // A data sheet the user left alone is the file's as it stands; so is one whose line breaks
    // only came back as CR LF from the window.
    typed.dataSheet = "lege|R10 |S9 |";
    EXPECT_EQ(LayTypedChangesOver(shown, typed, current).dataSheet, current.dataSheet);
    const DatabaseRecordForm lf = FormOf("", "", "a\nb|", {});
    EXPECT_EQ(LayTypedChangesOver(lf, FormOf("", "", "a\r\nb|", {}), current).dataSheet, current.dataSheet);

    // Sections that no longer fit together: the user's and the other program's both, whole; the
    // data sheet window leaves out what does not fit, and a store asks first.
    const DatabaseRecordForm big = FormOf("", "", std::string(2500, 'b') + "|", {});
    const DatabaseRecordForm bigTyped = FormOf("", "", std::string(2500, 'b') + "|" + std::string(2000, 't') + "|", {});
    const DatabaseRecordForm bigCurrent = FormOf("", "", std::string(3000, 'c') + "|", {});
    EXPECT_EQ(LayTypedChangesOver(big, bigTyped, bigCurrent).dataSheet,
              std::string(3000, 'c') + "|" + std::string(2000, 't') + std::string(9, '|'));
}

TEST(RecordFormTest, TheDataSheetIsTypedWhenASectionOrASymbolDiffersFromTheRecordShown) {
    const DatabaseRecordForm shown = FormOf("", "", "lege|R10 \r\nR23 |", {"T", "", ""});
    const DataSheetSections same = SplitDataSheetSections("lege|R10 \nR23 |");
    EXPECT_FALSE(DataSheetTyped(shown, same, shown.codes));
    DataSheetSections typed = same;
    typed[SectionOther] = "annet";
    EXPECT_TRUE(DataSheetTyped(shown, typed, shown.codes));
    EXPECT_TRUE(DataSheetTyped(shown, same, {"C", "", ""}));
}

// Each kind of hazard code on its own: where the user left it alone the other program's change
// stays, where the user changed it the user's does, and a change to it alone is typing.
TEST(RecordFormTest, EveryKindOfHazardCodeIsLaidOverAndAskedAboutOnItsOwn) {
    const struct Kind {
        const char* name;
        std::string HazardSymbolCodeValues::*code;
    } kinds[] = {{"health", &HazardSymbolCodeValues::health},
                 {"fire", &HazardSymbolCodeValues::fire},
                 {"environment", &HazardSymbolCodeValues::environment}};
    // A kind of code added to the form needs its row here.
    static_assert(sizeof(HazardSymbolCodeValues) == std::size(kinds) * sizeof(std::string));
    const DatabaseRecordForm shown = FormOf("", "", "lege|", {"T", "F", "N"});
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        DatabaseRecordForm current = shown;
        current.codes.*kind.code = "B";  // the other program's change
        DatabaseRecordForm typed = shown;
        for (const Kind& other : kinds)
            if (&other != &kind) typed.codes.*other.code = "U";  // the user changed every other kind
        const DatabaseRecordForm laid = LayTypedChangesOver(shown, typed, current);
        for (const Kind& other : kinds) EXPECT_EQ(laid.codes.*other.code, &other == &kind ? "B" : "U") << other.name;

        DatabaseRecordForm only = shown;
        only.codes.*kind.code = "U";
        EXPECT_EQ(LayTypedChangesOver(shown, only, current).codes.*kind.code, "U");
        EXPECT_TRUE(DataSheetTyped(shown, SplitDataSheetSections(shown.dataSheet), only.codes));
    }
}

TEST(RecordFormTest, AFieldKeepsOfWhatIsTypedWhatAStoreWritesAndSaysWhatChanged) {
    const std::string z47(FieldLengthLimit - 1, 'z');
    const struct {
        std::string typed;
        int line;
        std::string kept;
        int sentences;
    } cases[] = {
        {"klar", FieldColour, "klar", 0},
        {"flytende\tklar", FieldColour, "flytende klar", 1},
        {"\\" + z47, FieldColour, " \\" + z47.substr(1), 1},  // the field's 48 characters kept
        {" ", FieldColour, "", 1},
        {"\t", FieldColour, "", 2},  // a tab became the one blank, which is stored empty
        {"klar\x01", FieldColour, "klar", 1},
        {"\x01", FieldColour, "", 1},
        // A name shows the upper case a store gives it, as it is typed, without a sentence.
        {"a", FieldName, "A", 0},
        {"\xE5", FieldName, "\xC5", 0},
        {"\xE9tanol", FieldAlternativeName, "\xC9TANOL", 0},
        {"\xDF\xFF", FieldEnglishName, "\xDF\x9F", 0},  // ß has no upper case in 1252; ÿ has Ÿ
        {"\\\xE9", FieldName, " \\\xC9", 1},
        {"\xE9tanol", FieldColour, "\xE9tanol", 0},
    };
    for (int language : {LanguageNorwegian, LanguageEnglish})
        for (const auto& c : cases) {
            std::string said = "left over";
            EXPECT_EQ(RecordFieldEntry(c.typed, c.line, language, said), c.kept) << c.typed;
            const int sentences = said.empty() ? 0 : 1 + static_cast<int>(std::count(said.begin(), said.end(), '\n'));
            EXPECT_EQ(sentences, c.sentences) << c.typed << ": " << said;
        }
}
