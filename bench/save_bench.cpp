// SPDX-License-Identifier: MIT
// How long a save of a 2 KB file takes beside 0, 10,000 and 60,000 other
// files in its folder: it finds what a killed save left by name, so it must
// not grow with the folder. The folder is a temporary one in the build
// folder, on the same file system as the project. Run: build/bench/kelp_bench
// --benchmark_filter=Save
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/safe_write.hpp"

namespace {

namespace fs = std::filesystem;
using kelp::ReplaceFileContents;

using Bytes = std::vector<std::uint8_t>;

// A fresh folder holding others empty files and X.ICN, removed when it goes.
class Folder {
public:
    Folder(int others, const Bytes& bytes)
        : path_(fs::path(KELP_BENCH_DIR) / ("save-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        for (int i = 0; i < others; ++i)
            std::ofstream(path_ / ("FILE" + std::to_string(i) + ".ICN"));
        std::ofstream out(path_ / "X.ICN", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    ~Folder() { fs::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

void BM_SaveBesideOtherFiles(benchmark::State& state) {
    Bytes one(2048), other(2048);
    for (std::size_t i = 0; i < one.size(); ++i) {
        one[i] = static_cast<std::uint8_t>(i);
        other[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    const Folder folder(static_cast<int>(state.range(0)), one);
    const fs::path file = folder / "X.ICN";
    bool flip = false;
    for (auto _ : state) {
        const kelp::Result<void> saved =
            flip ? ReplaceFileContents(file, other, one) : ReplaceFileContents(file, one, other);
        if (!saved) {
            state.SkipWithError(saved.reason().c_str());
            break;
        }
        flip = !flip;
    }
}
BENCHMARK(BM_SaveBesideOtherFiles)->Arg(0)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
