#include "core/files/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "core/text/cp1252.h"

namespace {

bool StatPath(const std::string& path, struct stat& st) {
    return ::stat(path.empty() ? "." : path.c_str(), &st) == 0;
}

std::string JoinPath(const std::string& base, const std::string& part) {
    if (base.empty()) return part;
    if (base.back() == '/') return base + part;
    return base + "/" + part;
}

// The on-disk name in the folder that equals the 1252 part without regard to case, or "" when
// there is none. Several matches ("DATS" and "Dats"): the first in byte order, so the choice
// does not depend on the folder's listing order.
std::string FindNoCase(const std::string& folder, const std::string& part1252) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::string();
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string name1252 = LooksLikeUtf8(name) ? Utf8ToCp1252(name) : name;
        if (EqualsNoCase1252(name1252, part1252) && (best.empty() || name < best)) best = name;
    }
    ::closedir(dir);
    return best;
}

// Writes all bytes, retrying after interruptions and short writes.
bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary files of a save of the file named name: "." + name + "." + six letters or
// digits, as mkstemp makes them.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name + ".";
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (size_t i = prefix.size(); i < entry.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(entry[i]);
        if (!std::isalnum(c)) return false;
    }
    return true;
}

// Removes what interrupted saves of the file left in its folder (a killed program leaves its
// temporary file behind), all but keep. A save under way holds a lock on its temporary file
// (ReplaceFile): a temporary whose lock cannot be taken belongs to a live program and stays.
void RemoveLeftTemporaries(const std::string& folder, const std::string& name,
                           const std::string& keep) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::vector<std::string> left;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsTemporaryOf(entry->d_name, name) && folder + entry->d_name != keep) {
            left.push_back(folder + entry->d_name);
        }
    }
    ::closedir(dir);
    for (const std::string& path : left) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
}

// The file a path names once its symbolic links are followed: a link's target is read from the
// link's own folder when relative. Empty for a loop of links.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), &target[0], target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return std::string();
        target.resize(static_cast<size_t>(n));
        const size_t slash = path.rfind('/');
        if (target[0] != '/' && slash != std::string::npos) target = path.substr(0, slash + 1) + target;
        path = target;
    }
    return std::string();
}

// The disk path a save of the program path writes: its symbolic links followed.
std::string SaveTarget(const std::string& programPath) {
    const std::string path = ResolvePath(programPath);
    return path.empty() ? path : FollowLinks(path);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The files this program holds (FileRewriteLock), by what is locked: "f" and the path for a
// file, "d" and the path for the folder of a file that does not exist. Each with the open files
// that carry the lock, the file's own and those of the saves made while it is held (after a
// save the path names the saved file, which stays locked until the hold ends).
struct HeldFile {
    std::vector<int> fds;
    int holders = 0;
};
std::mutex HeldMutex;
std::map<std::string, HeldFile> Held;

// What locking the target takes now: the file while it exists, else its folder.
std::string LockKey(const std::string& target) {
    struct stat st;
    return ::stat(target.c_str(), &st) == 0 ? "f" + target : "d" + FolderOf(target);
}

// Adds a holder to what this program holds already and returns its key: the key itself, or for
// a file the hold that carries the lock of the file the path names now (a file this program
// saved while it held the file, or made while it held the folder). Empty when it holds nothing.
std::string JoinHeld(const std::string& key) {
    std::lock_guard<std::mutex> guard(HeldMutex);
    auto it = Held.find(key);
    struct stat named;
    if (it == Held.end() && key[0] == 'f' && ::stat(key.c_str() + 1, &named) == 0) {
        for (it = Held.begin(); it != Held.end(); ++it) {
            const auto same = [&named](int fd) {
                struct stat st;
                return ::fstat(fd, &st) == 0 && st.st_dev == named.st_dev && st.st_ino == named.st_ino;
            };
            if (std::any_of(it->second.fds.begin(), it->second.fds.end(), same)) break;
        }
    }
    if (it == Held.end()) return std::string();
    ++it->second.holders;
    return it->first;
}

// One try at the lock of the key: the lock taken (fd >= 0), busy (-1), or none to take (-2: the
// file or folder cannot be opened, the file was replaced or made meanwhile, or the file system
// takes no locks; the caller looks again or goes on without one).
int TryLock(const std::string& key) {
    const std::string path = key.substr(1);
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (key[0] == 'd' ? O_DIRECTORY : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return -2;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? -1 : -2;
    }
    return fd;
}

}  // namespace

