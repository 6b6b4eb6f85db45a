// SPDX-License-Identifier: MIT
#include "shell/main_buttons.hpp"

namespace kelp {

MainButtons::MainButtons(Context& ctx) {
    // Room for slot 0 too, so emplace_back never relocates a Button already built.
    buttons_.reserve(kMainButtonCount + 1);
    for (int n = 0; n <= kMainButtonCount; ++n)
        buttons_.emplace_back(ctx);
}

}  // namespace kelp
