// The file layer: every reader and writer of the program goes through it.
// Paths are written as the program writes them ("dats\datfiles\atomdata\balequ.dat"): '\' and
// '/' both separate folders, each part is matched without regard to case against what exists,
// and a relative path starts at the working directory. Texts are code page 1252 in memory; on
// disk a file is written as 1252 with CR LF line ends, and read as 1252 or UTF-8, CR LF or LF:
// as UTF-8 only when it cannot be a file the program wrote (FileBytesAreUtf8, core/text).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum FileStatus {
    FileOk = 0,
    FileMissing = 1,     // the file does not exist (a reader treats it as empty)
    FileReadError = 2,   // it exists but cannot be read (a folder, no permission, I/O error)
    FileWriteError = 3,  // it could not be written; the old file, if any, is unchanged
    FileTooLarge = 4,    // larger than its readers take: refused, nothing of it read
    FileNoRecords = 5,   // a record file that holds lines but no separator line ("\")
    FileBusy = 6,        // another program kept the file for its own save the whole wait:
                         // nothing was written; or (a read) kept writing it the whole wait
    FileChanged = 7,     // a program that takes no lock wrote the file since this one read it
                         // or began to save it: nothing was written
    FileNotAList = 8,    // a file read as a line list holds bytes no line list holds (NUL, the
                         // control bytes other than CR, LF and TAB): a foreign or binary file
    FileDiskFull = 9,    // it could not be written because the disk, or the user's disk quota, is
                         // full (as the system said); the old file, if any, is unchanged
};

// The largest files the readers take, by kind of file. A larger file is refused (FileTooLarge)
// before anything of it is read, so that a damaged or foreign file cannot make the program
// read for long or fill the memory. The shipped files are far smaller (the largest about 120 kB).
constexpr std::uint64_t SettingsFileSizeLimit = 64 * 1024;          // dats\vornpar.dat
constexpr std::uint64_t DataFileSizeLimit = 8 * 1024 * 1024;        // lists, records, data files
constexpr std::uint64_t DatabaseFileSizeLimit = 128 * 1024 * 1024;  // chemical database files
// The most lines a file read as lines may hold (a file of line feeds is mostly bookkeeping).
constexpr std::size_t FileLineLimit = 1000000;

// The path on disk for a program path: existing parts in their on-disk spelling, the parts that
// do not exist yet as written. Never fails; an empty path gives an empty result.
std::string ResolvePath(const std::string& programPath);

// The absolute path on disk of a program path: ResolvePath's path taken from the working
// directory, "." and ".." parts taken out. This is the path the system, Qt and the desktop are
// given (a page to open, a file to print into); its bytes are the system's (UTF-8 on a Linux
// desktop), not 1252, so a message shows it through ShownPath. Empty for an empty path.
std::string DiskPath(const std::string& programPath);

// What a message (1252 text) shows of a path on disk: a UTF-8 path converted, each character
// 1252 cannot hold shown as '?'; a path that is not UTF-8 is shown byte for byte. Only for
// showing: the path itself goes on to the system as it is.
std::string ShownPath(const std::string& diskPath);

// True when the path names an existing regular file.
bool TextFileExists(const std::string& programPath);

// True when the file exists and is write-protected (no write permission bit set, or not
// writable by this process): such a file is read but never replaced.
bool TextFileIsReadOnly(const std::string& programPath);

// Every read takes the file as it was at one moment: a file another program writes while it is
// read is read again until it stays the same from the read's start to its end (FileBusy when it
// kept changing for FileBusyWaitMilliseconds), so a half-written file is never taken for the
// file.

// Reads the whole file as one text: UTF-8 (FileBytesAreUtf8) converted to 1252, every line
// end (CR LF, LF or a CR alone) made a line feed, and every line ended by one (one is added
// after a last line without it); an empty file is an empty text. For large files read as a whole (a database).
// FileMissing, FileReadError, or FileTooLarge beyond sizeLimit bytes: text empty.
FileStatus ReadTextFile(const std::string& programPath, std::string& text,
                        std::uint64_t sizeLimit = DataFileSizeLimit);

