// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace kelp::test {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Changes the current directory for the object's lifetime.
class ScopedChdir {
public:
    explicit ScopedChdir(const std::filesystem::path& to);
    ~ScopedChdir();
    ScopedChdir(const ScopedChdir&) = delete;
    ScopedChdir& operator=(const ScopedChdir&) = delete;

private:
    std::filesystem::path back_;
};

}  // namespace kelp::test
