#include "core/files/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/files/scratch_dir.h"
#include "kit/child_process.h"
#include "kit/foreign_names.h"
#include "kit/full_disk.h"
#include "kit/unprivileged.h"

using Lines = std::vector<std::string>;

namespace {

// Run once, when set, after the next piece a read of the file layer gets (pread below).
std::function<void()> AfterReadPiece;

using kit::FailNextFsyncWith;
using kit::FailNextWriteWith;

}  // namespace

// Stands in for the system's pread in this program, through which the file layer reads: a test
// lets another program write the file in the middle of a read.
extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    using Pread = ssize_t (*)(int, void*, size_t, off_t);
    static const auto real = reinterpret_cast<Pread>(::dlsym(RTLD_NEXT, "pread"));
    const ssize_t got = real(fd, buffer, count, offset);
    if (AfterReadPiece) {
        const std::function<void()> run = std::move(AfterReadPiece);
        AfterReadPiece = nullptr;
        run();
    }
    return got;
}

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

// A working folder named outside 1252 (a home "čáhppes", a documents folder "Документы"): the
// program's own paths inside it still resolve and are read and written, the path on disk keeps
// the folder's real name, and a message shows what 1252 can of it.
TEST_F(FilesTest, AWorkingFolderNamedOutside1252KeepsItsNameOnDisk) {
    namespace fs = std::filesystem;
    const fs::path folder = dir_ / fs::u8path(kit::SamiHome) / fs::u8path(kit::RussianDocuments);
    fs::create_directories(folder / "DATS");
    fs::current_path(folder);
    ASSERT_EQ(WriteTextLines("dats\\x.dat", {"S\xF8lv"}), FileOk);
    Lines lines;
    ASSERT_EQ(ReadTextLines("DATS\\X.DAT", lines), FileOk);
    EXPECT_EQ(lines, Lines{"S\xF8lv"});
    EXPECT_EQ(DiskPath("dats\\help\\..\\.\\x.dat"), (folder / "DATS" / "x.dat").string());
    EXPECT_EQ(DiskPath("/tmp/a/../b"), "/tmp/b");
    EXPECT_EQ(DiskPath(""), "");
    struct Case {
        std::string disk, shown;
    } cases[] = {
        {(folder / "DATS" / "x.dat").string(), dir_.string() + "/?\xE1hppes/" + std::string(9, '?') + "/DATS/x.dat"},
        {std::string("/home/kari/") + kit::GreekDocuments + "/print.pdf",
         "/home/kari/" + std::string(7, '?') + "/print.pdf"},
        {u8"/home/bl\u00E5b\u00E6r", "/home/bl\345b\346r"},
        {"/home/bl\345b\346r", "/home/bl\345b\346r"},  // not UTF-8: shown byte for byte
        {"/home/kari", "/home/kari"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownPath(c.disk), c.shown) << c.disk;
    // A path the file chooser answers in 1252, '?' for each letter 1252 lacks, finds the file.
    const std::string disk = (folder / "DATS" / "x.dat").string();
    EXPECT_EQ(ResolvePath(ShownPath(disk)), disk);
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
        // Bytes 1252 leaves undefined do not make it UTF-8: the program rewrites such a file as read.
        {"1252 text with bytes 1252 leaves undefined stays", "\xC3\x81S\r\n\xCC\x81\r\n", {"\xC3\x81S", "\xCC\x81"}},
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
    std::string typed;  // every byte from 0x20 up, those 1252 leaves undefined too, tab and BEL
    for (int b = 0x20; b < 256; ++b) typed += static_cast<char>(b);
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

namespace {

// Runs body in a child process and returns its pid; the child ends with body's answer as its
// exit status (0 for success), or with this program.
template <typename Body>
pid_t RunInChild(Body body) {
    return kit::ForkChild(body);
}

int ExitStatus(pid_t pid) { return kit::WaitForChild(pid); }

// A child that holds the file (FileRewriteLock) until the parent writes a byte to release; the
// parent may go on once the child has written its byte to ready. Not released (a failed
// assertion returned from the test), the child is killed when this goes out of scope.
struct HoldingChild {
    pid_t pid = -1;  // -1 when the child did not get the file
    int release[2] = {-1, -1};
    explicit HoldingChild(const std::string& path, const std::string& temporary = std::string()) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        if (::pipe(release) != 0) {
            for (int fd : ready) ::close(fd);
            return;
        }
        child_ = RunInChild([&] {
            int held = -1;
            if (!temporary.empty()) {
                // A save under way: its temporary file is open and locked.
                held = ::open(temporary.c_str(), O_RDWR | O_CREAT, 0600);
                ::flock(held, LOCK_EX);
            }
            const FileRewriteLock hold(path);
            char byte = hold.Status() == FileOk ? 'y' : 'n';
            if (::write(ready[1], &byte, 1) != 1) return 1;
            return ::read(release[0], &byte, 1) == 1 ? 0 : 1;
        });
        ::close(ready[1]);
        char byte = 0;
        if (::read(ready[0], &byte, 1) == 1 && byte == 'y') pid = child_;
        ::close(ready[0]);
    }
    ~HoldingChild() {
        kit::EndChild(child_);
        for (int fd : release)
            if (fd >= 0) ::close(fd);
    }
    HoldingChild(const HoldingChild&) = delete;
    HoldingChild& operator=(const HoldingChild&) = delete;
    void Signal() {
        const char byte = 'x';
        if (::write(release[1], &byte, 1) != 1) return;
        for (int& fd : release) {
            ::close(fd);
            fd = -1;
        }
    }
    int Release() {
        Signal();
        return ExitStatus(pid);
    }

private:
    pid_t child_ = -1;
};

}  // namespace

// Two programs that read, change and rewrite one file at once: each holds the file for the whole
// of it, so every change lands and every save succeeds.
TEST_F(FilesTest, TwoProgramsSavingAtOnceLoseNothing) {
    WriteRaw("dats/shared.dat", "");
    auto adder = [](char who) {
        return [who] {
            for (int i = 0; i < 40; ++i) {
                const FileRewriteLock hold("dats\\shared.dat");
                if (hold.Status() != FileOk) return 2;
                Lines lines;
                if (ReadTextLines("dats\\shared.dat", lines) != FileOk) return 3;
                lines.push_back(std::string(1, who) + std::to_string(i));
                if (WriteTextLines("dats\\shared.dat", lines) != FileOk) return 4;
            }
            return 0;
        };
    };
    const pid_t a = RunInChild(adder('a'));
    const pid_t b = RunInChild(adder('b'));
    EXPECT_EQ(ExitStatus(a), 0);
    EXPECT_EQ(ExitStatus(b), 0);
    Lines lines;
    ASSERT_EQ(ReadTextLines("dats\\shared.dat", lines), FileOk);
    EXPECT_EQ(lines.size(), 80u);
    for (char who : {'a', 'b'})
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(1, who) + std::to_string(i)), 1);
    EXPECT_EQ(CountEntries("dats"), 1);  // no temporary file left

    // Plain saves at once: none fails for the other's temporary file being taken away.
    const auto saver = [](const char* text) {
        return [text] {
            for (int i = 0; i < 200; ++i)
                if (WriteTextLines("dats\\shared.dat", {text}) != FileOk) return 1;
            return 0;
        };
    };
    const pid_t c = RunInChild(saver("c"));
    const pid_t d = RunInChild(saver("d"));
    EXPECT_EQ(ExitStatus(c), 0);
    EXPECT_EQ(ExitStatus(d), 0);
    EXPECT_EQ(CountEntries("dats"), 1);
}

