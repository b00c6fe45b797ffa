#include "tools/database/browse_store.h"

#include <algorithm>

#include "kit/child_process.h"
#include "tools/database/database_fixture.h"

namespace {

// What one window of the database holds between its commands: its position and the record it
// loaded. Two of them over the same files stand for two windows or programs.
struct DatabaseHandle {
    DatabaseBrowseValues state = DatabaseBrowseState;
    LoadedDatabaseRecordValues loaded = LoadedDatabaseRecord;
    void Use() const {
        DatabaseBrowseState = state;
        LoadedDatabaseRecord = loaded;
    }
};

// Two databases of 10 and 4 records (A1-A10, B1-B4) and the closing database, listed after one
// comment line.
class BrowseStoreTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        WriteLines("dats/opendats.dat", {"* databases", "dats\\first.dat", "dats\\second.dat",
                                         "dats\\avslutt.dat", "*"});
        WriteLines("dats/first.dat", NumberedDatabase("A", 10));
        WriteLines("dats/second.dat", NumberedDatabase("B", 4));
        WriteRaw("dats/avslutt.dat", "");
        EXPECT_EQ(Open(), "A1");
    }

    std::string Open() {
        PrepareDatabaseStep(DatabaseStepOpen);
        return Run();
    }
    // The search part of a dialog command; answers the name shown.
    std::string Run(const std::string& argument = std::string(), const char* command = "s") {
        result_ = ExecuteDatabaseSearch(command, argument);
        return ChemicalRecord.fields[FieldName];
    }
    std::string Step(DatabaseStep step, const std::string& argument = std::string()) {
        PrepareDatabaseStep(step);
        return Run(argument);
    }
    std::string Search(const std::string& argument, const char* command = "s") {
        PrepareDatabaseStep(DatabaseStepSearch);
        return Run(argument, command);
    }
    void Show(const std::string& name) { ASSERT_EQ(Search("na\\" + name, "sk"), name); }
    static int Absolute() {
        return DatabaseBrowseState.recordsBefore + DatabaseBrowseState.recordInFile;
    }
    // A dialog store: the fields into ChemicalRecord, the store, then the search part.
    DatabaseCommandResult Store(int operation, const Fields& fields) {
        ChemicalRecord.Clear();
        for (const auto& [line, text] : fields) ChemicalRecord.fields[line] = text;
        StoreOperation = operation;
        DatabaseCommandResult stored = ExecuteDatabaseStore();
        EXPECT_EQ(StoreOperation, StoreNone);
        if (stored.stored) Run();
        return stored;
    }
    static std::vector<std::string> NamesIn(const std::string& path) {
        DatabaseFileImage image;
        EXPECT_EQ(ReadDatabaseFile(path, image), FileOk);
        std::vector<std::string> names;
        for (int r = 1; r <= static_cast<int>(image.RecordCount()); ++r)
            names.emplace_back(DatabaseRecordLines(image, r).SearchLine(FieldName));
        return names;
    }

    // With A2 shown in one window, another window puts TOP in front of A1; answers the first
    // window, A2 now the third record of the file.
    DatabaseHandle ShowA2WhileAnotherWindowSavesInFront() {
        Show("A2");
        DatabaseHandle shown;
        Show("A1");
        DatabaseSaveAfterRecord = 0;
        EXPECT_TRUE(Store(StoreSave, {{FieldName, "TOP"}}).stored);
        DatabaseSaveAfterRecord = 1;
        return shown;
    }

    DatabaseCommandResult result_;
};

}  // namespace

TEST_F(BrowseStoreTest, OpeningShowsTheFirstRecordOfTheFirstDatabase) {
    EXPECT_EQ(Absolute(), 1);
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 1);
    EXPECT_EQ(CurrentDatabaseTitle, "first");
    EXPECT_EQ(ChemicalRecord.fields[FieldMeltingPoint], "1");
}

TEST_F(BrowseStoreTest, NextWalksRecordByRecordAcrossDatabasesAndWraps) {
    const char* expected[] = {"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10",
                              "B1", "B2", "B3", "B4", "A1"};
    int absolute = 1;
    for (const char* name : expected) {
        ASSERT_EQ(Step(DatabaseStepNext), name);
        absolute = absolute == 14 ? 1 : absolute + 1;
        EXPECT_EQ(Absolute(), absolute) << name;
        EXPECT_EQ(CurrentDatabaseTitle, name[0] == 'A' ? "first" : "second") << name;
    }
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 1);
    EXPECT_EQ(DatabaseBrowseState.restartPending, 0);
}

