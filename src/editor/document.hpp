// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace kelp {

// The icon being edited as the file commands and the main loop see it: the
// current icon file, its file type (always 1, "TPImage"), the current icon
// number, the file's next free icon number (its count of icons + 1), and
// whether the icon in the grid needs no saving (saved, loaded or cleared and
// not changed since). Changed by the commands that change it.
struct Document {
    bool saved = true;
    std::uint8_t fileType = 1;
    std::string iconFileName = "Kelp.ICN";
    std::int16_t iconNumber = 15;
    std::int16_t nextIconNumber = 0;
};

}  // namespace kelp
