// SPDX-License-Identifier: MIT
#pragma once

// Icon files made from text pictures, and the helpers the icon-file tests
// share.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "icn/walk.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/program_exit.hpp"
#include "support/temp_dir.hpp"

namespace kelp::test {

using Bytes = std::vector<std::uint8_t>;

// An answer of IconDimensions as the walk names it: "WxH", "EOF" or
// "OutOfRange"; "" for a file type that gives none.
inline std::string Text(const std::optional<icn::IconSize>& size) {
    return size ? size->Text() : std::string();
}

// A fresh temporary directory, current for the object's lifetime, so tests
// can use plain names.
class WorkDir {
public:
    const std::filesystem::path& path() const { return dir_.path(); }
    // The names in the directory.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

private:
    TempDir dir_;
    ScopedChdir chdir_{dir_.path()};
};

inline void WriteFile(const std::filesystem::path& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + name.string());
}

inline Bytes ReadFile(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + name.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of the given buffers one after the other.
inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The message of the FatalError that f raises, or "no fatal error".
template <class F>
std::string FatalText(F&& f) {
    try {
        f();
    } catch (const ProgramExit& e) {
        return e.message();
    }
    return "no fatal error";
}

// A text picture of w x h pixels, each colour (x + 3 * y) % 16 + offset.
inline std::string Pattern(int w, int h, int offset = 0) {
    std::string out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            out += "0123456789ABCDEF"[(x + 3 * y + offset) % 16];
        out += '\n';
    }
    return out;
}

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// The ImageBuffer of a text picture whose rows may be indented.
inline Bytes Picture(const std::string& picture) {
    return image::FromPicture(picture);
}

// Three icons of different sizes: 3 x 2 (14 bytes), 10 x 2 (two bytes per
// plane row, 22 bytes) and 9 x 1 (14 bytes).
inline Bytes IconA() {
    return Picture(R"(
        123
        456)");
}
inline Bytes IconB() {
    return Picture(R"(
        0123456789
        FEDCBA9876)");
}
inline Bytes IconC() {
    return Picture("F0F0F0F0F\n");
}

// Three icons of 32 x 20, the size of the empty icon the program starts
// with (so a Save over one of them is taken), holding Pattern(32, 20, k)
// for icon k.
inline Bytes ThreeIcons() {
    return Concat(
        {Picture(Pattern(32, 20, 1)), Picture(Pattern(32, 20, 2)), Picture(Pattern(32, 20, 3))});
}

// The first bytes of a buffer: a file cut short.
inline Bytes Head(const Bytes& bytes, std::size_t length) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

// A header (width - 1, height - 1) followed by filler bytes.
inline Bytes Header(std::uint16_t w1, std::uint16_t h1, std::size_t filler) {
    Bytes out(4 + filler, 0);
    out[0] = static_cast<std::uint8_t>(w1 & 0xFF);
    out[1] = static_cast<std::uint8_t>(w1 >> 8);
    out[2] = static_cast<std::uint8_t>(h1 & 0xFF);
    out[3] = static_cast<std::uint8_t>(h1 >> 8);
    return out;
}

// A 256 x 255 icon of 32,646 bytes: the fourth one in a file starts beyond
// byte 65,535.
inline Bytes BigIcon(int offset) {
    return Picture(Pattern(256, 255, offset));
}

}  // namespace kelp::test
