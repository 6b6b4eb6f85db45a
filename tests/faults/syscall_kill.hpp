// SPDX-License-Identifier: MIT
#pragma once

// Runs a piece of work in a child process traced system call by system call,
// and kills it with SIGKILL as it enters a chosen one: every point at which
// the work can be stopped as far as the file system can tell, since nothing
// it does between two system calls reaches the disk.

#include <sys/types.h>

#include <functional>
#include <string>

namespace kelp::test {

struct TracedRun {
    pid_t pid = 0;
    int syscalls = 0;     // system calls the child entered (up to the one it was killed at)
    bool killed = false;  // ended by the SIGKILL before it finished
    std::string failed;   // what the work reported, or why the run could not be made
};

// Runs work in a traced child. killAt 0 lets it finish and counts its
// system calls; killAt k kills it as it enters its k-th. work returns what
// went wrong, empty when nothing did. Throws ChildSetUpFailed (see
// child_process.hpp) where processes cannot be traced.
TracedRun RunTraced(const std::function<std::string()>& work, int killAt);

}  // namespace kelp::test
