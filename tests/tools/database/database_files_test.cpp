#include "tools/database/database_files.h"

#include <algorithm>

#include "tools/database/database_fixture.h"

TEST(DatabaseListTest, LanguageDigitsReplaceQuestionMarksLeftToRight) {
    struct Case {
        const char* path;
        int language;
        const char* expected;
    } cases[] = {
        {"dats\\db?.dat", 47, "dats\\db0.dat"},
        {"dats\\?\\?db?.dat", 47, "dats\\0\\4db7.dat"},
        {"dats\\???.dat", 44, "dats\\044.dat"},
        {"dats\\????.dat", 47, "dats\\047?.dat"},
        {"dats\\plain.dat", 47, "dats\\plain.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituteLanguageDigits(c.path, c.language), c.expected) << c.path;
}

TEST(DatabaseListTest, FileTitleAndClosingEntryAndAllowedPaths) {
    EXPECT_EQ(DatabaseFileTitle("dats\\nodbase1.dat"), "nodbase1");
    EXPECT_EQ(DatabaseFileTitle("dats\\sub.d\\kjemi.a.dat"), "kjemi");
    EXPECT_EQ(DatabaseFileTitle("local"), "local");
    EXPECT_TRUE(IsClosingDatabase("dats\\avslutt.dat"));
    EXPECT_TRUE(IsClosingDatabase("DATS\\AVSLUTT.DAT"));
    EXPECT_FALSE(IsClosingDatabase("dats\\avslutt.da"));

    for (const char* ok : {"dats\\db.dat", "dats/sub/db.dat", "db..dat", "dats\\.hidden"})
        EXPECT_TRUE(IsDatabasePathAllowed(ok)) << ok;
    for (const char* refused : {"", "\\etc\\passwd", "/etc/passwd", "..\\db.dat", "dats\\..\\..\\db.dat",
                                "dats/../x"})
        EXPECT_FALSE(IsDatabasePathAllowed(refused)) << refused;
}

TEST_F(DatabaseTest, ListEntriesKeepTheirOrderAndKinds) {
    WriteLines("dats/opendats.dat", {"", "* comment", "dats\\db?.dat", "dats\\avslutt.dat", "*"});
    std::vector<DatabaseListEntry> entries;
    ASSERT_EQ(ReadDatabaseList(LanguageNorwegian, entries), FileOk);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_FALSE(entries[0].isDatabase);
    EXPECT_FALSE(entries[1].isDatabase);
    EXPECT_TRUE(entries[2].isDatabase);
    EXPECT_EQ(entries[2].path, "dats\\db0.dat");
    EXPECT_EQ(entries[3].path, "dats\\avslutt.dat");
    EXPECT_FALSE(entries[4].isDatabase);

    std::filesystem::remove("dats/opendats.dat");
    EXPECT_EQ(ReadDatabaseList(LanguageNorwegian, entries), FileMissing);
    EXPECT_TRUE(entries.empty());
}

TEST(DatabaseFileImageTest, RecordsCloseAtTheLastBackslashLine) {
    struct Case {
        const char* name;
        Lines lines;
        size_t records;
        bool closed;
    } cases[] = {
        {"two records", DatabaseOf({RecordOf({}), RecordOf({})}), 2, true},
        {"empty lines after the closing line", {"\\", "a", "\\", "", ""}, 1, true},
        {"closing line lost", {"\\", "a", "\\", "b"}, 2, false},
        {"text before the first record", {"junk", "\\", "a", "\\"}, 1, true},
        {"only a closing line", {"\\"}, 0, true},
        {"empty file", {}, 0, false},
    };
    for (const Case& c : cases) {
        const DatabaseFileImage image = ImageOf(c.lines);
        EXPECT_EQ(image.RecordCount(), c.records) << c.name;
        EXPECT_EQ(image.closingLine < image.text.size(), c.closed) << c.name;
    }
    DatabaseFileImage unended;
    unended.text = "\\\nlast";
    IndexDatabaseRecords(unended);
    EXPECT_EQ(unended.text, "\\\nlast\n");
    EXPECT_EQ(DatabaseRecordLines(unended, 1).Line(2), "last");
}

TEST(DatabaseFileImageTest, SearchLinesLongerThan48CharactersReadEmpty) {
    Lines lines = DatabaseOf({RecordOf({{3, std::string(48, 'A')}, {4, std::string(49, 'B')},
                                        {5, std::string(5000, 'C')}})});
    lines.insert(lines.end() - 1, {"\\", "SHORT"});  // a record of two lines
    const DatabaseFileImage image = ImageOf(lines);
    ASSERT_EQ(image.RecordCount(), 2u);
    const DatabaseRecordLines first(image, 1);
    EXPECT_EQ(first.Count(), RecordLineCount);
    EXPECT_EQ(first.SearchLine(3), std::string(48, 'A'));
    EXPECT_EQ(first.SearchLine(4), "");
    EXPECT_EQ(first.SearchLine(5), "");
    EXPECT_EQ(first.Line(5), std::string(5000, 'C'));
    const DatabaseRecordLines second(image, 2);
    EXPECT_EQ(second.Count(), 2);
    EXPECT_EQ(second.SearchLine(2), "SHORT");
    EXPECT_EQ(second.SearchLine(3), "");  // the record lacks the line
    EXPECT_EQ(second.SearchLine(0), "");
    EXPECT_EQ(second.SearchLine(500), "");
}

TEST(DatabaseRecordTest, LoadFillsFieldsDataSheetAndHazardCodes) {
    const DatabaseFileImage image =
        ImageOf(DatabaseOf({RecordOf({{3, "VANN"}, {8, "H2O"}, {44, std::string(60, 'x')},
                                      {169, "N"}, {170, "Txyz"}, {171, "F+"}, {198, "last"}},
                                     "first\x07second|risk")}));
    ChemicalRecord.fields[0] = "search text";
    ASSERT_TRUE(LoadDatabaseRecord(DatabaseRecordLines(image, 1)));
    EXPECT_EQ(ChemicalRecord.fields[0], "");
    EXPECT_EQ(ChemicalRecord.fields[3], "VANN");
    EXPECT_EQ(ChemicalRecord.fields[8], "H2O");
    EXPECT_EQ(ChemicalRecord.fields[44], "");
    EXPECT_EQ(ChemicalRecord.fields[198], "last");
    EXPECT_EQ(ChemicalRecord.fields[199], "");
    EXPECT_EQ(DataSheetText, "first\r\nsecond|risk");
    EXPECT_EQ(HazardSymbolCodes.health, "Txy");
    EXPECT_EQ(HazardSymbolCodes.fire, "F+");
    EXPECT_EQ(HazardSymbolCodes.environment, "N");
}

TEST(DatabaseRecordTest, AShortRecordLoadsWhatItHas) {
    const DatabaseFileImage image = ImageOf({"\\", "", "NAVN", "\\"});
    DataSheetText = "old";
    EXPECT_FALSE(LoadDatabaseRecord(DatabaseRecordLines(image, 1)));
    EXPECT_EQ(ChemicalRecord.fields[3], "NAVN");
    EXPECT_EQ(ChemicalRecord.fields[8], "");
    EXPECT_EQ(DataSheetText, "");
}

TEST(DataSheetFormTest, LineBreaksTurnBareOnceTheTextReaches3997Characters) {
    const std::string stored(2000, '\x07');
    const std::string shown = DataSheetDisplayForm(stored);
    const size_t crlf = std::count(shown.begin(), shown.end(), '\r');
    EXPECT_EQ(crlf, 1998u);
    EXPECT_EQ(shown.size(), 2 * 1998u + 2u);
    EXPECT_EQ(shown.substr(shown.size() - 4), "\r\n\n\n");
    EXPECT_EQ(DataSheetDisplayForm("a\x07" "b"), "a\r\nb");
}

TEST(DataSheetFormTest, StorageFormDropsControlsCutsAndGuardsTheBackslash) {
    EXPECT_EQ(DataSheetStorageForm("a\r\nb\tc\x01|d\x07"), "a\x07" "b\tc|d");
    EXPECT_EQ(DataSheetStorageForm(std::string(5000, 'x')).size(), DataSheetLimit);
    EXPECT_EQ(DataSheetStorageForm("\\start"), " \\start");
    EXPECT_EQ(DataSheetStorageForm("S\xF8lv"), "S\xF8lv");
}

TEST(DerivedFormulaTest, QualityFormulaKeepsOnlyIsotopeMassNumbers) {
    EXPECT_EQ(QualityFormula("H2O"), "HO");
    EXPECT_EQ(QualityFormula("H4C[13]"), "HC[13]");
    EXPECT_EQ(QualityFormula("C6H12O6"), "CHO");
    EXPECT_EQ(QualityFormula("Na0.5Cl"), "NaCl");
    EXPECT_EQ(QualityFormula("(15)N2"), "(15)N");
}

TEST(DatabaseStoreTest, AFieldIsKeptAsItReadsBack) {
    const std::string z47(FieldLengthLimit - 1, 'z');
    const struct {
        std::string field;
        int line;
        bool blankAsEmpty;
        std::string kept;
    } cases[] = {
        {"\\7647-14-5", FieldCasNumber, false, " \\7647-14-5"},
        {"\\" + z47, FieldColour, false, " \\" + z47.substr(1)},    // the blank takes the last character's place
        {"\\" + z47 + "z", FieldColour, false, " \\" + z47 + "z"},  // too long to read back either way: kept
        {std::string(60, 'y'), FieldColour, false, std::string(FieldSlotLimit, 'y')},
        {"hvit\tkrystall\x01", FieldColour, false, "hvitkrystall"},
        {"\x01\\x", FieldColour, false, " \\x"},  // no backslash comes to the front unseen
        {" ", FieldName, false, " "},
        {" ", FieldName, true, ""},
        {"  ", FieldColour, true, "  "},
        {"", FieldColour, true, ""},
        // A name goes to upper case wherever 1252 has an upper case letter; other fields stay.
        {"natriumklorid a\xE5\xE6\xF8", FieldName, false, "NATRIUMKLORID A\xC5\xC6\xD8"},
        {"\xE9tanol \xE9", FieldAlternativeName, false, "\xC9TANOL \xC9"},
        {"stra\xDF"
         "e \xFF \xB5",
         FieldEnglishName, false,
         "STRA\xDF"
         "E \x9F \xB5"},  // ß and µ have none
        {"\\\xE9", FieldFourthName, false, " \\\xC9"},
        {"\xE9tanol", FieldColour, false, "\xE9tanol"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredRecordField(c.field, c.line, c.blankAsEmpty), c.kept) << c.field << " " << c.blankAsEmpty;
}

TEST_F(DatabaseTest, NormalisingARecordBeforeItIsStored) {
    auto& f = ChemicalRecord.fields;
    f[3] = "natriumklorid æøå é";
    f[4] = " ";
    f[7] = "";
    f[9] = "water";
    f[5] = "\\7647-14-5";
    f[14] = "hvit\tkrystall\x01";
    f[22] = std::string(60, 'y');
    f[27] = "\\" + std::string(FieldLengthLimit - 1, 'z');  // as long as a field reads back
    f[8] = "NaCl";
    f[200] = "stray";
    DataSheetText = "line one\r\nline two|";
    const std::string sheet = NormaliseRecordForStore();
    EXPECT_EQ(sheet, "line one\x07line two|");
    EXPECT_EQ(f[3], "NATRIUMKLORID \xC6\xD8\xC5 \xC9");
    EXPECT_EQ(f[4], " ");
    EXPECT_EQ(f[9], "WATER");
    EXPECT_EQ(f[5], " \\7647-14-5");
    EXPECT_EQ(f[14], "hvitkrystall");
    EXPECT_EQ(f[22].size(), FieldSlotLimit);
    EXPECT_EQ(f[27], " \\" + std::string(FieldLengthLimit - 2, 'z'));  // still reads back
    EXPECT_EQ(f[200], "");
    EXPECT_EQ(f[10].substr(0, 6), "58.442");
    EXPECT_EQ(f[11], "NaCl");
    EXPECT_EQ(f[39], "NaCl");

    f[8] = "C[13]H4";
    NormaliseRecordForStore();
    EXPECT_EQ(f[11], "H4C[13]");
    EXPECT_EQ(f[39], "HC[13]");

    // No valid formula: the derived fields are emptied; without automatic mass field 10 stays.
    DatabaseAutoFormulaMass = 0;
    f[10] = "12.5";
    f[8] = "Xq9";
    NormaliseRecordForStore();
    EXPECT_EQ(f[10], "12.5");
    EXPECT_EQ(f[11], "");
    EXPECT_EQ(f[39], "");
    EXPECT_FALSE(FormulaMessageBuffer.empty());
    DatabaseAutoFormulaMass = 1;
    f[8] = " ";
    NormaliseRecordForStore();
    EXPECT_EQ(f[10], "");
}

TEST_F(DatabaseTest, NameListSkipsTheClosingDatabaseAndEmptyNames) {
    WriteLines("dats/opendats.dat", {"*", "dats\\a.dat", "dats\\missing.dat", "dats\\avslutt.dat",
                                     "dats\\..\\outside.dat", "*"});
    WriteLines("dats/a.dat", DatabaseOf({RecordOf({{3, "ETANOL"}}), RecordOf({}),
                                         RecordOf({{3, std::string(300, 'N')}})}));
    WriteLines("dats/avslutt.dat", DatabaseOf({RecordOf({{3, "CLOSING"}})}));
    const std::vector<std::string> names = CollectRecordNames(LanguageNorwegian);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "ETANOL");
    EXPECT_EQ(names[1], std::string(RecordNameLimit, 'N'));
}

// A store trusts a kept image only after comparing it with the file's bytes: a change anywhere
// in the file is found even where nothing else tells of it, and a file not in the program's own
// form (LF line ends, a last line without its CR LF, a lone CR) is never taken to match.
TEST_F(DatabaseTest, AnImageIsComparedWithTheBytesOfTheFile) {
    const Lines lines = NumberedDatabase("A", 3);
    WriteLines("db.dat", lines);
    DatabaseFileImage image;
    ASSERT_EQ(ReadDatabaseFile("db.dat", image), FileOk);
    EXPECT_TRUE(DatabaseImageOnDisk("db.dat", image));

    const std::string own = Crlf(lines);
    std::string plain;
    for (const std::string& l : lines) plain += l + "\n";
    const std::string loneCr = own.substr(0, own.size() - 1) + "\r";  // the last line ends CR CR
    const struct {
        const char* name;
        std::string bytes;
    } differing[] = {
        {"A2's melting point, the same size", Crlf([&] {
             Lines changed = lines;
             changed[RecordLineCount + FieldMeltingPoint - 1] = "7";
             return changed;
         }())},
        {"LF line ends", plain},
        {"no CR LF after the last line", own.substr(0, own.size() - 2)},
        {"the closing line changed", own.substr(0, own.size() - 3) + "x\r\n"},
        {"a lone CR", loneCr},
        {"empty", ""},
    };
    for (const auto& d : differing) {
        WriteRaw("db.dat", d.bytes);
        EXPECT_FALSE(DatabaseImageOnDisk("db.dat", image)) << d.name;
    }
    std::filesystem::remove("db.dat");
    EXPECT_FALSE(DatabaseImageOnDisk("db.dat", image));
}
