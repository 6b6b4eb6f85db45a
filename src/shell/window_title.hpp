// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kelp {

struct Document;

// The window's title for the document: "KELP – NAME.ICN #N", with " *" while
// the icon is unsaved. NAME is the file's name as the FileName button shows
// it (without folders, cut to 8 characters), followed by the file's
// extension as named, in UTF-8 (a byte that is not part of a whole UTF-8
// character shows as '?'); N is the icon number.
std::string WindowTitle(const Document& document);

}  // namespace kelp
