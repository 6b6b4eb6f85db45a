// SPDX-License-Identifier: MIT
#include "shell/installed_icons.hpp"

#include <algorithm>
#include <string>
#include <system_error>

#include "icn/icn_file.hpp"
#include "iconlib/context.hpp"
#include "iconlib/load_icon.hpp"
#include "platform/system/program_exit.hpp"

namespace kelp {

namespace {

constexpr std::string_view kProgramIconFile = "Kelp.ICN";

}  // namespace

std::filesystem::path InstalledIconFile(const std::filesystem::path& executable) {
    if (executable.empty()) return {};
    return executable.parent_path().parent_path() / "share" / "kelp" / kProgramIconFile;
}

std::filesystem::path RunningExecutable() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

InstalledIcons::InstalledIcons(Context& ctx, const std::filesystem::path& installed) {
    if (FileExists(kProgramIconFile) || installed.empty()) return;
    // One read of the installed copy gives its count and every icon; a copy
    // that is there but cannot be read is fatal, as reading its icons is.
    const Result<OpenFile> file = OpenIconFile(installed.string());
    if (!file) return;
    const Result<IconFileSnapshot> read = ReadIconFile(*file, installed.string());
    if (!read) FatalError(read.reason());
    const int count = NextIconNumber(*read, kTPImage) - 1;
    held_.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int n = 1; n <= count; ++n) {
        IconEntry& entry = held_.emplace_back();
        LoadIcon(ctx.memory, ctx.cache, *read, kProgramIconFile, static_cast<std::int16_t>(n),
                 entry);
        // Named as the buttons name it, the entry lets go of its image when it goes.
        entry.fileName = std::string(kProgramIconFile);
        entry.iconNumber = static_cast<std::int16_t>(n);
    }
}

}  // namespace kelp
