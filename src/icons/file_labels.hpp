// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelp {

class Button;

// The labels of the main screen's FileType, FileName and Icon buttons for
// the current file settings. The FileName button shows the name of the
// current file without directory and extension, at most 8 characters of
// the font (see ShownName): ButtonFileName.
std::string FileTypeLabel(std::uint8_t fileType);
std::string ButtonFileName(std::string_view iconFileName);
std::string FileNameLabel(std::string_view iconFileName);
std::string IconNumberLabel(std::int16_t iconNumber);

// The rectangles the file commands re-make those buttons with.
struct ButtonPlace {
    int x1, y1, x2, y2;
};
inline constexpr ButtonPlace kFileTypePlace{7, 123, 80, 148};
inline constexpr ButtonPlace kFileNamePlace{7, 153, 80, 178};
inline constexpr ButtonPlace kIconNumberPlace{7, 183, 80, 198};

// Re-makes a button at place with label and shows it (drawn up, face
// colour 7), as the file commands do after a change.
void Remake(Button& button, ButtonPlace place, std::string_view label);

}  // namespace kelp
