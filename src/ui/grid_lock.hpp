#pragma once

#include <cstdint>
#include <span>

namespace kelp {

class Button;

// The main screen's Grid Lock state, as the message box wrapper needs it:
// the Grid Lock button (none outside the main screen) and the snap table
// that Grid Lock installs.
struct GridLock {
    const Button* button = nullptr;
    std::span<const std::int16_t> gridSteps;
};

}  // namespace kelp
