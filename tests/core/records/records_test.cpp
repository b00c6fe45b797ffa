#include "core/records/records.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "core/files/scratch_dir.h"
#include "kit/child_process.h"
#include "settings/settings.h"

using Lines = std::vector<std::string>;

namespace {

const char* const ListPath = "dats\\datfiles\\atomdata\\balequ.dat";
const char* const ListDisk = "dats/datfiles/atomdata/balequ.dat";
const char* const RecordPath = "dats\\datfiles\\atomdata\\redox.dat";
const char* const RecordDisk = "dats/datfiles/atomdata/redox.dat";

// Run once, when set, when a save of the file layer waits for its new file to reach the disk:
// after the edit read and checked the file, before the save's rename (fsync below).
std::function<void()> WhileSaving;

std::string Crlf(const Lines& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// A record file's lines for records of two fields each: key and value "<key>-v".
Lines RecordLines(const Lines& keys) {
    Lines lines = {"\\"};
    for (const std::string& k : keys) lines.insert(lines.end(), {k, k + "-v", "\\"});
    return lines;
}

}  // namespace

// Stands in for the system's fsync in this program, which every save of the file layer calls
// before its rename: a test lets another program write the file in the middle of a save.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (WhileSaving) {
        const std::function<void()> run = std::move(WhileSaving);
        WhileSaving = nullptr;
        run();
    }
    return real(fd);
}

class RecordsTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        std::filesystem::create_directories("dats/datfiles/atomdata");
        LanguageCode = LanguageNorwegian;
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        ScratchDirTest::TearDown();
    }

    // The list an editor shows after reading the line list, with the given selection.
    static ListBoxState ListOf(int selected) {
        ListBoxState list;
        EXPECT_NE(ReadLineList(ListPath, list.items), FileReadError);
        list.selected = selected;
        return list;
    }
    static ListBoxState RecordListOf(int selected) {
        std::vector<Record> records;
        EXPECT_NE(ReadRecordFile(RecordPath, records), FileReadError);
        ListBoxState list;
        list.items = RecordKeys(records, 1);
        list.selected = selected;
        return list;
    }
    static Lines LinesOnDisk(const std::string& path) {
        Lines lines;
        ReadTextLines(path, lines);
        return lines;
    }
};

TEST_F(RecordsTest, LineListOperations) {
    struct Case {
        const char* name;
        Lines before;
        int selected;
        ListOperation op;
        Lines after;
        int newSelected;
    } cases[] = {
        {"Before on the first", {"a", "b", "c"}, 0, ListBefore, {"N", "a", "b", "c"}, 0},
        {"Before in the middle", {"a", "b", "c"}, 1, ListBefore, {"a", "N", "b", "c"}, 1},
        {"After in the middle", {"a", "b", "c"}, 1, ListAfter, {"a", "b", "N", "c"}, 2},
        {"After on the last appends", {"a", "b", "c"}, 2, ListAfter, {"a", "b", "c", "N"}, 3},
        {"Replace in the middle", {"a", "b", "c"}, 1, ListReplace, {"a", "N", "c"}, 1},
        {"Replace on the last", {"a", "b", "c"}, 2, ListReplace, {"a", "b", "N"}, 2},
        {"Replace the only one", {"a"}, 0, ListReplace, {"N"}, 0},
        {"Before into an empty list", {}, -1, ListBefore, {"N"}, 0},
        {"After into an empty list", {}, -1, ListAfter, {"N"}, 0},
        {"Replace into an empty list", {}, -1, ListReplace, {"N"}, 0},
        {"empty entries count", {"", "b"}, 0, ListAfter, {"", "N", "b"}, 1},
        {"Delete the first", {"a", "b", "c"}, 0, ListDelete, {"b", "c"}, 0},
        {"Delete in the middle", {"a", "b", "c"}, 1, ListDelete, {"a", "c"}, 1},
        {"Delete the last", {"a", "b", "c"}, 2, ListDelete, {"a", "b"}, 1},
        {"Delete the only one", {"a"}, 0, ListDelete, {}, -1},
    };
    for (const Case& c : cases) {
        WriteRaw(ListDisk, Crlf(c.before));
        ListBoxState list = ListOf(c.selected);
        std::string message = "stale";
        EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, c.op, "N", {"N"}, list, message),
                  ListEditDone) << c.name;
        EXPECT_EQ(message, "") << c.name;
        EXPECT_EQ(ReadRaw(ListDisk), Crlf(c.after)) << c.name;
        EXPECT_EQ(list.items, c.after) << c.name;  // list and file hold the same entries
        EXPECT_EQ(list.selected, c.newSelected) << c.name;
    }
}

