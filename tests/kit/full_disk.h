// A full disk for one call: this header stands in for the system's write and fsync in the test
// program that includes it (in one file of the program only), through which the file layer saves.
// When kit::FailNextWriteWith is set, the next write into a regular file fails with that error
// (the pipes and event descriptors of Qt and of the program's own output are left alone); when
// kit::FailNextFsyncWith is set, the next fsync does, as a network disk answers only on flushing.
// Each is cleared when met. ENOSPC and EDQUOT are the system's answers on a full disk and quota.
#pragma once

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace kit {

inline int FailNextWriteWith = 0;
inline int FailNextFsyncWith = 0;

// Takes the error a call is to fail with, once.
inline bool TakeFailure(int& error) {
    if (error == 0) return false;
    errno = error;
    error = 0;
    return true;
}

inline bool IsRegularFile(int fd) {
    struct stat st {};
    return fd > 2 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace kit

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    if (kit::FailNextWriteWith != 0 && kit::IsRegularFile(fd) && kit::TakeFailure(kit::FailNextWriteWith)) return -1;
    return real(fd, buffer, count);
}
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (kit::TakeFailure(kit::FailNextFsyncWith)) return -1;
    return real(fd);
}
