// SPDX-License-Identifier: MIT
// The long random session (see random_session.hpp), confined to a small disk
// of its own as the root of its file system, so that no file list or typed
// name reaches anything outside. The short form runs with the other tests;
//   KELP_RANDOM_EVENTS=1000000 build/tests/kelp_tests --gtest_filter='RandomSession.*'
// runs the long one, and KELP_RANDOM_SEED picks another session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "faults/small_disk.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "platform/child_process.hpp"
#include "soak/random_session.hpp"

namespace kelp::test {
namespace {

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

TEST(RandomSession, StaysConsistentAfterEveryCommandThroughEveryScreen) {
    const long events = FromEnvironment("KELP_RANDOM_EVENTS", 200'000);
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("KELP_RANDOM_SEED", 15));
    WorkDir dir;
    const Bytes icons = ReadFile(KELP_ICN_PATH);
    const ChildReport child = RunInChild([&] {
        MountSmallDisk(dir.path(), 64 << 20);
        WriteFile("Kelp.ICN", icons);
        if (::chroot(".") != 0 || ::chdir("/") != 0) {
            throw ChildSetUpFailed("cannot make the small disk the root");
        }
        const RandomSessionReport report = RunRandomSession(seed, events);
        std::string out = report.Summary();
        // Every screen was reached: each command that opens one ran.
        for (const Command c :
             {Command::Save, Command::Load, Command::GridSize, Command::FileType, Command::FileName,
              Command::IconNumber, Command::Exit, Command::Info, Command::Help, Command::VideoMode,
              Command::Palette}) {
            if (report.byCommand[static_cast<std::size_t>(c)] == 0) {
                out += "FAILED: command " + std::to_string(static_cast<int>(c)) + " never ran\n";
            }
        }
        if (!report.failure.empty()) out += "FAILED: " + report.failure + "\n";
        return out;
    });
    if (!child.skipped.empty()) GTEST_SKIP() << child.skipped;
    std::cout << "seed " << seed << ": " << child.text;
    EXPECT_EQ(child.text.find("FAILED"), std::string::npos) << child.text;
    EXPECT_EQ(child.text.find("exception"), std::string::npos) << child.text;
    EXPECT_NE(child.text.find("events "), std::string::npos) << child.text;
}

}  // namespace
}  // namespace kelp::test
