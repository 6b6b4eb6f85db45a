// SPDX-License-Identifier: MIT
#include "faults/small_disk.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/child_process.hpp"

namespace kelp::test {

namespace {

// The message takes its reason from errno, so call this right after the call that failed, before
// anything else can set errno.
[[noreturn]] void CannotMake(const std::string& what) {
    throw ChildSetUpFailed(what + ": " + std::strerror(errno));
}

void WriteProcFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    out.close();
    // The stream holds the text back until close, so a refusal by the kernel shows only now. It
    // also means that a map arrives in one write, as the kernel requires.
    if (!out) CannotMake("cannot write " + path);
}

// A mount namespace of our own; outside root, inside a user namespace in
// which we are root over our own user and group only.
void OwnMountNamespace() {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) CannotMake("no mount namespace of its own");
        return;
    }
    // Both ids are read before unshare: in the new user namespace they show as the overflow id
    // until the maps are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) CannotMake("no user namespace of its own");
    // The kernel refuses a gid_map from an unprivileged process until setgroups is denied, so this
    // comes first.
    WriteProcFile("/proc/self/setgroups", "deny");
    // One id mapped to itself: user 1000 writes "1000 1000 1".
    WriteProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    WriteProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

}  // namespace

void MountSmallDisk(const std::filesystem::path& folder, std::size_t bytes) {
    OwnMountNamespace();
    // Where / is a shared mount, the small disk would otherwise spread to the parent's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        CannotMake("cannot make the mounts private");
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("kelp-small-disk", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        CannotMake("cannot mount a small disk");
    }
    // The current directory was the folder below the new mount.
    if (::chdir(folder.c_str()) != 0) CannotMake("cannot enter the small disk");
}

void MakeDiskReadOnly(const std::filesystem::path& folder) {
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        CannotMake("cannot make the small disk read-only");
    }
}

void FillDisk(const std::filesystem::path& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) CannotMake("cannot create " + name.string());
    const std::vector<char> block(4096, 'x');
    // A write that succeeds keeps the size; ENOSPC halves it, from 4096 by way of 2048 down to 1,
    // and the next halving gives 0 and ends the loop.
    for (std::size_t size = block.size(); size > 0;) {
        if (::write(fd, block.data(), size) < 0) {
            if (errno != ENOSPC) CannotMake("cannot fill the disk");
            size /= 2;  // down to the last byte that fits
        }
    }
    ::close(fd);
}

}  // namespace kelp::test
