#pragma once

namespace kelp {

class MainScreen;

// The Info command: the information box over the main screen until its
// "Continue" bar is clicked; the screen under it comes back.
void ShowInfo(MainScreen& screen);

// Draws the information box on the screen (Button 27 and its second text).
void DrawInfoBox(MainScreen& screen);

}  // namespace kelp
