// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kelp {

// A file as the user chose it: the name as typed or picked (what the screens
// show) and the full path it named at that moment (what every operation on
// the file takes). The current folder may change afterwards, as the file
// selectors change it; the path still names the file that was chosen.
class ChosenFile {
public:
    // Pins name to the folder it names a file in now: the current folder
    // (for a relative name) goes in front of it, '\' becomes '/'; the
    // file operations resolve letter case as for any name (see
    // ResolveFileName). An empty name has an empty path.
    explicit ChosenFile(std::string name);
    // A file named by its path from outside (a file dropped on the window):
    // shown by its own name, without the folders before it.
    static ChosenFile FromPath(std::string path);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    friend bool operator==(const ChosenFile&, const ChosenFile&) = default;

private:
    std::string name_;
    std::string path_;
};

// A message about the file (one that names it by its path, as the file
// operations' messages do) as the screens show it: the file named by its
// name as chosen, everything in the font's characters (see ShownName).
std::string ShownMessage(std::string_view message, const ChosenFile& file);

}  // namespace kelp