// Reads every line, each whole whatever its length, without its line end (LF, CR LF, or a CR
// alone; no CR is kept). A last line without a line feed is kept whole; a final line feed adds
// no empty line. A UTF-8 file is converted to 1252. FileMissing, FileReadError, or FileTooLarge
// beyond sizeLimit bytes or FileLineLimit lines: lines empty.
FileStatus ReadTextLines(const std::string& programPath, std::vector<std::string>& lines,
                         std::uint64_t sizeLimit = DataFileSizeLimit);

// Makes the folder, and the folders above it that are missing. FileOk when it exists as a
// folder afterwards; FileWriteError when it cannot be made (a file of that name, no permission).
FileStatus CreateFolder(const std::string& programPath);

// How long a save waits while another program saves the same file, in milliseconds.
constexpr int FileBusyWaitMilliseconds = 3000;

// Keeps other programs from saving the file while it is held: a caller that reads a file,
// checks it and rewrites it holds one for the whole of it, so that no other program's save
// lands in between and is lost. Every save of the file layer takes it for its own write, and
// waits up to waitMilliseconds for another program that holds it, in turn: woken the moment
// that one lets go, and queued at the file's folder, so that a program saving back to back does
// not take the file again before the waiter (core/files/README.md); one program (every
// window of it) holds a file as often as it likes. A file that is a symbolic link is held at
// its target. An advisory lock of the system (flock) on the file, or on its folder while the
// file does not exist: the lock goes when the program ends, however it ends.
// A program that takes no lock is not kept out, but the hold notes the file's stamp (which
// file, its size and times) when it is taken and at every whole read and save of the file while
// it is held; a save finds the file with another stamp just before its rename (FileChanged), and
// writes nothing.
class FileRewriteLock {
public:
    explicit FileRewriteLock(const std::string& programPath, int waitMilliseconds = FileBusyWaitMilliseconds);
    ~FileRewriteLock();
    FileRewriteLock(const FileRewriteLock&) = delete;
    FileRewriteLock& operator=(const FileRewriteLock&) = delete;
    // FileOk when held (or when the file system takes no locks); FileBusy when another program
    // held the file the whole wait (or kept replacing it); FileWriteError when neither the file
    // nor (for a missing file) its folder can be opened to be locked. Then the caller writes
    // nothing.
    FileStatus Status() const { return status_; }

private:
    friend struct FileRewriteLockAccess;
    // Holds the file on disk a save writes (the path's symbolic links followed): a path of the
    // system's, not a program path, and not looked up again.
    struct DiskTarget {};
    FileRewriteLock(DiskTarget, const std::string& target, int waitMilliseconds);
    std::string key_;  // what is held ("" when nothing is)
    FileStatus status_ = FileOk;
};

// Replaces the file with these lines (each ended by CR LF): writes a temporary file in the same
// folder, checks every write and the close, then renames it over the old file. A file that is a
// symbolic link stays one: its target is replaced (the temporary file beside the target).
// FileWriteError when the folder cannot take the new file or the old file is write-protected,
// FileDiskFull when the system said that the disk or the quota is full,
// FileBusy when another program held the file (FileRewriteLock) the whole wait, FileChanged when
// a program that takes no lock wrote it meanwhile; then nothing on disk has changed. Temporary
// files of this file that interrupted saves left (a killed program's) are removed; those of a
// save under way in another program are not.
FileStatus WriteTextLines(const std::string& programPath, const std::vector<std::string>& lines);

// Replaces the file with a text of lines each ended by a line feed (a last line without one
// gets one), written with CR LF, in the way of WriteTextLines.
FileStatus WriteTextFile(const std::string& programPath, const std::string& text);

// Replaces the file with these bytes as they are, in the way of WriteTextLines: the file is
// whole, old or new, whenever the program stops. The new file can be written by its owner.
// flushed false leaves out the wait for the disk (each save waits until its bytes are on the
// disk before the rename): for many files at once, after which the caller calls FlushFiles.
FileStatus WriteWholeFile(const std::string& programPath, const std::string& bytes, bool flushed = true);

// Waits until everything written to the file system of the working folder is on the disk.
void FlushFiles();