TEST_F(RecordsTest, RecordFileOperations) {
    struct Case {
        const char* name;
        Lines before;
        int selected;
        ListOperation op;
        Lines after;
        int newSelected;
    } cases[] = {
        {"Before on the first", {"a", "b"}, 0, ListBefore, {"N", "a", "b"}, 0},
        {"After on the first", {"a", "b"}, 0, ListAfter, {"a", "N", "b"}, 1},
        {"After on the last", {"a", "b"}, 1, ListAfter, {"a", "b", "N"}, 2},
        {"Before on the last", {"a", "b"}, 1, ListBefore, {"a", "N", "b"}, 1},
        {"Replace the first", {"a", "b", "c"}, 0, ListReplace, {"N", "b", "c"}, 0},
        {"Replace the last", {"a", "b", "c"}, 2, ListReplace, {"a", "b", "N"}, 2},
        {"Replace the only one", {"a"}, 0, ListReplace, {"N"}, 0},
        {"insert into an empty file", {}, -1, ListAfter, {"N"}, 0},
        {"Before into an empty file", {}, -1, ListBefore, {"N"}, 0},
        {"Delete the first", {"a", "b", "c"}, 0, ListDelete, {"b", "c"}, 0},
        {"Delete the last", {"a", "b", "c"}, 2, ListDelete, {"a", "b"}, 1},
        {"Delete the only one", {"a"}, 0, ListDelete, {}, -1},
    };
    for (const Case& c : cases) {
        WriteRaw(RecordDisk, Crlf(RecordLines(c.before)));
        ListBoxState list = RecordListOf(c.selected);
        std::string message;
        EXPECT_EQ(InsertListEntry(RecordPath, RecordFileLayout, c.op, "N", {"N", "N-v"}, list,
                                  message),
                  ListEditDone) << c.name;
        EXPECT_EQ(ReadRaw(RecordDisk), Crlf(RecordLines(c.after))) << c.name;
        EXPECT_EQ(list.items, c.after) << c.name;
        EXPECT_EQ(list.selected, c.newSelected) << c.name;
    }
}

TEST_F(RecordsTest, BackslashLinesStayOneMoreThanRecords) {
    WriteRaw(RecordDisk, "\\\r\n");
    ListBoxState list = RecordListOf(-1);
    const ListOperation ops[] = {ListAfter, ListBefore, ListAfter, ListReplace, ListDelete,
                                 ListAfter, ListBefore, ListDelete, ListReplace, ListDelete};
    int n = 0;
    for (ListOperation op : ops) {
        std::string key = "k" + std::to_string(n++), message;
        ASSERT_EQ(InsertListEntry(RecordPath, RecordFileLayout, op, key, {key, "", "x"}, list,
                                  message),
                  ListEditDone);
        Lines lines = LinesOnDisk(RecordPath);
        std::vector<Record> records;
        ReadRecordFile(RecordPath, records);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), IsBackslashLine),
                  static_cast<long>(records.size()) + 1);
        EXPECT_TRUE(IsBackslashLine(lines.front()) && IsBackslashLine(lines.back()));
        EXPECT_EQ(RecordKeys(records, 1), list.items);
        for (const Record& r : records) EXPECT_EQ(r.size(), 3u);
    }
}

TEST_F(RecordsTest, DuplicatesAreRefusedWithoutRegardToCase) {
    WriteRaw(ListDisk, Crlf({"H2+O2>H2O", "Sølv", "c"}));
    struct Case {
        const char* key;
        int selected;
        ListOperation op;
        ListEditStatus status;
    } cases[] = {
        {"h2+o2>h2o", 2, ListAfter, ListEditDuplicate},
        {"SØLV", 0, ListBefore, ListEditDuplicate},
        {"SØLV", 0, ListReplace, ListEditDuplicate},  // replaces another entry
        {"SØLV", 1, ListReplace, ListEditDone},       // replaces that very entry
    };
    for (const Case& c : cases) {
        ListBoxState list = ListOf(c.selected);
        const ListBoxState before = list;
        const std::string bytes = ReadRaw(ListDisk);
        std::string message;
        EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, c.op, c.key, {c.key}, list, message),
                  c.status) << c.key;
        if (c.status == ListEditDuplicate) {
            EXPECT_EQ(message, "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen en ligning\n"
                               "som fra før befinner seg i listen!\n\n");
            EXPECT_EQ(list.items, before.items);
            EXPECT_EQ(list.selected, before.selected);
            EXPECT_EQ(ReadRaw(ListDisk), bytes);
        }
    }
    EXPECT_EQ(LinesOnDisk(ListPath), (Lines{"H2+O2>H2O", "SØLV", "c"}));
}

TEST_F(RecordsTest, MessagesFollowTheLanguage) {
    WriteRaw(ListDisk, Crlf({"a", "b"}));
    ListBoxState list = ListOf(-1);
    std::string message;
    EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "x", {"x"}, list, message),
              ListEditMissingHighlight);
    EXPECT_EQ(message,
              "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!");
    LanguageCode = LanguageEnglish;
    EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "x", {"x"}, list, message),
              ListEditMissingHighlight);
    EXPECT_EQ(message,
              "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during "
              "add/delete!");
    list.selected = 0;
    EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "A", {"A"}, list, message),
              ListEditDuplicate);
    EXPECT_EQ(message, "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box "
                       "equation!\n\n");
    EXPECT_EQ(ReadRaw(ListDisk), Crlf({"a", "b"}));
}

TEST_F(RecordsTest, MissingFileIsAnEmptyListAndTakesANewEntry) {
    ListBoxState list;
    EXPECT_EQ(ReadLineList(ListPath, list.items), FileMissing);
    EXPECT_TRUE(list.items.empty());
    std::string message;
    ASSERT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "N", {"N"}, list, message),
              ListEditDone);
    EXPECT_EQ(ReadRaw(ListDisk), "N\r\n");

    list = RecordListOf(-1);
    EXPECT_TRUE(list.items.empty());
    ASSERT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListReplace, "N", {"N", "v"}, list,
                              message),
              ListEditDone);
    EXPECT_EQ(ReadRaw(RecordDisk), "\\\r\nN\r\nv\r\n\\\r\n");
    EXPECT_EQ(list.items, Lines{"N"});
    EXPECT_EQ(list.selected, 0);

    // An empty record file is taken as one without records, too.
    WriteRaw(RecordDisk, "");
    list = RecordListOf(-1);
    ASSERT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListAfter, "M", {"M"}, list, message),
              ListEditDone);
    EXPECT_EQ(ReadRaw(RecordDisk), "\\\r\nM\r\n\\\r\n");
}

