// SPDX-License-Identifier: MIT
#include "support/temp_dir.hpp"

#include <atomic>
#include <random>
#include <system_error>

#include <unistd.h>

namespace kelp::test {

// Gives tests a scratch directory and a temporary change of working directory, each undone by its
// object's destructor. The destructors pass an error_code, so a failed clean-up is ignored instead
// of throwing.
TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        // The process id keeps test programs running side by side apart, the counter the objects
        // within one process.
        path_ = base / ("kelp-test-" + std::to_string(::getpid()) + "-" +
                        std::to_string(counter++) + "-" + std::to_string(rd() % 100000));
        std::error_code ec;
        if (std::filesystem::create_directory(path_, ec)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScopedChdir::ScopedChdir(const std::filesystem::path& to) : back_(std::filesystem::current_path()) {
    std::filesystem::current_path(to);
}

ScopedChdir::~ScopedChdir() {
    std::error_code ec;
    std::filesystem::current_path(back_, ec);
}

}  // namespace kelp::test
