// SPDX-License-Identifier: MIT
#include "icn/rewrite.hpp"

#include <string>

#include "icn/header.hpp"
#include "icn/snapshot.hpp"
#include "icn/walk.hpp"
#include "platform/system/file_lock.hpp"
#include "platform/system/safe_write.hpp"

namespace kelp {

// Takes an icon file through lock, read, checks, edit and replacement, in that order, and returns
// at the first step that fails. The lock is held to the end, so the bytes that were checked and
// edited are the ones being replaced. The edit itself sees only bytes; this function alone deals
// with the file.
WriteResult RewriteIconFile(std::string_view name, std::optional<int> believedCount,
                            const IconFileEdit& edit, const WriteCall& write) {
    const std::string file(name);
    WriteResult result;
    const auto outcome = [&result](WriteOutcome o, std::string message) {
        result.outcome = o;
        result.message = std::move(message);
        return result;
    };
    const Result<LockedFile> locked = LockedFile::Lock(name);
    if (!locked)
        return outcome(WriteOutcome::Failed, "Open of " + file + " failed: " + locked.reason());
    if (!locked->file().writable()) {
        return outcome(WriteOutcome::Refused,
                       file + " cannot be written: " + locked->file().writeError());
    }
    const Result<std::vector<std::uint8_t>> read = locked->file().ReadToEnd(kSnapshotBytes);
    if (!read)
        return outcome(WriteOutcome::Failed, "Read of " + file + " failed: " + read.reason());
    const std::vector<std::uint8_t>& old = *read;
    // The read keeps up to one byte more than the limit, so a longer file shows here instead of
    // passing as one that fits.
    if (old.size() > icn::kMaxFileBytes) {
        return outcome(WriteOutcome::Refused, file + " is longer than an icon file can be");
    }
    const int next = icn::NextNumber(icn::MemorySource(old));
    result.nextIconNumber = static_cast<std::int16_t>(next);
    if (next == 0) return outcome(WriteOutcome::Refused, file + " is not a valid icon file");
    // next is the count plus 1: a believed count of 5 needs next to be 6. Without this test, an
    // edit could hit other icons than those chosen by number.
    if (believedCount && next != *believedCount + 1) {
        return outcome(WriteOutcome::Changed,
                       file + " has changed since its icons were counted; choose again");
    }
    const Result<std::vector<std::uint8_t>> bytes = edit(old);
    if (!bytes) return outcome(WriteOutcome::Refused, bytes.reason());
    const Result<void> replaced = ReplaceFileContents(*locked, old, *bytes, write);
    if (!replaced) {
        return outcome(WriteOutcome::Failed, "Write of " + file + " failed: " + replaced.reason());
    }
    // Recounted from the new bytes only once they are written; a failed write reports the count
    // found before the edit.
    result.nextIconNumber = static_cast<std::int16_t>(icn::NextNumber(icn::MemorySource(*bytes)));
    return outcome(WriteOutcome::Written, {});
}

}  // namespace kelp
