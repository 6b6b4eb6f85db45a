// SPDX-License-Identifier: MIT
#include "platform/input/keyboard.hpp"

#include "platform/backend/input_pump.hpp"

namespace kelp {

bool Keyboard::keyPressed() {
    if (queue_.empty()) pump_.pump();
    return !queue_.empty();
}

std::optional<DosKey> Keyboard::TakeWaitingKey() {
    if (queue_.empty()) return std::nullopt;
    DosKey key{queue_.front(), 0};
    queue_.pop_front();
    // A 0 with nothing queued behind it is returned with scan code 0.
    if (key.extended() && !queue_.empty()) {
        key.scan = queue_.front();
        queue_.pop_front();
    }
    return key;
}

// Keys ahead of the match are discarded, and without a match the queue ends up empty.
bool Keyboard::TakeWaiting(std::uint8_t code) {
    while (const std::optional<DosKey> key = TakeWaitingKey()) {
        if (!key->extended() && key->code == code) return true;
    }
    return false;
}

// Hands out single codes, so an extended key takes two calls: Delete gives 0, then 83.
std::uint8_t Keyboard::readKey() {
    while (queue_.empty())
        pump_.pump();
    const std::uint8_t code = queue_.front();
    queue_.pop_front();
    return code;
}

}  // namespace kelp