TEST_F(RecordsTest, ReadOnlyFileIsShownButNeverChanged) {
    for (RecordLayout layout : {LineListLayout, RecordFileLayout}) {
        const bool records = layout == RecordFileLayout;
        const char* path = records ? RecordPath : ListPath;
        const char* disk = records ? RecordDisk : ListDisk;
        const std::string bytes = Crlf(records ? RecordLines({"a", "b"}) : Lines{"a", "b"});
        WriteRaw(disk, bytes);
        MakeReadOnly(disk);
        ListBoxState list = records ? RecordListOf(0) : ListOf(0);
        EXPECT_EQ(list.items, (Lines{"a", "b"}));
        const Lines entry = records ? Lines{"N", "v"} : Lines{"N"};
        for (ListOperation op : {ListBefore, ListAfter, ListReplace, ListDelete}) {
            std::string message;
            LanguageCode = op == ListDelete ? LanguageEnglish : LanguageNorwegian;
            EXPECT_EQ(InsertListEntry(path, layout, op, "N", entry, list, message),
                      ListEditFileError);
            EXPECT_EQ(message, FileWriteErrorText(LanguageCode, path));
            EXPECT_EQ(list.items, (Lines{"a", "b"}));  // the list is restored
            EXPECT_EQ(list.selected, 0);
            EXPECT_EQ(ReadRaw(disk), bytes);
        }
        EXPECT_EQ(CountEntries("dats/datfiles/atomdata"), records ? 2 : 1);
    }
}

TEST_F(RecordsTest, UnreadableFileIsNeverReplaced) {
    std::filesystem::create_directories(ListDisk);  // a folder where the file should be
    ListBoxState list;
    EXPECT_EQ(ReadLineList(ListPath, list.items), FileReadError);
    std::string message;
    EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "N", {"N"}, list, message),
              ListEditFileError);
    // A file that cannot be read is named and said to be unreadable, not unwritable.
    EXPECT_EQ(message, "FILFEIL\n\nFilen dats\\datfiles\\atomdata\\balequ.dat kunne ikke leses. "
                       "Ingenting er endret.");
    EXPECT_TRUE(list.items.empty());
    EXPECT_TRUE(std::filesystem::is_directory(ListDisk));
}

TEST_F(RecordsTest, RecordFileWithoutItsSeparatorLineIsToldAndKept) {
    const std::string bytes = "a line list\r\nnot records\r\n";
    WriteRaw(RecordDisk, bytes);
    std::vector<Record> records{Record{"stale"}};
    EXPECT_EQ(ReadRecordFile(RecordPath, records), FileNoRecords);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(FileReadErrorText(LanguageEnglish, RecordPath, FileNoRecords),
              "FILE ERROR\n\nThe file dats\\datfiles\\atomdata\\redox.dat has no separator line (a "
              "line \\) and cannot be read as records.");
    ListBoxState list;
    std::string message;
    LanguageCode = LanguageEnglish;
    EXPECT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListAfter, "N", {"N", "v"}, list,
                              message),
              ListEditFileError);
    EXPECT_EQ(message, FileReadErrorText(LanguageEnglish, RecordPath, FileNoRecords) +
                           " Nothing was changed.");
    EXPECT_EQ(ReadRaw(RecordDisk), bytes);
    // Blank lines alone hold no record and need no separator: such a file takes a new record.
    WriteRaw(RecordDisk, "\r\n\r\n");
    EXPECT_EQ(ReadRecordFile(RecordPath, records), FileOk);
    EXPECT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListAfter, "N", {"N", "v"}, list,
                              message),
              ListEditDone);
}

// A binary or foreign file in a line list's place (a spectrum's FID, a program's own file) is
// no list: it is named and refused, and an edit writes nothing, where before it was listed line
// by line and rewritten. Tabs, CR LF and LF alone, and bytes beyond ASCII are list text.
TEST_F(RecordsTest, ALineListThatHoldsBytesNoListHoldsIsNamedAndKept) {
    const struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a FID", std::string("\x00\x00\x04\x00\x31\x2e\x30\x00\x8f\x9d\xff\xfe\r\n\x07\x1b", 16)},
        {"a NUL at the end", std::string("H2+O2>H2O\r\nC+O2>CO2\r\n\0", 22)},
        {"a bell", "H2+O2>H2O\r\nline\x07with a bell\r\n"},
        {"an escape", "\x1b[1mH2+O2>H2O\r\n"},
        {"a delete", "H2+O2>H2O\x7f\r\n"},
    };
    LanguageCode = LanguageEnglish;
    for (const Case& c : cases) {
        WriteRaw(ListDisk, c.bytes);
        ListBoxState list{{"stale"}, 0};
        EXPECT_EQ(ReadLineList(ListPath, list.items), FileNotAList) << c.what;
        EXPECT_TRUE(list.items.empty()) << c.what;
        std::vector<std::string> keys;
        EXPECT_EQ(ReadListKeys({ListPath, LineListLayout}, keys), FileNotAList) << c.what;
        for (const ListOperation op : {ListBefore, ListAfter, ListReplace, ListDelete}) {
            list.items = {"H2+O2>H2O"};
            list.selected = 0;
            std::string message;
            EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, op, "N", {"N"}, list, message), ListEditFileError)
                << c.what << op;
            EXPECT_EQ(message, FileReadErrorText(LanguageEnglish, ListPath, FileNotAList) + " Nothing was changed.");
        }
        EXPECT_EQ(ReadRaw(ListDisk), c.bytes) << c.what;
    }
    EXPECT_EQ(FileReadErrorText(LanguageEnglish, ListPath, FileNotAList),
              "FILE ERROR\n\nThe file dats\\datfiles\\atomdata\\balequ.dat holds control characters (such as NUL) "
              "that no list holds, and was not read as a list.");
    // What a list may hold.
    WriteRaw(ListDisk, "a\tb\r\nc\nd\rø\xe6\x81\r\n");
    Lines lines;
    EXPECT_EQ(ReadLineList(ListPath, lines), FileOk);
    EXPECT_EQ(lines, (Lines{"a\tb", "c", "d", "ø\xe6\x81"}));
}

