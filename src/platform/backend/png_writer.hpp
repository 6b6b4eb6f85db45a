// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kelp {

class Graphics;

// Writes the framebuffer (height() rows) in its displayed colours to an RGB
// PNG file; false when the file cannot be written.
bool SaveFramePng(const Graphics& graphics, const std::string& path);

}  // namespace kelp
