// SPDX-License-Identifier: MIT
#include "shell/shortcuts.hpp"

#include "platform/input/keyboard.hpp"

namespace kelp {

std::optional<Command> TakeShortcut(Keyboard& keyboard) {
    while (keyboard.waiting() > 0) {
        DosKey key{keyboard.readKey(), 0};
        if (key.extended()) {
            if (keyboard.waiting() == 0) break;
            key.scan = keyboard.readKey();
        }
        for (const Shortcut& shortcut : kShortcuts) {
            if (shortcut.key.code == key.code && shortcut.key.scan == key.scan) {
                return shortcut.command;
            }
        }
    }
    return std::nullopt;
}

}  // namespace kelp
