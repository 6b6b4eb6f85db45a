// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kelp {

// Shows the text of a failed run in a message box when nobody would see it
// on standard error: the program was started without a terminal there (from
// a desktop menu, say) and a display is there to show it. KELP_NO_DIALOG in
// the environment (any value) keeps the box away, for tests and scripts,
// which must never wait on a dialog.
void ShowFailureDialog(std::string_view text);

}  // namespace kelp
