// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "shell/main_screen_layout.hpp"
#include "ui/button.hpp"

namespace kelp {

struct Context;

// The main screen's Buttons 1 to 41, made once for the whole run. They are
// never added to or taken away, so references to them stay valid.
class MainButtons {
public:
    explicit MainButtons(Context& ctx);
    MainButtons(const MainButtons&) = delete;
    MainButtons& operator=(const MainButtons&) = delete;

    Button& operator[](MainButton id) { return buttons_[static_cast<std::size_t>(id)]; }
    const Button& operator[](MainButton id) const { return buttons_[static_cast<std::size_t>(id)]; }

private:
    std::vector<Button> buttons_;  // by button number; 0 unused
};

}  // namespace kelp
