// SPDX-License-Identifier: MIT
#include "platform/input/mouse_device.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/graphics/graphics.hpp"
#include "platform/input/pointer_shapes.hpp"
#include "platform/platform.hpp"

namespace kelp {

namespace {

// Report rate code handed to the driver: 200 reports per second.
constexpr int kReportRate = 8;

// What a scan of a zone list or snap table found.
struct ScanResult {
    int index = 0;          // matching record, counted from 1; 0 none
    std::size_t start = 0;  // its first word
    int shape = 1;
    int mode = 8;  // current state when no record was scanned
    int mask = 0;
};

// Scans records of x1, y1, x2, y2, then (snap records) offsets and steps,
// then shape if withShape, then poll mode and button mask if withPoll, for
// the first one containing (px, py). A record whose first word is -1 ends
// the list, and so does the end of the words: a record cut off by it is not
// read. Shape, mode and mask are those of the last record scanned.
template <class WordAt>
ScanResult Scan(std::size_t words, WordAt at, int px, int py, bool snapRecords, bool withShape,
                bool withPoll) {
    const std::size_t fieldsBefore = snapRecords ? 8 : 4;
    const std::size_t length = fieldsBefore + (withShape ? 1 : 0) + (withPoll ? 2 : 0);
    ScanResult result;
    int index = 1;
    for (std::size_t start = 0; start < words && at(start) != -1; start += length, ++index) {
        if (words - start < length) break;
        std::size_t field = start + fieldsBefore;
        if (withShape) result.shape = at(field++);
        if (withPoll) {
            result.mode = at(field);
            result.mask = at(field + 1);
        }
        if (at(start) <= px && px <= at(start + 2) && at(start + 1) <= py && py <= at(start + 3)) {
            result.index = index;
            result.start = start;
            break;
        }
    }
    return result;
}

std::int16_t WordOf(std::span<const std::uint8_t> bytes, std::size_t i) {
    return static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

}  // namespace

MouseDevice::MouseDevice(Platform& platform) : platform_(platform) {}

void MouseDevice::Init() {
    ++starts_;
    MouseDriver& driver = platform_.mouseDriver;
    present_ = driver.reset();
    if (present_) driver.setRate(kReportRate);

    x_ = 0;
    y_ = 0;
    ClearLatches();
    showLevel_ = -1;

    for (int k = 1; k <= 2; ++k) {
        PointerShape& s = shapes_[k - 1];
        s.image = PointerShapeImage(k);
        s.mask = PointerShapeMask(k);
        Release(s.background);
        s.drawnX = 0;
        s.drawnY = 0;
        s.drawn = false;
    }
    currentShape_ = 2;
    SetShape(1);  // nothing is drawn at show level -1
    showLevel_ = 0;

    // No table of an earlier start stays installed, with or without a mouse.
    Release(snapTable_);
    snapTableSize_ = 0;
    SetSnapTable(defaultSnapTable_);
    zone_ = 0;
}

void MouseDevice::Done() {
    ++starts_;
    HidePointer();
    for (PointerShape& s : shapes_) {
        Release(s.background);
        s.drawnX = 0;
        s.drawnY = 0;
        s.drawn = false;
    }
    Release(snapTable_);
    snapTableSize_ = 0;
    present_ = false;
}

void MouseDevice::DrawShape(PointerShape& shape, int px, int py) {
    Graphics& gfx = platform_.graphics;
    if (px + shape.widthMinus1 > gfx.getmaxx()) {
        shape.drawn = false;  // it would cross the right edge of the screen
    } else {
        const int x2 = px + kPointerWidth - 1;
        const int y2 = py + kPointerHeight - 1;
        if (shape.background.empty()) {
            backgroundSize_ = Graphics::imagesize(px, py, x2, y2);
            shape.background = Allocate(
                platform_.memory, static_cast<std::uint16_t>(backgroundSize_), "mouse prompt");
        }
        gfx.getimage(px, py, x2, y2, shape.background.data());
        gfx.putimage(px, py, shape.mask, PutMode::And);
        gfx.putimage(px, py, shape.image, PutMode::Xor);
        shape.drawn = true;
    }
    shape.drawnX = static_cast<std::int16_t>(px);
    shape.drawnY = static_cast<std::int16_t>(py);
}

void MouseDevice::EraseShape(PointerShape& shape) {
    if (shape.drawn && !shape.background.empty()) {
        platform_.graphics.putimage(shape.drawnX, shape.drawnY, shape.background.data(),
                                    PutMode::Copy);
    }
}

void MouseDevice::ShowPointer() {
    if (!present_) return;
    ++showLevel_;
    if (showLevel_ <= 0) return;
    const auto [sx, sy] = Snap(x_, y_);
    if (showLevel_ != 1 && sx == lastDrawnX_ && sy == lastDrawnY_) return;
    lastDrawnX_ = sx;
    lastDrawnY_ = sy;
    if (showLevel_ > 1) EraseShape(current());
    DrawShape(current(), sx, sy);
}

void MouseDevice::HidePointer() {
    if (!present_) return;
    --showLevel_;
    if (showLevel_ == 0) EraseShape(current());
}

void MouseDevice::MoveTo(int px, int py) {
    const auto nx = static_cast<std::int16_t>(px);
    const auto ny = static_cast<std::int16_t>(py);
    if (!present_ || (nx == x_ && ny == y_)) return;
    platform_.mouseDriver.setPosition(nx, ny);
    const auto [sx, sy] = Snap(nx, ny);
    if (sx != lastDrawnX_ || sy != lastDrawnY_) {
        x_ = sx;
        y_ = sy;
        lastDrawnX_ = sx;
        lastDrawnY_ = sy;
        HidePointer();
        ShowPointer();
    }
    x_ = nx;
    y_ = ny;
}

void MouseDevice::Poll(int mode) {
    if (!present_) return;
    const MouseDriver::Status status = platform_.mouseDriver.status();
    MoveTo(status.x, status.y);
    switch (mode) {
        case 0:
        case 8:
            left_ = (status.buttons & 1) != 0;
            middle_ = (status.buttons & 4) != 0;
            right_ = (status.buttons & 2) != 0;
            break;
        case 1:
            left_ = PressedSince(0);
            middle_ = PressedSince(2);
            right_ = PressedSince(1);
            break;
        case 2:
            left_ = ReleasedSince(0);
            middle_ = ReleasedSince(2);
            right_ = ReleasedSince(1);
            break;
        default:
            break;
    }
}

std::int16_t MouseDevice::X() const {
    return Snap(x_, y_).first;
}
std::int16_t MouseDevice::Y() const {
    return Snap(x_, y_).second;
}

std::uint8_t MouseDevice::Buttons() const {
    return static_cast<std::uint8_t>((left_ ? 1 : 0) + (middle_ ? 2 : 0) + (right_ ? 4 : 0));
}

void MouseDevice::ClearLatches() {
    left_ = false;
    middle_ = false;
    right_ = false;
}

void MouseDevice::PollZones(std::span<const std::int16_t> list, bool withShape, bool withPoll) {
    if (!present_) return;
    const ScanResult found = Scan(
        list.size(), [list](std::size_t i) { return list[i]; }, x_, y_, false, withShape, withPoll);
    // The picture for the zone found is drawn before the poll, so that a
    // poll that shows the frame and then sleeps shows it already.
    if (withShape) SetShape(found.index != 0 ? found.shape : 1);
    if (withPoll) Poll(found.mode);
    if (found.index != 0) {
        const bool counts = !withPoll || (Buttons() & found.mask) != 0 || found.mode == 8;
        zone_ = static_cast<std::int16_t>(counts ? found.index : 0);
    } else {
        zone_ = 0;
    }
}

void MouseDevice::AwaitRelease(std::span<const std::int16_t> list, bool withShape, bool withPoll) {
    if (!present_) return;
    // With every button up and no press counted, no zone can be reported:
    // the wait is over without another poll, which would sleep until the
    // next event with the command's result not yet drawn.
    const MouseDriver& driver = platform_.mouseDriver;
    while (driver.buttons() != 0 || driver.pressesWaiting()) {
        PollZones(list, withShape, withPoll);
        if (zone_ == 0) break;
    }
    Flush();
}

void MouseDevice::Flush() {
    if (!present_) return;
    DiscardPresses();
    DiscardReleases();
    WaitAllUp();
}

void MouseDevice::SetShape(int k) {
    if (!present_ || k == 0 || k == currentShape_) return;
    HidePointer();
    currentShape_ = k;
    ShowPointer();
}

void MouseDevice::SetSnapTable(std::span<const std::int16_t> table) {
    if (!present_) return;
    if (snapTableSize_ != 0) {
        Release(snapTable_);
        snapTableSize_ = 0;
    }
    // The copy ends with the end marker; the first word is never examined,
    // so the empty table is copied as its first two words. A table without
    // a marker is copied whole.
    std::size_t words = table.size();
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i] == -1) {
            words = i + 1;
            break;
        }
    }
    words = std::min<std::size_t>(words, 0xFFFF / 2);
    if (words == 0) return;
    snapTableSize_ = static_cast<unsigned>(2 * words);
    snapTable_ =
        Allocate(platform_.memory, static_cast<std::uint16_t>(snapTableSize_), "mouse setsteps");
    std::span<std::uint8_t> bytes = snapTable_.data();
    for (std::size_t i = 0; i < words; ++i) {
        const auto word = static_cast<std::uint16_t>(table[i]);
        bytes[2 * i] = static_cast<std::uint8_t>(word & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
    }
}

