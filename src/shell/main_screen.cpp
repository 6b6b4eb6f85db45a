// SPDX-License-Identifier: MIT
#include "shell/main_screen.hpp"

#include "icn/icn_file.hpp"
#include "iconlib/context.hpp"
#include "iconlib/selection_table.hpp"
#include "platform/graphics/display_setup.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/program_exit.hpp"
#include "shell/main_screen_layout.hpp"
#include "ui/file_selector.hpp"

namespace kelp {

namespace {

MainButton operator+(MainButton b, int n) {
    return static_cast<MainButton>(static_cast<int>(b) + n);
}

// Every Button of the table from first to last, in number order.
template <class F>
void ForEachButton(MainButton first, MainButton last, F f) {
    for (MainButton b = first; b <= last; b = b + 1)
        f(b);
}

// Icons 18 and 19 of the program's own icon file, which only the icon choice
// table shows.
constexpr std::string_view kHeldIconsSpec = "0 0 Kelp.ICN 18 0 0  0 0 0 0 Kelp.ICN 19 0 0  0 0";

}  // namespace

MainScreen::MainScreen(Context& ctx, Display& display, FileSelector& selector)
    : ctx_(ctx),
      display_(display),
      selector_(selector),
      buttons_(ctx),
      infoText_(ctx),
      editor_(ctx, buttons_[MainButton::PreviewBox], buttons_[MainButton::GridLock]) {}

void MainScreen::BuildMainScreen(const std::string& request) {
    MouseDevice& mouse = ctx_.mouse;
    Graphics& g = ctx_.gfx;
    if (!screenName_.empty()) mouse.Done();
    display_.DisplaySetup(request);
    if (!mouse.Present()) FatalError("Mouse required");
    const std::string name = g.getgraphmode() == 2 ? "VGAHI" : "EGAHI";
    if (name != screenName_) {
        const int maxY = g.getmaxy();
        const int maxX = g.getmaxx();
        Button& infoBox = button(MainButton::InfoBox);
        Button& leftPanel = button(MainButton::LeftPanel);
        Button& rightPanel = button(MainButton::RightPanel);
        if (!screenName_.empty()) {
            infoBox.Done();
            leftPanel.Done();
            rightPanel.Done();
            EndMagnifiedView();
        }
        std::array<HotZone, kMainZones.size()> zoneTable = kMainZones;
        // The grid's bottom and the colour bar follow the screen's height.
        zoneTable[0] = DragZone({92, 26, 538, maxY - 43});
        zoneTable[1] = ClickZone(1, maxY - 28, 635, maxY - 3);
        zones_ = MakeZoneList(zoneTable);
        selector_.SetPatterns("*.icn *.pic");
        editor_.BeginScreen(maxY);
        infoBox.Init(190, maxY - 264, 450, maxY - 44, kInfoFirstText);
        infoBox.SetSaveBackground(true);
        infoText_.Init(190, maxY - 144, 450, maxY - 44, kInfoSecondText);
        leftPanel.Init(1, 24, 86, maxY - 42, "");
        rightPanel.Init(546, 24, 639, maxY - 42, "");
        leftPanel.SetFaceColour(6);
        rightPanel.SetFaceColour(6);
        if (screenName_.empty()) InitFirstButtons();

        g.setfillstyle(FillStyle::Solid, 1);
        g.bar(0, 0, maxX, 15);
        g.setcolor(14);
        g.outtextxy(7, 4, kMenuBarText);
        ForEachButton(MainButton::LeftPanel, MainButton::Exit,
                      [&](MainButton b) { button(b).Show(); });
        ForEachButton(MainButton::LeftColour, MainButton::RightColour,
                      [&](MainButton b) { button(b).Show(); });
        DrawColourBar();
        editor_.ShowStartIcon();
        g.settextjustify(kLeftText, kTopText);
        screenName_ = name;
    }
    mouse.ShowPointer();
}

// The new screen shows the whole of a new icon, so a magnified view ends
// with it: the magnify button, down while the view is magnified, goes up.
// (Down with the magnify tool selected, it only shows the tool and stays.)
void MainScreen::EndMagnifiedView() {
    Button& magnify = button(MainButton::ToolMagnify);
    if (magnify.IsDown() && drawing_.tool != ToolKind::Magnify) magnify.ToggleDown();
}

void MainScreen::ReleaseButtonsButInfoBox() {
    ForEachButton(MainButton::LeftPanel, MainButton::PreviewBox, [&](MainButton b) {
        if (b != MainButton::InfoBox) button(b).Done();
    });
}

void MainScreen::InitFirstButtons() {
    ctx_.selection.SetRecording(false);
    // Buttons 1, 2 and the information box follow the screen height and are
    // made by every build; the swatch is made afresh for each colour.
    ForEachButton(MainButton::GridLock, MainButton::GridExit, [&](MainButton id) {
        if (id == MainButton::InfoBox || id == MainButton::Swatch) return;
        const ButtonSpec& spec = SpecOf(id);
        Button& b = button(id);
        b.Init(spec.x1, spec.y1, spec.x2, spec.y2, spec.label);
        b.SetFaceColour(spec.faceColour);
        b.SetSaveBackground(spec.savesBackground);
        if (!spec.icons.empty()) b.icons.InitFromSpec(ctx_, std::string(spec.icons), 1);
    });
    heldIcons_.InitFromSpec(ctx_, std::string(kHeldIconsSpec), 1);
    drawing_ = DrawingState{};
    document_ = Document{};
    // Started without a Kelp.ICN of its own (the program's icons then come
    // from the installed copy), the current file holds no icons yet.
    // The count comes from one read of the file; a file that is there but
    // cannot be read is fatal at start, as every read of it is then.
    if (const Result<OpenFile> file = OpenIconFile(document_.iconFile.path())) {
        const Result<IconFileSnapshot> read = ReadIconFile(*file, document_.iconFile.name());
        if (!read) FatalError(read.reason());
        document_.nextIconNumber = NextIconNumber(*read, document_.fileType);
    }
    // The pixel tool is selected and Grid Lock is on.
    ForEachButton(MainButton::GridLock, MainButton::GridExit, [&](MainButton id) {
        if (SpecOf(id).downAtStart) button(id).ToggleDown();
    });
}

void MainScreen::DrawColourBar() {
    Graphics& g = ctx_.gfx;
    const int maxY = g.getmaxy();
    g.setcolor(7);
    g.setfillstyle(FillStyle::Solid, 7);
    g.bar(0, maxY - 34, g.getmaxx(), maxY);
    Button& swatch = button(MainButton::Swatch);
    for (int i = 0; i < 16; ++i) {
        swatch.Done();
        swatch.Init(40 * i + 3, maxY - 31, 40 * i + 39, maxY - 2, "");
        swatch.SetFaceColour(0);
        swatch.Show();
        swatch.ToggleDown();
        g.setfillstyle(FillStyle::Solid, i);
        g.bar(40 * i + 6, maxY - 28, 40 * i + 35, maxY - 5);
    }
}

}  // namespace kelp