TEST_F(BrowseStoreTest, PreviousStepsBackAcrossDatabases) {
    struct Case {
        const char* from;
        const char* shown;
        int absolute;
    } cases[] = {{"A5", "A4", 4}, {"A2", "A1", 1}, {"A1", "A1", 1}, {"B3", "B2", 12},
                 {"B1", "A10", 10}};
    for (const Case& c : cases) {
        Show(c.from);
        EXPECT_EQ(Step(DatabaseStepPrevious), c.shown) << c.from;
        EXPECT_EQ(Absolute(), c.absolute) << c.from;
    }
    // The previous step from A10 reached through B1 goes on inside the first database.
    EXPECT_EQ(Step(DatabaseStepPrevious), "A9");
}

TEST_F(BrowseStoreTest, FirstAndLastSteps) {
    Show("A7");
    EXPECT_EQ(Step(DatabaseStepLast), "B4");
    EXPECT_EQ(Absolute(), 14);
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 4);
    EXPECT_EQ(DatabaseBrowseState.browseTarget, -1);
    EXPECT_EQ(Step(DatabaseStepFirst), "A1");
    EXPECT_EQ(Step(DatabaseStepNext), "A2");  // nothing of the last step stays behind
}

TEST_F(BrowseStoreTest, DatabaseSteps) {
    struct Case {
        const char* from;
        DatabaseStep step;
        const char* shown;
        const char* next;  // the record after it: the step leaves nothing behind
    } cases[] = {{"A3", DatabaseStepNextFile, "B1", "B2"},
                 {"B2", DatabaseStepNextFile, "A1", "A2"},
                 {"B3", DatabaseStepPreviousFile, "A10", "B1"},
                 {"A5", DatabaseStepPreviousFile, "A1", "A2"}};
    for (const Case& c : cases) {
        Show(c.from);
        // The next-database step runs the search fields' query, which matches nothing here.
        EXPECT_EQ(Step(c.step, "na\\Z"), c.shown) << c.from;
        EXPECT_EQ(DatabaseBrowseState.fileStepMode, 0);
        EXPECT_EQ(DatabaseBrowseState.browseTarget, -1);
        EXPECT_EQ(Step(DatabaseStepNext), c.next) << c.from;
    }
}

TEST_F(BrowseStoreTest, SearchFindsTheFirstRecordAndContinuesAfterTheShownOne) {
    Show("A4");
    EXPECT_EQ(Search("na\\A1"), "A1");  // the first record of the first database is tested too
    EXPECT_TRUE(result_.found);
    EXPECT_EQ(Step(DatabaseStepContinue, "na\\A1"), "A10");
    EXPECT_EQ(Step(DatabaseStepContinue, "na\\A1"), "A1");  // past the last hit: the first record
    EXPECT_EQ(Absolute(), 1);

    EXPECT_EQ(Search("mp\\3"), "A2");  // 2, 3 and 4 lie within 3 +/- 1.1
    EXPECT_EQ(Step(DatabaseStepContinue, "mp\\3"), "A3");
    EXPECT_EQ(Step(DatabaseStepContinue, "mp\\3"), "A4");
    EXPECT_EQ(Step(DatabaseStepContinue, "mp\\3"), "B2");
    EXPECT_EQ(CurrentDatabaseTitle, "second");
    EXPECT_EQ(Absolute(), 12);

    EXPECT_EQ(Search("na\\NOWHERE"), "A1");
    EXPECT_EQ(Absolute(), 1);
}

TEST_F(BrowseStoreTest, ARefusedQueryFindsNothingAndKeepsThePosition) {
    Show("B2");
    EXPECT_EQ(Step(DatabaseStepContinue, "sf\\H2)O"), "");
    EXPECT_EQ(result_.state, QueryInvalidFormula);
    EXPECT_FALSE(result_.found);
    EXPECT_EQ(Step(DatabaseStepNext), "B3");
}

TEST_F(BrowseStoreTest, SaveInsertsAfterOrBeforeTheShownRecord) {
    Show("A5");
    auto stored = Store(StoreSave, {{FieldName, "ny post"}, {FieldFormula, "H2O"}});
    EXPECT_TRUE(stored.stored);
    EXPECT_EQ(stored.path, "dats\\first.dat");
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "NY POST");
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 6);
    EXPECT_EQ(ChemicalRecord.fields[FieldStoichiometric], "H2O");
    EXPECT_EQ(ChemicalRecord.fields[FieldFormulaMass].substr(0, 5), "18.01");

    DatabaseSaveAfterRecord = 0;
    Show("A8");
    Store(StoreSave, {{FieldName, "FØR"}});
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "FØR");
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 9);
    EXPECT_EQ(NamesIn("dats/first.dat"),
              (Lines{"A1", "A2", "A3", "A4", "A5", "NY POST", "A6", "A7", "FØR", "A8", "A9", "A10"}));
    EXPECT_EQ(Step(DatabaseStepNext), "A8");
}

