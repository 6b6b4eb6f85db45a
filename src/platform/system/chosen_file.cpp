// SPDX-License-Identifier: MIT
#include "platform/system/chosen_file.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/system/file_names.hpp"

namespace kelp {

namespace {

// The name with the current folder in front of it. Letter case and a bare
// point are left for ResolveFileName when the file is used, as for any
// name, so pinning reads no folder.
std::string PathNow(const std::string& name) {
    if (name.empty()) return {};
    const std::filesystem::path typed(HostSeparators(name));
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(typed, ec);
    return ec ? typed.string() : full.string();
}

}  // namespace

ChosenFile::ChosenFile(std::string name) : name_(std::move(name)), path_(PathNow(name_)) {}

ChosenFile ChosenFile::FromPath(std::string path) {
    ChosenFile file(std::move(path));
    file.name_ = std::filesystem::path(file.path_).filename().string();
    return file;
}

std::string ShownMessage(std::string_view message, const ChosenFile& file) {
    std::string text(message);
    if (!file.path().empty()) {
        for (std::size_t at = text.find(file.path()); at != std::string::npos;
             at = text.find(file.path(), at + file.name().size())) {
            text.replace(at, file.path().size(), file.name());
        }
    }
    return ShownName(text);
}

}  // namespace kelp