// The installed copy is moved aside, not copied, so that putting it back
// needs no memory and cannot fail.
MouseDevice::SnapSuspension::SnapSuspension(MouseDevice& mouse)
    : mouse_(mouse),
      table_(std::move(mouse.snapTable_)),
      tableSize_(mouse.snapTableSize_),
      start_(mouse.starts_) {
    mouse.snapTableSize_ = 0;
    mouse.SetSnapTable(mouse.defaultSnapTable_);
}

MouseDevice::SnapSuspension::~SnapSuspension() {
    if (mouse_.starts_ != start_ || !mouse_.present_) return;
    Release(mouse_.snapTable_);
    mouse_.snapTable_ = std::move(table_);
    mouse_.snapTableSize_ = tableSize_;
}

std::pair<std::int16_t, std::int16_t> MouseDevice::Snap(int px, int py) const {
    const std::span<const std::uint8_t> bytes = snapTable_.data();
    const auto at = [bytes](std::size_t i) { return WordOf(bytes, i); };
    const ScanResult found = Scan(bytes.size() / 2, at, px, py, true, false, false);
    if (found.index != 0) {
        const std::size_t r = found.start;
        const int x1 = at(r), y1 = at(r + 1);
        const int offsetX = at(r + 4), offsetY = at(r + 5);
        // Steps are at least 1 in every table; a smaller one counts as 1.
        const int stepX = std::max<int>(at(r + 6), 1);
        const int stepY = std::max<int>(at(r + 7), 1);
        if ((stepX | stepY) > 1) {
            return {static_cast<std::int16_t>(px - (px - x1) % stepX + offsetX),
                    static_cast<std::int16_t>(py - (py - y1) % stepY + offsetY)};
        }
    }
    return {static_cast<std::int16_t>(px), static_cast<std::int16_t>(py)};
}

