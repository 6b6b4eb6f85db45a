// SPDX-License-Identifier: MIT
// How long the program's frequent and visible steps take: the start-up to
// the first frame, a full redraw of the main screen, one main-loop pass
// (pointer moving and at rest), bringing a full grid in line with its icon,
// a drag with each shape tool, a flood fill of a 64 x 64 icon, ordering file
// lists, scaling a frame for the window, and building an entry from a spec
// that asks for thousands of alternative images.
// Run: build/bench/kelp_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "editor/icon_editor.hpp"
#include "editor/main_zones.hpp"
#include "editor/tool.hpp"
#include "editor/toolbox.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/backend/frame_scaler.hpp"
#include "platform/backend/headless_backend.hpp"
#include "platform/platform.hpp"
#include "shell/main_screen.hpp"
#include "shell/shared_objects.hpp"
#include "ui/file_list.hpp"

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

// From nothing to the first frame, in the process: the machine and the
// shared objects are made, Kelp.ICN is read and the main screen is drawn.
void BM_FirstMainScreenBuild(benchmark::State& state) {
    InIconDirectory in;
    for (auto _ : state) {
        Machine m;
        MainScreen screen(m.ctx, m.display, m.objects.selector);
        screen.BuildMainScreen(MainScreen::kStartRequest);
        benchmark::DoNotOptimize(m.platform.graphics.generation());
    }
}
BENCHMARK(BM_FirstMainScreenBuild)->Unit(benchmark::kMillisecond);

// A full redraw of the main screen: the switch to the other screen height
// draws every panel, Button, the grid and the colour bar again.
void BM_FullRedrawOfTheMainScreen(benchmark::State& state) {
    InIconDirectory in;
    Machine m;
    MainScreen screen(m.ctx, m.display, m.objects.selector);
    screen.BuildMainScreen(MainScreen::kStartRequest);
    int mode = 1;
    for (auto _ : state) {
        mode = 3 - mode;
        screen.BuildMainScreen("VGA " + std::to_string(mode));
        benchmark::DoNotOptimize(m.platform.graphics.generation());
    }
}
BENCHMARK(BM_FullRedrawOfTheMainScreen)->Unit(benchmark::kMillisecond);

