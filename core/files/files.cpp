#include "core/files/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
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

// What a file is at one moment: which file (a save by rename makes another), its size and the
// times of its last change, to the nanosecond. A program that writes the file gives it another
// stamp (where the file system keeps coarse times, a write of the same size within one tick
// of its clock is missed).
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0, changed = 0;
    bool operator==(const FileStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified == o.modified && changed == o.changed;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

FileStamp StampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.changed = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return stamp;
}

// The stamp of what the path names now; a stamp of no file when nothing is there.
FileStamp StampOfPath(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? StampOf(st) : FileStamp();
}

// The stamp of an open file; a stamp of no file when it cannot be had.
FileStamp StampOfOpenFile(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 ? StampOf(st) : FileStamp();
}

// The files this program holds (FileRewriteLock), by what is locked: "f" and the path for a
// file, "d" and the path for the folder of a file that does not exist. Each with the open files
// that carry the lock, the file's own and those of the saves made while it is held (after a
// save the path names the saved file, which stays locked until the hold ends), and the stamp
// each held file had when this program last saw it: when it took the hold, read the file
// whole or saved it. A save compares it with the file just before its rename: a program that
// takes no lock may have written the file meanwhile.
struct HeldFile {
    std::vector<int> fds;
    int holders = 0;
    std::map<std::string, FileStamp> seen;  // by the held file's path (its links followed)
};
std::mutex HeldMutex;
std::map<std::string, HeldFile> Held;

// What locking the target takes now: the file while it exists, else its folder.
std::string LockKey(const std::string& target) {
    struct stat st;
    return ::stat(target.c_str(), &st) == 0 ? "f" + target : "d" + FolderOf(target);
}

// Adds a holder of the target to what this program holds already and returns its key: the key
// itself, or for a file the hold that carries the lock of the file the path names now (a file
// this program saved while it held the file, or made while it held the folder), or the hold
// that holds the target as it was when this program last saw it (another program made, replaced
// or removed it since: the hold's stamp tells the save). Empty when it holds nothing.
std::string JoinHeld(const std::string& key, const std::string& target) {
    std::lock_guard<std::mutex> guard(HeldMutex);
    if (Held.empty()) return std::string();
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
    if (it == Held.end()) {
        it = std::find_if(Held.begin(), Held.end(),
                          [&target](const auto& held) { return held.second.seen.count(target) > 0; });
    }
    if (it == Held.end()) return std::string();
    ++it->second.holders;
    it->second.seen.emplace(target, StampOfPath(target));  // an outer holder's view stays
    return it->first;
}

// Notes the stamp of a file this program has just read whole (a stamp of no file: found
// missing), where it holds the file.
void NoteFileRead(const std::string& path, const FileStamp& stamp) {
    std::lock_guard<std::mutex> guard(HeldMutex);
    if (Held.empty()) return;
    const std::string target = FollowLinks(path);
    for (auto& held : Held) {
        const auto seen = held.second.seen.find(target);
        if (seen != held.second.seen.end()) seen->second = stamp;
    }
}

