#include "iconlib/icn_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include "iconlib/icn_walk.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/memory.hpp"
#include "platform/system/program_exit.hpp"

namespace kelp {

namespace {

// An icon file open for one walk; a failed read ends the program.
class FileSource {
public:
    FileSource(OpenFile file, std::string_view name) : file_(std::move(file)), name_(name) {}
    std::uint64_t size() const { return file_.size(); }
    std::optional<icn::HeaderWords> HeaderAt(std::uint64_t pos) const {
        if (pos + 4 > file_.size()) return std::nullopt;
        std::array<std::uint8_t, 4> b{};
        std::string error;
        if (!file_.ReadAt(pos, b, error)) {
            FatalError("Read of " + name_ + " at byte " + std::to_string(pos) +
                       " failed: " + error);
        }
        return icn::HeaderWords{static_cast<std::uint16_t>(b[0] | (b[1] << 8)),
                                static_cast<std::uint16_t>(b[2] | (b[3] << 8))};
    }
    const OpenFile& file() const { return file_; }

private:
    OpenFile file_;
    std::string name_;
};

// Opens an icon file that must exist for a walk.
FileSource OpenForWalk(std::string_view name) {
    std::string error;
    std::optional<OpenFile> file = OpenFile::OpenExisting(name, error);
    if (!file) FatalError("Open of " + std::string(name) + " failed: " + error);
    return FileSource(std::move(*file), name);
}

[[noreturn]] void IconReadFailed(std::string_view name, int n, const std::string& why) {
    FatalError("Read of icon " + std::to_string(n) + " in " + std::string(name) +
               " failed: " + why);
}

}  // namespace

std::string IconDimensions(std::string_view name, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return "";
    return icn::Dimensions(OpenForWalk(name), n);
}

void MaxIconDimensions(std::string_view name, std::uint8_t type, std::uint16_t& maxW1,
                       std::uint16_t& maxH1) {
    maxW1 = 0;
    maxH1 = 0;
    if (type != kTPImage) return;
    const icn::HeaderWords max = icn::MaxDimensions(OpenForWalk(name));
    maxW1 = max.w1;
    maxH1 = max.h1;
}

std::uint16_t IconByteOffset(std::string_view name, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return 0;
    const std::uint64_t offset = icn::Offset(OpenForWalk(name), n);
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(offset, 65'535));
}

bool IconWithinReach(std::string_view name, std::uint8_t type, std::int16_t n) {
    if (type != kTPImage) return false;
    return icn::Offset(OpenForWalk(name), n) <= icn::kLastIconStart;
}

std::int16_t NextIconNumber(std::string_view name, std::uint8_t type) {
    if (type != kTPImage) return 0;
    return static_cast<std::int16_t>(icn::NextNumber(OpenForWalk(name)));
}

bool IsIconFile(std::string_view name, std::uint8_t type) {
    return NextIconNumber(name, type) != 0;
}

bool FileExists(std::string_view name) {
    std::string error;
    return !name.empty() && OpenFile::OpenExisting(name, error).has_value();
}

void CreateEmptyFile(std::string_view name) {
    if (name.empty()) return;
    const int fd =
        ::open(ResolveFileName(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
}

std::string NameOnly(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/:");
    std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    const std::size_t point = name.rfind('.');
    if (point != std::string_view::npos) name = name.substr(0, point);
    return std::string(name.substr(0, 8));
}

void LoadIcon(MemoryBudget& memory, ImageCache& cache, std::string_view name, std::int16_t n,
              IconEntry& entry) {
    LoadIconAs(memory, cache, name, name, n, entry);
}

void LoadIconAs(MemoryBudget& memory, ImageCache& cache, std::string_view path,
                std::string_view name, std::int16_t n, IconEntry& entry) {
    std::string error;
    std::optional<OpenFile> opened = OpenFile::OpenExisting(path, error);
    if (!opened) FatalError(std::string(path) + " required; not found.");
    const FileSource src(std::move(*opened), path);
    const int wanted = std::max<int>(n, 1);

    // Walk to icon n, checking every header on the way.
    std::uint64_t pos = 0;
    icn::HeaderWords h;
    for (int i = 1;; ++i) {
        if (pos >= src.size()) {
            IconReadFailed(
                path, wanted,
                "the file holds only " + std::to_string(i - 1) + (i == 2 ? " icon" : " icons"));
        }
        if (pos > icn::kLastIconStart) {
            IconReadFailed(path, wanted,
                           "icon " + std::to_string(i) + " starts beyond byte 65,535");
        }
        const std::optional<icn::HeaderWords> read = src.HeaderAt(pos);
        if (!read) {
            IconReadFailed(path, wanted,
                           "the file ends inside the header of icon " + std::to_string(i));
        }
        if (!icn::UsableHeader(*read)) {
            IconReadFailed(path, wanted, "icon " + std::to_string(i) + " has no valid header");
        }
        h = *read;
        if (i == wanted) break;
        pos += icn::ImageBytes(h.w1, h.h1);
    }

    entry.width = static_cast<std::int16_t>(h.w1 + 1);
    entry.height = static_cast<std::int16_t>(h.h1 + 1);
    const std::uint32_t size = icn::ImageBytes(h.w1, h.h1);
    Block image = Allocate(memory, static_cast<std::uint16_t>(size), "Icon TPLoad");
    if (pos + size > src.size()) IconReadFailed(path, wanted, "the file ends inside the icon");
    if (!src.file().ReadAt(pos, image.data(), error)) IconReadFailed(path, wanted, error);

    // The cache owns the image from here; the entry refers to it.
    const std::span<const std::uint8_t> view = image.data();
    cache.CacheAdd(n, std::move(image), name);
    entry.image = view;
    entry.cache = &cache;
}

}  // namespace kelp
