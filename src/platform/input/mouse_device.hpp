// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"

namespace kelp {

class Platform;

// One of the two pointer pictures: drawn with its mask in AND mode, then its
// image in XOR mode, its upper-left pixel at the pointer position.
struct PointerShape {
    std::uint8_t widthMinus1 = 15;
    std::uint8_t heightMinus1 = 19;
    std::vector<std::uint8_t> image;  // ImageBuffer 16 x 20
    std::vector<std::uint8_t> mask;   // ImageBuffer 16 x 20
    Block background;                 // saved screen under the pointer
    std::int16_t drawnX = 0;
    std::int16_t drawnY = 0;
    bool drawn = false;
};

// The program's mouse: polls the mouse driver, latches the buttons, draws its
// own pointer, scans zone lists and snaps the position to snap tables.
// Until Init has found a mouse every operation but Init, Done, Present and
// FlushKeyboard does nothing.
class MouseDevice {
public:
    // Keeps snapping off while it lives and puts back the snap table that
    // was installed when it was made, unless the device was started or
    // finished in between. Screens over which the pointer must move freely
    // (message boxes, dialogs, the palette screen) hold one while they run.
    class SnapSuspension {
    public:
        SnapSuspension(const SnapSuspension&) = delete;
        SnapSuspension& operator=(const SnapSuspension&) = delete;
        ~SnapSuspension();

    private:
        friend class MouseDevice;
        explicit SnapSuspension(MouseDevice& mouse);

        MouseDevice& mouse_;
        Block table_;
        unsigned tableSize_ = 0;
        unsigned start_ = 0;
    };

    explicit MouseDevice(Platform& platform);
    MouseDevice(const MouseDevice&) = delete;
    MouseDevice& operator=(const MouseDevice&) = delete;

    // Resets the driver and the device: pointer hidden (show level 0),
    // shape 1, no snapping, zone 0.
    void Init();
    // Hides the pointer and releases the pointer backgrounds and the snap
    // table copy; the device then counts as absent.
    void Done();

    // The pointer is on the screen while the show level is above 0.
    void ShowPointer();
    void HidePointer();
    // Reads the driver's position and buttons once: mode 0 or 8 latch the
    // buttons held, 1 the presses and 2 the releases since the last query;
    // other modes leave the latches alone.
    void Poll(int mode);
    // Sets the position (the driver's too); the pointer is redrawn only when
    // the snapped position changes.
    void MoveTo(int px, int py);

    bool Present() const { return present_; }
    std::int16_t X() const;  // snapped position
    std::int16_t Y() const;
    std::int16_t ZoneIndex() const { return zone_; }
    std::uint8_t Buttons() const;  // 1 left, 2 middle, 4 right
    void ClearLatches();

    // One scan of a zone list for the pointer (records of x1, y1, x2, y2,
    // then shape if withShape, then poll mode and button mask if withPoll;
    // a record whose first word is -1 ends the list), then one poll in the
    // mode of the zone found; sets ZoneIndex.
    void PollZones(std::span<const std::int16_t> list, bool withShape = true, bool withPoll = true);
    // PollZones until no zone is reported, then Flush. With every button up
    // and no press counted it takes no poll.
    void AwaitRelease(std::span<const std::int16_t> list, bool withShape = true,
                      bool withPoll = true);
    // Drops pending presses and releases and waits until no button is held.
    void Flush();
    // Switches to pointer picture k (1 mouse, 2 hand); 0 keeps the current one.
    void SetShape(int k);
    // Installs a copy of a snap table (SnapZone records ended by a -1 word).
    void SetSnapTable(std::span<const std::int16_t> table);
    std::span<const std::int16_t> defaultSnapTable() const { return defaultSnapTable_; }
    [[nodiscard]] SnapSuspension SuspendSnapping() { return SnapSuspension(*this); }

    bool PressedSince(int button);  // 0 left, 1 right, 2 middle
    bool ReleasedSince(int button);
    void DiscardPresses();
    void DiscardReleases();
    // Polls, the pointer following, until no button is held; none when
    // none is.
    void WaitAllUp();
    // Reads and drops every waiting key.
    void FlushKeyboard();

    // (px, py) moved by the installed snap table.
    std::pair<std::int16_t, std::int16_t> Snap(int px, int py) const;

    // State for tests and callers that restore it.
    int showLevel() const { return showLevel_; }
    int currentShape() const { return currentShape_; }
    std::int16_t rawX() const { return x_; }
    std::int16_t rawY() const { return y_; }
    const PointerShape& shape(int k) const { return shapes_[k == 2 ? 1 : 0]; }

private:
    void DrawShape(PointerShape& shape, int px, int py);
    void EraseShape(PointerShape& shape);
    PointerShape& current() { return shapes_[currentShape_ == 2 ? 1 : 0]; }

    Platform& platform_;
    bool left_ = false;
    bool middle_ = false;
    bool right_ = false;
    std::int16_t x_ = 0;
    std::int16_t y_ = 0;
    bool present_ = false;
    int showLevel_ = -1;
    // The device's own snap table without any record: no snapping.
    WordList defaultSnapTable_{-1, -1};
    std::int16_t zone_ = 0;
    unsigned starts_ = 0;  // counts Init and Done, for SnapSuspension

    int currentShape_ = 1;
    unsigned backgroundSize_ = 0;
    Block snapTable_;  // the installed copy, little-endian words
    unsigned snapTableSize_ = 0;
    std::int16_t lastDrawnX_ = 0;
    std::int16_t lastDrawnY_ = 0;
    std::array<PointerShape, 2> shapes_{};
};

}  // namespace kelp
