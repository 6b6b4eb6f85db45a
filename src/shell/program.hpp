#pragma once

namespace kelp {

class Platform;

// The program's whole run, from start-up to the exit code. main() makes the
// SDL platform and calls it; tests call it with the headless platform.
int RunProgram(Platform& platform);

}  // namespace kelp