// Two programs saving into one database at once: every save reported as stored is in the file.
TEST_F(BrowseStoreTest, TwoProgramsSavingAtOnceLoseNothing) {
    kit::Child children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = kit::Child([this, k] {
            int stored = 0;
            for (int i = 0; i < 20; ++i)
                stored += Store(StoreSave, {{FieldName, std::string(1, "PQ"[k]) + std::to_string(i)}}).stored;
            return stored;
        });
    }
    for (kit::Child& child : children) EXPECT_EQ(child.Wait(), 20);
    Lines names = NamesIn("dats/first.dat");
    EXPECT_EQ(names.size(), 50u);
    for (const char* prefix : {"P", "Q"})
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(std::count(names.begin(), names.end(), prefix + std::to_string(i)), 1) << prefix << i;
}

TEST_F(BrowseStoreTest, SavingAfterTheLastRecordAppendsBeforeTheClosingLine) {
    Show("B4");
    ASSERT_TRUE(Store(StoreSave, {{FieldName, "B5"}}).stored);
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "B5");
    EXPECT_EQ(Absolute(), 15);
    const Lines lines = LinesOf("dats/second.dat");
    ASSERT_EQ(lines.size(), 5u * RecordLineCount + 1);
    EXPECT_EQ(lines[4 * RecordLineCount], "\\");
    EXPECT_EQ(lines[4 * RecordLineCount + 2], "B5");
    EXPECT_EQ(lines.back(), "\\");
    EXPECT_EQ(Step(DatabaseStepLast), "B5");
}

TEST_F(BrowseStoreTest, OverwriteWritesIntoTheFileOfTheShownRecord) {
    const std::string firstBefore = ReadRaw("dats/first.dat");
    Show("B2");
    auto stored = Store(StoreOverwrite, {{FieldName, "changed"}, {FieldColour, " "},
                                         {FieldCasNumber, "\\64-17-5"}});
    ASSERT_TRUE(stored.stored);
    EXPECT_EQ(stored.path, "dats\\second.dat");
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "CHANGED");
    EXPECT_EQ(Absolute(), 12);
    EXPECT_EQ(ReadRaw("dats/first.dat"), firstBefore);
    EXPECT_EQ(NamesIn("dats/second.dat"), (Lines{"B1", "CHANGED", "B3", "B4"}));
    const Lines lines = LinesOf("dats/second.dat");
    ASSERT_EQ(lines.size(), 4u * RecordLineCount + 1);
    EXPECT_EQ(lines[RecordLineCount + FieldColour - 1], "");  // one blank is written empty
    EXPECT_EQ(lines[RecordLineCount + FieldCasNumber - 1], " \\64-17-5");
    EXPECT_EQ(lines[RecordLineCount + FieldMeltingPoint - 1], "");  // fields not given are emptied
}

TEST_F(BrowseStoreTest, DeleteShowsTheFollowingRecordInItsPlace) {
    Show("A3");
    DataSheetText = "sheet";
    auto stored = Store(StoreDelete, {});
    ASSERT_TRUE(stored.stored);
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "A4");
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 3);
    EXPECT_EQ(DataSheetText, "");
    EXPECT_EQ(NamesIn("dats/first.dat"),
              (Lines{"A1", "A2", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}));
}

TEST_F(BrowseStoreTest, DeletingTheOnlyRecordLeavesTheEmptyForm) {
    WriteLines("dats/second.dat", NumberedDatabase("B", 1));
    Show("B1");
    ASSERT_TRUE(Store(StoreDelete, {}).stored);
    Lines expected(RecordLineCount + 1);
    expected[0] = "\\";
    expected[RecordLineCount] = "\\";
    EXPECT_EQ(LinesOf("dats/second.dat"), expected);
}

TEST_F(BrowseStoreTest, StoresKeepLongLinesOfOtherRecords) {
    Lines lines = NumberedDatabase("A", 10);
    const std::string long60(60, 'L');
    const std::string huge(5000, 'H');
    lines[RecordLineCount + 22 - 1] = long60;          // A2, field 22
    lines[8 * RecordLineCount + 30 - 1] = huge;        // A9, field 30
    lines[8 * RecordLineCount + 199 - 1] = huge;       // A9, data sheet
    WriteLines("dats/first.dat", lines);
    Show("A5");
    ASSERT_TRUE(Store(StoreOverwrite, {{FieldName, "A5"}, {22, std::string(60, 'x')}}).stored);
    ASSERT_TRUE(Store(StoreSave, {{FieldName, "NEW"}}).stored);
    Show("A8");
    ASSERT_TRUE(Store(StoreDelete, {}).stored);
    const Lines after = LinesOf("dats/first.dat");
    EXPECT_EQ(after[RecordLineCount + 22 - 1], long60);
    EXPECT_EQ(after[4 * RecordLineCount + 22 - 1], "");  // the written record's own long field
    EXPECT_EQ(after[8 * RecordLineCount + 30 - 1], huge);  // A9 is now the ninth record again
    EXPECT_EQ(after[8 * RecordLineCount + 199 - 1], huge);
}

