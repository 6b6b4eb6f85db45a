// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kelp {

// A red one-line error for a message box, "Error: " and the text, cut with
// "..." so that the box stays inside the 640-pixel screen.
std::string ErrorMessage(std::string_view text);

}  // namespace kelp