// While another program holds the file a save waits, and gives up with FileBusy (nothing
// written) when the other keeps it; one program holds a file as often as it likes, also across
// a save that makes the file.
TEST_F(FilesTest, AFileHeldByAnotherProgramIsBusy) {
    WriteRaw("dats/held.dat", "old\r\n");
    HoldingChild child("dats\\held.dat");
    ASSERT_GT(child.pid, 0);
    EXPECT_EQ(FileRewriteLock("DATS\\HELD.DAT", 50).Status(), FileBusy);
    EXPECT_EQ(FileRewriteLock("dats\\other.dat", 50).Status(), FileOk);
    EXPECT_EQ(child.Release(), 0);
    EXPECT_EQ(ReadRaw("dats/held.dat"), "old\r\n");
    EXPECT_EQ(FileRewriteLock("dats\\held.dat", 0).Status(), FileOk);

    // A save waits for the other program's to end.
    HoldingChild brief("dats\\held.dat");
    ASSERT_GT(brief.pid, 0);
    const pid_t releaser = RunInChild([&brief] {
        ::usleep(300000);
        brief.Signal();
        return 0;
    });
    EXPECT_EQ(WriteTextLines("dats\\held.dat", {"new"}), FileOk);
    EXPECT_EQ(ExitStatus(releaser), 0);
    EXPECT_EQ(ExitStatus(brief.pid), 0);
    EXPECT_EQ(ReadRaw("dats/held.dat"), "new\r\n");

    // Another program that tries the file once told to (forked before this one holds anything).
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t other = RunInChild([&go] {
        char byte;
        if (::read(go[0], &byte, 1) != 1) return 100;
        return static_cast<int>(FileRewriteLock("dats\\made.dat", 50).Status());
    });
    {
        const FileRewriteLock outer("dats\\made.dat", 0);
        ASSERT_EQ(outer.Status(), FileOk);
        const FileRewriteLock inner("dats\\made.dat", 0);
        EXPECT_EQ(inner.Status(), FileOk);
        EXPECT_EQ(WriteTextLines("dats\\made.dat", {"1"}), FileOk);
        EXPECT_EQ(FileRewriteLock("dats\\made.dat", 0).Status(), FileOk);
        EXPECT_EQ(WriteTextLines("dats\\made.dat", {"2"}), FileOk);
        // Still held against other programs after the saves replaced the file.
        ASSERT_EQ(::write(go[1], "x", 1), 1);
        ::close(go[0]);
        ::close(go[1]);
        EXPECT_EQ(ExitStatus(other), FileBusy);
    }
    EXPECT_EQ(ReadRaw("dats/made.dat"), "2\r\n");
}

