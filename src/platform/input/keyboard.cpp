// SPDX-License-Identifier: MIT
#include "platform/input/keyboard.hpp"

#include "platform/backend/input_pump.hpp"

namespace kelp {

bool Keyboard::keyPressed() {
    if (queue_.empty()) pump_.pump();
    return !queue_.empty();
}

std::uint8_t Keyboard::readKey() {
    while (queue_.empty())
        pump_.pump();
    const std::uint8_t code = queue_.front();
    queue_.pop_front();
    return code;
}

}  // namespace kelp
