#include "core/files/files.h"

#include <vector>

#include "core/files/scratch_dir.h"

using Lines = std::vector<std::string>;

class FilesTest : public ScratchDirTest {};

TEST_F(FilesTest, ResolvesEachPartWithoutRegardToCase) {
    WriteRaw("DATS/datfiles/AtomData/balequ.dat", "x\r\n");
    WriteRaw("\xC3\xB8rn.dat", "");  // "ørn.dat" as the disk spells it (UTF-8)
    struct Case {
        const char* programPath;
        const char* diskPath;
    } cases[] = {
        {"dats\\datfiles\\atomdata\\balequ.dat", "DATS/datfiles/AtomData/balequ.dat"},
        {"DATS\\DATFILES\\ATOMDATA\\BALEQU.DAT", "DATS/datfiles/AtomData/balequ.dat"},
        {"dats/datfiles/atomdata/tmp.dat", "DATS/datfiles/AtomData/tmp.dat"},
        {"dats\\newdir\\Mixed.dat", "DATS/newdir/Mixed.dat"},
        {".\\dats\\\\datfiles", "DATS/datfiles"},
        {"ØRN.DAT", "\xC3\xB8rn.dat"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.programPath), c.diskPath) << c.programPath;
}

TEST_F(FilesTest, ExactSpellingWinsOverAnotherCase) {
    WriteRaw("Data/a.dat", "upper");
    WriteRaw("data/a.dat", "lower");
    WriteRaw("other/B.dat", "b");
    EXPECT_EQ(ResolvePath("data\\a.dat"), "data/a.dat");
    EXPECT_EQ(ResolvePath("Data\\a.dat"), "Data/a.dat");
    EXPECT_EQ(ResolvePath("DATA\\a.dat"), "Data/a.dat");  // first in byte order
    EXPECT_EQ(ResolvePath("OTHER\\b.DAT"), "other/B.dat");
}

TEST_F(FilesTest, AbsolutePathsResolveFromTheRoot) {
    WriteRaw("Sub/File.TXT", "x");
    std::string abs = dir_.string() + "\\sub\\file.txt";
    EXPECT_EQ(ResolvePath(abs), dir_.string() + "/Sub/File.TXT");
}

