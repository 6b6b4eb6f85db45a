#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/icon_editor.hpp"
#include "iconlib/file_state.hpp"
#include "platform/input/zones.hpp"
#include "ui/button.hpp"
#include "ui/grid_lock.hpp"

namespace kelp {

struct Context;
class Display;

// The drawing state several commands share.
struct DrawingState {
    std::uint8_t tool = 4;  // command number of the selected tool button, 4 to 12
    std::uint16_t leftColor = 7;
    std::uint16_t bothColor = 8;
    std::uint16_t rightColor = 0;
    std::uint16_t strokeColor = 7;
};

// The main screen: menu bar, the two panels of Buttons around the edit grid,
// the preview box and the colour bar, with the command zones of the main
// loop. Owns its Buttons, the icon editor and the editing state.
class MainScreen {
public:
    static constexpr const char* kStartRequest = "VGA 1 EGA 1";

    MainScreen(Context& ctx, Display& display);
    MainScreen(const MainScreen&) = delete;
    MainScreen& operator=(const MainScreen&) = delete;

    // Sets the display mode for the request and draws the screen: the first
    // call makes everything; a call for another screen height rebuilds what
    // follows the height; a call for the same mode only restarts the mouse.
    void BuildMainScreen(const std::string& request);

    Button& button(int n) { return buttons[static_cast<std::size_t>(n)]; }
    GridLock gridLock() { return {&button(3), editor.gridSteps}; }
    int maxY() const;

    Context& ctx;
    std::string screenName;       // "EGAHI" or "VGAHI" once built
    std::vector<Button> buttons;  // 0 unused, then Buttons 1 to 41
    Button infoText;              // the information box's second text
    WordList zones;               // the 30 command zones
    IconEditor editor;
    IconFileState files;
    DrawingState drawing;

private:
    void InitFirstButtons();
    void DrawColourBar();

    Display& display_;
};

}  // namespace kelp
