// SPDX-License-Identifier: MIT
#include "support/tool_names.hpp"

namespace kelp {

// Turns a tool into its enumerator's name, which both the stream operator and GoogleTest's printer
// write out.
std::string_view ToolName(ToolKind tool) {
    switch (tool) {
        case ToolKind::Pixel:
            return "Pixel";
        case ToolKind::Line:
            return "Line";
        case ToolKind::Rectangle:
            return "Rectangle";
        case ToolKind::FilledRectangle:
            return "FilledRectangle";
        case ToolKind::Ellipse:
            return "Ellipse";
        case ToolKind::FilledEllipse:
            return "FilledEllipse";
        case ToolKind::FloodFill:
            return "FloodFill";
        case ToolKind::CutPaste:
            return "CutPaste";
        case ToolKind::Magnify:
            return "Magnify";
    }
    // Reached only by a value outside the cases above; with no default label, compilers can warn
    // when a new enumerator has no case.
    return "ToolKind?";
}

std::ostream& operator<<(std::ostream& os, ToolKind tool) {
    return os << ToolName(tool);
}

// GoogleTest finds this by argument-dependent lookup when it prints a ToolKind.
void PrintTo(ToolKind tool, std::ostream* os) {
    *os << ToolName(tool);
}

}  // namespace kelp