TEST_F(RecordsTest, FilesTooLargeAreRefusedByName) {
    WriteRaw(ListDisk, std::string(DataFileSizeLimit + 1, 'x'));
    ListBoxState list;
    EXPECT_EQ(ReadLineList(ListPath, list.items), FileTooLarge);
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(FileReadErrorText(LanguageNorwegian, ListPath, FileTooLarge),
              "FILFEIL\n\nFilen dats\\datfiles\\atomdata\\balequ.dat er større enn 8 MB og ble "
              "ikke lest.");
    std::string message;
    EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "N", {"N"}, list, message),
              ListEditFileError);
    EXPECT_EQ(std::filesystem::file_size(ListDisk), DataFileSizeLimit + 1);
    EXPECT_EQ(FileReadErrorText(LanguageNorwegian, ListPath, FileOk), "");
    EXPECT_EQ(FileReadErrorText(LanguageNorwegian, ListPath, FileMissing), "");
}

TEST_F(RecordsTest, LongLinesAndAMissingFinalLineFeedSurvive) {
    const std::string longLine(5000, 'q');
    WriteRaw(ListDisk, "a\r\n" + longLine + "\r\nlast");  // no line feed after "last"
    ListBoxState list = ListOf(0);
    EXPECT_EQ(list.items, (Lines{"a", longLine, "last"}));
    std::string message;
    ASSERT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "N", {"N"}, list, message),
              ListEditDone);
    EXPECT_EQ(ReadRaw(ListDisk), Crlf({"a", "N", longLine, "last"}));

    WriteRaw(RecordDisk, "\\\nk1\n" + longLine + "\n\\\nk2\nv2\n\\");
    std::vector<Record> records;
    ASSERT_EQ(ReadRecordFile(RecordPath, records), FileOk);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(RecordField(records[0], 2), longLine);
    list = RecordListOf(1);
    ASSERT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListAfter, "k3", {"k3", "v3"}, list,
                              message),
              ListEditDone);
    EXPECT_EQ(ReadRaw(RecordDisk),
              Crlf({"\\", "k1", longLine, "\\", "k2", "v2", "\\", "k3", "v3", "\\"}));
}

TEST_F(RecordsTest, ReadsRecordsBetweenBackslashLines) {
    WriteRaw(RecordDisk, Crlf({"stray", "\\", "Fe", "", "7", "\\x", "Cu", "\\", "unclosed"}));
    std::vector<Record> records;
    ASSERT_EQ(ReadRecordFile(RecordPath, records), FileOk);
    ASSERT_EQ(records.size(), 2u);  // backslash lines minus one
    EXPECT_EQ(records[0], (Record{"Fe", "", "7"}));
    EXPECT_EQ(records[1], (Record{"Cu"}));
    EXPECT_EQ(RecordField(records[0], 3), "7");
    EXPECT_EQ(RecordField(records[1], 3), "");
    EXPECT_EQ(RecordField(records[1], 0), "");
    EXPECT_EQ(RecordKeys(records, 1), (Lines{"Fe", "Cu"}));
    EXPECT_EQ(FindRecord(records, 1, "Cu"), 1);
    EXPECT_EQ(FindRecord(records, 1, "cu"), -1);  // letters in the same case
}

TEST_F(RecordsTest, EditsThatWouldBreakTheFileAreRefused) {
    WriteRaw(RecordDisk, Crlf(RecordLines({"a"})));
    const std::string bytes = ReadRaw(RecordDisk);
    ListBoxState list = RecordListOf(0);
    std::string message;
    // A field line that would open a record, or a line break inside a line.
    EXPECT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListAfter, "N", {"N", "\\v"}, list,
                              message),
              ListEditBadEntry);
    EXPECT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListAfter, "N", {"N\nv"}, list,
                              message),
              ListEditBadEntry);
    // A byte no line list holds, in a line list's entry (as typed, the editors drop it).
    WriteRaw(ListDisk, "a\r\n");
    ListBoxState lines = ListOf(0);
    for (const std::string& key : {std::string("N\x07"), std::string("N\0", 2), std::string("\x1b")})
        EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, key, {key}, lines, message), ListEditBadEntry);
    EXPECT_EQ(ReadRaw(ListDisk), "a\r\n");
    EXPECT_EQ(ListLineText("N\x07\x1b[1m\tø\x7f\n"), "N[1m\tø\n");
    // A list that is not in step with its file: nothing is written, the list is read again.
    ListBoxState stale;
    stale.items = {"a", "b", "c"};
    stale.selected = 2;
    EXPECT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListAfter, "N", {"N", "v"}, stale, message),
              ListEditFileChanged);
    EXPECT_EQ(stale.items, Lines{"a"});
    EXPECT_EQ(stale.selected, 0);  // "c" is gone: the first entry
    EXPECT_EQ(ReadRaw(RecordDisk), bytes);
    // Delete with nothing to delete.
    ListBoxState none = list;
    none.selected = -1;
    EXPECT_EQ(DeleteListEntry(RecordPath, RecordFileLayout, none, message), ListEditNothing);
    ListBoxState empty;
    EXPECT_EQ(DeleteListEntry(RecordPath, RecordFileLayout, empty, message), ListEditNothing);
    EXPECT_EQ(ReadRaw(RecordDisk), bytes);
}

