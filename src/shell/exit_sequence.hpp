// SPDX-License-Identifier: MIT
#pragma once

#include "shell/info.hpp"

namespace kelp {

struct Context;
class Display;

// After the main loop, with the main screen's other Buttons released: with
// showInfo the information box is shown once more on a cleared screen until
// "Continue"; then the box is released and the mouse and the display are
// shut down. A close request during the wait ends it at once.
void RunExitSequence(Context& ctx, Display& display, const InfoBox& info, bool showInfo);

}  // namespace kelp
