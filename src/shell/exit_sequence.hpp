#pragma once

namespace kelp {

class MainScreen;
class Display;

// After the main loop: the Buttons are released, and with showInfo the
// information box is shown once more on a cleared screen until "Continue";
// then the mouse and the display are shut down. A close request during the
// wait ends it at once.
void RunExitSequence(MainScreen& screen, Display& display, bool showInfo);

}  // namespace kelp