// Another window or program changed the file after the list was read: the command must not
// act on whatever record now stands at the selected index.
TEST_F(RecordsTest, AFileChangedUnderneathIsNeverEdited) {
    struct Case {
        const char* name;
        RecordLayout layout;
        Lines shown;  // the list as read
        int selected;
        Lines fileNow;  // the entries the file holds by the time of the command
        ListOperation op;
        Lines reloaded;
        int reselected;
    } cases[] = {
        {"Delete after the first record went",
         RecordFileLayout,
         {"a", "b", "c"},
         1,
         {"b", "c"},
         ListDelete,
         {"b", "c"},
         0},
        {"Replace after a record came in front",
         RecordFileLayout,
         {"a", "b"},
         1,
         {"x", "a", "b"},
         ListReplace,
         {"x", "a", "b"},
         2},
        {"After when the selected one was renamed",
         RecordFileLayout,
         {"a", "b"},
         1,
         {"a", "B"},
         ListAfter,
         {"a", "B"},
         0},
        {"Before into a line list that grew", LineListLayout, {"a"}, 0, {"a", "b"}, ListBefore, {"a", "b"}, 0},
        {"Delete when the file went away", LineListLayout, {"a", "b"}, 1, {}, ListDelete, {}, -1},
    };
    for (const Case& c : cases) {
        const bool records = c.layout == RecordFileLayout;
        const char* path = records ? RecordPath : ListPath;
        const char* disk = records ? RecordDisk : ListDisk;
        std::filesystem::remove(disk);
        if (!c.fileNow.empty()) WriteRaw(disk, Crlf(records ? RecordLines(c.fileNow) : c.fileNow));
        const std::string bytes = ReadRaw(disk);
        ListBoxState list{c.shown, c.selected};
        std::string message;
        LanguageCode = LanguageEnglish;
        EXPECT_EQ(InsertListEntry(path, c.layout, c.op, "N", records ? Lines{"N", "N-v"} : Lines{"N"}, list, message),
                  ListEditFileChanged)
            << c.name;
        EXPECT_EQ(message,
                  "LIST CHANGED\n\nThe file was changed by another window or program.\n"
                  "The list has been read again; nothing was changed.")
            << c.name;
        EXPECT_EQ(list.items, c.reloaded) << c.name;
        EXPECT_EQ(list.selected, c.reselected) << c.name;
        EXPECT_EQ(ReadRaw(disk), bytes) << c.name;
        EXPECT_EQ(std::filesystem::exists(disk), !c.fileNow.empty()) << c.name;
    }
    // In step again, the command goes through.
    WriteRaw(RecordDisk, Crlf(RecordLines({"b", "c"})));
    ListBoxState list{{"a", "b", "c"}, 1};
    std::string message;
    ASSERT_EQ(DeleteListEntry(RecordPath, RecordFileLayout, list, message), ListEditFileChanged);
    ASSERT_EQ(DeleteListEntry(RecordPath, RecordFileLayout, list, message), ListEditDone);
    EXPECT_EQ(ReadRaw(RecordDisk), Crlf(RecordLines({"c"})));
    LanguageCode = LanguageNorwegian;
    list.items.push_back("d");
    EXPECT_EQ(DeleteListEntry(RecordPath, RecordFileLayout, list, message), ListEditFileChanged);
    EXPECT_EQ(message,
              "LISTEN ER ENDRET\n\nFilen er endret av et annet vindu eller program.\n"
              "Listen er lest inn på nytt; ingenting er endret.");
}