// An open file of the key to lock: the folder, or the file for reading, else (a file this
// program may write but not read) for writing. -1 with errno when neither can be opened.
int OpenToLock(const std::string& key) {
    const char* path = key.c_str() + 1;
    if (key[0] == 'd') return ::open(path, O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    return fd >= 0 || errno != EACCES ? fd : ::open(path, O_WRONLY | O_CLOEXEC | O_NONBLOCK);
}

// True when the file or folder locked is what locking the target takes now: not a file that a
// save replaced while this program waited, nor a folder whose missing file has been made.
bool LockedIsNamed(int fd, const std::string& key, const std::string& target) {
    struct stat locked, named;
    if (::stat(target.c_str(), &named) != 0) return key[0] == 'd';
    return key[0] == 'f' && ::fstat(fd, &locked) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

// The signal that wakes a thread out of its wait for a lock, so that it looks at the clock: its
// handler does nothing, and without SA_RESTART the wait returns EINTR. A real-time signal that no
// library of the program uses. A signal's handler is the whole process's, so it is set once
// here for all; the signal itself goes only to a thread that waits (its timer names that
// thread) and only while it waits. (A wait without a signal, a look every few milliseconds
// with LOCK_NB, found a file another program saves back to back held nearly every time, and
// gave up as busy: see LockWait.)
void Woken(int) {}
int WakeSignal() {
    static const int signal = [] {
        const int number = SIGRTMAX - 2;
        struct sigaction action {};
        action.sa_handler = Woken;
        sigemptyset(&action.sa_mask);
        ::sigaction(number, &action, nullptr);
        return number;
    }();
    return signal;
}

// A wait for locks until a deadline. The thread sleeps in the system's lock call, so a lock is
// its the moment the holder lets go (a waiter that looked every few milliseconds found the file
// held nearly every time by a program saving back to back); a timer wakes it every few
// milliseconds to look at the clock and at its other locks.
class LockWait {
public:
    explicit LockWait(std::chrono::steady_clock::time_point deadline) : deadline_(deadline) {}
    ~LockWait() {
        if (!armed_) return;
        if (timed_) ::timer_delete(timer_);
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    bool Over() const { return std::chrono::steady_clock::now() >= deadline_; }
    // How long the wait has lasted since the first lock that had to be waited for.
    std::chrono::steady_clock::duration Waited() const {
        return armed_ ? std::chrono::steady_clock::now() - armedAt_ : std::chrono::steady_clock::duration::zero();
    }

    // Locks fd, at once or (sleep) waiting until the next wake: 0 when locked, EWOULDBLOCK when
    // not yet, another error number when the file system takes no locks.
    int Lock(int fd, bool sleep) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != EWOULDBLOCK) return errno;
        if (!sleep || Over()) return EWOULDBLOCK;
        Arm();
        if (!timed_) {  // no timer to be had: a look every millisecond
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return EWOULDBLOCK;
        }
        if (::flock(fd, LOCK_EX) == 0) return 0;
        return errno == EINTR ? EWOULDBLOCK : errno;
    }

private:
    void Arm() {
        if (armed_) return;
        armed_ = true;
        armedAt_ = std::chrono::steady_clock::now();
        struct sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = WakeSignal();
        // The thread the timer signals. The system's manual calls the field
        // sigev_notify_thread_id, but glibc 2.36 (Debian 12's) does not define that name, only
        // its own inner one; where the C library defines the name, it is used.
#ifdef sigev_notify_thread_id
        event.sigev_notify_thread_id = ::gettid();
#else
        event._sigev_un._tid = ::gettid();
#endif
        timed_ = ::timer_create(CLOCK_MONOTONIC, &event, &timer_) == 0;
        if (timed_) {
            const long every = 10 * 1000000L;  // nanoseconds
            const struct itimerspec period = {{0, every}, {0, every}};
            ::timer_settime(timer_, 0, &period, nullptr);
        }
        sigset_t wake;
        sigemptyset(&wake);
        sigaddset(&wake, event.sigev_signo);
        ::pthread_sigmask(SIG_UNBLOCK, &wake, &mask_);
    }

    std::chrono::steady_clock::time_point deadline_, armedAt_;
    bool armed_ = false, timed_ = false;
    timer_t timer_{};
    sigset_t mask_{};
};

// How long a program waits in the queue at a folder (see FileRewriteLock's constructor) before
// it looks whether its file is free regardless: a program ahead of it that does not take its
// turn (stopped while it waited) keeps no other program from a file nobody holds.
constexpr auto QueuePatience = std::chrono::milliseconds(100);

// The lock of the key, taken within the wait: the open file that carries it, or -1 and why:
// FileBusy when another program held it the whole wait, FileMissing when the file or folder is
// not there, FileWriteError when it cannot be opened, FileOk when the file system takes no
// locks. A file's lock is taken in turn behind the folder's (queue, opened and locked here
// unless this program holds the folder or it cannot be opened), which is kept while the file is
// waited for.
int TakeLock(const std::string& key, LockWait& wait, int& queue, bool queueAsked, FileStatus& why) {
    const int fd = OpenToLock(key);
    if (fd < 0) {
        why = errno == ENOENT ? FileMissing : FileWriteError;
        return -1;
    }
    int folder = queueAsked && queue < 0 ? OpenToLock("d" + FolderOf(key.substr(1))) : -1;
    for (;;) {
        int locked;
        if (folder >= 0) {
            // In the queue: the folder first; after a while the file, if free, at every wake.
            locked = wait.Lock(folder, true);
            if (locked == 0) {
                queue = folder;
                folder = -1;
                continue;
            }
            if (locked == EWOULDBLOCK && wait.Waited() >= QueuePatience) locked = wait.Lock(fd, false);
        } else {
            locked = wait.Lock(fd, true);
        }
        if (locked == 0) break;
        if (locked != EWOULDBLOCK || wait.Over()) {
            ::close(fd);
            if (folder >= 0) ::close(folder);
            why = locked == EWOULDBLOCK ? FileBusy : FileOk;
            return -1;
        }
    }
    if (folder >= 0) ::close(folder);
    return fd;
}

// True when this program holds the key.
bool HeldHere(const std::string& key) {
    std::lock_guard<std::mutex> guard(HeldMutex);
    return Held.count(key) > 0;
}

// Makes the locked fd this program's hold of the key, for the target with this stamp.
void Hold(const std::string& key, int fd, const std::string& target, const FileStamp& stamp) {
    std::lock_guard<std::mutex> guard(HeldMutex);
    Held[key] = HeldFile{{fd}, 1, {{target, stamp}}};
}

}  // namespace

