// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/input/key_codes.hpp"
#include "shell/main_screen_layout.hpp"

namespace kelp {

class Keyboard;

// The main screen's keyboard shortcuts: a key that runs a command of the
// main loop as a click on its button runs it, with the same questions. They
// are read on the main screen at rest only, so no modal screen's own use of
// the keyboard (its input fields) is cut into.
struct Shortcut {
    DosKey key;
    Command command;
};

// Ctrl+letters arrive as their DOS control codes. The keys that confirm
// what Undo and Exit arm are their shortcuts, pressed again.
inline constexpr std::uint8_t kSaveKey = ControlCode('S');
inline constexpr std::uint8_t kLoadKey = ControlCode('O');
inline constexpr std::uint8_t kUndoKey = ControlCode('Z');
inline constexpr std::uint8_t kExitKey = ControlCode('Q');

// The tools are on the digits 1 to 9 in the order of the right panel, row
// by row, left to right.
// clang-format off
inline constexpr std::array<Shortcut, 14> kShortcuts{{
    {{kSaveKey, 0}, Command::Save},
    {{kLoadKey, 0}, Command::Load},
    {{kUndoKey, 0}, Command::Undo},
    {{kExitKey, 0}, Command::Exit},
    {DosKey{0, 59}, Command::Help},  // F1
    {{'1', 0}, Command::ToolPixel},
    {{'2', 0}, Command::ToolLine},
    {{'3', 0}, Command::ToolRectangle},
    {{'4', 0}, Command::ToolFilledRectangle},
    {{'5', 0}, Command::ToolEllipse},
    {{'6', 0}, Command::ToolFilledEllipse},
    {{'7', 0}, Command::ToolCutPaste},
    {{'8', 0}, Command::ToolMagnify},
    {{'9', 0}, Command::ToolFloodFill},
}};
// clang-format on

// The command of the first shortcut among the keys already waiting, taken
// without polling for more; the keys before it are dropped, as the main
// screen drops the keys typed on it. None when no shortcut is waiting (the
// keys waiting are then all dropped).
std::optional<Command> TakeShortcut(Keyboard& keyboard);

}  // namespace kelp
