// SPDX-License-Identifier: MIT
#include "platform/system/directory.hpp"

#include <algorithm>
#include <system_error>

namespace kelp {

namespace fs = std::filesystem;

namespace {

bool IsRoot(const fs::path& dir) {
    std::error_code ec;
    // Resolving links and ".." first lets a path such as "/usr/.." count as the root. A path that
    // cannot be resolved counts as not the root.
    const fs::path real = fs::canonical(dir, ec);
    return !ec && real == real.root_path();
}

}  // namespace

std::string CurrentDirectory() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string() : here.string();
}

bool EnterDirectory(const fs::path& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::current_path(path, ec);
    return !ec;
}

std::vector<DirectoryItem> ListDirectory(const fs::path& dir) {
    std::error_code ec;
    // An empty path stands for the current directory.
    const fs::path where = dir.empty() ? fs::path(".") : dir;
    if (!fs::is_directory(where, ec)) return {};
    std::vector<DirectoryItem> items;
    fs::directory_iterator it(where, fs::directory_options::skip_permission_denied, ec);
    // When the directory cannot be opened, items stays empty and the code below still adds "." and
    // "..".
    if (!ec) {
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) break;
            std::string name = it->path().filename().string();
            if (name.empty() || name.front() == '.') continue;
            // An entry whose type cannot be read, such as a link to a missing target, is still
            // listed, as no directory.
            std::error_code statusError;
            const bool directory = it->is_directory(statusError);
            items.push_back({std::move(name), directory && !statusError});
        }
    }
    std::sort(items.begin(), items.end(),
              [](const DirectoryItem& a, const DirectoryItem& b) { return a.name < b.name; });
    // Added after sorting, because a name starting with a byte below '.', such as "!a", would
    // otherwise come before them.
    if (!IsRoot(where)) {
        items.insert(items.begin(), {{".", true}, {"..", true}});
    }
    return items;
}

}  // namespace kelp
