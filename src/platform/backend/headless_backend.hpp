// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/backend.hpp"
#include "platform/backend/png_writer.hpp"

namespace kelp {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// Thrown when the program polls for input after the script has ended, so a
// test never hangs.
class ScriptEnded : public std::runtime_error {
public:
    ScriptEnded() : std::runtime_error("the input script has ended") {}
};

// Input for the headless backend: each step is delivered by one poll.
// Checkpoints are called when the program polls for the input after them,
// so a test can look at the screen and the files mid-way.
class Script {
public:
    struct Step {
        enum class Kind { Move, Press, Release, Key, Checkpoint, Close, Drop, Idle };
        Kind kind = Kind::Idle;
        int x = 0;
        int y = 0;
        MouseButton button = MouseButton::Left;
        std::string keys;  // key codes, pushed to the keyboard at once
        std::string path;  // the dropped file
        std::function<void()> checkpoint;
    };

    Script& move(int x, int y);
    Script& press(MouseButton button = MouseButton::Left);
    Script& release(MouseButton button = MouseButton::Left);
    // move, press, release
    Script& click(int x, int y, MouseButton button = MouseButton::Left);
    Script& key(std::uint8_t code);
    Script& extendedKey(std::uint8_t scan);  // 0 followed by the scan code
    // UTF-8 text, typed as the window's text input types it: one key per
    // character the keyboard can give (see TypedCodes).
    Script& text(std::string_view typed);
    Script& checkpoint(std::function<void()> check);
    Script& close();  // the window's close button
    // A file dropped on the window from a file manager.
    Script& drop(std::string_view path);
    Script& idle(int polls = 1);

    bool empty() const { return steps_.empty(); }
    std::size_t size() const { return steps_.size(); }
    Step takeFront();

private:
    std::deque<Step> steps_;
};

// No window: input comes from a script, the frame can be dumped to PNG.
class HeadlessBackend : public Backend {
public:
    struct Options {
        bool display = true;  // a display can be opened
        bool mouse = true;    // a mouse is present
    };

    HeadlessBackend() = default;
    explicit HeadlessBackend(Script script) : script_(std::move(script)) {}
    HeadlessBackend(Script script, Options options)
        : script_(std::move(script)), options_(options) {}

    // More input, appended to what is left.
    Script& script() { return script_; }

    bool openDisplay(int width, int height) override;
    void resizeDisplay(int width, int height) override;
    void closeDisplay() override;
    void pump() override;

    bool displayOpen() const { return open_; }
    int polls() const { return polls_; }
    // Every title the window was given, in turn: one entry per change.
    const std::vector<std::string>& titles() const { return titles_; }

    // Writes the framebuffer, in its displayed colours, to a PNG file.
    bool savePng(const std::string& path) const;

protected:
    void attached() override;
    void titleChanged() override { titles_.push_back(title()); }

private:
    void apply(const Script::Step& step);

    Script script_;
    Options options_{};
    bool open_ = false;
    int polls_ = 0;
    std::vector<std::string> titles_;
};

}  // namespace kelp
