// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string_view>

#include "editor/drawing_state.hpp"

namespace kelp {

// The tools by name, so that a failing test says "Line", not 5.
std::string_view ToolName(ToolKind tool);
std::ostream& operator<<(std::ostream& os, ToolKind tool);
void PrintTo(ToolKind tool, std::ostream* os);

}  // namespace kelp
