#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "icons/icon_entry.hpp"
#include "platform/memory.hpp"

namespace kelp {

struct Context;

// Every control and framed box of the program: a raised or sunken 3-D panel
// with a formatted-text label and an icon chain, which can save the screen
// under it while shown.
class Button {
public:
    explicit Button(Context& ctx) : ctx_(&ctx) {}
    Button(Button&&) noexcept = default;
    Button& operator=(Button&&) noexcept = default;

    void Init(int x1, int y1, int x2, int y2, std::string_view label);
    void Done();
    void Show();
    void Hide();
    void ShowAt(int x, int y);
    void ToggleDown();
    bool IsDown() const { return down; }
    bool Press();
    void SetFaceColor(std::uint8_t colour) { faceColor = colour; }
    void SetClearColor(std::uint8_t colour) { clearColor = colour; }
    void SetSaveBackground(bool on) { saveBackground = on; }

    Context& context() const { return *ctx_; }

    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    bool shown = false;
    std::uint8_t faceColor = 7;
    std::uint8_t clearColor = 0;
    std::uint8_t frameWidth = 1;
    std::string label;  // at most 255 characters
    bool down = false;
    bool saveBackground = false;
    Block upperImage;
    Block lowerImage;
    std::uint16_t upperSize = 0;
    std::uint16_t lowerSize = 0;
    IconEntry icons;

private:
    Context* ctx_;
};

}  // namespace kelp