TEST_F(BrowseStoreTest, AFailedStoreLeavesTheFileAndThePositionAsTheyWere) {
    Show("A5");
    const std::string before = ReadRaw("dats/first.dat");
    const int entries = CountEntries("dats");
    MakeReadOnly("dats/first.dat");
    for (int operation : {StoreSave, StoreOverwrite, StoreDelete}) {
        DataSheetText = "kept";
        auto stored = Store(operation, {{FieldName, "NEW"}});
        EXPECT_FALSE(stored.stored) << operation;
        EXPECT_EQ(stored.status, DatabaseStoreFailed) << operation;
        EXPECT_EQ(stored.path, "dats\\first.dat");
        EXPECT_EQ(ReadRaw("dats/first.dat"), before) << operation;
        EXPECT_EQ(CountEntries("dats"), entries) << operation;
        EXPECT_EQ(DatabaseBrowseState.recordInFile, 5) << operation;
        EXPECT_EQ(DataSheetText, "kept") << operation;
    }
    EXPECT_EQ(Step(DatabaseStepNext), "A6");
}

TEST_F(BrowseStoreTest, StoresThatFindNoRecordWriteNothing) {
    EXPECT_EQ(Store(StoreCopyFields, {{FieldName, "X"}}).status, DatabaseOk);
    WriteLines("dats/second.dat", NumberedDatabase("B", 2));  // B3 and B4 gone behind the engine
    Show("B2");
    DatabaseBrowseState.recordInFile = 4;
    const std::string before = ReadRaw("dats/second.dat");
    EXPECT_EQ(Store(StoreOverwrite, {{FieldName, "X"}}).status, DatabaseStoreNoRecord);
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 1);  // the next search shows B2 where it is
    DatabaseBrowseState.recordInFile = 4;
    EXPECT_EQ(Store(StoreDelete, {}).status, DatabaseStoreNoRecord);
    EXPECT_EQ(ReadRaw("dats/second.dat"), before);
}

TEST_F(BrowseStoreTest, OverwriteAndDeleteChangeOnlyTheRecordShown) {
    for (int operation : {StoreDelete, StoreOverwrite}) {
        WriteLines("dats/first.dat", NumberedDatabase("A", 10));
        const DatabaseHandle shown = ShowA2WhileAnotherWindowSavesInFront();
        ASSERT_EQ(NamesIn("dats/first.dat")[2], "A2");

        shown.Use();
        const std::string before = ReadRaw("dats/first.dat");
        auto refused = Store(operation, {{FieldName, "CHANGED"}});
        EXPECT_FALSE(refused.stored) << operation;
        EXPECT_EQ(refused.status, DatabaseStoreRecordChanged) << operation;
        EXPECT_EQ(refused.path, "dats\\first.dat");
        EXPECT_EQ(ReadRaw("dats/first.dat"), before) << operation;
        // Read again: A2 where the file now holds it; the same command then changes A2.
        EXPECT_EQ(Run(), "A2") << operation;
        EXPECT_EQ(DatabaseBrowseState.recordInFile, 3);
        ASSERT_TRUE(Store(operation, {{FieldName, "CHANGED"}}).stored) << operation;
        const Lines names = NamesIn("dats/first.dat");
        EXPECT_EQ(std::count(names.begin(), names.end(), "A2"), 0) << operation;
        EXPECT_EQ(std::count(names.begin(), names.end(), "A3"), 1) << operation;
        EXPECT_EQ(names.size(), operation == StoreDelete ? 10u : 11u);
    }
}

TEST_F(BrowseStoreTest, ARecordChangedOrRemovedBehindTheEngineIsNotWrittenOver) {
    Show("A2");
    DatabaseHandle shown;
    // Another program changes A2's melting point.
    Lines lines = NumberedDatabase("A", 10);
    lines[RecordLineCount + FieldMeltingPoint - 1] = "99";
    WriteLines("dats/first.dat", lines);
    const std::string changed = ReadRaw("dats/first.dat");
    EXPECT_EQ(Store(StoreOverwrite, {{FieldName, "X"}}).status, DatabaseStoreRecordChanged);
    EXPECT_EQ(ReadRaw("dats/first.dat"), changed);
    EXPECT_EQ(Run(), "A2");
    EXPECT_EQ(ChemicalRecord.fields[FieldMeltingPoint], "99");  // what the file now holds

    // Another program removes A2: a delete would hit the record now in its place, A3, which the
    // user never saw; none is deleted, again and again, and the walk goes on from A2's place.
    shown.Use();
    lines.erase(lines.begin() + RecordLineCount, lines.begin() + 2 * RecordLineCount);
    WriteLines("dats/first.dat", lines);
    const std::string removed = ReadRaw("dats/first.dat");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DatabaseCommandResult refused = Store(StoreDelete, {});
        EXPECT_EQ(refused.status, DatabaseStoreRecordDeleted) << attempt;
        EXPECT_EQ(refused.path, "dats\\first.dat");
        EXPECT_TRUE(ReadRaw("dats/first.dat") == removed) << attempt;
    }
    EXPECT_EQ(Run(), "A3");
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 2);
}