FileRewriteLock::FileRewriteLock(const std::string& programPath, int waitMilliseconds)
    : FileRewriteLock(DiskTarget{}, SaveTarget(programPath), waitMilliseconds) {}

FileRewriteLock::FileRewriteLock(DiskTarget, const std::string& target, int waitMilliseconds) {
    if (target.empty()) return;
    LockWait wait(std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds));
    // Programs take a file in turn, through a queue at its folder: the folder's lock first, kept
    // while the file's is waited for. A program that lets the file go and at once wants it again
    // (saving back to back) waits at the folder behind the one that waits for the file, which
    // gets the file the moment it is let go. For a file that does not exist the folder's lock
    // is the hold.
    const std::string folderKey = "d" + FolderOf(target);
    const bool queueAsked = !HeldHere(folderKey);  // else this program holds the folder already
    int queue = -1;                                // the folder's lock, once taken
    for (int looks = 0;; ++looks) {
        if (looks > 0 && wait.Over()) {
            status_ = FileBusy;  // the file kept being replaced, or made and removed
            break;
        }
        const std::string key = LockKey(target);
        key_ = JoinHeld(key, target);
        if (!key_.empty()) break;
        if (key[0] == 'd') {
            FileStatus why = FileOk;
            int unused = -1;
            const int folder = queue >= 0 ? queue : TakeLock(key, wait, unused, false, why);
            if (folder < 0) {
                // Busy the whole wait, or a folder that cannot be opened (a file that is not
                // there cannot be held), or no locks here (FileOk: none is held).
                status_ = why == FileMissing ? FileWriteError : why;
                break;
            }
            queue = -1;
            if (LockKey(target) != key) {  // the file was made meanwhile: it is held instead
                queue = folder;
                continue;
            }
            Hold(key, folder, target, FileStamp());
            key_ = key;
            break;
        }
        FileStatus why = FileOk;
        const int fd = TakeLock(key, wait, queue, queueAsked, why);
        if (fd < 0 && why == FileMissing) continue;  // the file went meanwhile: held as missing
        if (fd < 0) {
            status_ = why;  // busy the whole wait, cannot be opened, or no locks here (FileOk)
            break;
        }
        if (LockedIsNamed(fd, key, target)) {
            Hold(key, fd, target, StampOfOpenFile(fd));
            key_ = key;
            break;
        }
        ::close(fd);  // the file was replaced while this program waited: what the path names now
    }
    if (queue >= 0) ::close(queue);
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
    // A save's own hold of the file it writes, named by its path on disk (a program path's
    // letters are 1252, a disk path's the system's: looked up as a program path, a name outside
    // ASCII would name another file).
    static FileRewriteLock HoldSaveTarget(const std::string& target) {
        return FileRewriteLock(FileRewriteLock::DiskTarget{}, target, FileBusyWaitMilliseconds);
    }
    // True when the file at path is no longer as this program last saw it while it held it:
    // another program that takes no lock wrote, replaced, made or removed it.
    static bool ChangedSinceSeen(const FileRewriteLock& hold, const std::string& path) {
        std::lock_guard<std::mutex> guard(HeldMutex);
        const auto it = Held.find(hold.key_);
        if (it == Held.end()) return false;
        const auto seen = it->second.seen.find(path);
        return seen != it->second.seen.end() && seen->second != StampOfPath(path);
    }
    // Keeps a saved file's lock (its temporary's open file, now the file at path) with the hold
    // of the file, so that the saved file stays held as long as the old one was, and notes its
    // stamp. False when nothing is held.
    static bool KeepWithHold(const FileRewriteLock& hold, int fd, const std::string& path) {
        std::lock_guard<std::mutex> guard(HeldMutex);
        const auto it = Held.find(hold.key_);
        if (it == Held.end()) return false;
        it->second.fds.push_back(fd);
        it->second.seen[path] = StampOfOpenFile(fd);
        return true;
    }
};

