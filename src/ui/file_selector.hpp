#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

struct Context;

// One listed name: the real name on disk, its 12-character display form
// (8.3, see DisplayForm) and whether it is a directory.
struct FileEntry {
    std::string name;     // the name on disk, as the directory holds it
    std::string display;  // the display form the list shows and sorts by
    bool directory = false;
};

// The modal table of files: a panel with the current directory, the file
// patterns and a multi-column list of the matching files and the
// subdirectories. Clicking a subdirectory enters it, clicking a file chooses
// it, clicking an empty place of the list leaves without a choice; the
// directory and the patterns can be typed in.
class FileSelector {
public:
    explicit FileSelector(Context& ctx);

    // The start values: patterns "*.*", the system's current directory, an
    // empty list, no background saving.
    void Init();
    void SetSaveBackground(bool on);
    void SetPatterns(std::string patterns);
    // Changes the system's current directory to path ('\' or '/' between
    // directories, letter case as on disk or not); on success directory()
    // becomes the new current directory as the system reports it; on failure
    // nothing changes. An empty path changes nothing.
    void ChangeDirectory(std::string_view path);
    // Lists the files of directory() that match the patterns and every
    // subdirectory, then orders them as the list shows them.
    void Rebuild();
    // Draws the list in columns inside (x0, y0) - (xLimit, yLimit).
    void DrawList(int x0, int y0, int xLimit, int yLimit);
    // Runs the dialog; the chosen file's real name on disk, or empty when
    // the user left without a choice.
    std::string Choose();

    const std::string& directory() const { return directory_; }
    const std::string& patterns() const { return patterns_; }
    const std::vector<FileEntry>& entries() const { return entries_; }

private:
    Context& ctx_;
    std::vector<FileEntry> entries_;
    std::string directory_;
    std::string patterns_ = "*.*";
    bool saveBackground_ = false;
};

// The 12-character display form of a name: the part before the first '.'
// padded with blanks to 8, then the '.' and the rest, the whole padded and
// cut to 12; a name without '.' padded to 12.
std::string DisplayForm(std::string_view name);

}  // namespace kelp
