// SPDX-License-Identifier: MIT
#include <sstream>
#include <string>

#include "platform/backend/web/web_backend.hpp"
#include "platform/platform.hpp"
#include "shell/program.hpp"

// The program in a web page. Its working folder is the page's stored
// folder (set up before this runs); its own icons are built into the page
// as the installed copy. What the program writes to its text screen (only
// when it fails) is the line the page shows under the last screen.
int main() {
    std::ostringstream failure;
    kelp::WebBackend backend;
    int code = 0;
    {
        kelp::Platform platform(backend, failure);
        code = kelp::RunProgram(platform, "/usr/share/kelp/Kelp.ICN");
    }
    backend.ended(code, failure.str());
    return code;
}
