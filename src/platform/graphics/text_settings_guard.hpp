// SPDX-License-Identifier: MIT
#pragma once

#include "platform/graphics/graphics.hpp"

namespace kelp {

// Puts the text justification and style back as they were when it was made,
// for code that changes them while it draws.
class TextSettingsGuard {
public:
    explicit TextSettingsGuard(Graphics& gfx) : gfx_(gfx), saved_(gfx.gettextsettings()) {}
    ~TextSettingsGuard() {
        gfx_.settextstyle(saved_.font, saved_.direction, saved_.charSize);
        gfx_.settextjustify(saved_.horiz, saved_.vert);
    }
    TextSettingsGuard(const TextSettingsGuard&) = delete;
    TextSettingsGuard& operator=(const TextSettingsGuard&) = delete;

private:
    Graphics& gfx_;
    TextSettings saved_;
};

}  // namespace kelp
