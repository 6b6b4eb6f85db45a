// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "platform/system/chosen_file.hpp"

namespace kelp {

// The icon being edited as the file commands and the main loop see it: the
// current icon file, its file type (always 1, "TPImage"), the current icon
// number, the file's next free icon number (its count of icons + 1), and
// whether the icon in the grid needs no saving (saved, loaded or cleared and
// not changed since). Changed by the commands that change it.
//
// A document is made where the main screen reads its buttons' icons: the
// program's own icon file there is the current file at first.
struct Document {
    bool saved = true;
    std::uint8_t fileType = 1;
    // The program's own icon file, which the main screen's buttons show:
    // the image cache holds its icons under its name.
    ChosenFile programIcons{"Kelp.ICN"};
    // The current icon file: its name as chosen (the FileName button shows
    // it) and its path (Load, Save and the icon choice table read it).
    ChosenFile iconFile = programIcons;
    std::int16_t iconNumber = 15;
    std::int16_t nextIconNumber = 0;
};

}  // namespace kelp