FileRewriteLock::FileRewriteLock(const std::string& programPath, int waitMilliseconds) {
    const std::string target = SaveTarget(programPath);
    if (target.empty()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (int looks = 0;; ++looks) {
        const std::string key = LockKey(target);
        key_ = JoinHeld(key);
        if (!key_.empty()) return;
        const int fd = TryLock(key);
        if (fd >= 0 && LockKey(target) == key) {
            // The lock is on what the path names now (not a file that a save replaced
            // meanwhile, nor a folder whose missing file has been made).
            struct stat locked, named;
            if (key[0] == 'd' || (::fstat(fd, &locked) == 0 && ::stat(target.c_str(), &named) == 0 &&
                                  locked.st_dev == named.st_dev && locked.st_ino == named.st_ino)) {
                std::lock_guard<std::mutex> guard(HeldMutex);
                Held[key] = HeldFile{{fd}, 1};
                key_ = key;
                return;
            }
        }
        if (fd >= 0) ::close(fd);
        if (fd == -2 && looks > 3) return;  // no lock to be had here: the save goes on without
        if (std::chrono::steady_clock::now() >= deadline) {
            status_ = fd == -1 ? FileBusy : FileOk;
            return;
        }
        if (fd == -1) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

FileRewriteLock::~FileRewriteLock() {
    if (key_.empty()) return;
    std::lock_guard<std::mutex> guard(HeldMutex);
    const auto it = Held.find(key_);
    if (it == Held.end() || --it->second.holders > 0) return;
    for (int fd : it->second.fds) ::close(fd);
    Held.erase(it);
}

struct FileRewriteLockAccess {
    // Keeps a saved file's lock (its temporary's open file) with the hold of the file, so that the
    // saved file stays held as long as the old one was. False when nothing is held.
    static bool KeepWithHold(const FileRewriteLock& hold, int fd) {
        std::lock_guard<std::mutex> guard(HeldMutex);
        const auto it = Held.find(hold.key_);
        if (it == Held.end()) return false;
        it->second.fds.push_back(fd);
        return true;
    }
};

namespace {

// Replaces the file with these bytes through a temporary file in the same folder (of the
// symbolic link's target when the path is a link), while the file is held (FileRewriteLock).
// write writes the new bytes into it (false when a write failed). ownerWrites: the new file can
// be written by its owner whatever the old one's mode; flushed: its bytes are on the disk before
// the rename.
FileStatus ReplaceFile(const std::string& programPath, const std::function<bool(int fd)>& write,
                       bool ownerWrites = false, bool flushed = true) {
    const std::string path = SaveTarget(programPath);
    if (path.empty()) return FileWriteError;
    const FileRewriteLock hold(path);
    if (hold.Status() != FileOk) return hold.Status();
    struct stat st;
    mode_t mode = NewFileMode();
    if (StatPath(path, st)) {
        if (!S_ISREG(st.st_mode) || TextFileIsReadOnly(path)) return FileWriteError;
        mode = st.st_mode & 07777;
    }
    if (ownerWrites) mode |= S_IRUSR | S_IWUSR;
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = folder + "." + name + ".XXXXXX";

    int fd = ::mkostemp(&temp[0], O_CLOEXEC);
    if (fd < 0) return FileWriteError;
    // Held while it is written, so that another program's save leaves it alone.
    ::flock(fd, LOCK_EX | LOCK_NB);
    RemoveLeftTemporaries(folder, name, temp);
    bool ok = write(fd) && ::fchmod(fd, mode) == 0 && (!flushed || ::fsync(fd) == 0);
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        ::close(fd);
        return FileWriteError;
    }
    if (!FileRewriteLockAccess::KeepWithHold(hold, fd)) ::close(fd);
    return FileOk;
}

// Replaces the file with this 1252 text (its bytes as Cp1252FileBytes makes them).
FileStatus WriteFileContent(const std::string& programPath, std::string content) {
    return ReplaceFile(programPath, [&content](int fd) { return WriteAll(fd, Cp1252FileBytes(std::move(content))); });
}

}  // namespace

std::string ResolvePath(const std::string& programPath) {
    std::string path = programPath;
    for (char& c : path)
        if (c == '\\') c = '/';
    std::string result = (!path.empty() && path[0] == '/') ? "/" : "";
    bool resolving = true;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (part.empty() || part == ".") continue;
        std::string diskPart = Cp1252ToUtf8(part);
        if (resolving && part != "..") {
            struct stat st;
            if (!StatPath(JoinPath(result, diskPart), st)) {
                std::string found = FindNoCase(result, part);
                if (found.empty())
                    resolving = false;  // the rest does not exist yet: keep it as written
                else
                    diskPart = found;
            }
        }
        result = JoinPath(result, diskPart);
    }
    return result;
}

bool TextFileExists(const std::string& programPath) {
    struct stat st;
    std::string path = ResolvePath(programPath);
    return !path.empty() && StatPath(path, st) && S_ISREG(st.st_mode);
}

bool TextFileIsReadOnly(const std::string& programPath) {
    std::string path = ResolvePath(programPath);
    struct stat st;
    if (path.empty() || !StatPath(path, st) || !S_ISREG(st.st_mode)) return false;
    // The permission bits count even for a user (root) whom the system would let write.
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

namespace {

// The largest piece a file is read or written in: a buffer the size of the file for the files the
// program mostly reads (lists of some kilobytes), never more than this for a large database.
constexpr size_t FilePieceLimit = 1 << 20;

// A buffer of n bytes, left as it is (not zero-filled: filling a buffer larger than the file cost
// more than reading a small file).
std::unique_ptr<char[]> PieceBuffer(size_t n) { return std::unique_ptr<char[]>(new char[n]); }

// The bytes of the file as they are on disk; FileMissing, FileReadError or FileTooLarge (then
// bytes empty).
FileStatus ReadFileBytes(const std::string& programPath, std::string& text, std::uint64_t sizeLimit) {
    text.clear();
    std::string path = ResolvePath(programPath);
    struct stat st;
    if (path.empty() || !StatPath(path, st)) return FileMissing;
    if (!S_ISREG(st.st_mode)) return FileReadError;
    if (static_cast<std::uint64_t>(st.st_size) > sizeLimit) return FileTooLarge;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? FileMissing : FileReadError;
    // One allocation of the file's size, filled piece by piece; a file that grows while it is
    // read is read no further than one piece past the limit.
    const size_t size = static_cast<size_t>(st.st_size);
    text.reserve(size);
    const size_t pieceSize = std::min(size + 1, FilePieceLimit);  // + 1: the end is seen at once
    const std::unique_ptr<char[]> piece = PieceBuffer(pieceSize);
    bool failed = false;
    while (text.size() <= sizeLimit) {
        const ssize_t n = ::read(fd, piece.get(), pieceSize);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        text.append(piece.get(), static_cast<size_t>(n));
    }
    ::close(fd);
    if (failed || text.size() > sizeLimit) {
        text.clear();
        return failed ? FileReadError : FileTooLarge;
    }
    return FileOk;
}

}  // namespace

FileStatus ReadTextFile(const std::string& programPath, std::string& text, std::uint64_t sizeLimit) {
    const FileStatus status = ReadFileBytes(programPath, text, sizeLimit);
    if (status != FileOk) return status;
    if (FileBytesAreUtf8(text)) {
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        text = Utf8ToCp1252(text);
    }
    // Line ends: CR LF and a CR alone (old Macintosh files) become a line feed.
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            text[out++] = '\n';
        } else {
            text[out++] = text[i];
        }
    }
    text.resize(out);
    // A last line without a line feed is a line of its own.
    if (!text.empty() && text.back() != '\n') text += '\n';
    return FileOk;
}

