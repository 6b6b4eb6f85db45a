#include "shell/main_screen.hpp"

#include "iconlib/context.hpp"
#include "iconlib/icn_file.hpp"
#include "iconlib/selection_table.hpp"
#include "platform/graphics/display_setup.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/program_exit.hpp"
#include "shell/main_screen_layout.hpp"

namespace kelp {

namespace {

constexpr int kPreviewBox = 34;
constexpr int kSwatch = 35;

std::vector<Button> MakeButtons(Context& ctx) {
    std::vector<Button> buttons;
    buttons.reserve(kMainButtonCount + 1);
    for (int n = 0; n <= kMainButtonCount; ++n)
        buttons.emplace_back(ctx);
    return buttons;
}

}  // namespace

MainScreen::MainScreen(Context& context, Display& display)
    : ctx(context),
      buttons(MakeButtons(context)),
      infoText(context),
      editor(context, buttons[kPreviewBox], buttons[3]),
      display_(display) {}

int MainScreen::maxY() const {
    return ctx.gfx.getmaxy();
}

void MainScreen::BuildMainScreen(const std::string& request) {
    MouseDevice& mouse = ctx.mouse;
    Graphics& g = ctx.gfx;
    if (!screenName.empty()) mouse.Done();
    display_.DisplaySetup(request);
    if (!mouse.Present()) FatalError("Mouse required");
    const std::string name = g.getgraphmode() == 2 ? "VGAHI" : "EGAHI";
    if (name != screenName) {
        const int maxY = g.getmaxy();
        const int maxX = g.getmaxx();
        if (!screenName.empty()) {
            button(27).Done();
            button(1).Done();
            button(2).Done();
            Release(editor.undoImage);
        }
        std::array<HotZone, kMainZones.size()> zoneTable = kMainZones;
        zoneTable[0] = {92, 26, 538, static_cast<std::int16_t>(maxY - 43), 2, 0, 5};
        zoneTable[1] = {
            1, static_cast<std::int16_t>(maxY - 28), 635, static_cast<std::int16_t>(maxY - 3), 2, 1,
            5};
        zones = MakeZoneList(zoneTable);
        // The file selector's pattern "*.icn *.pic" is set here once the file
        // selector exists (it comes with the file name command).
        editor.grid.Init(92, 26, 14, 14, (maxY - 69) / 14, 32);
        button(27).Init(190, maxY - 264, 450, maxY - 44, kInfoFirstText);
        button(27).SetSaveBackground(true);
        infoText.Init(190, maxY - 144, 450, maxY - 44, kInfoSecondText);
        button(1).Init(1, 24, 86, maxY - 42, "");
        button(2).Init(546, 24, 639, maxY - 42, "");
        button(1).SetFaceColor(6);
        button(2).SetFaceColor(6);
        if (screenName.empty()) InitFirstButtons();
        // A new screen height starts again from a black 32 x 20 icon.
        editor.viewOffsetX = 0;
        editor.viewOffsetY = 0;
        editor.savedRows = 20;
        editor.savedColumns = 32;

        g.setfillstyle(FillStyle::Solid, 1);
        g.bar(0, 0, maxX, 15);
        g.setcolor(14);
        g.outtextxy(7, 4, kMenuBarText);
        for (int n = 1; n <= 26; ++n)
            button(n).Show();
        for (int n = 31; n <= 33; ++n)
            button(n).Show();
        DrawColourBar();
        editor.ResizeGrid(20, 32);
        editor.RebuildPreview();
        editor.grid.Draw();
        g.settextjustify(kLeftText, kTopText);
        screenName = name;
    }
    mouse.ShowPointer();
}

void MainScreen::InitFirstButtons() {
    ctx.selection.SetRecording(false);
    for (int n = 3; n <= kMainButtonCount; ++n) {
        if (n == 27 || n == kSwatch) continue;
        const ButtonSpec& spec = kMainButtons[static_cast<std::size_t>(n)];
        Button& b = button(n);
        b.Init(spec.x1, spec.y1, spec.x2, spec.y2, spec.label);
        b.SetFaceColor(spec.faceColor);
        b.SetSaveBackground(spec.savesBackground);
        if (!spec.icons.empty()) b.icons.InitFromSpec(ctx, std::string(spec.icons), 1);
    }
    drawing = DrawingState{};
    files = IconFileState{};
    files.nextIconNumber = NextIconNumber(files.iconFileName, files.fileType);
    // The pixel tool is selected and Grid Lock is on.
    for (int n = 3; n <= kMainButtonCount; ++n) {
        if (kMainButtons[static_cast<std::size_t>(n)].downAtStart) button(n).ToggleDown();
    }
}

void MainScreen::DrawColourBar() {
    Graphics& g = ctx.gfx;
    const int maxY = g.getmaxy();
    g.setcolor(7);
    g.setfillstyle(FillStyle::Solid, 7);
    g.bar(0, maxY - 34, g.getmaxx(), maxY);
    Button& swatch = button(kSwatch);
    for (int i = 0; i < 16; ++i) {
        swatch.Done();
        swatch.Init(40 * i + 3, maxY - 31, 40 * i + 39, maxY - 2, "");
        swatch.SetFaceColor(0);
        swatch.Show();
        swatch.ToggleDown();
        g.setfillstyle(FillStyle::Solid, i);
        g.bar(40 * i + 6, maxY - 28, 40 * i + 35, maxY - 5);
    }
}

}  // namespace kelp