// Two programs adding to one list at once: each edit is checked and written while the file is
// held, so an edit the other program's save overtook is refused (and retried), never lost.
TEST_F(RecordsTest, TwoProgramsEditingAtOnceLoseNothing) {
    WriteRaw(ListDisk, "");
    auto adder = [](char who) {
        return [who] {
            for (int i = 0; i < 25;) {
                ListBoxState list;
                if (ReadLineList(ListPath, list.items) != FileOk) return 2;
                list.selected = static_cast<int>(list.items.size()) - 1;
                const std::string key = std::string(1, who) + std::to_string(i);
                std::string message;
                const ListEditStatus status =
                    InsertListEntry(ListPath, LineListLayout, ListAfter, key, {key}, list, message);
                if (status == ListEditDone) ++i;
                else if (status != ListEditFileChanged) return 3;
            }
            return 0;
        };
    };
    kit::Child children[2];
    for (int k = 0; k < 2; ++k) children[k] = kit::Child(adder("ab"[k]));
    for (kit::Child& child : children) EXPECT_EQ(child.Wait(), 0);
    Lines lines = LinesOnDisk(ListPath);
    EXPECT_EQ(lines.size(), 50u);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());

    // While another program holds the file, an edit waits and then says it is busy.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    kit::Child holder([&] {
        const FileRewriteLock hold(ListPath);
        char byte = 'x';
        return ::write(ready[1], &byte, 1) == 1 && ::read(release[0], &byte, 1) == 1 ? 0 : 1;
    });
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    const std::string bytes = ReadRaw(ListDisk);
    ListBoxState list = ListOf(0);
    std::string message;
    LanguageCode = LanguageEnglish;
    EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "N", {"N"}, list, message), ListEditFileError);
    EXPECT_EQ(message, FileWriteErrorText(LanguageEnglish, ListPath, FileBusy));
    EXPECT_EQ(ReadRaw(ListDisk), bytes);
    EXPECT_EQ(list.items.size(), 50u);
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    EXPECT_EQ(holder.Wait(), 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

// A program that takes no lock rewrites the list while an edit saves it (after the edit read
// and checked the file, before its rename), in place or by a file renamed over it, or removes it:
// the edit writes nothing and says the list changed, and the list shows what the other program
// left, which stays in the file.
TEST_F(RecordsTest, AnEditWritesNothingOverAListAProgramWithoutALockRewrote) {
    const std::string theirs = Crlf({"C+O2>CO2", "N2+H2>NH3"});
    const struct Case {
        const char* how;
        bool removes, byRename;
        Lines listed;
    } cases[] = {
        {"in place", false, false, {"C+O2>CO2", "N2+H2>NH3"}},
        {"by rename", false, true, {"C+O2>CO2", "N2+H2>NH3"}},
        {"removed", true, false, {}},
    };
    for (const Case& c : cases) {
        WriteRaw(ListDisk, Crlf({"H2+O2>H2O", "C+O2>CO2"}));
        ListBoxState list = ListOf(1);
        WhileSaving = [&theirs, &c] {
            kit::Child other([&theirs, &c] {
                return c.removes ? ::unlink(ListDisk) : WriteWithoutLock(ListDisk, theirs, c.byRename);
            });
            EXPECT_EQ(other.Wait(), 0);
        };
        std::string message;
        LanguageCode = LanguageEnglish;
        EXPECT_EQ(InsertListEntry(ListPath, LineListLayout, ListAfter, "Fe+S>FeS", {"Fe+S>FeS"}, list, message),
                  ListEditFileChanged)
            << c.how;
        EXPECT_FALSE(WhileSaving);
        EXPECT_EQ(message, ListChangedText(LanguageEnglish));
        EXPECT_EQ(list.items, c.listed) << c.how;
        EXPECT_EQ(list.selected, c.removes ? -1 : 0) << c.how;  // the selected entry, where the file has it now
        EXPECT_EQ(ReadRaw(ListDisk), c.removes ? "" : theirs) << c.how;
        EXPECT_EQ(CountEntries("dats/datfiles/atomdata"), c.removes ? 0 : 1) << c.how;
    }
}

// Each list names its entries in its own messages.
TEST_F(RecordsTest, MessagesNameTheListsEntries) {
    WriteRaw(RecordDisk, Crlf(RecordLines({"CO"})));
    struct Case {
        ListNoun noun;
        HighlightEnding ending;
        int language;
        const char* duplicate;
        const char* highlight;
    } cases[] = {
        {FormulaNoun, HighlightBeforeUsing, LanguageEnglish,
         "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box formula!\n\n",
         "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using "
         "add/delete options!"},
        {FormulaNoun, HighlightBeforeUsing, LanguageNorwegian,
         "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen en formel\nsom fra før befinner seg i "
         "listen!\n\n",
         "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"},
        {WordNoun, HighlightDuring, LanguageNorwegian,
         "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen et ord\nsom fra før befinner seg i "
         "listen!\n\n",
         "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"},
        {NameNoun, HighlightDuring, LanguageEnglish,
         "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box element!\n\n",
         "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!"},
    };
    for (const Case& c : cases) {
        LanguageCode = c.language;
        ListFileFormat file;
        file.path = RecordPath;
        file.noun = c.noun;
        file.ending = c.ending;
        ListBoxState list = RecordListOf(0);
        std::string message;
        EXPECT_EQ(EditListFile(file, ListAfter, {"Co", "v"}, list, message), ListEditDuplicate);
        EXPECT_EQ(message, c.duplicate);
        list.selected = -1;
        EXPECT_EQ(EditListFile(file, ListAfter, {"Cu", "v"}, list, message), ListEditMissingHighlight);
        EXPECT_EQ(message, c.highlight);
    }
    EXPECT_EQ(ReadRaw(RecordDisk), Crlf(RecordLines({"CO"})));
}

// A record keyed on its second line, of a fixed size, whose key the file stores with at most
// five characters.
TEST_F(RecordsTest, KeyOnItsOwnLineAndWithinItsLimit) {
    ListFileFormat file;
    file.path = RecordPath;
    file.recordLines = 3;
    file.keyLine = 2;
    file.keyLimit = 5;
    file.noun = FormulaNoun;
    WriteRaw(RecordDisk, Crlf({"\\", "", "Fe", "7", "\\", "", "Cu", "8", "\\"}));
    ListBoxState list;
    ASSERT_EQ(ReadListKeys(file, list.items), FileOk);
    EXPECT_EQ(list.items, (Lines{"Fe", "Cu"}));
    list.selected = 1;
    std::string message;
    ASSERT_EQ(EditListFile(file, ListBefore, {"", "Zn", "9"}, list, message), ListEditDone);
    EXPECT_EQ(list.items, (Lines{"Fe", "Zn", "Cu"}));
    EXPECT_EQ(list.selected, 1);
    Record record;
    ASSERT_TRUE(FindListRecord(file, "Zn", record));
    EXPECT_EQ(record, (Record{"", "Zn", "9"}));
    EXPECT_FALSE(FindListRecord(file, "zn", record));  // letters in the same case

    const std::string bytes = ReadRaw(RecordDisk);
    LanguageCode = LanguageEnglish;
    EXPECT_EQ(EditListFile(file, ListAfter, {"", "CuSO4*", "1"}, list, message), ListEditKeyTooLong);
    EXPECT_EQ(message, "ILLEGAL LENGTH\n\nA list box formula may hold at most 5 characters!");
    LanguageCode = LanguageNorwegian;
    EXPECT_EQ(EditListFile(file, ListAfter, {"", "CuSO4*", "1"}, list, message), ListEditKeyTooLong);
    EXPECT_EQ(message, "ULOVLIG LENGDE\n\nEn formel i listen kan ha høyst 5 tegn!");
    // A record of another size, or whose key line is missing.
    EXPECT_EQ(EditListFile(file, ListAfter, {"", "Ag"}, list, message), ListEditBadEntry);
    EXPECT_EQ(ReadRaw(RecordDisk), bytes);
    EXPECT_EQ(list.items, (Lines{"Fe", "Zn", "Cu"}));
}

// Lines in front of the first backslash line belong to no record; every command keeps them. A
// file with lines but no backslash line at all is no record file: it is told and kept.
// Every byte a line can hold comes back as the editors wrote it: their files are 1252 text,
// also where the bytes happen to form UTF-8 ("Ã¦" is the 1252 reading of the UTF-8 "æ"), so
// the next edit finds the file as the list shows it.
TEST_F(RecordsTest, EveryByteComesBackAsWritten) {
    std::string every = "k";  // a record file's line (a line list's keeps to list text)
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r') every += static_cast<char>(b);
    const std::string listText = ListLineText(every);
    // Keys that together are well-formed UTF-8: every byte 1252 defines above 127 as the lead
    // or a continuation byte of a sequence.
    const auto defined = [](int b) { return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D; };
    Lines sequences = {"\xC3\xA6\xC3\xB8"};
    for (int b = 0x80; b <= 0xBF; ++b)
        if (defined(b)) sequences.push_back(std::string("\xC3") + static_cast<char>(b));
    for (int b = 0xC2; b <= 0xDF; ++b) sequences.push_back(std::string(1, static_cast<char>(b)) + "\xA6");
    for (int b = 0xE0; b <= 0xEF; ++b)
        sequences.push_back(std::string(1, static_cast<char>(b)) + (b == 0xED ? "\x9E\xA6" : "\xA6\xA6"));
    for (int b = 0xF0; b <= 0xF4; ++b)
        sequences.push_back(std::string(1, static_cast<char>(b)) + (b == 0xF4 ? "\x80\xA6\xA6" : "\xA6\xA6\xA6"));
    Lines utf8Like;  // numbered, so that no two are the same key but for letter case
    for (size_t i = 0; i < sequences.size(); ++i) utf8Like.push_back(std::to_string(i) + " " + sequences[i]);

    for (const Lines& given : {Lines{every}, utf8Like}) {
        for (RecordLayout layout : {LineListLayout, RecordFileLayout}) {
            const bool lines = layout == LineListLayout;
            const Lines keys = lines && given.front() == every ? Lines{listText} : given;
            ListFileFormat file;
            file.path = lines ? ListPath : RecordPath;
            file.layout = layout;
            std::filesystem::remove(lines ? ListDisk : RecordDisk);
            ListBoxState list;
            std::string message;
            std::string expected = lines ? "" : "\\\r\n";
            for (const std::string& key : keys) {
                const Record entry = lines ? Record{key} : Record{key, "v" + key};
                ASSERT_EQ(EditListFile(file, ListAfter, entry, list, message), ListEditDone) << message;
                expected += lines ? key + "\r\n" : key + "\r\nv" + key + "\r\n\\\r\n";
            }
            EXPECT_EQ(ReadRaw(lines ? ListDisk : RecordDisk), expected);
            std::vector<std::string> read;
            EXPECT_EQ(ReadListKeys(file, read), FileOk);
            EXPECT_EQ(read, keys) << layout;
            Record record;
            ASSERT_TRUE(FindListRecord(file, keys.back(), record)) << layout;
            EXPECT_EQ(record.back(), lines ? keys.back() : "v" + keys.back());
            list.selected = 0;
            EXPECT_EQ(EditListFile(file, ListDelete, {}, list, message), ListEditDone) << message;
        }
    }
}

TEST_F(RecordsTest, LinesOutsideTheRecordsAreKept) {
    for (ListOperation op : {ListBefore, ListAfter, ListReplace}) {
        WriteRaw(RecordDisk, Crlf({"comment", "\\"}));
        ListBoxState list = RecordListOf(-1);
        std::string message;
        ASSERT_EQ(InsertListEntry(RecordPath, RecordFileLayout, op, "N", {"N", "v"}, list, message), ListEditDone);
        EXPECT_EQ(ReadRaw(RecordDisk), Crlf({"comment", "\\", "N", "v", "\\"})) << op;
        EXPECT_EQ(list.items, Lines{"N"});
        EXPECT_EQ(list.selected, 0);
        ASSERT_EQ(DeleteListEntry(RecordPath, RecordFileLayout, list, message), ListEditDone);
        EXPECT_EQ(ReadRaw(RecordDisk), Crlf({"comment", "\\"})) << op;
    }
    WriteRaw(RecordDisk, Crlf({"stray", "lines"}));
    ListBoxState list;
    std::vector<Record> records;
    EXPECT_EQ(ReadRecordFile(RecordPath, records), FileNoRecords);
    std::string message;
    ASSERT_EQ(InsertListEntry(RecordPath, RecordFileLayout, ListAfter, "N", {"N", "v"}, list, message),
              ListEditFileError);
    EXPECT_EQ(ReadRaw(RecordDisk), Crlf({"stray", "lines"}));
}

// A list that keeps an empty record: Delete of the only entry leaves a record of empty lines,
// listed as one empty entry; with more entries Delete is as in every list, and the empty record
// is an entry like any other.
TEST_F(RecordsTest, DeleteOfTheOnlyEntryCanLeaveAnEmptyRecord) {
    ListFileFormat file;
    file.path = RecordPath;
    file.recordLines = 3;
    file.keepEmptyRecord = true;
    const Lines empty = {"\\", "", "", "", "\\"};
    WriteRaw(RecordDisk, Crlf({"\\", "a", "", "x", "\\", "b", "", "y", "\\"}));
    ListBoxState list;
    ASSERT_EQ(ReadListKeys(file, list.items), FileOk);
    list.selected = 0;
    std::string message;
    ASSERT_EQ(EditListFile(file, ListDelete, {}, list, message), ListEditDone);
    EXPECT_EQ(ReadRaw(RecordDisk), Crlf({"\\", "b", "", "y", "\\"}));
    EXPECT_EQ(list.items, Lines{"b"});
    EXPECT_EQ(list.selected, 0);
    // Twice: the second Delete takes away the empty record it leaves and leaves it again.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(EditListFile(file, ListDelete, {}, list, message), ListEditDone);
        EXPECT_EQ(message, "");
        EXPECT_EQ(ReadRaw(RecordDisk), Crlf(empty));
        EXPECT_EQ(list.items, Lines{""});
        EXPECT_EQ(list.selected, 0);
        ListBoxState read;
        ASSERT_EQ(ReadListKeys(file, read.items), FileOk);
        EXPECT_EQ(read.items, list.items);
    }
    ASSERT_EQ(EditListFile(file, ListAfter, {"c", "", "z"}, list, message), ListEditDone);
    EXPECT_EQ(ReadRaw(RecordDisk), Crlf({"\\", "", "", "", "\\", "c", "", "z", "\\"}));
    EXPECT_EQ(list.items, (Lines{"", "c"}));
    EXPECT_EQ(list.selected, 1);
}

