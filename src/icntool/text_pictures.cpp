// SPDX-License-Identifier: MIT
#include "icntool/text_pictures.hpp"

#include "platform/graphics/image_buffer.hpp"

namespace kelp::icntool {

namespace {

// Turns icon images into text and checks such text on its way back in. Writing goes pixel by pixel
// through the image accessors. Reading goes line by line, trimming blanks and testing characters
// and width before a row is added. The digits are kept as typed, so '.' and lower case are still
// there in the rows handed back.
bool IsPixel(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') || c == '.';
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    // A '\r' is dropped at the end only, which lets lines that end in CR LF pass.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

}  // namespace

std::string PictureOf(std::span<const std::uint8_t> image) {
    const int width = image::Width(image);
    const int height = image::Height(image);
    std::string text;
    text.reserve(std::size_t(width + 1) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        // The pixel value is the index into the digits, so it must be 0 to 15; 10 gives 'A'.
        for (int x = 0; x < width; ++x)
            text += "0123456789ABCDEF"[image::PixelAt(image, x, y)];
        text += '\n';
    }
    return text;
}

Result<TextPicture> ReadTextPicture(std::string_view text) {
    TextPicture picture;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without '\n' runs to the end of the text; start then passes the size and the
        // loop stops.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // This looks at the untrimmed line, so a ';' after a blank is no comment and is refused as
        // a pixel.
        if (raw.starts_with(';')) continue;
        const std::string_view row = Trimmed(raw);
        if (row.empty()) continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        // row is a view into raw, so the pointer difference counts the blanks trimmed in front. In
        // "  0G" it is 2, and G is reported at column 2 + 1 + 1 = 4.
        const std::size_t indent = static_cast<std::size_t>(row.data() - raw.data());
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (!IsPixel(row[i])) {
                return Fail(where + "'" + std::string(1, row[i]) + "' is not a hex digit (column " +
                            std::to_string(indent + i + 1) + ")");
            }
        }
        const int width = static_cast<int>(row.size());
        if (picture.height > 0 && width != picture.width) {
            return Fail(where + "a row of " + std::to_string(width) + " pixels after rows of " +
                        std::to_string(picture.width));
        }
        picture.width = width;
        ++picture.height;
        picture.rows.append(row).append("\n");
    }
    if (picture.height == 0) return Fail("no rows of pixels");
    return picture;
}

}  // namespace kelp::icntool
