// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/graphics.hpp"
#include "platform/graphics/graphics_device.hpp"
#include "platform/system/program_exit.hpp"
#include "support/session.hpp"

namespace kelp {
namespace {

using test::Session;

// Checks how a request text of driver names and modes becomes an open graphics mode, from parsing
// alone, through opening, to switching modes and closing. Failures arrive as a ProgramExit
// exception, so the tests catch it and compare its exit code and message. Every case builds its
// own session, so no open mode carries over to the next.
TEST(ParseRequest, LatestDriverOfTheTableWinsWithItsFirstPair) {
    struct Case {
        const char* request;
        int driver, mode;
        const char* name;
    };
    // The place in the request does not matter between drivers: EGA (3) before or after VGA (9)
    // still gives VGA. Within one driver the first pair counts, so "VGA 2 VGA 1" gives mode 2. A
    // missing or unreadable number gives mode 0, and lower-case "vga" is not matched.
    const Case cases[] = {
        {"VGA 1 EGA 1", 9, 1, "VGA"},    {"EGA 1", 3, 1, "EGA"},
        {"VGA 2", 9, 2, "VGA"},          {"VGA 2 VGA 1", 9, 2, "VGA"},
        {"EGA 1 VGA 2", 9, 2, "VGA"},    {"VGA", 9, 0, "VGA"},
        {"VGA x1", 9, 0, "VGA"},         {"vga 2 EGA 1", 3, 1, "EGA"},
        {"Detect 2 CGA 1", 1, 1, "CGA"}, {"VGA256 1 VGA 2", 11, 1, "VGA256"},
    };
    for (const Case& c : cases) {
        Session s;
        // ParseRequest rewrites its argument to the chosen driver's name, so it gets a copy and
        // the table's text stays usable in the messages.
        std::string request = c.request;
        const DriverChoice choice = ParseRequest(s.gfx(), request);
        EXPECT_EQ(choice.driver, c.driver) << c.request;
        EXPECT_EQ(choice.mode, c.mode) << c.request;
        EXPECT_EQ(request, c.name) << c.request;
    }
}

// Names must match exactly, so lower case and a leading space both fail. No graphics call has
// failed by then, which is why the message ends with the text for grOk.
TEST(ParseRequest, RequestWithoutAKnownDriverEndsTheProgramWithCode1) {
    for (const char* request : {"", "Detect 1", "vga 1", "SVGA 2 EGA64x 1", " VGA"}) {
        Session s;
        std::string text = request;
        try {
            ParseRequest(s.gfx(), text);
            ADD_FAILURE() << "'" << request << "' was accepted";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.exitCode(), 1) << request;
            EXPECT_EQ(e.message(), "No Driver Requested: " + Graphics::grapherrormsg(grOk))
                << request;
        }
    }
}

TEST(GraphicsDevice, OpensTheChosenModeAndReadsItsSize) {
    struct Case {
        const char* request;
        int driver, mode, maxY;
    };
    // The first two cases share a height of 349, so only the driver number tells them apart.
    const Case cases[] = {{"VGA 1 EGA 1", 9, 1, 349}, {"EGA 1", 3, 1, 349}, {"VGA 2", 9, 2, 479}};
    for (const Case& c : cases) {
        Session s;
        GraphicsDevice device(s.gfx());
        device.Init(c.request);
        EXPECT_TRUE(s.gfx().isOpen()) << c.request;
        EXPECT_EQ(device.driver, c.driver) << c.request;
        EXPECT_EQ(device.mode, c.mode) << c.request;
        EXPECT_EQ(device.maxX, 639) << c.request;
        EXPECT_EQ(device.maxY, c.maxY) << c.request;
    }
}

TEST(GraphicsDevice, SetUpFailuresEndTheProgramWithTheirOwnMessages) {
    struct Case {
        const char* request;
        bool display;
        int exitCode;
        std::string message;
    };
    const std::string initFailed = "Graphics error:";
    // CGA and VGA256 parse as known drivers but fail with a prefix of their own; the other
    // failures share initFailed.
    const Case cases[] = {
        {"CGA 1", true, 1, "CGA: " + Graphics::grapherrormsg(grInvalidDriver)},
        {"VGA256 1", true, 1, "VGA-256: " + Graphics::grapherrormsg(grFileNotFound)},
        {"VGA", true, 1, initFailed + Graphics::grapherrormsg(grInvalidMode)},
        {"EGA 2", true, 1, initFailed + Graphics::grapherrormsg(grInvalidMode)},
        {"MCGA 1", true, 1, initFailed + Graphics::grapherrormsg(grFileNotFound)},
        {"VGA 1", false, 1, initFailed + Graphics::grapherrormsg(grNotDetected)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // Only the last case runs without a display, so its "VGA 1", which opens elsewhere, ends
        // in grNotDetected.
        Session s({}, {.display = c.display, .mouse = true});
        GraphicsDevice device(s.gfx());
        try {
            device.Init(c.request);
            ADD_FAILURE() << "graphics opened";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.exitCode(), c.exitCode);
            EXPECT_EQ(e.message(), c.message);
        }
        // Reached on both paths, since ADD_FAILURE does not leave the test; a failed Init must
        // leave nothing open.
        EXPECT_FALSE(s.gfx().isOpen());
        EXPECT_FALSE(s.backend.displayOpen());
    }
}

TEST(GraphicsDevice, ChangeModeSwitchesTheModeOfTheOpenDriver) {
    Session s;
    GraphicsDevice device(s.gfx());
    device.Init("VGA 1 EGA 1");
    device.ChangeMode("VGA 2");
    EXPECT_EQ(device.mode, 2);
    EXPECT_EQ(device.maxY, 479);
    EXPECT_EQ(s.gfx().getmaxy(), 479);
    // VGA outranks EGA here as well, so the mode is 1 from its pair, not the 2 beside EGA.
    device.ChangeMode("EGA 2 VGA 1");
    EXPECT_EQ(device.mode, 1);
    EXPECT_EQ(device.maxY, 349);
    EXPECT_EQ(device.driver, 9);
    device.Done();
    EXPECT_FALSE(s.gfx().isOpen());
}

}  // namespace
}  // namespace kelp