// Another program waits for a file this one holds, queued at its folder: this program's saves
// under its hold go on without the queue, and the other program gets the file once it is let go
// (were the save to wait at the folder, each would wait for the other to the end of its wait).
TEST_F(FilesTest, AProgramQueuedForAHeldFileGetsItOnceTheHolderHasSaved) {
    std::filesystem::create_directories("dats");
    for (const char* name : {"queued.dat", "l\xF8semidler.dat"}) {
        const std::string path = std::string("dats\\") + name;
        ASSERT_EQ(WriteTextLines(path, {"old"}), FileOk);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const pid_t other = RunInChild([&go, &path] {  // forked before this program holds anything
            char byte;
            if (::read(go[0], &byte, 1) != 1) return 100;
            return static_cast<int>(FileRewriteLock(path).Status());
        });
        {
            const FileRewriteLock hold(path);
            ASSERT_EQ(hold.Status(), FileOk);
            ASSERT_EQ(::write(go[1], "x", 1), 1);
            // Until the other program has taken its place in the queue (the folder's lock).
            for (bool queued = false; !queued;) {
                const int folder = ::open("dats", O_RDONLY | O_DIRECTORY);
                ASSERT_GE(folder, 0);
                queued = ::flock(folder, LOCK_EX | LOCK_NB) != 0;
                ::close(folder);
                if (!queued) ::usleep(1000);
            }
            EXPECT_EQ(WriteTextLines(path, {"mine"}), FileOk) << name;
        }
        EXPECT_EQ(ExitStatus(other), FileOk) << name;
        for (int fd : go) ::close(fd);
    }
}

// Another program that saves the file back to back, holding it all the time but for the moment
// between two saves (and replacing it at every save): a save that waits gets its turn. It is
// refused as busy only when the file was held the whole wait, and no save is lost.
TEST_F(FilesTest, ASaveThatWaitsGetsItsTurnFromAProgramSavingBackToBack) {
    WriteRaw("dats/busy.dat", "");
    int ready[2], stop[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe2(stop, O_NONBLOCK), 0);
    const pid_t saver = RunInChild([&] {
        char byte = 'x';
        for (int i = 0; ::read(stop[0], &byte, 1) != 1; ++i) {
            const FileRewriteLock hold("dats\\busy.dat");
            Lines lines;
            if (hold.Status() != FileOk || ReadTextLines("dats\\busy.dat", lines) != FileOk) return 1;
            lines.push_back(std::to_string(i));
            if (WriteTextLines("dats\\busy.dat", lines) != FileOk) return 2;
            if (i == 0 && ::write(ready[1], &byte, 1) != 1) return 3;
            ::usleep(50000);  // the program works with the file it holds
        }
        return 0;
    });
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    for (int save = 0; save < 3; ++save) {
        const FileRewriteLock hold("dats\\busy.dat");
        ASSERT_EQ(hold.Status(), FileOk) << save;
        Lines lines;
        ASSERT_EQ(ReadTextLines("dats\\busy.dat", lines), FileOk);
        lines.push_back("mine " + std::to_string(save));
        EXPECT_EQ(WriteTextLines("dats\\busy.dat", lines), FileOk) << save;
    }
    ASSERT_EQ(::write(stop[1], "x", 1), 1);
    EXPECT_EQ(ExitStatus(saver), 0);
    Lines lines;
    ASSERT_EQ(ReadTextLines("dats\\busy.dat", lines), FileOk);
    for (const char* mine : {"mine 0", "mine 1", "mine 2"}) EXPECT_EQ(std::count(lines.begin(), lines.end(), mine), 1);
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'm'; }),
                lines.end());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], std::to_string(i));  // the other's, all kept
    for (int fd : {ready[0], ready[1], stop[0], stop[1]}) ::close(fd);
}

