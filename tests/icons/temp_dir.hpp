#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/program_exit.hpp"

namespace kelp::test {

using Bytes = std::vector<std::uint8_t>;

// A fresh directory under the system's temporary directory, made current for
// the object's lifetime and removed afterwards, so tests can use plain names.
class TempDir {
  public:
    TempDir() : previous_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelp-icons-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& path() const { return path_; }

    static void Write(const std::filesystem::path& name, const Bytes& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + name.string());
    }
    static Bytes Read(const std::filesystem::path& name) {
        std::ifstream in(name, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + name.string());
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names in the directory.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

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

}  // namespace kelp::test
