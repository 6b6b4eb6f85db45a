// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/pointer_shapes.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/program_exit.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"

namespace kelp {
namespace {

using test::RegionMatches;
using test::RegionPicture;
using test::Session;

// The mouse picture as it covers the screen (it is opaque).
std::string MousePicture() {
    std::string out;
    for (std::string_view row : PointerShapePicture(1))
        out += std::string(row) + '\n';
    return out;
}

// The hand picture: its transparent pixels are "don't care".
std::string HandPicture() {
    std::string out;
    for (std::string_view row : PointerShapePicture(2))
        out += std::string(row) + '\n';
    return out;
}

// A fresh machine in 640 x 350 with the mouse device started and the screen
// covered by a pattern in which every pixel differs from its neighbours, so
// a misplaced restore shows.
struct MouseFixture : ::testing::Test {
    explicit MouseFixture(HeadlessBackend::Options options = {}) : s({}, options) {
        s.openGraphics();
        for (int y = 0; y < 350; ++y) {
            for (int x = 0; x < 640; ++x)
                s.gfx().putpixel(x, y, (x + 3 * y) % 16);
        }
        s.mouse.Init();
    }
    std::string Screen() const { return RegionPicture(s.platform.graphics, 0, 0, 639, 349); }
    Script& script() { return s.backend.script(); }