// Another program changes the shown record and puts a record in front of it: the record is
// found by its name where it now stands. Another program deletes it: an overwrite would replace
// the record now in its place, so nothing is written, again and again; the walk goes on from its
// place to its neighbours, and a save goes into it.
TEST_F(BrowseStoreTest, AnOverwriteFollowsTheShownRecordChangedAndMovedAndRefusesItDeleted) {
    Show("A2");
    Lines lines = NumberedDatabase("A", 10);
    lines[RecordLineCount + FieldMeltingPoint - 1] = "99";
    const Lines top = RecordOf({{FieldName, "TOP"}});
    lines.insert(lines.begin(), top.begin(), top.end());
    WriteLines("dats/first.dat", lines);
    EXPECT_EQ(Store(StoreOverwrite, {{FieldName, "X"}}).status, DatabaseStoreRecordChanged);
    EXPECT_EQ(Run(), "A2");
    EXPECT_EQ(DatabaseBrowseState.recordInFile, 3);
    EXPECT_EQ(ChemicalRecord.fields[FieldMeltingPoint], "99");

    lines.erase(lines.begin() + 2 * RecordLineCount, lines.begin() + 3 * RecordLineCount);
    WriteLines("dats/first.dat", lines);
    const std::string deleted = ReadRaw("dats/first.dat");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DatabaseCommandResult refused = Store(StoreOverwrite, {{FieldName, "X"}});
        EXPECT_EQ(refused.status, DatabaseStoreRecordDeleted) << attempt;
        EXPECT_EQ(refused.path, "dats\\first.dat");
        EXPECT_TRUE(ReadRaw("dats/first.dat") == deleted) << attempt;
    }
    const DatabaseHandle inItsPlace;
    EXPECT_EQ(Step(DatabaseStepNext), "A3");
    inItsPlace.Use();
    EXPECT_EQ(Step(DatabaseStepPrevious), "A1");
    for (int saveAfter : {1, 0}) {
        inItsPlace.Use();
        DatabaseSaveAfterRecord = static_cast<uint8_t>(saveAfter);
        ASSERT_TRUE(Store(StoreSave, {{FieldName, "NEW" + std::to_string(saveAfter)}}).stored);
    }
    DatabaseSaveAfterRecord = 1;
    EXPECT_EQ(NamesIn("dats/first.dat"),
              (Lines{"TOP", "A1", "NEW0", "NEW1", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}));
}

// Another program changes the shown record and adds a changed copy of it: of the two, as like
// the shown record as each other, the one nearer the shown record's place is taken for it,
// before or after it in the file.
TEST_F(BrowseStoreTest, OfTwoChangedRecordsOfTheShownNameTheNearerIsTakenForIt) {
    const struct {
        bool copyFirst;
        int at;
    } cases[] = {{true, 6}, {false, 5}};
    for (const auto& c : cases) {
        WriteLines("dats/first.dat", NumberedDatabase("A", 10));
        Show("A5");
        Lines lines = NumberedDatabase("A", 10);
        lines[4 * RecordLineCount + FieldMeltingPoint - 1] = "99";
        const Lines copy = RecordOf({{FieldName, "A5"}, {FieldMeltingPoint, "98"}});
        lines.insert(c.copyFirst ? lines.begin() : lines.end() - 1, copy.begin(), copy.end());
        WriteLines("dats/first.dat", lines);
        EXPECT_EQ(Store(StoreOverwrite, {{FieldName, "X"}}).status, DatabaseStoreRecordChanged) << c.copyFirst;
        EXPECT_EQ(Run(), "A5") << c.copyFirst;
        EXPECT_EQ(DatabaseBrowseState.recordInFile, c.at) << c.copyFirst;
        EXPECT_EQ(ChemicalRecord.fields[FieldMeltingPoint], "99") << c.copyFirst;
    }
}

TEST_F(BrowseStoreTest, ASaveGoesBesideTheShownRecordWhereverItMoved) {
    ShowA2WhileAnotherWindowSavesInFront().Use();
    ASSERT_TRUE(Store(StoreSave, {{FieldName, "NEW"}}).stored);
    EXPECT_EQ(ChemicalRecord.fields[FieldName], "NEW");
    EXPECT_EQ(NamesIn("dats/first.dat"),
              (Lines{"TOP", "A1", "A2", "NEW", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}));
}

