// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "editor/document.hpp"
#include "editor/drawing_state.hpp"
#include "editor/icon_editor.hpp"
#include "palette/palette_table.hpp"
#include "platform/input/zones.hpp"
#include "shell/info.hpp"
#include "shell/main_buttons.hpp"
#include "ui/button.hpp"

namespace kelp {

struct Context;
class Display;
class FileSelector;

// The main screen: menu bar, the two panels of Buttons around the edit grid,
// the preview box and the colour bar, with the command zones of the main
// loop. Owns its Buttons, the icon editor, the drawing state, the document
// and the palette for the whole run.
class MainScreen {
public:
    static constexpr const char* kStartRequest = "VGA 1 EGA 1";

    // selector is the long-lived file selector of the icon files.
    MainScreen(Context& ctx, Display& display, FileSelector& selector);
    MainScreen(const MainScreen&) = delete;
    MainScreen& operator=(const MainScreen&) = delete;

    // Sets the display mode for the request and draws the screen: the first
    // call makes everything; a call for another screen height rebuilds what
    // follows the height, with an empty 32 x 20 icon (a magnified view ends
    // with the icon it showed); a call for the same mode only restarts the
    // mouse.
    void BuildMainScreen(const std::string& request);
    // Releases Buttons 1 to 34 but the information box, before the program
    // shows it a last time.
    void ReleaseButtonsButInfoBox();

    Context& context() { return ctx_; }
    Button& button(MainButton id) { return buttons_[id]; }
    const Button& button(MainButton id) const { return buttons_[id]; }
    InfoBox infoBox() { return {buttons_[MainButton::InfoBox], infoText_}; }
    const WordList& zones() const { return zones_; }
    IconEditor& editor() { return editor_; }
    DrawingState& drawing() { return drawing_; }
    Document& document() { return document_; }
    Palette& palette() { return palette_; }
    FileSelector& selector() { return selector_; }
    // "EGAHI" or "VGAHI" once built, empty before.
    const std::string& screenName() const { return screenName_; }

private:
    void InitFirstButtons();
    void EndMagnifiedView();
    void DrawColourBar();

    Context& ctx_;
    Display& display_;
    FileSelector& selector_;
    std::string screenName_;
    MainButtons buttons_;
    Button infoText_;  // the information box's second text
    WordList zones_;   // the 30 command zones
    IconEditor editor_;
    DrawingState drawing_;
    Document document_;
    // The colour table and the current palette file: the default table and
    // "Standard.RGB" from the start, the display's colours untouched.
    Palette palette_;
    // The icon choice table's arrow icons, held for the whole run so that
    // the table finds them in the cache whatever directory the file
    // selector has made current since the start.
    IconEntry heldIcons_;
};

}  // namespace kelp
