#include <iostream>

#include "platform/platform.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "shell/program.hpp"

int main() {
    kelp::SdlBackend backend;
    kelp::Platform platform(backend, std::cout);
    return kelp::RunProgram(platform);
}