TEST_F(BrowseStoreTest, AFileEditedWithoutItsClosingLineGetsOneBack) {
    Lines lines = NumberedDatabase("B", 2);
    lines.pop_back();
    WriteLines("dats/second.dat", lines);
    Show("B2");
    ASSERT_TRUE(Store(StoreSave, {{FieldName, "B3"}}).stored);
    EXPECT_EQ(NamesIn("dats/second.dat"), (Lines{"B1", "B2", "B3"}));
    EXPECT_EQ(LinesOf("dats/second.dat").back(), "\\");
    EXPECT_EQ(Step(DatabaseStepNext), "A1");
}

// The files are kept between commands: an edit by another program that keeps the file's size,
// written in place at once, is still seen by the next step and by a store.
TEST_F(BrowseStoreTest, AnEditOfTheSameSizeBehindTheEngineIsSeen) {
    Show("A2");
    Lines lines = NumberedDatabase("A", 10);
    lines[RecordLineCount + FieldMeltingPoint - 1] = "7";  // A2's "2"
    const std::string before = ReadRaw("dats/first.dat");
    WriteLines("dats/first.dat", lines);
    ASSERT_EQ(ReadRaw("dats/first.dat").size(), before.size());
    EXPECT_EQ(Store(StoreOverwrite, {{FieldName, "X"}}).status, DatabaseStoreRecordChanged);
    EXPECT_EQ(Run(), "A2");
    EXPECT_EQ(ChemicalRecord.fields[FieldMeltingPoint], "7");

    lines[2 * RecordLineCount + FieldMeltingPoint - 1] = "8";  // A3's "3"
    WaitForTheFileClockToTick("dats/first.dat");
    WriteLines("dats/first.dat", lines);
    EXPECT_EQ(Step(DatabaseStepNext), "A3");
    EXPECT_EQ(ChemicalRecord.fields[FieldMeltingPoint], "8");
}

// A store changes the kept image and its index only where it changed the file: afterwards they
// are what reading the file gives, and the file is not read again.
TEST_F(BrowseStoreTest, StoresKeepTheImageAsReadingTheFileWouldGiveIt) {
    Lines unclosed = NumberedDatabase("B", 2);
    unclosed.pop_back();
    WriteLines("dats/second.dat", unclosed);
    struct Case {
        const char* name;
        const char* show;
        int operation;
        int saveAfter;
        const char* newName;
        size_t sheet;  // data sheet length: a long one outgrows the room the text keeps
        const char* path;
    } cases[] = {
        {"save after the last", "A10", StoreSave, 1, "Z1", 0, "dats/first.dat"},
        {"save before the first", "A1", StoreSave, 0, "Z2", 0, "dats/first.dat"},
        {"overwrite longer", "A5", StoreOverwrite, 1, "L", 3000, "dats/first.dat"},
        {"overwrite shorter", "A7", StoreOverwrite, 1, "S", 0, "dats/first.dat"},
        {"delete in the middle", "A3", StoreDelete, 1, "", 0, "dats/first.dat"},
        {"save into a file without its closing line", "B2", StoreSave, 1, "B3", 3000, "dats/second.dat"},
        {"delete the last", "B3", StoreDelete, 1, "", 0, "dats/second.dat"},
    };
    for (const Case& c : cases) {
        Show(c.show);
        DatabaseSaveAfterRecord = static_cast<uint8_t>(c.saveAfter);
        DataSheetText = std::string(c.sheet, 'd');
        ASSERT_TRUE(Store(c.operation, {{FieldName, c.newName}}).stored) << c.name;
        DatabaseSaveAfterRecord = 1;
        DatabaseFileImage* kept = nullptr;
        bool readNow = true;
        ASSERT_EQ(ReadKeptDatabaseFile(c.path, kept, &readNow), FileOk) << c.name;
        EXPECT_FALSE(readNow) << c.name;
        DatabaseFileImage read;
        ASSERT_EQ(ReadDatabaseFile(c.path, read), FileOk) << c.name;
        EXPECT_EQ(kept->text, read.text) << c.name;
        EXPECT_EQ(kept->recordStart, read.recordStart) << c.name;
        EXPECT_EQ(kept->closingLine, read.closingLine) << c.name;
    }
    EXPECT_EQ(NamesIn("dats/first.dat"), (Lines{"Z2", "A1", "A2", "A4", "L", "A6", "S", "A8", "A9", "A10", "Z1"}));
    EXPECT_EQ(NamesIn("dats/second.dat"), (Lines{"B1", "B2"}));
}

