#pragma once

#include <cstdint>
#include <string>

namespace kelp {

// What the Load and Save commands act on: the current icon file, its file
// type (always 1, "TPImage"), the current icon number and the file's next
// free icon number (its count of icons + 1).
struct IconFileState {
    std::uint8_t fileType = 1;
    std::string iconFileName = "Kelp.ICN";
    std::int16_t iconNumber = 15;
    std::int16_t nextIconNumber = 0;
};

}  // namespace kelp
