// SPDX-License-Identifier: MIT
#include "palette/palette_screen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "icn/icn_file.hpp"
#include "iconlib/context.hpp"
#include "palette/palette_drop.hpp"
#include "palette/palette_screen_layout.hpp"
#include "palette/palette_table.hpp"
#include "palette/rgb_file.hpp"
#include "palette/slider.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/text_settings_guard.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/chosen_file.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"
#include "ui/error_message.hpp"
#include "ui/file_selector.hpp"
#include "ui/input_fields.hpp"
#include "ui/message_box.hpp"
#include "ui/vga_only_notice.hpp"
#include "ui/wait_for_zone.hpp"

namespace kelp {

namespace {

constexpr std::string_view kNewFileQuestion = "//C1New File?";

std::int16_t Nearest(double value) {
    return static_cast<std::int16_t>(std::round(value));
}

// One run of the screen, from its drawing to Exit.
class PaletteEditor {
public:
    PaletteEditor(Context& ctx, Palette& palette)
        : ctx_(ctx),
          palette_(palette),
          map_(ctx.gfx.getpalette()),
          panel_(ctx),
          colourBox_(ctx),
          fileBox_(ctx),
          load_(ctx),
          exit_(ctx),
          save_(ctx),
          swatch_(ctx),
          marker_(ctx),
          sliders_{Slider(ctx), Slider(ctx), Slider(ctx)},
          selector_(ctx) {}

    void Run() {
        Draw();
        const WordList zones = MakeZoneList(kPaletteZones);
        while (!done_) {
            switch (WaitForZoneOrDrop<PaletteZone>(ctx_, zones)) {
                case PaletteZone::None:
                    if (const auto dropped = TakeDroppedPalette(ctx_)) LoadDropped(*dropped);
                    break;
                case PaletteZone::Swatches:
                    Select();
                    break;
                case PaletteZone::ColourName:
                    Rename();
                    break;
                case PaletteZone::FileName:
                    ChooseFile();
                    break;
                case PaletteZone::RedSlider:
                    Mix(0);
                    break;
                case PaletteZone::GreenSlider:
                    Mix(1);
                    break;
                case PaletteZone::BlueSlider:
                    Mix(2);
                    break;
                case PaletteZone::Load:
                    if (load_.Press()) Load();
                    break;
                case PaletteZone::Exit:
                    if (exit_.Press()) done_ = true;
                    break;
                case PaletteZone::Save:
                    if (save_.Press())
                        Report(WritePaletteFile(palette_.file.path(), palette_.table).reason(),
                               palette_.file);
                    break;
            }
        }
        marker_.Hide();
        panel_.Hide();
        ctx_.gfx.setlinestyle(LineStyle::Solid, 0, kNormWidth);
    }

private:
    PaletteEntry& entry() { return palette_.table[static_cast<std::size_t>(selected_)]; }

    static std::string ShownFileName(const ChosenFile& file) {
        return CutTo(ShownName(file.name()), kFileBoxRoom);
    }

    void Draw() {
        panel_.Init(kPanelSpec);
        colourBox_.Init(kColourBoxRect, std::string(kColourBoxLabel));
        InitFileBox();
        load_.Init(kLoadSpec);
        exit_.Init(kExitSpec);
        save_.Init(kSaveSpec);
        for (std::size_t k = 0; k < sliders_.size(); ++k) {
            const ScreenRect& r = kSliderRects[k];
            sliders_[k].Init(r.x1, r.y1, r.x2, r.y2, kLowestIntensity, kHighestIntensity);
            sliders_[k].SetWholeNumbers(true);
        }

        panel_.Show();
        for (Slider& slider : sliders_)
            slider.Show();
        for (Button* button : {&load_, &exit_, &save_, &colourBox_, &fileBox_})
            button->Show();
        DrawColourName();

        Graphics& gfx = ctx_.gfx;
        for (int colour = 0; colour < static_cast<int>(kColourCount); ++colour) {
            swatch_.Init(SwatchRect(colour), "");
            swatch_.SetFaceColour(0);
            swatch_.ToggleDown();
            swatch_.Show();
            const ScreenRect inside = SwatchInside(colour);
            const HiddenPointer hidden(ctx_.mouse);
            gfx.setfillstyle(FillStyle::Solid, colour);
            gfx.bar(inside.x1, inside.y1, inside.x2, inside.y2);
        }
        marker_.Init(MarkerRect(0), "");
        marker_.SetFaceColour(0);
        marker_.SetSaveBackground(true);
        marker_.Show();

        selector_.Init();
        selector_.SetSaveBackground(true);
        selector_.SetPatterns(std::string(kPaletteFilePattern));

        selected_ = 0;
        MoveKnobs();
    }

    // The three knobs to the selected colour's intensities.
    void MoveKnobs() {
        const PaletteEntry& e = entry();
        sliders_[0].MoveKnob(e.red);
        sliders_[1].MoveKnob(e.green);
        sliders_[2].MoveKnob(e.blue);
    }

    // The selected colour's name after the colour box's label, as plain
    // text: a name may hold "//", typed or read from a palette file, and is
    // shown as it is, never read as layout codes.
    void DrawColourName() {
        Graphics& gfx = ctx_.gfx;
        const TextSettingsGuard settings(gfx);
        const int colour = gfx.getcolor();
        const HiddenPointer hidden(ctx_.mouse);
        gfx.settextjustify(kLeftText, kTopText);
        gfx.setcolor(kColourNameColour);
        gfx.outtextxy(kColourNameX, kNameFieldY, entry().name);
        gfx.setcolor(colour);
    }

