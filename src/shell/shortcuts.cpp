// SPDX-License-Identifier: MIT
#include "shell/shortcuts.hpp"

#include "platform/input/keyboard.hpp"

namespace kelp {

// Compares code and scan together, since F1 has code 0 and only its scan 59 identifies it. Keys
// behind a match stay waiting.
std::optional<Command> TakeShortcut(Keyboard& keyboard) {
    while (const std::optional<DosKey> key = keyboard.TakeWaitingKey()) {
        for (const Shortcut& shortcut : kShortcuts) {
            if (shortcut.key.code == key->code && shortcut.key.scan == key->scan) {
                return shortcut.command;
            }
        }
    }
    return std::nullopt;
}

}  // namespace kelp
