// SPDX-License-Identifier: MIT
#pragma once

// The random mouse and key events of a random session: batches of clicks on
// the main screen's command zones and anywhere else, drags, pointer moves,
// keys and short typed names, all from one seed, so that a seed gives the
// same session on every machine.

#include <cstdint>

#include "platform/backend/headless_backend.hpp"
#include "platform/input/zones.hpp"

namespace kelp::test {

// A small generator of its own (splitmix64): the standard distributions
// differ between libraries, and a session must be repeatable everywhere.
class RandomNumbers {
public:
    explicit RandomNumbers(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int p) { return Below(100) < p; }

private:
    std::uint64_t state_;
};

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : random_(seed) {}

    // Appends one action (a click, a drag, some moves, a key, a typed name,
    // a few idle polls or the window's close button) to script; zones is
    // the main screen's command zone list, maxY its last row. Returns the
    // number of steps appended.
    int AppendAction(Script& script, const WordList& zones, int maxY);

private:
    void Point(int maxY, int& x, int& y);
    RandomNumbers random_;
};

}  // namespace kelp::test
