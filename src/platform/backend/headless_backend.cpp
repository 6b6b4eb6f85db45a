// SPDX-License-Identifier: MIT
#include "platform/backend/headless_backend.hpp"

#include "platform/input/key_codes.hpp"

#include <utility>

#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_driver.hpp"

namespace kelp {

using Kind = Script::Step::Kind;

namespace {

// The fields a kind does not use keep their defaults, and apply does not read them.
Script::Step MakeStep(Kind kind) {
    Script::Step step;
    step.kind = kind;
    return step;
}

Script::Step MouseStep(Kind kind, MouseButton button) {
    Script::Step step = MakeStep(kind);
    step.button = button;
    return step;
}

Script::Step KeyStep(std::string keys) {
    Script::Step step = MakeStep(Kind::Key);
    step.keys = std::move(keys);
    return step;
}

}  // namespace

Script& Script::move(int x, int y) {
    Step step = MakeStep(Kind::Move);
    step.x = x;
    step.y = y;
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::press(MouseButton button) {
    steps_.push_back(MouseStep(Kind::Press, button));
    return *this;
}

Script& Script::release(MouseButton button) {
    steps_.push_back(MouseStep(Kind::Release, button));
    return *this;
}

Script& Script::click(int x, int y, MouseButton button) {
    // Three separate steps, so the click takes three polls and the pointer has moved before the
    // button goes down.
    return move(x, y).press(button).release(button);
}

Script& Script::key(std::uint8_t code) {
    steps_.push_back(KeyStep(std::string(1, static_cast<char>(code))));
    return *this;
}

Script& Script::extendedKey(std::uint8_t scan) {
    // The list of characters keeps the leading 0 as part of the string, so the step holds two
    // codes.
    steps_.push_back(KeyStep(std::string{'\0', static_cast<char>(scan)}));
    return *this;
}

Script& Script::text(std::string_view typed) {
    // Each code becomes its own step, so typed text takes one poll per code.
    for (const std::uint8_t code : TypedCodes(typed))
        key(code);
    return *this;
}

Script& Script::checkpoint(std::function<void()> check) {
    Step step = MakeStep(Kind::Checkpoint);
    step.checkpoint = std::move(check);
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::close() {
    steps_.push_back(MakeStep(Kind::Close));
    return *this;
}

Script& Script::drop(std::string_view path) {
    Step step = MakeStep(Kind::Drop);
    step.path = std::string(path);
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::idle(int polls) {
    // Each idle step uses up one poll and delivers nothing; a count of 0 or less adds none.
    for (int i = 0; i < polls; ++i)
        steps_.push_back(MakeStep(Kind::Idle));
    return *this;
}

Script::Step Script::takeFront() {
    // The queue must not be empty; pump checks that first.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

void HeadlessBackend::attached() {
    // Runs from attach after mouse_ is set, so it needs no null check here.
    mouse_->setPresent(options_.mouse);
}

bool HeadlessBackend::openDisplay(int width, int height) {
    if (!options_.display) return false;
    open_ = true;
    resizeDisplay(width, height);
    return true;
}

void HeadlessBackend::resizeDisplay(int width, int height) {
    // The range is given as the highest coordinates: 640 x 350 becomes 639 and 349. mouse_ is null
    // until attach.
    if (mouse_ != nullptr) mouse_->setRange(width - 1, height - 1);
}

void HeadlessBackend::closeDisplay() {
    open_ = false;
}

void HeadlessBackend::pump() {
    // Counted before the script is looked at, so the poll that throws ScriptEnded counts too.
    ++polls_;
    // Checkpoints are not input: they run while the program waits, and the
    // same poll goes on to deliver the step after them.
    for (;;) {
        // Tested again after each checkpoint: one that ends the script still runs before the
        // throw, and one that appends steps has them delivered by this same poll.
        if (script_.empty()) throw ScriptEnded();
        // The step leaves the queue before it is acted on, so it is not delivered twice if apply
        // or the checkpoint throws.
        Script::Step step = script_.takeFront();
        if (step.kind != Kind::Checkpoint) {
            apply(step);
            return;
        }
        // Calling an empty std::function would throw, so a checkpoint without one is passed over.
        if (step.checkpoint) step.checkpoint();
    }
}

void HeadlessBackend::apply(const Script::Step& step) {
    switch (step.kind) {
        case Kind::Move:
            if (mouse_ != nullptr) mouse_->feedMotion(step.x, step.y);
            break;
        case Kind::Press:
        case Kind::Release:
            if (mouse_ != nullptr) {
                mouse_->feedButton(static_cast<int>(step.button), step.kind == Kind::Press);
            }
            break;
        case Kind::Key:
            if (keyboard_ != nullptr) {
                // All the codes go in during one poll, so no other step comes between an extended
                // key's 0 and its scan code.
                for (char c : step.keys)
                    keyboard_->push(static_cast<std::uint8_t>(c));
            }
            break;
        case Kind::Close:
            // Throws CloseNow out of pump when setCloseEndsWait is on; otherwise it only records
            // the request.
            requestClose();
            break;
        case Kind::Drop:
            dropFile(step.path);
            break;
        case Kind::Idle:
        // pump runs checkpoints itself and does not pass them on to apply.
        case Kind::Checkpoint:
            break;
    }
}

bool HeadlessBackend::savePng(const std::string& path) const {
    // Before attach there is no frame to save, and the result is false.
    return graphics_ != nullptr && SaveFramePng(*graphics_, path);
}

}  // namespace kelp
