// SPDX-License-Identifier: MIT
#include "platform/system/file_names.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "platform/system/code_page_437.hpp"

namespace kelp {

namespace fs = std::filesystem;

namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The entry of directory dir whose name equals name but for letter case; the
// smallest such name when there are several, so the choice is repeatable.
std::optional<std::string> FindIgnoringCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
    if (ec) return std::nullopt;
    std::optional<std::string> best;
    for (const fs::directory_entry& entry : it) {
        const std::string candidate = entry.path().filename().string();
        if (SameIgnoringCase(candidate, name) && (!best || candidate < *best)) best = candidate;
    }
    return best;
}

// A DOS name that ends in a bare point ("ICONS.") names the file without
// extension ("ICONS"): that entry of dir, in any letter case.
std::optional<std::string> WithoutBarePoint(const fs::path& dir, const std::string& name) {
    if (name.size() < 2 || name.back() != '.' || name.find('.') != name.size() - 1) {
        return std::nullopt;
    }
    const std::string bare = name.substr(0, name.size() - 1);
    if (Exists(dir / bare)) return bare;
    return FindIgnoringCase(dir, bare);
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string HostSeparators(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string ShownName(std::string_view name) {
    return CodePage437Text(name, kNamePlaceholder);
}

fs::path ResolveFileName(std::string_view name) {
    const fs::path typed(HostSeparators(name));
    if (typed.empty() || Exists(typed)) return typed;
    fs::path resolved;
    bool matching = true;
    for (const fs::path& part : typed) {
        const std::string component = part.string();
        if (!matching || component.empty() || component == "." || component == ".." ||
            part == typed.root_name() || part == typed.root_directory()) {
            resolved /= part;
            continue;
        }
        if (Exists(resolved / part)) {
            resolved /= part;
        } else if (const auto found = FindIgnoringCase(resolved, component)) {
            resolved /= *found;
        } else if (const auto bare = WithoutBarePoint(resolved, component)) {
            resolved /= *bare;
        } else {
            resolved /= part;
            matching = false;
        }
    }
    return resolved;
}

}  // namespace kelp
