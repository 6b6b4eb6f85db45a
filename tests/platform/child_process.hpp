// SPDX-License-Identifier: MIT
#pragma once

// Checks that run in a process of their own: as another user (root may write
// any file, so permission checks need an ordinary one), under limits, or so
// that they can be killed part-way.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace kelp::test {

// How a child ended and what it reported.
struct ChildReport {
    pid_t pid = 0;
    std::string text;     // what the body returned: empty when its checks held
    std::string skipped;  // why the child could not be set up, if it could not
    bool killed = false;  // ended by a signal
    int signal = 0;
};

enum class ChildUser {
    Same,          // the user running the tests
    Unprivileged,  // nobody (65534) when the tests run as root, else the same user
};

// Thrown by a child's body when what it needs cannot be made here: the
// report then says the check was skipped, and why.
class ChildSetUpFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs body in a forked child and waits for it to end. body returns what went
// wrong, empty when nothing did; another exception it throws counts as its
// text.
ChildReport RunInChild(const std::function<std::string()>& body, ChildUser user = ChildUser::Same);

// The user and group of ChildUser::Unprivileged.
uid_t UnprivilegedUid();
gid_t UnprivilegedGid();
// Makes path belong to the unprivileged user (nothing to do when that is us).
void GiveToUnprivileged(const std::filesystem::path& path);

// The number of a process that has ended.
pid_t DeadProcess();

// For the calling child only: hides /proc behind an empty file system in a
// mount namespace of its own; throws ChildSetUpFailed where it cannot.
void HideProc();

}  // namespace kelp::test