namespace {

// True for a regular file (at diskPath, with this stat) that is write-protected: no write
// permission bit set, or not writable by this process. The permission bits count even for a user
// (root) whom the system would let write.
bool IsWriteProtected(const std::string& diskPath, const struct stat& st) {
    return S_ISREG(st.st_mode) && ((st.st_mode & 0222) == 0 || ::access(diskPath.c_str(), W_OK) != 0);
}

// What a save that the system refused with this error tells: that the disk or the quota is full,
// or that the file could not be written.
FileStatus WriteFailure(int error) { return error == ENOSPC || error == EDQUOT ? FileDiskFull : FileWriteError; }

// Replaces the file with these bytes through a temporary file in the same folder (of the
// symbolic link's target when the path is a link), while the file is held (FileRewriteLock).
// write writes the new bytes into it (false when a write failed). ownerWrites: the new file can
// be written by its owner whatever the old one's mode; flushed: its bytes are on the disk before
// the rename.
FileStatus ReplaceFile(const std::string& programPath, const std::function<bool(int fd)>& write,
                       bool ownerWrites = false, bool flushed = true) {
    const std::string path = SaveTarget(programPath);
    if (path.empty()) return FileWriteError;
    const FileRewriteLock hold = FileRewriteLockAccess::HoldSaveTarget(path);
    if (hold.Status() != FileOk) return hold.Status();
    struct stat st;
    mode_t mode = NewFileMode();
    if (StatPath(path, st)) {
        if (!S_ISREG(st.st_mode) || IsWriteProtected(path, st)) return FileWriteError;
        mode = st.st_mode & 07777;
    }
    if (ownerWrites) mode |= S_IRUSR | S_IWUSR;
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = folder + "." + name + ".XXXXXX";

    int fd = ::mkostemp(&temp[0], O_CLOEXEC);
    if (fd < 0) return WriteFailure(errno);
    // Held while it is written, so that another program's save leaves it alone.
    ::flock(fd, LOCK_EX | LOCK_NB);
    RemoveLeftTemporaries(folder, name, temp);
    bool ok = write(fd) && ::fchmod(fd, mode) == 0 && (!flushed || ::fsync(fd) == 0);
    int error = ok ? 0 : errno;
    // No lock keeps out a program that takes none: one that wrote the file since this program
    // read it (or took the hold) would lose its write, or this program would store what it
    // decided on a file it no longer holds. The last look, just before the rename.
    const bool changed = ok && FileRewriteLockAccess::ChangedSinceSeen(hold, path);
    if (ok && !changed) {
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
        if (!ok) error = errno;
    }
    if (!ok || changed) {
        ::unlink(temp.c_str());
        ::close(fd);
        return changed ? FileChanged : WriteFailure(error);
    }
    if (!FileRewriteLockAccess::KeepWithHold(hold, fd, path)) ::close(fd);
    return FileOk;
}

// Replaces the file with this 1252 text (its bytes as Cp1252FileBytes makes them).
FileStatus WriteFileContent(const std::string& programPath, std::string content) {
    return ReplaceFile(programPath, [&content](int fd) { return WriteAll(fd, Cp1252FileBytes(std::move(content))); });
}

// ResolvePath, and when st is given whether what the path names exists (then *st is its stat):
// the look that resolves a path mostly answers that too, and a reader need not look again.
std::string ResolveAndStat(const std::string& programPath, struct stat* st, bool& exists) {
    std::string path = programPath;
    for (char& c : path)
        if (c == '\\') c = '/';
    const std::string root = (!path.empty() && path[0] == '/') ? "/" : "";
    std::vector<std::string> parts;  // as written, without empty and "." parts
    for (size_t pos = 0; pos <= path.size();) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
    }
    // Most paths name what exists as they are spelled (every part then keeps its spelling): one
    // look at the whole path in place of one a part.
    std::string result = root;
    for (const std::string& part : parts) result = JoinPath(result, Cp1252ToUtf8(part));
    struct stat own;
    exists = StatPath(result, st ? *st : own);
    if (exists) return result;
    result = root;
    bool resolving = true;
    for (const std::string& part : parts) {
        std::string diskPart = Cp1252ToUtf8(part);
        if (resolving && part != "..") {
            if (!StatPath(JoinPath(result, diskPart), own)) {
                std::string found = FindNoCase(result, part);
                if (found.empty())
                    resolving = false;  // the rest does not exist yet: keep it as written
                else
                    diskPart = found;
            }
        }
        result = JoinPath(result, diskPart);
    }
    exists = st && resolving && StatPath(result, *st);
    return result;
}

}  // namespace

