#include <iostream>

#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/platform.hpp"
#include "shell/program.hpp"

int main() {
    kelp::SdlBackend backend;
    kelp::Platform platform(backend, std::cout);
    return kelp::RunProgram(platform);
}
