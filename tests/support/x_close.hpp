// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kelp::test {

// Asks a window to close as its close button would: a WM_DELETE_WINDOW
// message, which is what a window manager sends. False if it could not be
// sent.
bool SendCloseRequest(const std::string& display, unsigned long window);

}  // namespace kelp::test