TEST_F(FilesTest, ReadsLinesWholeWithAnyLineEnd) {
    const std::string longLine(100000, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"no final line feed keeps the last character", "12\r\n44", {"12", "44"}},
        {"last line ends in CR only", "12\r\n44\r", {"12", "44"}},
        {"CR-only line ends", "a\rb\r\rc", {"a", "b", "", "c"}},
        {"CR LF split from a lone CR", "a\r\r\nb", {"a", "", "b"}},
        {"empty lines count", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
        {"empty file", "", {}},
        {"long line", "\\\r\n" + longLine + "\r\nend", {"\\", longLine, "end"}},
        {"1252 bytes stay", "S\xF8lv\r\n\xC6RE\r\n", {"Sølv", "ÆRE"}},
        {"UTF-8 converted", "S\xC3\xB8lv\n\xC3\x86RE\n", {"Sølv", "ÆRE"}},
        {"UTF-8 with BOM", "\xEF\xBB\xBFS\xC3\xB8lv\r\n", {"Sølv"}},
        // The program's own files (CR LF throughout) are 1252, whatever their bytes form.
        {"1252 text that forms UTF-8 stays", "\xC3\xA6\xC3\xB8\r\n\xC3\x85\xC2\xB0\r\n", {"Ã¦Ã¸", "Ã…Â°"}},
        {"UTF-8 with CR LF and a byte 1252 leaves undefined", "\xC3\x81S\r\n", {"ÁS"}},
        {"UTF-8 with a last line without its line end", "S\xC3\xB8lv\r\nS\xC3\xB8lv", {"Sølv", "Sølv"}},
        {"UTF-8 with LF and CR LF", "S\xC3\xB8lv\r\n\xC3\x86RE\n", {"Sølv", "ÆRE"}},
    };
    for (const Case& c : cases) {
        WriteRaw("f.dat", c.bytes);
        Lines lines{"stale"};
        EXPECT_EQ(ReadTextLines("F.DAT", lines), FileOk) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST_F(FilesTest, MissingAndUnreadableFilesAreToldApart) {
    Lines lines{"stale"};
    EXPECT_EQ(ReadTextLines("dats\\nothere.dat", lines), FileMissing);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(TextFileExists("dats\\nothere.dat"));

    std::filesystem::create_directories("dats/folder.dat");
    lines = {"stale"};
    EXPECT_EQ(ReadTextLines("dats\\folder.dat", lines), FileReadError);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(TextFileExists("dats\\folder.dat"));
}

TEST_F(FilesTest, ReadOnlyFileIsReadButNeverReplaced) {
    WriteRaw("dats/ro.dat", "old\r\n");
    MakeReadOnly("dats/ro.dat");
    EXPECT_TRUE(TextFileIsReadOnly("DATS\\RO.DAT"));
    Lines lines;
    EXPECT_EQ(ReadTextLines("dats\\ro.dat", lines), FileOk);
    EXPECT_EQ(lines, Lines{"old"});
    EXPECT_EQ(WriteTextLines("dats\\ro.dat", {"new"}), FileWriteError);
    EXPECT_EQ(ReadRaw("dats/ro.dat"), "old\r\n");
    EXPECT_EQ(CountEntries("dats"), 1);
}

TEST_F(FilesTest, WritesCp1252WithCrLfAndReplacesWholeFile) {
    WriteRaw("Dats/list.dat", "one\r\ntwo\r\nthree\r\n");
    ::chmod("Dats/list.dat", 0640);
    ASSERT_EQ(WriteTextLines("dats\\LIST.dat", {"Sølv", "", "x"}), FileOk);
    EXPECT_EQ(ReadRaw("Dats/list.dat"), "S\xF8lv\r\n\r\nx\r\n");
    EXPECT_EQ(CountEntries("Dats"), 1);  // no temporary file left
    struct stat st;
    ASSERT_EQ(::stat("Dats/list.dat", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the old file's permissions carry over

    ASSERT_EQ(WriteTextLines("dats\\new.dat", {}), FileOk);  // a new file, here empty
    EXPECT_EQ(ReadRaw("Dats/new.dat"), "");
    Lines lines;
    EXPECT_EQ(ReadTextLines("dats\\new.dat", lines), FileOk);
    EXPECT_TRUE(lines.empty());
}

TEST_F(FilesTest, WriteFailuresChangeNothing) {
    // The folder does not exist: nothing is created.
    EXPECT_EQ(WriteTextLines("nodir\\x.dat", {"a"}), FileWriteError);
    EXPECT_FALSE(std::filesystem::exists("nodir"));
    // The name is a folder: it stays a folder.
    std::filesystem::create_directories("dats/x.dat");
    EXPECT_EQ(WriteTextLines("dats\\x.dat", {"a"}), FileWriteError);
    EXPECT_TRUE(std::filesystem::is_directory("dats/x.dat"));
    EXPECT_EQ(CountEntries("dats"), 1);
}

TEST_F(FilesTest, CreatesMissingFoldersIntoExistingOnesOfAnyCase) {
    std::filesystem::create_directories("DATS");
    EXPECT_EQ(CreateFolder("dats\\htmfiles\\htmutil"), FileOk);
    EXPECT_TRUE(std::filesystem::is_directory("DATS/htmfiles/htmutil"));
    EXPECT_FALSE(std::filesystem::exists("dats"));
    EXPECT_EQ(CreateFolder("dats\\HTMFILES"), FileOk);  // already there
    WriteRaw("dats/file", "x");
    EXPECT_EQ(CreateFolder("dats\\file\\sub"), FileWriteError);
    EXPECT_EQ(CreateFolder("dats\\file"), FileWriteError);
    EXPECT_EQ(ReadRaw("dats/file"), "x");
}

TEST_F(FilesTest, LongLinesSurviveARoundTrip) {
    Lines lines = {std::string(70000, 'a'), "", "\\", "end without anything"};
    ASSERT_EQ(WriteTextLines("r.dat", lines), FileOk);
    Lines back;
    ASSERT_EQ(ReadTextLines("r.dat", back), FileOk);
    EXPECT_EQ(back, lines);
}

TEST_F(FilesTest, WholeTextsReadWithLineFeedsAndWriteWithCrLf) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"crlf", "a\r\nb\r\n", "a\nb\n"},
        {"no final line feed", "a\r\nb", "a\nb\n"},
        {"CR alone dropped", "a\r\nb\r", "a\nb\n"},
        {"empty", "", ""},
        {"UTF-8", "\xEF\xBB\xBFS\xC3\xB8lv\n", "S\xF8lv\n"},
    };
    for (const Case& c : cases) {
        WriteRaw("t.dat", c.bytes);
        std::string text = "stale";
        EXPECT_EQ(ReadTextFile("T.DAT", text), FileOk) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
    ASSERT_EQ(WriteTextFile("t.dat", "x\n\ny"), FileOk);
    EXPECT_EQ(ReadRaw("t.dat"), "x\r\n\r\ny\r\n");
    ASSERT_EQ(WriteTextFile("t.dat", ""), FileOk);
    EXPECT_EQ(ReadRaw("t.dat"), "");
    std::string text = "stale";
    EXPECT_EQ(ReadTextFile("missing.dat", text), FileMissing);
    EXPECT_EQ(text, "");
    MakeReadOnly("t.dat");
    EXPECT_EQ(WriteTextFile("t.dat", "new\n"), FileWriteError);
    EXPECT_EQ(ReadRaw("t.dat"), "");
}

// A text larger than the pieces a file is read and written in (a database of many megabytes):
// lines cross the pieces' borders, a last line without a line feed ends with CR LF, and the
// text reads back as written.
TEST_F(FilesTest, LargeTextsCrossThePiecesTheyAreReadAndWrittenIn) {
    std::string text;
    std::string bytes;
    for (int i = 0; bytes.size() < 3 * 1024 * 1024 + 17; ++i) {
        const std::string line(static_cast<size_t>(i % 23), static_cast<char>('a' + i % 26));
        text += line + "\n";
        bytes += line + "\r\n";
    }
    text += "end";
    bytes += "end\r\n";
    ASSERT_EQ(WriteTextFile("big.dat", text), FileOk);
    EXPECT_TRUE(ReadRaw("big.dat") == bytes);
    std::string read;
    ASSERT_EQ(ReadTextFile("big.dat", read, DatabaseFileSizeLimit), FileOk);
    EXPECT_TRUE(read == text + "\n");
}

// A text that begins with the bytes of a byte order mark ("ï»¿") is the one 1252 text a reader
// would take for UTF-8: it is written so that it still reads back as written, with every other
// byte a typed text can hold; the same bytes further on stay plain 1252.
TEST_F(FilesTest, TextBeginningLikeAByteOrderMarkReadsBackAsWritten) {
    std::string typed;  // every byte from 0x20 up that 1252 defines, tab and BEL
    for (int b = 0x20; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) typed += static_cast<char>(b);
    typed += "\t\a";
    const std::string mark = "\xEF\xBB\xBF";
    for (const Lines& lines : {Lines{mark}, Lines{mark + "\\", "x"}, Lines{mark + typed, "\xC3\xA6" + typed, ""},
                               Lines{mark + mark, "\xC3\x83"}}) {
        ASSERT_EQ(WriteTextLines("b.dat", lines), FileOk);
        Lines back;
        ASSERT_EQ(ReadTextLines("b.dat", back), FileOk);
        EXPECT_EQ(back, lines);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        ASSERT_EQ(WriteTextFile("b.dat", text), FileOk);
        std::string textBack;
        ASSERT_EQ(ReadTextFile("b.dat", textBack), FileOk);
        EXPECT_EQ(textBack, text);
    }
    ASSERT_EQ(WriteTextLines("b.dat", {"a", mark}), FileOk);
    EXPECT_EQ(ReadRaw("b.dat"), "a\r\n" + mark + "\r\n");
}

TEST_F(FilesTest, FilesBeyondTheirSizeLimitAreRefused) {
    WriteRaw("dats/big.dat", std::string(1000, 'x') + "\n");
    Lines lines{"stale"};
    EXPECT_EQ(ReadTextLines("dats\\big.dat", lines, 1000), FileTooLarge);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(ReadTextLines("dats\\big.dat", lines, 1001), FileOk);
    std::string text = "stale";
    EXPECT_EQ(ReadTextFile("dats\\big.dat", text, 999), FileTooLarge);
    EXPECT_EQ(text, "");
    // A file of line feeds within the size limit but beyond the line limit.
    WriteRaw("dats/feeds.dat", std::string(FileLineLimit + 1, '\n'));
    EXPECT_EQ(ReadTextLines("dats\\feeds.dat", lines), FileTooLarge);
    EXPECT_TRUE(lines.empty());
    WriteRaw("dats/feeds.dat", std::string(FileLineLimit, '\n'));
    EXPECT_EQ(ReadTextLines("dats\\feeds.dat", lines), FileOk);
    EXPECT_EQ(lines.size(), FileLineLimit);
}

TEST_F(FilesTest, SavingRemovesWhatInterruptedSavesLeft) {
    WriteRaw("dats/list.dat", "old\r\n");
    WriteRaw("dats/.list.dat.a1B2c3", "half a save");  // left by a save killed midway
    WriteRaw("dats/.list.dat.Zz9", "not ours: another name");
    WriteRaw("dats/.other.dat.a1B2c3", "another file's");
    ASSERT_EQ(WriteTextLines("dats\\list.dat", {"new"}), FileOk);
    EXPECT_EQ(ReadRaw("dats/list.dat"), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists("dats/.list.dat.a1B2c3"));
    EXPECT_TRUE(std::filesystem::exists("dats/.list.dat.Zz9"));
    EXPECT_TRUE(std::filesystem::exists("dats/.other.dat.a1B2c3"));
    EXPECT_EQ(CountEntries("dats"), 3);
}