std::string ResolvePath(const std::string& programPath) {
    bool exists = false;
    return ResolveAndStat(programPath, nullptr, exists);
}

std::string DiskPath(const std::string& programPath) {
    std::string resolved = ResolvePath(programPath);
    if (resolved.empty()) return resolved;
    std::filesystem::path path(resolved);
    if (path.is_relative()) {
        std::error_code ec;
        path = std::filesystem::current_path(ec) / path;
    }
    return path.lexically_normal().string();
}

std::string ShownPath(const std::string& diskPath) {
    return LooksLikeUtf8(diskPath) ? Utf8ToCp1252(diskPath) : diskPath;
}

bool TextFileExists(const std::string& programPath) {
    struct stat st;
    bool exists = false;
    const std::string path = ResolveAndStat(programPath, &st, exists);
    return !path.empty() && exists && S_ISREG(st.st_mode);
}

bool TextFileIsReadOnly(const std::string& programPath) {
    struct stat st;
    bool exists = false;
    const std::string path = ResolveAndStat(programPath, &st, exists);
    return !path.empty() && exists && IsWriteProtected(path, st);
}

namespace {

// The largest piece a file is read or written in: a buffer the size of the file for the files the
// program mostly reads (lists of some kilobytes), never more than this for a large database.
constexpr size_t FilePieceLimit = 1 << 20;

// A buffer of n bytes, left as it is (not zero-filled: filling a buffer larger than the file cost
// more than reading a small file).
std::unique_ptr<char[]> PieceBuffer(size_t n) { return std::unique_ptr<char[]>(new char[n]); }

// Reads the open file from its start into bytes, no further than one piece past sizeLimit.
FileStatus ReadOpenFile(int fd, size_t size, std::uint64_t sizeLimit, std::string& bytes) {
    bytes.clear();
    bytes.reserve(size);  // one allocation of the file's size, filled piece by piece
    const size_t pieceSize = std::min(size + 1, FilePieceLimit);  // + 1: the end is seen at once
    const std::unique_ptr<char[]> piece = PieceBuffer(pieceSize);
    while (bytes.size() <= sizeLimit) {
        const ssize_t n = ::pread(fd, piece.get(), pieceSize, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileReadError;
        bytes.append(piece.get(), static_cast<size_t>(n));
        // Less than a piece is the end of the file, no need to ask again (a file written
        // meanwhile is told by its stamp).
        if (static_cast<size_t>(n) < pieceSize) break;
    }
    return bytes.size() <= sizeLimit ? FileOk : FileTooLarge;
}

// The bytes of the file as they are on disk; FileMissing, FileReadError or FileTooLarge (then
// bytes empty). What is read is the file as it was at one moment: a file that another program
// wrote while it was read (its stamp before and after differ, or it holds another number of
// bytes than was read) is read again, since what was read may be half of the other program's
// write; FileBusy when it kept changing the whole of FileBusyWaitMilliseconds.
FileStatus ReadFileBytes(const std::string& programPath, std::string& text, std::uint64_t sizeLimit) {
    text.clear();
    struct stat st;
    bool exists = false;
    const std::string path = ResolveAndStat(programPath, &st, exists);
    if (path.empty()) return FileMissing;
    const auto missing = [&path] {
        NoteFileRead(path, FileStamp());  // read whole, as empty
        return FileMissing;
    };
    if (!exists) return missing();
    if (!S_ISREG(st.st_mode)) return FileReadError;
    if (static_cast<std::uint64_t>(st.st_size) > sizeLimit) return FileTooLarge;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? missing() : FileReadError;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(FileBusyWaitMilliseconds);
    FileStatus status = FileOk;
    for (int reads = 0;; ++reads) {
        struct stat before, after;
        if (::fstat(fd, &before) != 0) {
            status = FileReadError;
            break;
        }
        if (static_cast<std::uint64_t>(before.st_size) > sizeLimit) {
            status = FileTooLarge;
            break;
        }
        status = ReadOpenFile(fd, static_cast<size_t>(before.st_size), sizeLimit, text);
        if (status != FileOk) break;
        if (::fstat(fd, &after) == 0 && StampOf(before) == StampOf(after) &&
            text.size() == static_cast<size_t>(after.st_size)) {
            NoteFileRead(path, StampOf(after));
            break;
        }
        status = FileBusy;
        if (std::chrono::steady_clock::now() >= deadline) break;
        if (reads > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(fd);
    if (status != FileOk) text.clear();
    return status;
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