    // The colour box shows the selected colour's name.
    void ShowColourName() {
        colourBox_.Show();
        DrawColourName();
    }

    // A press on the swatches selects the colour of the cell it falls in.
    void Select() {
        const MouseDevice& mouse = ctx_.mouse;
        marker_.Hide();  // the old swatch's sunken frame comes back
        const int row = (mouse.Y() - kSwatchCellsY) / kSwatchStepY;
        const int column = (mouse.X() - kSwatchCellsX) / kSwatchStepX;
        selected_ = std::clamp(row * kSwatchesPerRow + column, 0, int(kColourCount) - 1);
        marker_.Init(MarkerRect(selected_), "");
        marker_.SetFaceColour(static_cast<std::uint8_t>(selected_));
        marker_.SetSaveBackground(true);
        marker_.Show();
        ShowColourName();
        MoveKnobs();
    }

    // The selected colour's name typed over the one shown; Enter at once
    // keeps the name.
    void Rename() {
        std::string text = entry().name;
        ReadText(ctx_, ColourNameChars(), kColourNameX, kNameFieldY, text,
                 static_cast<int>(kColourNameLength));
        if (!text.empty()) {
            // The typed name stays on the screen as typed.
            entry().name = CutTo(text, kColourNameLength);
        } else {
            ShowColourName();
        }
    }

    // The palette file name typed, or chosen from the file selector after
    // Enter at once. A name that does not exist, confirmed as new, gets the
    // current table; a name that exists becomes current, its colours read
    // by Load.
    void ChooseFile() {
        std::string text = ShownFileName(palette_.file);
        ReadText(ctx_, FileNameChars(), kFileNameX, kNameFieldY, text, kFileNameLength);
        if (text.empty()) {
            const std::string start = selector_.directory();
            text = selector_.Choose();
            // Leaving without a choice goes back where the selector started,
            // so that the current file name still names the file it did.
            if (text.empty()) selector_.ChangeDirectory(start);
        }
        if (!text.empty()) {
            // The name is pinned to its file in the folder the selector left
            // current: Load and Save find it there wherever the folder goes.
            const ChosenFile chosen(text);
            if (!FileExists(chosen.path()) &&
                MessageBox(ctx_, kNewFileQuestion, "Yes", "", "No") != 2) {
                Report(WritePaletteFile(chosen.path(), palette_.table).reason(), chosen);
            }
            if (FileExists(chosen.path())) {
                palette_.file = chosen;
                InitFileBox();
            }
        }
        fileBox_.Show();
    }

    // Slider k follows the pointer; its intensity is the selected colour's
    // and the display shows the three sliders' mix at once.
    void Mix(std::size_t k) {
        sliders_[k].TrackMouse();
        const std::int16_t value = Nearest(sliders_[k].GetValue());
        PaletteEntry& e = entry();
        std::array<std::int16_t*, 3> fields{&e.red, &e.green, &e.blue};
        *fields[k] = value;
        ctx_.gfx.setrgbpalette(map_[static_cast<std::size_t>(selected_)],
                               Nearest(sliders_[0].GetValue()), Nearest(sliders_[1].GetValue()),
                               Nearest(sliders_[2].GetValue()));
    }

    // The current file's colours, all 16 handed to the display. A file that
    // is not there changes nothing; one that cannot be read whole is
    // reported and changes nothing either.
    void Load() {
        Report(ReadPaletteFile(palette_.file.path(), palette_.table).message, palette_.file);
        for (std::size_t c = 0; c < kColourCount; ++c) {
            const PaletteEntry& e = palette_.table[c];
            ctx_.gfx.setrgbpalette(map_[c], e.red, e.green, e.blue);
        }
        MoveKnobs();
        ShowColourName();
    }

    // A palette file dropped on the window: it becomes the current file, as
    // one chosen is, and its colours are read as Load reads them.
    void LoadDropped(const std::string& name) {
        palette_.file = ChosenFile::FromPath(name);
        InitFileBox();
        fileBox_.Show();
        Load();
    }

    // The file box, labelled with the current palette file's name.
    void InitFileBox() {
        fileBox_.Init(kFileBoxRect, std::string(kFileBoxLabel) + ShownFileName(palette_.file));
    }

    // A failed operation on file, said in a message box that names the file
    // as it was chosen; nothing for success.
    void Report(std::string_view failure, const ChosenFile& file) {
        if (failure.empty()) return;
        MessageBox(ctx_, ErrorMessage(ShownMessage(failure, file)), "", "Continue", "");
    }

    Context& ctx_;
    Palette& palette_;
    const std::array<std::uint8_t, 16> map_;  // colour number -> hardware entry
    Button panel_;
    Button colourBox_;
    Button fileBox_;
    Button load_;
    Button exit_;
    Button save_;
    Button swatch_;  // re-made for each colour
    Button marker_;
    std::array<Slider, 3> sliders_;  // red, green, blue
    FileSelector selector_;
    int selected_ = 0;
    bool done_ = false;
};

}  // namespace

void PaletteScreen(Context& ctx, Palette& palette) {
    if (ctx.gfx.getmaxmode() == 1) {
        // Only the EGA driver has a single mode.
        ShowVgaOnlyNotice(ctx, NoticeEnd::StaysForRedraw);
        return;
    }
    PaletteEditor editor(ctx, palette);
    editor.Run();
}

}  // namespace kelp