TEST(StoredFieldLine, CutPackedAndNeverOpeningARecord) {
    struct Case {
        std::string typed;
        std::size_t length;
        StoredFieldKind kind;
        std::string line;
    } cases[] = {
        {"\\navn", 0, PlainFieldText, " navn"},
        {std::string(300, 'n'), 251, PlainFieldText, std::string(251, 'n')},
        {"a\\b", 0, PlainFieldText, "a\\b"},  // only a leading backslash opens a record
        {"one\r\n\\two", 0, MultiLineFieldText, "one\x07\\two"},
        {"\\one\r\ntwo", 0, MultiLineFieldText, " one\x07two"},
        {"1 2\\x\r\n3\x07 4", 0, DataFieldText,
         "1 2 x\x07"
         "3  4"},
        {"abcdef\r\ngh", 4, MultiLineFieldText, "abcd"},
        {"ab\r\ncd\r\nef", 7, MultiLineFieldText, "ab\x07" "cd\x07" "e"},  // a line break is one stored BEL
    };
    for (const Case& c : cases) EXPECT_EQ(StoredFieldLine(c.typed, c.length, c.kind), c.line) << c.typed;
}

TEST(MultiLineText, PacksLineFeedsAsBellAndBack) {
    EXPECT_EQ(PackMultiLineText("one\r\ntwo\tx\r\n\x01three"), "one\x07two\tx\x07three");
    EXPECT_EQ(UnpackMultiLineText("one\x07two\tx\x07three"), "one\r\ntwo\tx\r\nthree");
    EXPECT_EQ(PackMultiLineText("Sølv"), "Sølv");
}

