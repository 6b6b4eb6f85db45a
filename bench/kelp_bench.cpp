// How long the program's frequent and visible steps take: a screen build,
// bringing a full grid in line with its icon, the pointer following the
// mouse over the command zones, and scaling a frame for the window.
// Run: build/bench/kelp_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "editor/icon_editor.hpp"
#include "platform/backend/frame_scaler.hpp"
#include "platform/platform.hpp"
#include "shell/main_screen.hpp"
#include "shell/shared_objects.hpp"

namespace {

using namespace kelp;

// A display that is always there and input that never comes: each poll
// moves the mouse one pixel along a line, so the pointer is redrawn.
class BenchBackend : public Backend {
public:
    bool openDisplay(int, int height) override {
        if (mouse_ != nullptr) mouse_->setRange(639, height - 1);
        return true;
    }
    void resizeDisplay(int, int height) override { openDisplay(640, height); }
    void closeDisplay() override {}
    void pump() override {
        step_ = (step_ + 1) % 400;
        if (mouse_ != nullptr) mouse_->feedMotion(100 + step_, 40 + step_ / 2);
    }

private:
    int step_ = 0;
};

struct Machine {
    Machine() : platform(backend, text), objects(platform) {}
    std::ostringstream text;
    BenchBackend backend;
    Platform platform;
    SharedObjects objects;
    Context& ctx = objects.ctx;
    MouseDevice& mouse = objects.mouse;
    Display& display = objects.display;
};

// The directory that holds Kelp.ICN, given as KELP_BENCH_DIR at build time.
struct InIconDirectory {
    InIconDirectory() : back(std::filesystem::current_path()) {
        std::filesystem::current_path(KELP_BENCH_DIR);
    }
    ~InIconDirectory() { std::filesystem::current_path(back); }
    std::filesystem::path back;
};

void BM_FirstMainScreenBuild(benchmark::State& state) {
    InIconDirectory in;
    for (auto _ : state) {
        Machine m;
        MainScreen screen(m.ctx, m.display);
        screen.BuildMainScreen(MainScreen::kStartRequest);
        benchmark::DoNotOptimize(m.platform.graphics.generation());
    }
}
BENCHMARK(BM_FirstMainScreenBuild)->Unit(benchmark::kMillisecond);

void BM_RefreshWholeGrid64x64(benchmark::State& state) {
    InIconDirectory in;
    Machine m;
    MainScreen screen(m.ctx, m.display);
    screen.BuildMainScreen(MainScreen::kStartRequest);
    IconEditor& editor = screen.editor();
    editor.ResizeGrid(64, 64);
    editor.RebuildPreview();
    for (auto _ : state) {
        state.PauseTiming();
        editor.grid.Draw();
        for (int r = 0; r < 64; ++r) {
            for (int c = 0; c < 64; ++c) {
                m.platform.graphics.putpixel(editor.iconX(c), editor.iconY(r), (r * 7 + c) % 16);
            }
        }
        state.ResumeTiming();
        editor.Refresh(0, 0);
    }
}
BENCHMARK(BM_RefreshWholeGrid64x64)->Unit(benchmark::kMicrosecond);

void BM_MainLoopPassWithPointerMoving(benchmark::State& state) {
    InIconDirectory in;
    Machine m;
    MainScreen screen(m.ctx, m.display);
    screen.BuildMainScreen(MainScreen::kStartRequest);
    for (auto _ : state) {
        m.mouse.PollZones(screen.zones(), true, true);
        benchmark::DoNotOptimize(m.mouse.ZoneIndex());
    }
}
BENCHMARK(BM_MainLoopPassWithPointerMoving)->Unit(benchmark::kMicrosecond);

void BM_ScaleFrameTwice640x480(benchmark::State& state) {
    std::vector<std::uint8_t> frame(640 * 480);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::uint8_t>(i % 16);
    std::array<std::uint32_t, 16> palette{};
    for (int c = 0; c < 16; ++c)
        palette[static_cast<std::size_t>(c)] = 0x111111u * c;
    std::vector<std::uint32_t> surface(1280 * 960);
    const PixelTarget target{
        reinterpret_cast<std::uint8_t*>(surface.data()), 1280 * 4, {1280, 960}};
    for (auto _ : state) {
        ScaleFrame(frame, {640, 480}, palette, 0, target);
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK(BM_ScaleFrameTwice640x480)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
