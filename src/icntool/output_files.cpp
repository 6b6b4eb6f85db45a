// SPDX-License-Identifier: MIT
#include "icntool/output_files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <system_error>

#include "icntool/tool_io.hpp"
#include "platform/system/descriptor.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/file_lock.hpp"
#include "platform/system/leftovers.hpp"
#include "platform/system/regular_file.hpp"

namespace kelp::icntool {

namespace fs = std::filesystem;

namespace {

using Bytes = std::span<const std::uint8_t>;

// A file as it was before the write: new, or there with these bytes and
// attributes.
struct Before {
    bool existed = false;
    bool link = false;  // the name is a symbolic link to the file
    struct stat st {};
    std::vector<std::uint8_t> bytes;
};

// How far the write of one file got, for putting it back.
enum class Done {
    Nothing,
    Created,   // a new file made under its name
    Beside,    // the new contents in a temporary file, not yet renamed
    Replaced,  // the name holds the new contents
};

struct Progress {
    Done done = Done::Nothing;
    fs::path beside;  // the temporary file while Done::Beside
};

Failure Failed(const fs::path& path, const std::string& why) {
    return Fail("Write of " + path.string() + " failed: " + why);
}

// Whether a new file may be made in the folder.
Result<void> FolderTakesNewFiles(const fs::path& path) {
    const fs::path folder = FolderOf(path);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return Failed(path, "there is no folder " + folder.string());
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return Failed(path, "cannot create it: " + ErrorText(errno));
    }
    return {};
}

// What the file holds now, after checking that it can be written. Nothing
// waits: a named pipe is refused without opening it for good. lastFolder is
// the folder last found to take new files.
Result<Before> Check(const fs::path& path, fs::path& lastFolder) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        if (FolderOf(path) != lastFolder) {
            if (const Result<void> takes = FolderTakesNewFiles(path); !takes) {
                return takes.failure();
            }
            lastFolder = FolderOf(path);
        }
        return Before{};
    }
    const bool link = status.type() == fs::file_type::symlink;
    if (link && fs::status(path, ec).type() == fs::file_type::not_found) {
        return Failed(path, "it is a symbolic link to nothing; no file is made through it");
    }
    Before before{true, link, {}, {}};
    const Result<int> opened = OpenRegularFile(path, O_RDWR, before.st);
    if (!opened) return Failed(path, opened.reason());
    const Descriptor fd(*opened);
    before.bytes.resize(static_cast<std::size_t>(before.st.st_size));
    if (!ReadExactlyAt(fd.get(), 0, before.bytes)) {
        return Failed(path, errno != 0 ? ErrorText(errno) : "it changed while it was read");
    }
    return before;
}

// Writes bytes into a file just made and closes it; why not, the file
// removed again, when that fails.
Result<void> Fill(int fd, const fs::path& path, Bytes bytes, const WriteCall& write) {
    std::size_t done = 0;
    bool written = WriteAll(fd, bytes, write, done);
    int code = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (written) return {};
    ::unlink(path.c_str());
    return Fail("write failed: " + ErrorText(code));
}

// Makes a new file holding bytes. The name must not be there, not even as a
// symbolic link.
Result<void> CreateNew(const OutputFile& file, const WriteCall& write) {
    const int fd =
        ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(file.path, "cannot create it: " + ErrorText(errno));
    const Result<void> filled = Fill(fd, file.path, file.bytes, write);
    if (!filled) return Failed(file.path, filled.reason());
    return {};
}

// The new contents of a file there in its temporary file (the name the
// platform gives it, so that one a crash leaves is removed when the file is
// next saved), with the file's group and permissions, held locked while it
// is written; renamed over the file later. No path when that cannot stand
// in for the file (a symbolic link, other hard links, another owner, a group
// that cannot be given, a temporary file there already): ReplaceFileContents
// then writes it. A failure when writing it fails.
Result<std::optional<fs::path>> WriteBeside(const OutputFile& file, const Before& before,
                                            const WriteCall& write) {
    const std::optional<fs::path> cannot;
    if (before.link || before.st.st_nlink > 1 || before.st.st_uid != ::geteuid()) return cannot;
    const fs::path name = TemporaryNameOf(file.path);
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return cannot;
    struct stat st {};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0 ||
        (st.st_gid != before.st.st_gid && ::fchown(fd, -1, before.st.st_gid) != 0) ||
        ::fchmod(fd, before.st.st_mode & 07777) != 0) {
        ::close(fd);
        ::unlink(name.c_str());
        return cannot;
    }
    if (const Result<void> filled = Fill(fd, name, file.bytes, write); !filled) {
        return filled.failure();
    }
    return std::optional<fs::path>(name);
}