// A program that takes no lock writes the file after this one read it (or, the file missing,
// made it; or removes it) and before its save's rename: the save writes nothing, and the other
// program's write stays. Read again, the file is saved.
TEST_F(FilesTest, ASaveWritesNothingOverAFileAProgramWithoutALockChanged) {
    const struct Case {
        const char* how;
        const char* before;  // nullptr: no file
        const char* theirs;  // nullptr: the other program removes the file
        bool byRename;
    } cases[] = {
        {"in place", "old\r\n", "theirs\r\n", false},
        {"by rename", "old\r\n", "theirs\r\n", true},
        {"made", nullptr, "theirs\r\n", false},
        {"removed", "old\r\n", nullptr, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all("dats");
        std::filesystem::create_directories("dats");
        if (c.before) WriteRaw("dats/list.dat", c.before);
        {
            const FileRewriteLock hold("dats\\list.dat");
            ASSERT_EQ(hold.Status(), FileOk) << c.how;
            Lines lines;
            EXPECT_EQ(ReadTextLines("dats\\list.dat", lines), c.before ? FileOk : FileMissing) << c.how;
            const pid_t other = RunInChild([&c] {
                return c.theirs ? WriteWithoutLock("dats/list.dat", c.theirs, c.byRename) : ::unlink("dats/list.dat");
            });
            ASSERT_EQ(ExitStatus(other), 0) << c.how;
            EXPECT_EQ(WriteTextLines("dats\\list.dat", {"mine"}), FileChanged) << c.how;
            EXPECT_EQ(ReadRaw("dats/list.dat"), c.theirs ? c.theirs : "") << c.how;
            EXPECT_EQ(CountEntries("dats"), c.theirs ? 1 : 0) << c.how;  // no temporary file left
            ASSERT_EQ(ReadTextLines("dats\\list.dat", lines), c.theirs ? FileOk : FileMissing) << c.how;
            lines.push_back("mine");
            EXPECT_EQ(WriteTextLines("dats\\list.dat", lines), FileOk) << c.how;
        }
        EXPECT_EQ(ReadRaw("dats/list.dat"), std::string(c.theirs ? c.theirs : "") + "mine\r\n") << c.how;
    }
}

// A save of a file whose name, or whose folder's, holds letters outside ASCII (a database the
// user named "løsemidler", a file chosen in a documents folder "Документы", given as the file
// chooser answers it) is saved under its own hold, and the hold's stamp catches a program that
// takes no lock.
TEST_F(FilesTest, AFileNamedOutsideAsciiIsSavedUnderItsHold) {
    namespace fs = std::filesystem;
    const fs::path documents = dir_ / fs::u8path(kit::RussianDocuments);
    fs::create_directories(documents);
    const struct Case {
        std::string path;  // a program path (1252)
        std::string disk;
    } cases[] = {
        {"l\xF8semidler.dat", "l\xC3\xB8semidler.dat"},
        {ShownPath((documents / "list.dat").string()), (documents / "list.dat").string()},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(WriteTextLines(c.path, {"old"}), FileOk) << c.disk;
        EXPECT_EQ(ReadRaw(c.disk), "old\r\n");
        const FileRewriteLock hold(c.path);
        ASSERT_EQ(hold.Status(), FileOk);
        Lines lines;
        ASSERT_EQ(ReadTextLines(c.path, lines), FileOk);
        const pid_t other = RunInChild([&c] { return WriteWithoutLock(c.disk.c_str(), "theirs\r\n", false); });
        ASSERT_EQ(ExitStatus(other), 0);
        EXPECT_EQ(WriteTextLines(c.path, {"mine"}), FileChanged) << c.disk;
        EXPECT_EQ(ReadRaw(c.disk), "theirs\r\n");
    }
}

// A program that takes no lock writes the file while this one reads it (here just after the
// read's first piece): what was read is not taken for the file, which is read again.
TEST_F(FilesTest, AFileWrittenWhileItIsReadIsReadAgain) {
    for (const bool byRename : {false, true}) {
        WriteRaw("dats/list.dat", "old\r\nlist\r\n");
        AfterReadPiece = [byRename] {
            const pid_t other =
                RunInChild([byRename] { return WriteWithoutLock("dats/list.dat", "theirs, longer\r\n", byRename); });
            EXPECT_EQ(ExitStatus(other), 0);
        };
        Lines lines;
        EXPECT_EQ(ReadTextLines("dats\\list.dat", lines), FileOk);
        EXPECT_FALSE(AfterReadPiece);  // the other program wrote
        // Renamed over it, the file read is the old one, whole; written in place, the new one.
        EXPECT_EQ(lines, byRename ? Lines({"old", "list"}) : Lines({"theirs, longer"})) << byRename;
    }
}

// A file this program may write but not read is held like any other, and one it may neither
// read nor write is not saved into (nothing could keep other programs from it): neither goes on
// without the hold. (As a user file permissions bind: the superuser opens any file.)
TEST_F(FilesTest, AFileThatCannotBeReadIsHeldOrNotSavedInto) {
    WriteRaw("dats/keep.dat", "old\r\n");
    const int answer = kit::RunUnprivileged([] {
        ::chmod("dats/keep.dat", 0200);  // written, not read
        int ready[2];
        if (::pipe(ready) != 0) return 10;
        const pid_t holder = RunInChild([&ready] {
            const FileRewriteLock hold("dats\\keep.dat");
            const char byte = hold.Status() == FileOk ? 'y' : 'n';
            if (::write(ready[1], &byte, 1) != 1) return 1;
            ::pause();  // holds the file until it is ended
            return 0;
        });
        char byte = 0;
        if (::read(ready[0], &byte, 1) != 1 || byte != 'y') return 11;
        const FileStatus busy = FileRewriteLock("dats\\keep.dat", 50).Status();
        ::kill(holder, SIGKILL);
        ExitStatus(holder);
        if (busy != FileBusy) return 12;
        ::chmod("dats/keep.dat", 0);  // neither read nor written
        if (FileRewriteLock("dats\\keep.dat", 50).Status() != FileWriteError) return 14;
        ::chmod("dats/keep.dat", 0644);
        return FileRewriteLock("dats\\keep.dat", 50).Status() == FileOk ? 0 : 15;
    });
    if (answer == kit::NoUnprivilegedUser) GTEST_SKIP() << "no user to drop to";
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(ReadRaw("dats/keep.dat"), "old\r\n");
}

// A temporary file another program is writing is left alone; one a killed program left goes.
TEST_F(FilesTest, ASaveUnderWayKeepsItsTemporaryFile) {
    WriteRaw("dats/list.dat", "old\r\n");
    WriteRaw("dats/.list.dat.dead00", "left by a killed save");
    HoldingChild child("dats\\unrelated.dat", "dats/.list.dat.live00");
    ASSERT_GT(child.pid, 0);
    ASSERT_EQ(WriteTextLines("dats\\list.dat", {"new"}), FileOk);
    EXPECT_TRUE(std::filesystem::exists("dats/.list.dat.live00"));
    EXPECT_FALSE(std::filesystem::exists("dats/.list.dat.dead00"));
    EXPECT_EQ(child.Release(), 0);
}

// A file that is a symbolic link stays one: the save lands in the file it names.
TEST_F(FilesTest, SavingThroughASymbolicLinkWritesItsTarget) {
    WriteRaw("elsewhere/real.dat", "old\r\n");
    std::filesystem::create_directories("dats");
    std::filesystem::create_symlink("../elsewhere/real.dat", "dats/link.dat");
    std::filesystem::create_symlink("link.dat", "dats/chain.dat");
    ASSERT_EQ(WriteTextLines("dats\\LINK.dat", {"new"}), FileOk);
    EXPECT_TRUE(std::filesystem::is_symlink("dats/link.dat"));
    EXPECT_EQ(ReadRaw("elsewhere/real.dat"), "new\r\n");
    ASSERT_EQ(WriteTextFile("dats\\chain.dat", "newer\n"), FileOk);
    EXPECT_TRUE(std::filesystem::is_symlink("dats/chain.dat"));
    EXPECT_EQ(ReadRaw("elsewhere/real.dat"), "newer\r\n");
    EXPECT_EQ(CountEntries("dats"), 2);
    EXPECT_EQ(CountEntries("elsewhere"), 1);
    std::filesystem::create_symlink("loop.dat", "dats/loop.dat");
    EXPECT_EQ(WriteTextLines("dats\\loop.dat", {"x"}), FileWriteError);
    EXPECT_TRUE(std::filesystem::is_symlink("dats/loop.dat"));
}

// A whole file is written byte for byte, and is the user's to edit whatever the old one's mode.
TEST_F(FilesTest, WritesAWholeFileAsItIs) {
    const std::string bytes = std::string("\xC3\xA6\n\r\0x", 6) + std::string(100000, 'y');
    WriteRaw("user/a.png", "older");
    ::chmod("user/a.png", 0444 | S_IWUSR);
    ASSERT_EQ(WriteWholeFile("user\\A.png", bytes), FileOk);
    EXPECT_EQ(ReadRaw("user/a.png"), bytes);
    ASSERT_EQ(WriteWholeFile("user/new/b.png", bytes), FileWriteError);  // no such folder
    EXPECT_EQ(CountEntries("user"), 1);
}

// The system says that the disk or the quota is full while a file is saved (on writing, or only
// on flushing, as a network disk does): the save says so, and the old file stays as it was with
// no temporary file beside it. Any other failure is the plain write error.
TEST_F(FilesTest, ASaveOntoAFullDiskSaysSoAndChangesNothing) {
    const struct Case {
        int* failing;
        int error;
        FileStatus status;
    } cases[] = {
        {&FailNextWriteWith, ENOSPC, FileDiskFull}, {&FailNextWriteWith, EDQUOT, FileDiskFull},
        {&FailNextFsyncWith, ENOSPC, FileDiskFull}, {&FailNextFsyncWith, EDQUOT, FileDiskFull},
        {&FailNextWriteWith, EIO, FileWriteError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing == &FailNextWriteWith ? "write " : "fsync ") + std::strerror(c.error));
        WriteRaw("dats/x.dat", "old\r\n");
        *c.failing = c.error;
        EXPECT_EQ(WriteTextLines("dats\\x.dat", {"new"}), c.status);
        EXPECT_EQ(*c.failing, 0);  // the failure was met
        EXPECT_EQ(ReadRaw("dats/x.dat"), "old\r\n");
        EXPECT_EQ(CountEntries("dats"), 1);
        // A large text goes its own way (piece by piece).
        *c.failing = c.error;
        EXPECT_EQ(WriteTextFile("dats\\x.dat", std::string(3 << 20, 'z')), c.status);
        EXPECT_EQ(ReadRaw("dats/x.dat"), "old\r\n");
        EXPECT_EQ(CountEntries("dats"), 1);
    }
    EXPECT_EQ(WriteTextLines("dats\\x.dat", {"new"}), FileOk);
}

