// SPDX-License-Identifier: MIT
#include "icons/file_labels.hpp"

#include "icn/icn_file.hpp"
#include "icons/file_types.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"

namespace kelp {

// Builds the label strings of three buttons from the current file type, file name and icon number,
// and sets up a button again with such a label. A file type beyond the name table gives a label
// without a name.
std::string FileTypeLabel(std::uint8_t fileType) {
    const std::string_view name = fileType < kFileTypeNames.size() ? kFileTypeNames[fileType] : "";
    return "FileType//N1//C1" + std::string(name);
}

std::string ButtonFileName(std::string_view iconFileName) {
    return NameOnly(ShownName(iconFileName));
}

std::string FileNameLabel(std::string_view iconFileName) {
    return "FileName//N1//C1" + ButtonFileName(iconFileName);
}

std::string IconNumberLabel(std::int16_t iconNumber) {
    return "Icon://C1" + IntToStr(iconNumber, 3);
}

void Remake(Button& button, ButtonPlace place, std::string_view label) {
    // The same object is used again, so the old button is ended before Init.
    button.Done();
    button.Init(place.x1, place.y1, place.x2, place.y2, label);
    button.Show();
}

}  // namespace kelp