// Renames the new contents, synced, over the file, holding the file's lock
// as every save does, once the file is found to be the one read before and
// unchanged.
Result<void> RenameOver(const OutputFile& file, const Before& before, const fs::path& beside) {
    // Locked again, the temporary file is not taken for a killed save's.
    const Descriptor temp(::open(beside.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (temp.get() < 0 || ::flock(temp.get(), LOCK_EX | LOCK_NB) != 0) {
        return Failed(file.path, "its temporary file went: " + ErrorText(errno));
    }
    const Result<LockedFile> locked = LockedFile::LockPath(file.path);
    if (!locked) return Failed(file.path, locked.reason());
    struct stat now {};
    if (::fstat(locked->file().fd(), &now) != 0 || now.st_dev != before.st.st_dev ||
        now.st_ino != before.st.st_ino || !FileHolds(locked->file().fd(), before.bytes)) {
        return Failed(file.path, "it has changed since it was read");
    }
    if (::rename(beside.c_str(), file.path.c_str()) != 0) {
        return Failed(file.path, "rename over the old file failed: " + ErrorText(errno));
    }
    return {};
}

// Writes one file, or its new contents beside it.
Result<void> WriteOne(const OutputFile& file, const Before& before, const WriteCall& write,
                      Progress& progress) {
    if (!before.existed) {
        Result<void> created = CreateNew(file, write);
        if (created) progress.done = Done::Created;
        return created;
    }
    Result<std::optional<fs::path>> beside = WriteBeside(file, before, write);
    if (!beside) return Failed(file.path, beside.reason());
    if (*beside) {
        progress = {Done::Beside, std::move(**beside)};
        return {};
    }
    const Result<void> replaced = ReplaceFileContents(file.path, before.bytes, file.bytes, write);
    if (!replaced) return Failed(file.path, replaced.reason());
    progress.done = Done::Replaced;
    return {};
}

// Puts a file back as it was; false when that fails.
bool Undo(const OutputFile& file, const Before& before, const Progress& progress) {
    switch (progress.done) {
        case Done::Nothing:
            return true;
        case Done::Created:
            return ::unlink(file.path.c_str()) == 0;
        case Done::Beside:
            return ::unlink(progress.beside.c_str()) == 0;
        case Done::Replaced:
            return ReplaceFileContents(file.path, file.bytes, before.bytes).ok();
    }
    return false;
}

// Syncs a file by name.
Result<void> Sync(const fs::path& path, const fs::path& named) {
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
        return Failed(named, "sync failed: " + ErrorText(errno));
    }
    return {};
}

}  // namespace

Result<void> WriteAllOrNothing(std::span<const OutputFile> files, const WriteCall& write) {
    std::vector<Before> before;
    before.reserve(files.size());
    fs::path lastFolder;
    for (const OutputFile& file : files) {
        Result<Before> checked = Check(file.path, lastFolder);
        if (!checked) return checked.failure();
        before.push_back(std::move(*checked));
    }
    std::vector<Progress> progress(files.size());
    const auto undo = [&](const Result<void>& failed) {
        std::string why = failed.reason();
        for (std::size_t j = files.size(); j-- > 0;) {
            if (!Undo(files[j], before[j], progress[j])) {
                why += "; " + files[j].path.string() + " could not be put back as it was";
            }
        }
        return Fail(why);
    };

    // Everything is written first, then synced in one pass, so that the
    // disk is waited for once rather than at every file; the temporary files
    // are renamed over the old ones only once all are on the disk, then each
    // folder is synced once.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Result<void> written = WriteOne(files[i], before[i], write, progress[i]);
        if (!written) return undo(written);
    }
    std::set<fs::path> folders;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Progress& p = progress[i];
        if (p.done == Done::Replaced) continue;  // synced already
        const Result<void> synced =
            Sync(p.done == Done::Beside ? p.beside : files[i].path, files[i].path);
        if (!synced) return undo(synced);
        folders.insert(FolderOf(files[i].path));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        Progress& p = progress[i];
        if (p.done != Done::Beside) continue;
        const Result<void> renamed = RenameOver(files[i], before[i], p.beside);
        if (!renamed) return undo(renamed);
        p.done = Done::Replaced;
    }
    for (const fs::path& folder : folders) {
        const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
            return undo(
                Fail("Sync of the folder " + folder.string() + " failed: " + ErrorText(errno)));
        }
    }
    return {};
}

Result<void> WriteOutputs(std::span<const OutputFile> files, std::ostream& out) {
    if (files.size() != 1 || !IsStandardOutput(files.front().path)) {
        return WriteAllOrNothing(files);
    }
    const std::vector<std::uint8_t>& bytes = files.front().bytes;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) return Fail("Write of standard output failed");
    return {};
}

}  // namespace kelp::icntool
