#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelp {

// The temporary file that a new version of a file is written into before it
// is renamed over the file. Its name, when it has one, is
// "." + target name + ".kelp-" + PID + "-" + six letters or digits.
// Closed, and removed if it has a name, when destroyed before RenameOver.
// Move-only. Failing operations leave errno set.
class ReplacementFile {
public:
    enum class Kind {
        Unnamed,  // O_TMPFILE: no name until Name(), so a killed program leaves nothing
        Named,    // mkstemp: named from the start
    };

    // Creates the file in target's folder; nullopt when that fails.
    static std::optional<ReplacementFile> Create(const std::filesystem::path& target, Kind kind);

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    int fd() const { return fd_; }

    // Links an unnamed file into the folder under a temporary name (a named
    // one has its name already). Call it only once the contents are synced.
    bool Name();
    // Closes the file and renames it over target.
    bool RenameOver(const std::filesystem::path& target);
    // Links the file in as target, which must not exist (EEXIST otherwise),
    // and drops its temporary name. Call it only once the contents are
    // synced. An unnamed file needs /proc for it.
    bool LinkAs(const std::filesystem::path& target);

private:
    ReplacementFile() = default;
    void Discard();

    int fd_ = -1;
    std::filesystem::path folder_;
    std::string prefix_;          // the name up to the six letters
    std::filesystem::path name_;  // empty while unnamed
};

// Removes the temporary files of target's pattern in its folder whose
// process no longer runs. Anything else stays, and so does whatever cannot
// be removed.
void RemoveStaleReplacements(const std::filesystem::path& target);

}  // namespace kelp