    Session s;
    MouseDevice& mouse = s.mouse;
};

// The grid's snap table: cells of 14 x 14 from (92, 26), centres at +7.
WordList GridSteps() {
    return MakeSnapTable(std::vector<SnapZone>{{92, 26, 538, 306, 7, 7, 14, 14}});
}

// --- Pointer drawing ---------------------------------------------------------

TEST_F(MouseFixture, ShowAndHideNestSoOnlyTheOutermostPairDrawsAndErases) {
    const std::string before = Screen();
    EXPECT_EQ(mouse.showLevel(), 0);
    mouse.MoveTo(200, 100);
    EXPECT_EQ(Screen(), before) << "Init leaves the pointer hidden";

    mouse.ShowPointer();
    mouse.ShowPointer();
    mouse.HidePointer();
    EXPECT_TRUE(RegionMatches(s.gfx(), 200, 100, MousePicture()));

    mouse.HidePointer();
    EXPECT_EQ(Screen(), before);

    mouse.HidePointer();
    mouse.ShowPointer();
    EXPECT_EQ(Screen(), before) << "one Show after two Hides keeps it hidden";
    mouse.ShowPointer();
    EXPECT_TRUE(RegionMatches(s.gfx(), 200, 100, MousePicture()));
}

TEST_F(MouseFixture, MovingRedrawsAtTheNewPlaceAndRestoresTheOld) {
    const std::string before = Screen();
    mouse.ShowPointer();
    EXPECT_TRUE(RegionMatches(s.gfx(), 0, 0, MousePicture()));
    mouse.MoveTo(300, 200);
    mouse.MoveTo(308, 205);  // overlapping the last place
    EXPECT_TRUE(RegionMatches(s.gfx(), 308, 205, MousePicture()));
    mouse.HidePointer();
    EXPECT_EQ(Screen(), before);
}

TEST_F(MouseFixture, ChoosingTheShapeInUseDoesNotRedraw) {
    mouse.MoveTo(50, 50);
    mouse.ShowPointer();
    s.gfx().putpixel(55, 55, 3);  // drawn over the pointer behind its back
    mouse.SetShape(1);
    mouse.SetShape(0);
    EXPECT_EQ(s.gfx().getpixel(55, 55), 3);
    mouse.SetShape(2);
    EXPECT_EQ(mouse.currentShape(), 2);
    EXPECT_TRUE(RegionMatches(s.gfx(), 50, 50, HandPicture()));
}

TEST_F(MouseFixture, PointerIsNotDrawnWhereItWouldCrossTheRightEdge) {
    const std::string before = Screen();
    mouse.ShowPointer();
    mouse.MoveTo(624, 100);  // its last column is x = 639
    EXPECT_TRUE(RegionMatches(s.gfx(), 624, 100, MousePicture()));
    mouse.MoveTo(625, 100);
    EXPECT_EQ(Screen(), before) << "erased at 624, not drawn at 625";
    EXPECT_EQ(mouse.X(), 625);
    mouse.MoveTo(400, 100);
    EXPECT_TRUE(RegionMatches(s.gfx(), 400, 100, MousePicture()));
    mouse.HidePointer();
    EXPECT_EQ(Screen(), before);
}

TEST_F(MouseFixture, PointerOverTheBottomEdgeShowsItsTopAndErasesCleanly) {
    const std::string before = Screen();
    mouse.MoveTo(300, 340);
    mouse.ShowPointer();
    EXPECT_TRUE(RegionMatches(s.gfx(), 300, 340, MousePicture().substr(0, 17 * 10)));
    mouse.HidePointer();
    EXPECT_EQ(Screen(), before);
}

// --- Snapping ----------------------------------------------------------------

struct SnapCase {
    int x, y, sx, sy;
};

TEST_F(MouseFixture, GridSnapTableMovesPointsToCellCentres) {
    const WordList grid = GridSteps();
    mouse.SetSnapTable(grid);
    const SnapCase cases[] = {
        {92, 26, 99, 33}, {105, 39, 99, 33}, {106, 26, 113, 33},   {99, 33, 99, 33},
        {91, 26, 91, 26}, {92, 25, 92, 25},  {539, 100, 539, 100}, {200, 307, 200, 307},
    };
    for (const SnapCase& c : cases) {
        mouse.MoveTo(c.x, c.y);
        EXPECT_EQ(mouse.X(), c.sx) << c.x << ", " << c.y;
        EXPECT_EQ(mouse.Y(), c.sy) << c.x << ", " << c.y;
        EXPECT_EQ(mouse.rawX(), c.x);
    }
    mouse.SetSnapTable(mouse.defaultSnapTable());
    mouse.MoveTo(105, 39);
    EXPECT_EQ(mouse.X(), 105);
}

// A suspension lets the pointer move freely; its end puts back the table it
// found, also through nested suspensions, and without taking memory.
TEST_F(MouseFixture, SnapSuspensionFreesThePointerAndPutsTheTableBack) {
    const WordList grid = GridSteps();
    mouse.SetSnapTable(grid);
    {
        const MouseDevice::SnapSuspension outer = mouse.SuspendSnapping();
        EXPECT_EQ(mouse.Snap(105, 39).first, 105);
        {
            const MouseDevice::SnapSuspension inner = mouse.SuspendSnapping();
            EXPECT_EQ(mouse.Snap(105, 39).first, 105);
        }
        EXPECT_EQ(mouse.Snap(105, 39).first, 105) << "the inner end puts back no snapping";
        s.platform.memory.setLimits(s.platform.memory.inUse(), 0);
    }
    EXPECT_EQ(mouse.Snap(105, 39).first, 99) << "the grid's table is back, with no memory left";
}

// A device started afresh while snapping is suspended keeps its own table.
TEST_F(MouseFixture, SnapSuspensionLeavesADeviceStartedAfreshAlone) {
    const WordList grid = GridSteps();
    mouse.SetSnapTable(grid);
    {
        const MouseDevice::SnapSuspension freely = mouse.SuspendSnapping();
        mouse.Init();
    }
    EXPECT_EQ(mouse.Snap(105, 39).first, 105);
}

TEST_F(MouseFixture, FirstContainingSnapRecordWinsAndUnitStepsDoNotSnap) {
    const WordList table = MakeSnapTable(std::vector<SnapZone>{{0, 0, 99, 99, 0, 0, 10, 10},
                                                               {0, 0, 639, 199, 2, 2, 7, 7},
                                                               {0, 200, 639, 349, 5, 5, 1, 1}});
    mouse.SetSnapTable(table);
    const SnapCase cases[] = {{15, 15, 10, 10}, {150, 150, 149, 149}, {150, 250, 150, 250}};
    for (const SnapCase& c : cases) {
        EXPECT_EQ(mouse.Snap(c.x, c.y), (std::pair<std::int16_t, std::int16_t>(c.sx, c.sy)))
            << c.x << ", " << c.y;
    }
}

TEST_F(MouseFixture, NestedShowMovesThePointerOnlyWhenItsSnappedPlaceChanged) {
    const std::string before = Screen();
    mouse.MoveTo(105, 39);
    mouse.ShowPointer();
    s.gfx().putpixel(110, 44, 3);  // drawn over the pointer behind its back
    mouse.ShowPointer();
    EXPECT_EQ(s.gfx().getpixel(110, 44), 3) << "same place: not redrawn";
    const WordList grid = GridSteps();
    mouse.SetSnapTable(grid);
    mouse.ShowPointer();
    EXPECT_TRUE(RegionMatches(s.gfx(), 99, 33, MousePicture()));
    for (int i = 0; i < 3; ++i)
        mouse.HidePointer();
    EXPECT_EQ(Screen(), before);
}

TEST_F(MouseFixture, SnappedPointerRedrawsOnlyWhenItEntersAnotherCell) {
    const WordList grid = GridSteps();
    mouse.SetSnapTable(grid);
    mouse.MoveTo(105, 39);
    mouse.ShowPointer();
    EXPECT_TRUE(RegionMatches(s.gfx(), 99, 33, MousePicture()));
    s.gfx().putpixel(100, 34, 3);
    mouse.MoveTo(100, 35);  // same cell
    EXPECT_EQ(s.gfx().getpixel(100, 34), 3);
    mouse.MoveTo(106, 39);  // next cell to the right
    EXPECT_TRUE(RegionMatches(s.gfx(), 113, 33, MousePicture()));
}

// --- Zone lists ----------------------------------------------------------------

// Two overlapping zones with the hand, reported without a button (mode 8).
const WordList kTwoZones = MakeZoneList(std::vector<HotZone>{
    {100, 50, 199, 99, 2, 8, 5},
    {150, 80, 300, 120, 2, 8, 5},
});

TEST_F(MouseFixture, ZoneEdgesAreInsideAndTheEarlierOfOverlappingZonesWins) {
    struct Case {
        int x, y, zone;
    };
    const Case cases[] = {
        {100, 50, 1}, {199, 99, 1}, {100, 99, 1},  {99, 50, 0},   {100, 49, 0},
        {160, 90, 1}, {200, 90, 2}, {300, 120, 2}, {301, 120, 0}, {250, 121, 0},
    };
    for (const Case& c : cases) {
        mouse.MoveTo(c.x, c.y);
        script().idle();
        mouse.PollZones(kTwoZones, true, true);
        EXPECT_EQ(mouse.ZoneIndex(), c.zone) << c.x << ", " << c.y;
        EXPECT_EQ(mouse.currentShape(), c.zone != 0 ? 2 : 1) << c.x << ", " << c.y;
    }
}

TEST_F(MouseFixture, RecordLengthFollowsTheFieldsAScanReads) {
    // Two zones written with only the fields each kind of scan reads; the
    // pointer is in the second, so a wrong record length misses it.
    struct Case {
        bool withShape, withPoll;
        WordList list;
    };
    const Case cases[] = {
        {false, false, {0, 0, 9, 9, 100, 100, 200, 200, -1}},
        {true, false, {0, 0, 9, 9, 2, 100, 100, 200, 200, 2, -1}},
        {false, true, {0, 0, 9, 9, 8, 5, 100, 100, 200, 200, 8, 5, -1}},
        {true, true, {0, 0, 9, 9, 2, 8, 5, 100, 100, 200, 200, 2, 8, 5, -1}},
    };
    mouse.MoveTo(150, 150);
    for (const Case& c : cases) {
        mouse.SetShape(1);
        if (c.withPoll) script().idle();
        mouse.PollZones(c.list, c.withShape, c.withPoll);
        EXPECT_EQ(mouse.ZoneIndex(), 2) << c.withShape << c.withPoll;
        EXPECT_EQ(mouse.currentShape(), c.withShape ? 2 : 1);
    }
}

TEST_F(MouseFixture, PointerTakesTheHandOverAZoneAndTheMouseElsewhere) {
    script().idle(2);
    mouse.ShowPointer();
    mouse.MoveTo(120, 60);
    mouse.PollZones(kTwoZones, true, true);
    EXPECT_TRUE(RegionMatches(s.gfx(), 120, 60, HandPicture()));
    mouse.MoveTo(400, 200);
    mouse.PollZones(kTwoZones, true, true);
    EXPECT_TRUE(RegionMatches(s.gfx(), 400, 200, MousePicture()));
}

TEST_F(MouseFixture, ListStartingWithItsEndMarkerReadsTheButtonsHeld) {
    const WordList empty = MakeZoneList({});
    mouse.SetShape(2);
    script().press().idle();
    for (int pass = 0; pass < 2; ++pass) {
        mouse.PollZones(empty, true, true);
        EXPECT_EQ(mouse.ZoneIndex(), 0);
        EXPECT_EQ(mouse.currentShape(), 1);
        EXPECT_EQ(mouse.Buttons(), 1) << "pass " << pass << ": the held button, not presses";
    }
}

TEST_F(MouseFixture, ScanNeverReadsPastTheEndOfTheList) {
    // A zone under the pointer lies just beyond the part of the list handed
    // over, once whole and once cut off.
    const WordList words = MakeZoneList(std::vector<HotZone>{
        {0, 0, 9, 9, 2, 8, 5}, {100, 100, 200, 200, 2, 8, 5}, {100, 100, 200, 200, 2, 8, 5}});
    mouse.MoveTo(150, 150);
    script().idle(3);
    for (std::size_t size : {std::size_t{7}, std::size_t{10}}) {
        mouse.PollZones(std::span(words).first(size), true, true);
        EXPECT_EQ(mouse.ZoneIndex(), 0) << size;
    }
    mouse.PollZones(std::span(words).first(14), true, true);
    EXPECT_EQ(mouse.ZoneIndex(), 2);
}

struct MaskCase {
    const char* name;
    int mode;
    int mask;
    std::function<void(Script&)> input;
    int buttons;
    int zone;
};

TEST(MouseZones, ZoneCountsOnlyForItsButtonsUnlessItsModeIsEight) {
    const MaskCase cases[] = {
        {"middle alone on mask 5", 0, 5, [](Script& s) { s.press(MouseButton::Middle); }, 2, 0},
        {"left on mask 5", 0, 5, [](Script& s) { s.press(MouseButton::Left); }, 1, 1},
        {"right on mask 5", 1, 5, [](Script& s) { s.press(MouseButton::Right); }, 4, 1},
        {"middle on mask 2", 1, 2, [](Script& s) { s.press(MouseButton::Middle); }, 2, 1},
        {"nothing on mode 8", 8, 5, [](Script& s) { s.idle(); }, 0, 1},
        {"nothing on mode 0", 0, 5, [](Script& s) { s.idle(); }, 0, 0},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.openGraphics();
        s.mouse.Init();
        const WordList list =
            MakeZoneList(std::vector<HotZone>{{0, 0, 639, 349, 2, static_cast<std::int16_t>(c.mode),
                                               static_cast<std::int16_t>(c.mask)}});
        c.input(s.backend.script());
        s.mouse.PollZones(list, true, true);
        EXPECT_EQ(s.mouse.Buttons(), c.buttons);
        EXPECT_EQ(s.mouse.ZoneIndex(), c.zone);
    }
}

TEST_F(MouseFixture, PressModeReportsAPressOnceWhileTheButtonStaysDown) {
    const WordList list = MakeZoneList(std::vector<HotZone>{{100, 100, 200, 200, 2, 1, 5}});
    script().move(150, 150).press().idle();
    mouse.PollZones(list, true, true);  // takes the position; the scan used the old one
    EXPECT_EQ(mouse.ZoneIndex(), 0);
    mouse.PollZones(list, true, true);
    EXPECT_EQ(mouse.ZoneIndex(), 1);
    mouse.PollZones(list, true, true);
    EXPECT_EQ(mouse.ZoneIndex(), 0);
}

// --- Polling --------------------------------------------------------------------

TEST(MousePoll, ModesLatchHeldPressedOrReleasedButtonsByTheirBits) {
    struct Case {
        const char* name;
        std::function<void(Script&)> input;      // one step per poll
        std::vector<std::pair<int, int>> polls;  // mode, Buttons after it
    };
    const Case cases[] = {
        {"held left, mode 0",
         [](Script& s) { s.press().idle().release(); },
         {{0, 1}, {0, 1}, {0, 0}}},
        {"held right, mode 8", [](Script& s) { s.press(MouseButton::Right); }, {{8, 4}}},
        {"held middle, mode 0", [](Script& s) { s.press(MouseButton::Middle); }, {{0, 2}}},
        {"press left, mode 1", [](Script& s) { s.press().idle(); }, {{1, 1}, {1, 0}}},
        {"press middle, mode 1", [](Script& s) { s.press(MouseButton::Middle); }, {{1, 2}}},
        {"press right, mode 1", [](Script& s) { s.press(MouseButton::Right); }, {{1, 4}}},
        {"release right, mode 2",
         [](Script& s) { s.press(MouseButton::Right).release(MouseButton::Right).idle(); },
         {{2, 0}, {2, 4}, {2, 0}}},
        {"release middle, mode 2",
         [](Script& s) { s.press(MouseButton::Middle).release(MouseButton::Middle); },
         {{2, 0}, {2, 2}}},
        {"other modes keep the latches", [](Script& s) { s.press().release(); }, {{0, 1}, {5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.openGraphics();
        s.mouse.Init();
        c.input(s.backend.script());
        for (const auto& [mode, buttons] : c.polls) {
            s.mouse.Poll(mode);
            EXPECT_EQ(s.mouse.Buttons(), buttons) << "mode " << mode;
        }
    }
}

TEST_F(MouseFixture, AwaitReleaseFollowsThePointerUntilAllButtonsAreUp) {
    const WordList list = MakeZoneList(std::vector<HotZone>{{0, 0, 639, 349, 2, 1, 5}});
    // The input ends with the release: a poll after it would throw.
    script().move(200, 100).press().idle().move(210, 110).release();
    mouse.PollZones(list, true, true);
    mouse.PollZones(list, true, true);
    ASSERT_EQ(mouse.ZoneIndex(), 1);
    ASSERT_NO_THROW(mouse.AwaitRelease(list, true, true)) << "it stops at the release it sees";
    EXPECT_EQ(mouse.ZoneIndex(), 0);
    EXPECT_EQ(mouse.rawX(), 210);
    EXPECT_EQ(mouse.rawY(), 110);
    EXPECT_TRUE(script().empty());
    EXPECT_FALSE(mouse.ReleasedSince(0));
}

// A wait whose condition holds already takes no poll: with the input at an
// end, a poll would throw (and in a window, sleep until the next event).
TEST_F(MouseFixture, WaitsWhoseConditionHoldsTakeNoPoll) {
    const WordList list = MakeZoneList(std::vector<HotZone>{{0, 0, 639, 349, 2, 1, 5}});
    script().move(200, 100).press().release();
    for (int i = 0; i < 3; ++i)
        mouse.Poll(0);
    ASSERT_TRUE(script().empty());
    EXPECT_NO_THROW(mouse.WaitAllUp());
    EXPECT_NO_THROW(mouse.Flush());
    EXPECT_NO_THROW(mouse.AwaitRelease(list, true, true));
    EXPECT_EQ(mouse.ZoneIndex(), 0);
}

TEST_F(MouseFixture, AwaitReleasePollsForAPressCountedButNotYetSeen) {
    const WordList list = MakeZoneList(std::vector<HotZone>{{0, 0, 639, 349, 2, 1, 5}});
    script().move(200, 100).press().release().idle();
    mouse.Poll(8);  // the move
    mouse.Poll(8);  // the press, read as a state only: its count is still there
    mouse.Poll(8);  // the release
    mouse.AwaitRelease(list, true, true);
    EXPECT_TRUE(script().empty()) << "the counted press is scanned for by a poll";
    EXPECT_FALSE(mouse.PressedSince(0));
}

TEST_F(MouseFixture, FlushDropsPressesAndReleasesSeenEarlier) {
    script().press(MouseButton::Right).release(MouseButton::Right).press().release().idle();
    for (int i = 0; i < 4; ++i)
        mouse.Poll(0);
    mouse.Flush();
    for (int button = 0; button < 3; ++button) {
        EXPECT_FALSE(mouse.PressedSince(button)) << button;
        EXPECT_FALSE(mouse.ReleasedSince(button)) << button;
    }
}

TEST_F(MouseFixture, FlushKeyboardDropsTheKeysThatHaveArrivedOnly) {
    script().text("abc").key('x');
    for (int i = 0; i < 3; ++i)
        mouse.Poll(0);  // the polls that deliver the keys
    mouse.FlushKeyboard();
    EXPECT_EQ(script().size(), 1u) << "flushing takes no poll";
    EXPECT_EQ(s.platform.keyboard.readKey(), 'x');
}

// --- Snap table copies and memory ---------------------------------------------

TEST_F(MouseFixture, SnapTableIsCopiedUpToItsEndMarker) {
    WordList gridWithTail = GridSteps();
    gridWithTail.insert(gridWithTail.end(), {1, 2, 3, 4});
    struct Case {
        const char* name;
        WordList table;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"empty table", {-1, -1}, 4},
        {"grid", GridSteps(), 18},
        {"words after the marker", gridWithTail, 18},
        {"first word not examined", {-1, 5, 6, -1, 7}, 8},
        {"no marker: the whole table", {5, 6, 7}, 6},
    };
    const std::size_t base = s.platform.memory.inUse() - 4;  // Init installed the empty table
    for (const Case& c : cases) {
        mouse.SetSnapTable(c.table);
        EXPECT_EQ(s.platform.memory.inUse() - base, c.bytes) << c.name;
    }
}

TEST(MouseMemory, ShortHeapEndsTheProgramNamingThePointerOrTheSnapTable) {
    struct Case {
        std::size_t largestBlock;
        const char* label;  // nullptr: no failure
    };
    // The pointer background is 166 bytes, the grid table copy 18.
    const Case cases[] = {{166, nullptr}, {165, "mouse prompt"}, {17, "mouse setsteps"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largestBlock);
        Session s;
        s.openGraphics();
        s.platform.memory.setLimits(MemoryBudget::kPlenty, c.largestBlock);
        s.mouse.Init();
        const WordList grid = GridSteps();
        try {
            s.mouse.SetSnapTable(grid);
            s.mouse.ShowPointer();
            // Moving and switching shapes reuses the two backgrounds.
            s.platform.memory.setLimits(s.platform.memory.inUse() + 166, c.largestBlock);
            for (int i = 0; i < 20; ++i)
                s.mouse.MoveTo(300 + i * 3, 200);
            s.mouse.SetShape(2);
            s.mouse.SetShape(1);
            EXPECT_EQ(c.label, nullptr);
        } catch (const ProgramExit& e) {
            ASSERT_NE(c.label, nullptr) << e.message();
            EXPECT_EQ(e.exitCode(), kFailureExitCode);
            EXPECT_EQ(e.message(),
                      std::string("ERROR: insufficient memory to continue (") + c.label + ")");
        }
    }
}

// --- Start and finish -----------------------------------------------------------

TEST_F(MouseFixture, DoneErasesThePointerAndGivesItsMemoryBack) {
    const std::string before = Screen();
    const WordList grid = GridSteps();
    mouse.SetSnapTable(grid);
    mouse.Init();  // again, without Done: nothing of the first start is kept
    mouse.ShowPointer();
    mouse.SetShape(2);
    mouse.MoveTo(300, 200);
    mouse.Done();
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(s.platform.memory.inUse(), 0u);
    EXPECT_FALSE(mouse.Present());
}

struct NoMouse : MouseFixture {
    NoMouse() : MouseFixture({.display = true, .mouse = false}) {}
};

TEST_F(NoMouse, EveryOperationIsWithoutEffect) {
    const std::string before = Screen();
    EXPECT_FALSE(mouse.Present());
    mouse.ShowPointer();
    mouse.MoveTo(100, 100);
    mouse.PollZones(kTwoZones, true, true);  // would poll an empty script
    mouse.AwaitRelease(kTwoZones, true, true);
    mouse.Poll(0);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(mouse.ZoneIndex(), 0);
    EXPECT_EQ(mouse.X(), 0);
}

}  // namespace
}  // namespace kelp