// Another program rewrites the file in place with as many bytes while this one reads it, between
// the read's pieces: the size read is the file's, but the first piece is old and the rest new.
// Only the file's stamp tells; the file is read again and taken whole. (Its time is set back
// first, so that the rewrite gives it another one however fine the clock.)
TEST_F(FilesTest, AFileRewrittenInPlaceWithAsManyBytesWhileItIsReadIsReadAgain) {
    const std::string line(63, 'o'), newLine(63, 'n');
    std::string old, theirs;
    for (int i = 0; i < 24000; ++i) {  // 1.5 MB: more than one piece
        old += line + "\n";
        theirs += newLine + "\n";
    }
    WriteRaw("dats/big.dat", old);
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "dats/big.dat", times, 0), 0);
    AfterReadPiece = [&theirs] {
        const pid_t other = RunInChild([&theirs] { return WriteWithoutLock("dats/big.dat", theirs, false); });
        EXPECT_EQ(ExitStatus(other), 0);
    };
    std::string text;
    EXPECT_EQ(ReadTextFile("dats\\big.dat", text), FileOk);
    EXPECT_FALSE(AfterReadPiece);  // the other program wrote
    EXPECT_EQ(text.size(), theirs.size());
    EXPECT_TRUE(text == theirs) << "old lines read: " << std::count(text.begin(), text.end(), 'o') / 63;
}
