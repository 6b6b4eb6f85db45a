// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/file_list.hpp"
#include "ui/list_pages.hpp"

namespace kelp {

struct Context;
class Button;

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
    // subdirectory (of the system's current directory), then orders them as
    // the list shows them; the list shows its first page.
    void Rebuild();
    // Draws the list in columns inside (x0, y0) - (xLimit, yLimit); a list
    // longer than the whole columns there hold is drawn a page at a time.
    void DrawList(int x0, int y0, int xLimit, int yLimit);
    // Runs the dialog; the chosen file's real name on disk, or empty when
    // the user left without a choice.
    std::string Choose();

    const std::string& directory() const { return directory_; }
    const std::string& patterns() const { return patterns_; }
    const std::vector<FileEntry>& entries() const { return entries_; }

private:
    class Dialog;  // one run of Choose

    Context& ctx_;
    std::vector<FileEntry> entries_;
    std::string directory_;
    std::string patterns_ = "*.*";
    bool saveBackground_ = false;
    std::size_t pageFirst_ = 0;  // the first entry of the page shown

    // Enters path exactly as given; true when directory() changed.
    bool Enter(const std::filesystem::path& path);
    // DrawList inside the list box; the slot under the pointer there; the
    // pages of the list as the box shows them.
    void DrawListIn(const Button& listBox);
    SlotContent ClickedSlot(const Button& listBox) const;
    ListPages PagesIn(const Button& listBox) const;
    // The list box cleared and the list drawn again.
    void RedrawList(Button& listBox);
    // The directory line's text redrawn: old erased, the directory shown.
    void RedrawDirectory(std::string_view old);
};

}  // namespace kelp
