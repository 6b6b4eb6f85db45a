// SPDX-License-Identifier: MIT
#include "platform/child_process.hpp"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "support/descriptor_text.hpp"

namespace kelp::test {

namespace {

// Runs a test's body in a forked child and turns what comes back into a ChildReport. The child may
// drop root first, then sends one text down a pipe and ends with an exit code; the parent reads
// the text, collects the status and decides from the two whether the text is a result or a reason
// to skip. The other helpers use the same 65534 ids, so a file given away belongs to the user such
// a child becomes.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
// The exit code of a child that could not become the user it was asked to.
constexpr int kNotSetUp = 77;

bool Root() {
    return ::geteuid() == 0;
}

// Drops every privilege of root; empty when done, else why not.
std::string BecomeUnprivileged() {
    if (!Root()) return {};
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups, so the groups go first.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) {
        return std::string("cannot become nobody: ") + std::strerror(errno);
    }
    return {};
}

[[noreturn]] void RunChild(int out, const std::function<std::string()>& body, ChildUser user) {
    if (user == ChildUser::Unprivileged) {
        const std::string failed = BecomeUnprivileged();
        if (!failed.empty()) {
            WriteText(out, failed);
            std::_Exit(kNotSetUp);
        }
    }
    std::string text;
    try {
        text = body();
    } catch (const ChildSetUpFailed& e) {
        WriteText(out, e.what());
        std::_Exit(kNotSetUp);
    } catch (const std::exception& e) {
        text = std::string("exception: ") + e.what();
    }
    WriteText(out, text);
    // _Exit skips the exit handlers and buffered output that fork copied from the parent; a plain
    // exit would run and flush them a second time.
    std::_Exit(0);
}

}  // namespace

ChildReport RunInChild(const std::function<std::string()>& body, ChildUser user) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(pipeFds[0]);
        RunChild(pipeFds[1], body, user);
    }
    ::close(pipeFds[1]);
    // Read before waiting: a child whose text is larger than the pipe's buffer would block in its
    // write while the parent waited for it to end.
    std::string text = ReadText(pipeFds[0]);
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ChildReport report;
    report.pid = pid;
    if (WIFSIGNALED(status)) {
        report.killed = true;
        report.signal = WTERMSIG(status);
        report.text = std::move(text);
    } else if (WEXITSTATUS(status) == kNotSetUp) {
        report.skipped = std::move(text);
    } else {
        report.text = std::move(text);
        if (WEXITSTATUS(status) != 0) {
            report.text += " (exit code " + std::to_string(WEXITSTATUS(status)) + ")";
        }
    }
    return report;
}

uid_t UnprivilegedUid() {
    return Root() ? kNobody : ::geteuid();
}

gid_t UnprivilegedGid() {
    return Root() ? kNoGroup : ::getegid();
}

void GiveToUnprivileged(const std::filesystem::path& path) {
    if (!Root()) return;
    if (::lchown(path.c_str(), kNobody, kNoGroup) != 0) {
        throw std::runtime_error("cannot give " + path.string() + " to nobody");
    }
}

pid_t DeadProcess() {
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) std::_Exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

void HideProc() {
    if (::unshare(CLONE_NEWNS) != 0) {
        throw ChildSetUpFailed(std::string("no mount namespace of its own: ") +
                               std::strerror(errno));
    }
    // The tree is made private first, since a shared mount would pass the empty /proc on to the
    // namespace the child came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
        throw ChildSetUpFailed(std::string("cannot cover /proc: ") + std::strerror(errno));
    }
}

}  // namespace kelp::test
