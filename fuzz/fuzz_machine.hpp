// SPDX-License-Identifier: MIT
#pragma once

// What the fuzz targets share: a fresh headless machine with the graphics
// mode open, a reader that takes numbers off the front of an input, icon
// files built from a compact description, and a check that ends the run
// with a message when a property does not hold.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "icn/walk.hpp"
#include "platform/backend/headless_backend.hpp"
#include "platform/platform.hpp"
#include "shell/shared_objects.hpp"

namespace kelp::fuzz {

using Bytes = std::vector<std::uint8_t>;

// A broken property is a finding: say which and stop, so libFuzzer keeps
// the input.
inline void Check(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// Takes fixed-size numbers off the front of the input; zeros once it runs
// out. The rest is what remains.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}
    std::uint8_t Byte() {
        if (rest_.empty()) return 0;
        const std::uint8_t b = rest_.front();
        rest_ = rest_.subspan(1);
        return b;
    }
    std::uint16_t Word() {
        const std::uint16_t lo = Byte();
        return static_cast<std::uint16_t>(lo | (Byte() << 8));
    }
    std::span<const std::uint8_t> Rest() const { return rest_; }
    std::string RestAsText() const {
        return std::string(reinterpret_cast<const char*>(rest_.data()), rest_.size());
    }

private:
    std::span<const std::uint8_t> rest_;
};

// The bytes of an icon file, either taken as they are or, for large files
// from small inputs, built from a list of headers: each header followed by
// its image's bytes (a pattern), the whole cut short by the last word.
inline Bytes IconFileBytes(InputReader& in) {
    const std::span<const std::uint8_t> rest = in.Rest();
    if (rest.empty()) return {};
    const bool described = in.Byte() & 1;
    if (!described) return Bytes(rest.begin() + 1, rest.end());
    Bytes file;
    constexpr std::size_t kLongest = 300'000;  // beyond every limit of the walks
    const std::uint16_t cut = in.Word();
    while (in.Rest().size() >= 4 && file.size() < kLongest) {
        const std::uint16_t w1 = in.Word(), h1 = in.Word();
        file.insert(file.end(),
                    {static_cast<std::uint8_t>(w1), static_cast<std::uint8_t>(w1 >> 8),
                     static_cast<std::uint8_t>(h1), static_cast<std::uint8_t>(h1 >> 8)});
        const std::uint32_t size = icn::ImageBytes(w1, h1);
        for (std::uint32_t i = 4; i < size; ++i)
            file.push_back(static_cast<std::uint8_t>(i * 7 + w1));
    }
    file.resize(file.size() - std::min<std::size_t>(cut % 64, file.size()));
    return file;
}

inline void WriteWholeFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    Check(out.good(), "the input file could be written");
}

// A fresh machine on the headless backend with the shared objects; the
// graphics mode (1: 640 x 350, 2: 640 x 480) is open.
struct Machine {
    explicit Machine(int mode = 1) : platform(backend, text), objects(platform) {
        platform.graphics.registerbgidriver(LinkedDriver::EgaVga);
        int driver = kVga;
        platform.graphics.initgraph(driver, mode, "");
    }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    std::ostringstream text;
    HeadlessBackend backend;
    Platform platform;
    SharedObjects objects;
    Context& ctx = objects.ctx;
    Graphics& gfx() { return platform.graphics; }
};

}  // namespace kelp::fuzz