FileStatus ReadTextLines(const std::string& programPath, std::vector<std::string>& lines,
                         std::uint64_t sizeLimit) {
    lines.clear();
    std::string text;
    const FileStatus status = ReadTextFile(programPath, text, sizeLimit);
    if (std::count(text.begin(), text.end(), '\n') > static_cast<std::ptrdiff_t>(FileLineLimit)) {
        return FileTooLarge;
    }
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return status;
}

FileStatus CreateFolder(const std::string& programPath) {
    const std::string path = ResolvePath(programPath);
    if (path.empty()) return FileWriteError;
    // Each missing folder from the top down: the resolved path keeps the spelling on disk of
    // the parts that exist.
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        struct stat st;
        if (!StatPath(part, st)) {
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return FileWriteError;
        } else if (!S_ISDIR(st.st_mode)) {
            return FileWriteError;
        }
        if (end == std::string::npos) break;
    }
    struct stat st;
    return StatPath(path, st) && S_ISDIR(st.st_mode) ? FileOk : FileWriteError;
}

FileStatus WriteTextLines(const std::string& programPath, const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string content;
    content.reserve(size);
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    return WriteFileContent(programPath, std::move(content));
}

FileStatus WriteTextFile(const std::string& programPath, const std::string& text) {
    // A text that begins with the bytes of a byte order mark is written as UTF-8 (Cp1252FileBytes).
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        std::string content;
        for (char c : text) {
            if (c == '\n') content += '\r';
            content += c;
        }
        if (text.back() != '\n') content += "\r\n";
        return WriteFileContent(programPath, std::move(content));
    }
    // Any other text is its own bytes: written piece by piece, each line feed made CR LF on the
    // way, so that no copy of a large text (a database) is made.
    return ReplaceFile(programPath, [&text](int fd) {
        // At most one CR more than the text's bytes for each of them, and the last line's end.
        const size_t pieceSize = std::min(2 * text.size() + 2, FilePieceLimit);
        const std::unique_ptr<char[]> piece = PieceBuffer(pieceSize);
        size_t used = 0;
        bool ok = true;
        const auto put = [&](char c) {
            if (used == pieceSize) {
                ok = ok && WriteAll(fd, std::string_view(piece.get(), used));
                used = 0;
            }
            piece[used++] = c;
        };
        for (char c : text) {
            if (c == '\n') put('\r');
            put(c);
        }
        if (!text.empty() && text.back() != '\n') {
            put('\r');
            put('\n');
        }
        return ok && WriteAll(fd, std::string_view(piece.get(), used));
    });
}

FileStatus WriteWholeFile(const std::string& programPath, const std::string& bytes, bool flushed) {
    return ReplaceFile(
        programPath, [&bytes](int fd) { return WriteAll(fd, bytes); }, true, flushed);
}

void FlushFiles() {
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::syncfs(fd);
    ::close(fd);
}