TEST(FileWriteErrorText, NamesTheFileEnglishOnlyForEnglish) {
    EXPECT_EQ(FileWriteErrorText(LanguageEnglish, "dats\\a.dat"),
              "FILE ERROR\n\nThe file dats\\a.dat could not be written. Nothing was changed.");
    EXPECT_EQ(FileWriteErrorText(LanguageNorwegian, "dats\\a.dat"),
              "FILFEIL\n\nFilen dats\\a.dat kunne ikke skrives. Ingenting er endret.");
    EXPECT_EQ(FileWriteErrorText(0, "x"), FileWriteErrorText(LanguageNorwegian, "x"));
    EXPECT_EQ(FileWriteErrorText(LanguageEnglish, "dats\\a.dat", FileBusy),
              "FILE BUSY\n\nThe file dats\\a.dat is being saved by another program. Nothing was changed; try "
              "again in a moment.");
    EXPECT_EQ(FileWriteErrorText(LanguageNorwegian, "dats\\a.dat", FileBusy),
              "FILEN ER OPPTATT\n\nFilen dats\\a.dat lagres av et annet program. Ingenting er endret; prøv igjen "
              "om litt.");
    // A full disk or quota is named as the reason.
    EXPECT_EQ(FileWriteErrorText(LanguageEnglish, "dats\\a.dat", FileDiskFull),
              "DISK FULL\n\nThe file dats\\a.dat could not be written: no space is left on the disk (or your disk "
              "quota is used up). Nothing was changed; make room and try again.");
    EXPECT_EQ(FileWriteErrorText(LanguageNorwegian, "dats\\a.dat", FileDiskFull),
              "DISKEN ER FULL\n\nFilen dats\\a.dat kunne ikke skrives: det er ikke mer plass på disken (eller "
              "diskkvoten din er brukt opp). Ingenting er endret; frigjør plass og prøv igjen.");
}