bool MouseDevice::PressedSince(int button) {
    if (!present_) return false;
    return platform_.mouseDriver.pressCount(button) != 0;
}

bool MouseDevice::ReleasedSince(int button) {
    if (!present_) return false;
    return platform_.mouseDriver.releaseCount(button).count != 0;
}

void MouseDevice::DiscardPresses() {
    if (!present_) return;
    for (int button : {0, 2, 1})
        platform_.mouseDriver.pressCount(button);
}

void MouseDevice::DiscardReleases() {
    if (!present_) return;
    for (int button : {0, 2, 1})
        platform_.mouseDriver.releaseCount(button);
}

void MouseDevice::WaitAllUp() {
    if (!present_) return;
    MouseDriver& driver = platform_.mouseDriver;
    // The buttons are read before each poll: once none is held the wait
    // ends at once, without a poll that would sleep until the next event.
    for (;;) {
        driver.releaseCount(0);
        driver.releaseCount(2);
        if ((driver.releaseCount(1).buttons & 7) == 0) return;
        const MouseDriver::Status status = driver.status();
        MoveTo(status.x, status.y);
    }
}

// Only the keys that have arrived count as waiting: flushing takes no poll,
// so it never holds up the program or takes input meant for what follows.
void MouseDevice::FlushKeyboard() {
    platform_.keyboard.dropWaiting();
}

}  // namespace kelp
