// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "ui/wait_for_zone.hpp"

namespace kelp {

struct Context;

// The modal question: a panel with an optional message and up to three
// buttons (an empty text is an absent button), in the middle of the screen
// with a message, as a bar near the bottom without one. Returns the
// position of the clicked button among those present (left, centre, right,
// from 1). A box with a message puts back the screen under it; a bar stays.
// With no button text at all there is nothing to click: 0 at once, nothing
// drawn.
// A key answer, when given, answers as a click on that button does.
int MessageBox(Context& ctx, std::string_view message, std::string_view left,
               std::string_view centre, std::string_view right,
               std::optional<KeyAnswer> key = std::nullopt);

// MessageBox as the program asks its questions: snapping (Grid Lock's) is
// off while the box is up, so the pointer moves freely over it, and back
// afterwards.
int AskUser(Context& ctx, std::string_view message, std::string_view left, std::string_view centre,
            std::string_view right, std::optional<KeyAnswer> key = std::nullopt);

}  // namespace kelp