// A search passes over the records that lack its text in one search through the file; what it
// finds is what testing each record finds: a text only in a line too long to be a field is not
// a hit, a number is compared as a number.
TEST_F(BrowseStoreTest, ASearchPassesOverRecordsWithoutItsTextAsTestingEachWould) {
    Lines lines = NumberedDatabase("A", 10);
    lines[2 * RecordLineCount + FieldColour - 1] = "XYZ" + std::string(50, '.');  // A3: too long
    lines[6 * RecordLineCount + FieldColour - 1] = "grey XYZ";                    // A7
    lines[8 * RecordLineCount + 35 - 1] = "11.5";                                 // A9's line 35
    WriteLines("dats/first.dat", lines);
    EXPECT_EQ(Search("?\\XYZ"), "A7");
    EXPECT_EQ(Step(DatabaseStepContinue, "?\\XYZ"), "A1");  // none after it: the first shown
    EXPECT_EQ(Search("co\\XYZ|mp\\7"), "A7");
    EXPECT_EQ(Search("co\\XYZ|mp\\3"), "A1");
    EXPECT_EQ(Search("?\\12"), "A9");  // 11.5 on a numeric line, no "12" in the file
    EXPECT_EQ(Search("ir\\12|na\\A"), "A9");
    EXPECT_EQ(Search("s", "sk"), "A1");  // plain: line 2 equal to "s", held by none
}

TEST_F(BrowseStoreTest, MissingFilesGiveAStatusAndNoRecord) {
    WriteLines("dats/opendats.dat", {"dats\\first.dat", "dats\\gone.dat", "dats\\avslutt.dat", "*"});
    Show("A10");
    EXPECT_EQ(Step(DatabaseStepNext), "");
    EXPECT_EQ(result_.status, DatabaseFileUnreadable);
    EXPECT_EQ(result_.path, "dats\\gone.dat");
    EXPECT_EQ(Store(StoreSave, {{FieldName, "X"}}).status, DatabaseFileUnreadable);
    EXPECT_FALSE(TextFileExists("dats\\gone.dat"));
    EXPECT_EQ(Step(DatabaseStepFirst), "A1");

    WriteLines("dats/opendats.dat", {"dats\\..\\outside.dat", "*"});
    EXPECT_EQ(Step(DatabaseStepFirst), "");
    EXPECT_EQ(result_.status, DatabaseFileUnreadable);

    std::filesystem::remove("dats/opendats.dat");
    EXPECT_EQ(Step(DatabaseStepFirst), "");
    EXPECT_EQ(result_.status, DatabaseListMissing);
}

TEST_F(BrowseStoreTest, AStoreGoesIntoTheShownRecordsDatabaseWhereverTheListNowNamesIt) {
    Show("B2");
    WriteLines("dats/opendats.dat", {"dats\\second.dat", "dats\\first.dat", "dats\\avslutt.dat", "*"});
    ASSERT_TRUE(Store(StoreSave, {{FieldName, "NEW"}}).stored);
    EXPECT_EQ(NamesIn("dats/second.dat"), (Lines{"B1", "B2", "NEW", "B3", "B4"}));
    EXPECT_EQ(Absolute(), 3);  // numbered as the list now stands
    EXPECT_EQ(Step(DatabaseStepLast), "A10");
    EXPECT_EQ(Absolute(), 15);

    // The list no longer names it, or names no database at all: nothing is written.
    Show("A3");
    WriteLines("dats/opendats.dat", {"dats\\second.dat", "dats\\avslutt.dat", "*"});
    const std::string first = ReadRaw("dats/first.dat");
    auto refused = Store(StoreSave, {{FieldName, "X"}});
    EXPECT_EQ(refused.status, DatabaseStoreNoRecord);
    EXPECT_EQ(refused.path, DatabaseListPath);
    // An overwrite or a delete would hit whatever record the walk finds next: the record is gone.
    for (int operation : {StoreOverwrite, StoreDelete}) {
        refused = Store(operation, {{FieldName, "X"}});
        EXPECT_EQ(refused.status, DatabaseStoreRecordDeleted) << operation;
        EXPECT_EQ(refused.path, DatabaseListPath);
    }
    WriteLines("dats/opendats.dat", {"* none", "", "*"});
    refused = Store(StoreSave, {{FieldName, "X"}});
    EXPECT_EQ(refused.status, DatabaseListNamesNone);
    EXPECT_EQ(refused.path, DatabaseListPath);
    EXPECT_EQ(ReadRaw("dats/first.dat"), first);
}

// The kept copy of a file can differ from the file while the file's stamp tells of no change (a
// shared folder whose file times are cached, or a change within one tick of the clock). A store
// goes into what the file holds: another program's change to any record, not only to the one
// the store concerns, stays. Here the kept copy alone holds 9 for A8's melting point.
TEST_F(BrowseStoreTest, AStoreKeepsEveryRecordAsTheFileHoldsItWhereTheKeptCopyIsOutOfStep) {
    for (int operation : {StoreOverwrite, StoreSave, StoreDelete}) {
        WriteLines("dats/first.dat", NumberedDatabase("A", 10));
        Show("A2");
        DatabaseFileImage* kept = nullptr;
        bool readNow = true;
        ASSERT_EQ(ReadKeptDatabaseFile("dats/first.dat", kept, &readNow), FileOk);
        ASSERT_FALSE(readNow);
        size_t at = kept->RecordBegin(8);
        for (int line = 1; line < FieldMeltingPoint; ++line) at = kept->text.find('\n', at) + 1;
        ASSERT_EQ(kept->text[at], '8');
        kept->text[at] = '9';

        ASSERT_TRUE(Store(operation, {{FieldName, "X"}}).stored) << operation;
        const Lines lines = LinesOf("dats/first.dat");
        const int a8 = (operation == StoreSave ? 8 : operation == StoreDelete ? 6 : 7) * RecordLineCount;
        EXPECT_EQ(lines[a8 + FieldName - 1], "A8") << operation;
        EXPECT_EQ(lines[a8 + FieldMeltingPoint - 1], "8") << operation;
    }
}

