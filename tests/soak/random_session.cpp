// SPDX-License-Identifier: MIT
#include "soak/random_session.hpp"

#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include "iconlib/context.hpp"
#include "iconlib/image_cache.hpp"
#include "platform/backend/headless_backend.hpp"
#include "platform/platform.hpp"
#include "platform/system/program_exit.hpp"
#include "shell/main_loop.hpp"
#include "shell/main_screen.hpp"
#include "shell/shared_objects.hpp"
#include "soak/random_input.hpp"

namespace kelp::test {

namespace {

// What legitimately holds memory between commands, besides the fixed
// buttons, icons and cache: the screen mode, the grid's size and snapping,
// the magnified view, the undo image, and the pointer pictures' saved
// backgrounds (taken the first time each picture is drawn).
using MemoryKey = std::tuple<std::string, int, int, bool, bool, std::size_t, bool, bool>;

MemoryKey KeyOf(MainScreen& screen) {
    IconEditor& editor = screen.editor();
    const MouseDevice& mouse = screen.context().mouse;
    return {screen.screenName(),
            editor.rows(),
            editor.columns(),
            editor.showsWholeIcon(),
            screen.button(MainButton::GridLock).IsDown(),
            editor.snapshot().size(),
            mouse.shape(1).background.empty(),
            mouse.shape(2).background.empty()};
}

// The grid shows the icon in the preview box: each cell's centre and its
// inner corners have the colour of the icon pixel it stands for.
std::string GridAgreesWithPreview(MainScreen& screen) {
    IconEditor& editor = screen.editor();
    const EditGrid& grid = editor.grid();
    const Graphics& g = screen.context().gfx;
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int column = 1; column <= grid.columns(); ++column) {
            const int icon = g.getpixel(editor.cellPixelX(column), editor.cellPixelY(row));
            const int left = grid.left() + (column - 1) * grid.cellWidth() + 1;
            const int top = grid.top() + (row - 1) * grid.cellHeight() + 1;
            const int right = grid.left() + column * grid.cellWidth() - 1;
            const int bottom = grid.top() + row * grid.cellHeight() - 1;
            if (grid.CellColour(row, column) != icon || g.getpixel(left, top) != icon ||
                g.getpixel(right, bottom) != icon) {
                std::ostringstream out;
                out << "grid cell (" << row << ", " << column << ") shows colour "
                    << int(grid.CellColour(row, column)) << ", the preview's pixel is " << icon;
                return out.str();
            }
        }
    }
    return {};
}

// A Button that holds a saved background is shown: the background is put
// back when it is hidden, and nothing else would free it.
std::string BackgroundsAreShown(MainScreen& screen) {
    const auto check = [](const Button& b, const std::string& name) -> std::string {
        if ((b.upperSize != 0 || !b.upperImage.empty() || !b.lowerImage.empty()) && !b.shown) {
            return name + " holds a background but is not shown";
        }
        return {};
    };
    for (int id = 1; id <= kMainButtonCount; ++id) {
        const std::string wrong =
            check(screen.button(static_cast<MainButton>(id)), "main Button " + std::to_string(id));
        if (!wrong.empty()) return wrong;
    }
    IconEditor& editor = screen.editor();
    for (const auto& [b, name] : {std::pair{&editor.grid().frame(), "the grid's frame"},
                                  {&editor.grid().panel(), "the grid's panel"},
                                  {&screen.infoBox().text, "the information text"}}) {
        const std::string wrong = check(*b, name);
        if (!wrong.empty()) return wrong;
    }
    return {};
}

// Looks at the program between two commands.
class Inspector {
public:
    std::string Inspect(MainScreen& screen) {
        MouseDevice& mouse = screen.context().mouse;
        mouse.HidePointer();  // its picture lies over the screen
        std::string wrong = GridAgreesWithPreview(screen);
        mouse.ShowPointer();
        if (wrong.empty()) wrong = BackgroundsAreShown(screen);
        if (!wrong.empty()) return wrong;
        if (mouse.showLevel() != 1)
            return "the pointer's show level is " + std::to_string(mouse.showLevel());
        const Level now = LevelOf(screen);
        const auto [at, first] = levels_.try_emplace(KeyOf(screen), now);
        if (!first && at->second.inUse != now.inUse) {
            return "memory in use is " + std::to_string(now.inUse) + " bytes, " +
                   std::to_string(at->second.inUse) + " before in the same state";
        }
        if (!first && at->second.cacheUsers != now.cacheUsers) {
            return "the image cache holds other images or users than before in the same state";
        }
        return {};
    }

private:
    // Memory in use, and the users of every image of Kelp.ICN the cache
    // holds (the program's own icons and any the session saved there).
    struct Level {
        std::size_t inUse = 0;
        std::vector<unsigned> cacheUsers;
    };
    static Level LevelOf(MainScreen& screen) {
        Level level{screen.context().memory.inUse(), {}};
        const ImageCache& cache = screen.context().cache;
        level.cacheUsers.push_back(static_cast<unsigned>(cache.size()));
        for (std::int16_t n = 1; n <= kIconsLooked; ++n)
            level.cacheUsers.push_back(cache.users("Kelp.ICN", n));
        return level;
    }
    static constexpr std::int16_t kIconsLooked = 64;
    std::map<MemoryKey, Level> levels_;
};

struct Stop {
    std::string why;
};

}  // namespace

std::string RandomSessionReport::Summary() const {
    std::ostringstream out;
    out << "events " << events << ", commands " << commands << ", program runs " << runs << "\n";
    out << "commands by number:";
    for (std::size_t c = 1; c < byCommand.size(); ++c)
        out << " " << c << ":" << byCommand[c];
    out << "\n";
    return out.str();
}

RandomSessionReport RunRandomSession(std::uint64_t seed, long events) {
    RandomSessionReport report;
    RandomInput input(seed);
    long left = events;
    while (left > 0 && report.failure.empty()) {
        ++report.runs;
        Inspector inspector;  // the levels of memory in use are those of this run
        std::ostringstream text;
        HeadlessBackend backend;
        Platform platform(backend, text);
        SharedObjects shared(platform);
        shared.StartUp();
        try {
            MainScreen screen(shared.ctx, shared.display, shared.selector);
            // Each batch of events ends with a checkpoint that appends the
            // next, wherever the program is then.
            std::function<void()> refill = [&] {
                Script& script = backend.script();
                for (int i = 0; i < 20 && left > 0; ++i) {
                    const int steps =
                        input.AppendAction(script, screen.zones(), platform.graphics.getmaxy());
                    left -= steps;
                    report.events += steps;
                }
                if (left > 0) script.checkpoint(refill);
            };
            screen.BuildMainScreen(MainScreen::kStartRequest);
            refill();
            MainLoop loop(screen, [&](Command command) {
                ++report.commands;
                ++report.byCommand[static_cast<std::size_t>(command)];
                const std::string wrong = inspector.Inspect(screen);
                if (!wrong.empty()) {
                    throw Stop{"after command " + std::to_string(report.commands) + " (number " +
                               std::to_string(static_cast<int>(command)) + "), within the first " +
                               std::to_string(report.events) + " events: " + wrong};
                }
            });
            loop.Run();
            screen.ReleaseButtonsButInfoBox();
        } catch (const ScriptEnded&) {
            break;  // the events are used up
        } catch (const Stop& stop) {
            report.failure = stop.why;
        } catch (const ProgramExit& e) {
            report.failure = "the program ended with \"" + e.message() + "\" within the first " +
                             std::to_string(report.events) + " events";
        }
    }
    return report;
}

}  // namespace kelp::test
