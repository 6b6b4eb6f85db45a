// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelp {

// File names as the program's users type them are DOS names: '\' between
// directories and letter case that does not matter. On Linux a name is
// resolved component by component: a component that exists as typed is
// taken; otherwise an entry of that directory whose name differs only in
// letter case (ASCII) is taken; the first component that matches nothing,
// and everything after it, stays as typed, so a new file gets the name as
// typed. A name ending in a bare point ("ICONS.") finds the file without
// extension ("ICONS"), as on DOS. '/' is accepted as well as '\'.
std::filesystem::path ResolveFileName(std::string_view name);

// Whether two names are the same but for letter case (ASCII), as names are
// matched.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The name with every '\' turned into '/'.
std::string HostSeparators(std::string_view name);

// A name on disk (UTF-8) as the screens show it, in the 8x8 font's
// characters (code page 437) as typed text is: one character for each
// character of the name, and the placeholder '?' for one the code page
// lacks and for each byte that is not UTF-8. Only for showing: every file
// operation takes the name itself.
std::string ShownName(std::string_view name);
inline constexpr char kNamePlaceholder = '?';

}  // namespace kelp
