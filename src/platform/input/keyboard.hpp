// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/input/key_codes.hpp"

namespace kelp {

class InputPump;

// The DOS keyboard queue: plain characters, 8 Backspace, 13 Enter,
// 27 Escape, and 0 followed by the scan code for extended keys
// (Delete is 0, 83).
class Keyboard {
public:
    static constexpr std::uint8_t kBackspace = 8;
    static constexpr std::uint8_t kEnter = 13;
    static constexpr std::uint8_t kEscape = 27;
    static constexpr std::uint8_t kDeleteScan = 83;

    explicit Keyboard(InputPump& pump) : pump_(pump) {}

    // Fed by the backends.
    void push(std::uint8_t code) { queue_.push_back(code); }
    void pushExtended(std::uint8_t scan) {
        queue_.push_back(0);
        queue_.push_back(scan);
    }

    // A key is waiting; polls the input source once when none is.
    bool keyPressed();
    // The key codes already waiting, without polling for more.
    std::size_t waiting() const { return queue_.size(); }
    // Drops the keys already waiting, without polling for more.
    void dropWaiting() { queue_.clear(); }
    // Takes the keys already waiting, without polling for more, up to and
    // including the first one of the given character code (not 0); true when
    // it was among them. An extended key's two codes count as one key, so
    // its scan code never matches.
    bool TakeWaiting(std::uint8_t code);
    // The next key already waiting, without polling for more: a character,
    // or an extended key's 0 with its scan code.
    std::optional<DosKey> TakeWaitingKey();
    // The next key code, polling until one arrives.
    std::uint8_t readKey();

private:
    InputPump& pump_;
    std::deque<std::uint8_t> queue_;
};

}  // namespace kelp
