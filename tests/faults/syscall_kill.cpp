// SPDX-License-Identifier: MIT
#include "faults/syscall_kill.hpp"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "platform/child_process.hpp"
#include "support/descriptor_text.hpp"

namespace kelp::test {

namespace {

// The exit codes of a child that could not be traced or whose work failed.
constexpr int kNotTraced = 77;
constexpr int kWorkFailed = 1;

// Leaves through _Exit on both paths, so the forked copy runs none of the test program's exit
// handlers and flushes none of its buffers.
[[noreturn]] void RunChild(int out, const std::function<std::string()>& work) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
        WriteText(out, std::string("cannot be traced: ") + std::strerror(errno));
        std::_Exit(kNotTraced);
    }
    ::raise(SIGSTOP);  // the tracer starts counting from here
    std::string failed;
    try {
        failed = work();
    } catch (const std::exception& e) {
        failed = std::string("exception: ") + e.what();
    }
    WriteText(out, failed);
    std::_Exit(failed.empty() ? 0 : kWorkFailed);
}

// Retries when a signal interrupts the wait. The -1 of a real failure counts as neither stopped,
// exited nor killed, so RunTraced leaves its loop on it.
int Wait(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

}  // namespace

TracedRun RunTraced(const std::function<std::string()>& work, int killAt) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw ChildSetUpFailed("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw ChildSetUpFailed("fork failed");
    if (pid == 0) {
        ::close(pipeFds[0]);
        RunChild(pipeFds[1], work);
    }
    ::close(pipeFds[1]);

    TracedRun run;
    run.pid = pid;
    int status = Wait(pid);
    if (WIFSTOPPED(status)) {
        ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        // Stops alternate between entering and leaving a system call.
        bool entering = true;
        // Starting at 0 swallows the child's own SIGSTOP, which would otherwise stop it again.
        long deliver = 0;  // a signal the child received, passed on
        for (;;) {
            if (::ptrace(PTRACE_SYSCALL, pid, nullptr, deliver) != 0) break;
            deliver = 0;
            status = Wait(pid);
            if (!WIFSTOPPED(status)) break;
            // PTRACE_O_TRACESYSGOOD adds 0x80 to the signal of a system call stop, which tells it
            // from a real SIGTRAP. A signal stop leaves entering as it is.
            if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
                deliver = WSTOPSIG(status);
                continue;
            }
            // Only entries are counted, the child's final exit call among them. With killAt 3, two
            // calls have run and the third has not; killAt 0 matches nothing, as the count is at
            // least 1 here.
            if (entering && ++run.syscalls == killAt) {
                ::kill(pid, SIGKILL);
                status = Wait(pid);
                break;
            }
            entering = !entering;
        }
    }
    const std::string said = ReadText(pipeFds[0]);
    ::close(pipeFds[0]);
    // Thrown rather than reported, so that a caller can skip the test instead of failing it.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotTraced) throw ChildSetUpFailed(said);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.failed = said;
    // Covers a child that ended badly without a word, such as by a crash; its own text, if any, is
    // kept instead.
    if (!run.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0) && said.empty()) {
        run.failed = "the child ended with status " + std::to_string(status);
    }
    return run;
}

}  // namespace kelp::test