void BM_RefreshWholeGrid64x64(benchmark::State& state) {
    InIconDirectory in;
    Machine m;
    MainScreen screen(m.ctx, m.display, m.objects.selector);
    screen.BuildMainScreen(MainScreen::kStartRequest);
    IconEditor& editor = screen.editor();
    editor.ResizeTo(64, 64);
    Graphics& g = m.platform.graphics;
    const ScreenRect icon = editor.iconArea();
    for (auto _ : state) {
        state.PauseTiming();
        // Black cells, as a freshly drawn grid has, under a coloured icon.
        g.setfillstyle(FillStyle::Solid, 0);
        g.bar(icon.x1, icon.y1, icon.x2, icon.y2);
        editor.Refresh(0, 0);
        for (int r = 0; r < 64; ++r) {
            for (int c = 0; c < 64; ++c) {
                g.putpixel(editor.iconX(c), editor.iconY(r), (r * 7 + c) % 16);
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
    MainScreen screen(m.ctx, m.display, m.objects.selector);
    screen.BuildMainScreen(MainScreen::kStartRequest);
    for (auto _ : state) {
        m.mouse.PollZones(screen.zones(), true, true);
        benchmark::DoNotOptimize(m.mouse.ZoneIndex());
    }
}
BENCHMARK(BM_MainLoopPassWithPointerMoving)->Unit(benchmark::kMicrosecond);

// A machine on the headless backend, for steps that follow scripted input.
struct ScriptedMachine {
    ScriptedMachine() : platform(backend, text), objects(platform) {}
    std::ostringstream text;
    HeadlessBackend backend{Script{}};
    Platform platform;
    SharedObjects objects;
};

// A pass of the main loop while the pointer stays where it is: what the loop
// costs for every event that changes nothing.
void BM_MainLoopPassAtRest(benchmark::State& state) {
    InIconDirectory in;
    ScriptedMachine m;
    MainScreen screen(m.objects.ctx, m.objects.display, m.objects.selector);
    screen.BuildMainScreen(MainScreen::kStartRequest);
    Script& script = m.backend.script();
    script.move(300, 150);
    MouseDevice& mouse = m.objects.mouse;
    for (auto _ : state) {
        script.idle();
        mouse.PollZones(screen.zones(), true, true);
        benchmark::DoNotOptimize(mouse.ZoneIndex());
    }
}
BENCHMARK(BM_MainLoopPassAtRest)->Unit(benchmark::kMicrosecond);

// One drag of a tool over the grid: pressed at cell (3, 3), 100 pointer
// moves, released. The feedback is redrawn at every move.
void BM_DragWithTool(benchmark::State& state) {
    const auto kind = static_cast<ToolKind>(state.range(0));
    InIconDirectory in;
    ScriptedMachine m;
    MainScreen screen(m.objects.ctx, m.objects.display, m.objects.selector);
    screen.BuildMainScreen(MainScreen::kStartRequest);
    Toolbox tools(m.objects.ctx, screen.editor(),
                  MainZones{screen.zones(), static_cast<int>(Command::DrawInGrid)},
                  screen.button(MainButton::ToolMagnify));
    MouseDevice& mouse = m.objects.mouse;
    for (auto _ : state) {
        state.PauseTiming();
        Script& s = m.backend.script();
        s.move(140, 68).press();
        mouse.Poll(0);
        mouse.Poll(0);
        for (int i = 1; i <= 100; ++i)
            s.move(140 + 3 * i, 68 + 2 * i);
        s.release().idle(3);
        state.ResumeTiming();
        RunTool(tools.Find(kind), mouse, static_cast<std::uint16_t>(1 + state.iterations() % 15));
    }
    constexpr const char* kNames[] = {"line", "rectangle", "filled rectangle", "ellipse",
                                      "filled ellipse"};
    state.SetLabel(kNames[state.range(0) - static_cast<int>(ToolKind::Line)]);
}
BENCHMARK(BM_DragWithTool)
    ->ArgName("tool")
    ->DenseRange(static_cast<int>(ToolKind::Line), static_cast<int>(ToolKind::FilledEllipse))
    ->Unit(benchmark::kMicrosecond);

// One click of the flood fill into a 64 x 64 icon of one colour: 4,096
// pixels, in passes of at most 1,000.
void BM_FloodFill64x64(benchmark::State& state) {
    InIconDirectory in;
    ScriptedMachine m;
    MainScreen screen(m.objects.ctx, m.objects.display, m.objects.selector);
    screen.BuildMainScreen(MainScreen::kStartRequest);
    IconEditor& editor = screen.editor();
    editor.ResizeTo(64, 64);
    Toolbox tools(m.objects.ctx, editor,
                  MainZones{screen.zones(), static_cast<int>(Command::DrawInGrid)},
                  screen.button(MainButton::ToolMagnify));
    const auto [x, y] = editor.CellCenter(32, 32);
    Graphics& g = m.platform.graphics;
    int colour = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.setfillstyle(FillStyle::Solid, colour);
        g.bar(editor.iconX(0), editor.iconY(0), editor.iconX(63), editor.iconY(63));
        colour = (colour + 1) % 16;
        m.backend.script().move(x, y);
        m.objects.mouse.Poll(0);
        state.ResumeTiming();
        tools.Find(ToolKind::FloodFill)
            .Press(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                   static_cast<std::uint16_t>(colour));
    }
}
BENCHMARK(BM_FloodFill64x64)->Unit(benchmark::kMicrosecond);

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

// Ordering a file list of n entries (the file selector's three exchange
// passes, quadratic in n): a tenth directories, the rest files of three
// extensions.
void BM_OrderFileList(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::vector<FileEntry> unordered;
    for (int i = 0; i < n; ++i) {
        const bool directory = i % 10 == 0;
        std::string name = "F";
        name += std::to_string((i * 7919) % 100000);
        if (!directory) name += std::array{".ICN", ".PIC", ".RGB"}[i % 3];
        unordered.push_back({name, DisplayForm(name), directory});
    }
    for (auto _ : state) {
        std::vector<FileEntry> entries = unordered;
        OrderEntries(entries);
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_OrderFileList)->Arg(256)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// An entry built from a spec that asks for n alternative images (all of one
// icon, the tokens after the string's end being empty) and released again.
void BM_SpecWithAlternativeImages(benchmark::State& state) {
    InIconDirectory in;
    Machine m;
    const std::string spec = "0 0 Kelp.ICN 1 0 0  0 " + std::to_string(state.range(0));
    for (auto _ : state) {
        IconEntry entry;
        entry.InitFromSpec(m.ctx, spec, 1);
        benchmark::DoNotOptimize(entry.altImages->items.data());
    }
}
BENCHMARK(BM_SpecWithAlternativeImages)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
