// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

namespace kelp {

// The application icon the window shows: kAppIconSize x kAppIconSize pixels
// of 8-bit RGBA, row by row, made at build time from the program's own
// Kelp.ICN (tools/make_app_icon.cpp), as the installed kelp.png files are.
inline constexpr int kAppIconSize = 32;
std::span<const std::uint8_t> AppIconRgba();

}  // namespace kelp
