// SPDX-License-Identifier: MIT
// How long the file list takes to open over large folders: the file
// selector's Rebuild (the directory read, the patterns matched, the display
// forms made and the list ordered) over folders of empty files, and once the
// whole dialog from its call to its first page on the screen.
//
// The folders are made on tmpfs (/dev/shm when it is there, else the
// system's temporary directory), so the figures are those of the program
// and not of a disk. Run: build-rel/bench/kelp_bench --benchmark_filter=FileList
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/backend/headless_backend.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/platform.hpp"
#include "shell/shared_objects.hpp"
#include "ui/file_selector.hpp"

namespace {

using namespace kelp;
namespace fs = std::filesystem;

fs::path ScratchRoot() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
}

// A folder of `files` empty files, all matching "*.icn *.pic" (half of
// each extension, in letter cases of both kinds), removed when it goes.
class Folder {
public:
    explicit Folder(int files)
        : path_(ScratchRoot() / ("kelp-file-list-bench-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(files))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        for (int i = 0; i < files; ++i) {
            // Numbers spread over the range, so the read order is no order.
            const int number = static_cast<int>((static_cast<long long>(i) * 7919) % 1000003);
            const char* extension = (i % 4 == 0)   ? ".ICN"
                                    : (i % 4 == 1) ? ".PIC"
                                    : (i % 4 == 2) ? ".icn"
                                                   : ".pic";
            std::string name(1, 'F');
            name += std::to_string(number);
            name += extension;
            std::ofstream(path_ / name);
        }
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Changes the current directory for the object's lifetime.
struct InDirectory {
    explicit InDirectory(const fs::path& to) : back(fs::current_path()) { fs::current_path(to); }
    ~InDirectory() { fs::current_path(back); }
    fs::path back;
};

// A headless machine with the program's shared objects, its screen open
// at 640 x 350 and its mouse started.
struct Machine {
    explicit Machine(Script script = {}) : backend(std::move(script)), platform(backend, text) {
        platform.graphics.registerbgidriver(LinkedDriver::EgaVga);
        int driver = kVga;
        int mode = 1;
        platform.graphics.initgraph(driver, mode, "");
        objects.mouse.Init();
    }
    std::ostringstream text;
    HeadlessBackend backend;
    Platform platform;
    SharedObjects objects{platform};
};

// From the directory read to the ordered list, as the selector builds it
// each time it opens and after each folder click or pattern edit.
void BM_FileListRebuild(benchmark::State& state) {
    const Folder folder(static_cast<int>(state.range(0)));
    const InDirectory in(folder.path());
    Machine m;
    FileSelector& selector = m.objects.selector;
    selector.Init();
    selector.SetPatterns("*.icn *.pic");
    for (auto _ : state) {
        selector.Rebuild();
        benchmark::DoNotOptimize(selector.entries().data());
    }
    state.counters["entries"] = static_cast<double>(selector.entries().size());
}
BENCHMARK(BM_FileListRebuild)
    ->Arg(256)
    ->Arg(5000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole dialog once over 100,000 files: from Choose to its return after
// one click beside the list, which leaves at once; all of it but the click
// is the opening (panel, lines, Rebuild and the first page drawn).
void BM_FileSelectorOpening(benchmark::State& state) {
    const Folder folder(static_cast<int>(state.range(0)));
    const InDirectory in(folder.path());
    for (auto _ : state) {
        state.PauseTiming();
        Script script;
        script.click(500, 100);
        auto m = std::make_unique<Machine>(std::move(script));
        FileSelector& selector = m->objects.selector;
        selector.Init();
        selector.SetPatterns("*.icn *.pic");
        state.ResumeTiming();
        benchmark::DoNotOptimize(selector.Choose());
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FileSelectorOpening)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