TEST_F(BrowseStoreTest, AStoreIntoAFileHoldingTextButNoRecordWritesNothing) {
    Show("B2");
    for (const std::string& foreign : {std::string("text\n\nmore"), std::string("\x01\n\r\0\xff", 5)}) {
        WriteRaw("dats/second.dat", foreign);
        for (int operation : {StoreSave, StoreOverwrite, StoreDelete}) {
            const auto refused = Store(operation, {{FieldName, "X"}});
            EXPECT_EQ(refused.status, DatabaseFileUnreadable) << operation;
            EXPECT_EQ(refused.fileStatus, FileNoRecords) << operation;
            EXPECT_EQ(ReadRaw("dats/second.dat"), foreign) << operation;
        }
    }
    // An empty file, or one of empty lines, is a database without records.
    WriteRaw("dats/second.dat", "\r\n\r\n");
    EXPECT_TRUE(Store(StoreSave, {{FieldName, "X"}}).stored);
    EXPECT_EQ(NamesIn("dats/second.dat"), Lines{"X"});
}

TEST_F(BrowseStoreTest, AMalformedRecordLoadsWithAStatus) {
    Lines lines = NumberedDatabase("B", 2);
    lines.erase(lines.begin() + 50, lines.begin() + RecordLineCount);  // B1 keeps 50 lines
    WriteLines("dats/second.dat", lines);
    Show("B1");
    EXPECT_EQ(result_.status, DatabaseRecordMalformed);
    ASSERT_TRUE(Store(StoreOverwrite, {{FieldName, "B1"}}).stored);  // written whole again
    EXPECT_EQ(LinesOf("dats/second.dat").size(), 2u * RecordLineCount + 1);
    EXPECT_EQ(result_.status, DatabaseOk);
}

TEST_F(BrowseStoreTest, ListLinesWithoutDatabaseAndLanguageDigits) {
    WriteLines("dats/opendats.dat", {"", "*", "dats\\n???.dat", "dats\\second.dat", "", "dats\\x.dat"});
    WriteLines("dats/n047.dat", NumberedDatabase("N", 2));
    WriteLines("dats/n044.dat", NumberedDatabase("E", 1));
    EXPECT_EQ(Step(DatabaseStepFirst), "N1");
    EXPECT_EQ(CurrentDatabaseTitle, "n047");
    EXPECT_EQ(Step(DatabaseStepLast), "B4");  // the empty line ends the list
    EXPECT_EQ(Absolute(), 6);
    EXPECT_EQ(Step(DatabaseStepNext), "N1");
    LanguageCode = LanguageEnglish;  // the same list now names the English database
    EXPECT_EQ(Step(DatabaseStepFirst), "E1");
}

TEST(SplitDatabaseQueryTest, CommandWordAndArgument) {
    std::string word, argument;
    EXPECT_EQ(SplitDatabaseQuery("s na\\SODIUM CHLORIDE|mf\\NaCl  ", word, argument), QueryValid);
    EXPECT_EQ(word, "s");
    EXPECT_EQ(argument, "na\\SODIUM CHLORIDE|mf\\NaCl   ");
    EXPECT_EQ(SplitDatabaseQuery("sk ", word, argument), QueryValid);
    EXPECT_EQ(word, "sk");
    EXPECT_EQ(argument.find_first_not_of(' '), std::string::npos);
}

TEST_F(BrowseStoreTest, AQueryTooLongToSplitIsRefusedNotRunAsTheEmptyQuery) {
    const std::string fits = "s na\\A7" + std::string(2030, ' ');
    std::string word, argument;
    ASSERT_EQ(SplitDatabaseQuery(fits, word, argument), QueryValid);
    EXPECT_EQ(Search(argument, word.c_str()), "A7");

    Show("A3");
    FormulaMessageBuffer.clear();
    const std::string tooLong = "s na\\A7" + std::string(3000, ' ');
    word = "s";
    argument = "x";
    EXPECT_EQ(SplitDatabaseQuery(tooLong, word, argument), QueryTextTooLong);
    EXPECT_EQ(word, "");
    EXPECT_EQ(argument, "");
    EXPECT_NE(FormulaMessageBuffer.find("2047"), std::string::npos) << FormulaMessageBuffer;
}
