// Runs part of a test in a child process as a user whom file permissions bind. The superuser
// (the tests run as root in CI) opens, reads and writes any file whatever its permission bits,
// so a test of a file or folder that cannot be read or written drops to the user "nobody"
// first; the working folder, and what it holds, is given to that user for it. Header only, no
// Qt: any test program may include it.
#pragma once
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "kit/child_process.h"

namespace kit {

// The answer of RunUnprivileged when no such user could be had (no user "nobody", or a working
// folder under a folder that user may not enter): the test is skipped.
constexpr int NoUnprivilegedUser = 77;

// Runs body in a child process, as "nobody" when this process is the superuser, and answers its
// answer (0 for success; the child's exit status), or -1 when the child did not end by itself.
// The child ends with this program (killed at its time limit, say).
template <typename Body>
int RunUnprivileged(Body body) {
    const pid_t parent = ::getpid();
    Child child([&] {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) return NoUnprivilegedUser;
            std::error_code ec;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(".", ec))
                if (::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return NoUnprivilegedUser;
            if (::chown(".", nobody->pw_uid, nobody->pw_gid) != 0 || ::setgroups(0, nullptr) != 0 ||
                ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
                return NoUnprivilegedUser;
            }
            // By its whole path: every folder above it must let the user through too.
            std::error_code here;
            const std::filesystem::path folder = std::filesystem::current_path(here);
            if (here || ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) return NoUnprivilegedUser;
            EndWithParent(parent);  // the change of user cleared it
        }
        return body();
    });
    return child.Wait();
}

}  // namespace kit
