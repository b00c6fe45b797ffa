// Child processes of a test that end with it whatever its result. A test that forks and then
// fails an assertion returns at once, and a child still waiting for the parent's next step
// (a byte on a pipe whose write end the child holds too) would wait for ever, keeping the
// program's output open, so that the whole test run waits with it. Header only, no Qt: any
// test program may include it.
#pragma once
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <type_traits>
#include <utility>

namespace kit {

// In a child just forked from parent: the child is killed when the thread that forked it ends
// (the test program ended by a time limit, say). Ends the child at once when the parent has
// already gone. Called again after a change of user, which clears the setting.
inline void EndWithParent(pid_t parent) {
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
}

// The exit status of a child that ended by itself, or -1 (killed, or not this process's child).
inline int WaitForChild(pid_t pid) {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Kills the child and waits for it, unless it was already waited for (by WaitForChild, say).
inline void EndChild(pid_t pid) {
    if (pid <= 0) return;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != 0) return;  // ended and now waited for, or not ours
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
}

// Forks a child that runs body and ends with its answer as its exit status (0 for success); it
// ends with this program too. Answers its pid, or -1 when no process could be made. An
// exception out of body ends the child with ChildThrew: let through, it would go back into the
// test framework, and the child would run the program's other tests beside its parent.
constexpr int ChildThrew = 125;
template <typename Body>
pid_t ForkChild(Body&& body) {
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        EndWithParent(parent);
        int answer = ChildThrew;
        try {
            answer = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child process %d: exception: %s\n", static_cast<int>(::getpid()), e.what());
        } catch (...) {
            std::fprintf(stderr, "child process %d: exception\n", static_cast<int>(::getpid()));
        }
        ::_exit(answer);
    }
    return pid;
}

// Owns a child process: when it goes out of scope (an assertion that failed returned from the
// test, say) a child that has not been waited for is killed and waited for.
class Child {
public:
    Child() = default;
    // (Not for a Child itself: that is the move constructor's.)
    template <typename Body, typename = std::enable_if_t<!std::is_same_v<std::decay_t<Body>, Child>>>
    explicit Child(Body&& body) : pid_(ForkChild(std::forward<Body>(body))) {}
    ~Child() { EndChild(pid_); }
    Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
    Child& operator=(Child&& other) noexcept {
        if (this != &other) {
            EndChild(pid_);
            pid_ = std::exchange(other.pid_, -1);
        }
        return *this;
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return pid_; }
    bool Started() const { return pid_ > 0; }
    // Waits for the child to end: its exit status, or -1 when it was killed or never started.
    int Wait() { return WaitForChild(std::exchange(pid_, -1)); }

private:
    pid_t pid_ = -1;
};

}  // namespace kit
