#include "platform/system/replacement_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <utility>

namespace kelp {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLetters = 6;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// "." + target name + ".kelp-": the start of every temporary name of target.
std::string PatternStart(std::string_view target) {
    return "." + std::string(target) + ".kelp-";
}

// Six letters or digits, as mkstemp puts in place of its XXXXXX.
std::string RandomLetters() {
    unsigned char random[kLetters] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        auto ticks = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned char& r : random) {
            r = static_cast<unsigned char>(ticks);
            ticks = ticks * 6364136223846793005ULL + 1442695040888963407ULL;
        }
    }
    std::string out;
    for (const unsigned char r : random)
        out += kAlphabet[r % kAlphabet.size()];
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return kAlphabet.find(c) != std::string_view::npos;
}

// The process that made name, a temporary file of target, or nullopt when
// name is not exactly of the pattern.
std::optional<pid_t> ReplacementOwner(std::string_view name, std::string_view target) {
    const std::string start = PatternStart(target);
    if (!name.starts_with(start)) return std::nullopt;
    const std::string_view rest = name.substr(start.size());
    const std::size_t dash = rest.find('-');
    // A process number as std::to_string writes it: no sign, no leading 0,
    // at most 9 digits so that it fits any pid_t.
    if (dash == std::string_view::npos || dash == 0 || dash > 9 || rest[0] == '0') {
        return std::nullopt;
    }
    pid_t pid = 0;
    for (const char c : rest.substr(0, dash)) {
        if (!IsDigit(c)) return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    const std::string_view letters = rest.substr(dash + 1);
    if (letters.size() != kLetters) return std::nullopt;
    for (const char c : letters) {
        if (!IsLetterOrDigit(c)) return std::nullopt;
    }
    return pid;
}

}  // namespace

std::optional<ReplacementFile> ReplacementFile::Create(const fs::path& target, Kind kind) {
    ReplacementFile file;
    file.folder_ = target.has_parent_path() ? target.parent_path() : fs::path(".");
    file.prefix_ = PatternStart(target.filename().string()) + std::to_string(::getpid()) + "-";
    if (kind == Kind::Unnamed) {
        file.fd_ = ::open(file.folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    } else {
        std::string name = (file.folder_ / (file.prefix_ + "XXXXXX")).string();
        file.fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (file.fd_ >= 0) file.name_ = name;
    }
    if (file.fd_ < 0) return std::nullopt;
    return std::optional<ReplacementFile>(std::move(file));
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      folder_(std::move(other.folder_)),
      prefix_(std::move(other.prefix_)),
      name_(std::exchange(other.name_, {})) {}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    if (this != &other) {
        Discard();
        fd_ = std::exchange(other.fd_, -1);
        folder_ = std::move(other.folder_);
        prefix_ = std::move(other.prefix_);
        name_ = std::exchange(other.name_, {});
    }
    return *this;
}

ReplacementFile::~ReplacementFile() {
    Discard();
}

void ReplacementFile::Discard() {
    const int saved = errno;
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
    fd_ = -1;
    name_.clear();
    errno = saved;
}

bool ReplacementFile::Name() {
    if (!name_.empty()) return true;
    // Only the holder of the descriptor can reach an unnamed file; through
    // /proc it can be linked in without any special privilege.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path name = folder_ / (prefix_ + RandomLetters());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool ReplacementFile::RenameOver(const fs::path& target) {
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return false;
    if (::rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();
    return true;
}

bool ReplacementFile::LinkAs(const fs::path& target) {
    if (name_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            return false;
        }
    } else if (::link(name_.c_str(), target.c_str()) != 0) {
        return false;
    }
    Discard();  // closes it, and unlinks the temporary name if it has one
    return true;
}

void RemoveStaleReplacements(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string targetName = target.filename().string();
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::optional<pid_t> owner =
            ReplacementOwner(it->path().filename().string(), targetName);
        if (!owner) continue;
        std::error_code typeError;
        if (it->symlink_status(typeError).type() != fs::file_type::regular) continue;
        if (::kill(*owner, 0) == 0 || errno != ESRCH) continue;  // it may still be writing
        ::unlink(it->path().c_str());
    }
}

}  // namespace kelp
