// SPDX-License-Identifier: MIT
#include "platform/input/keyboard.hpp"

#include "platform/backend/input_pump.hpp"

namespace kelp {

bool Keyboard::keyPressed() {
    if (queue_.empty()) pump_.pump();
    return !queue_.empty();
}

bool Keyboard::TakeWaiting(std::uint8_t code) {
    while (!queue_.empty()) {
        const std::uint8_t front = queue_.front();
        queue_.pop_front();
        if (front == 0) {
            if (!queue_.empty()) queue_.pop_front();  // the scan code
        } else if (front == code) {
            return true;
        }
    }
    return false;
}

std::uint8_t Keyboard::readKey() {
    while (queue_.empty())
        pump_.pump();
    const std::uint8_t code = queue_.front();
    queue_.pop_front();
    return code;
}

}  // namespace kelp
