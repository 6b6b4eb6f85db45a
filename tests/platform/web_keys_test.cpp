// SPDX-License-Identifier: MIT
// The web page's key presses as the keyboard gets them: the same codes the
// window gives for the same keys.
#include "platform/backend/web/web_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelp {
namespace {

struct KeyCase {
    std::string key;  // KeyboardEvent.key
    KeyModifiers held;
    bool repeat;
    std::vector<std::pair<int, int>> codes;  // code and scan of each key event
};

std::vector<std::pair<int, int>> CodesOf(const std::vector<InputEvent>& events) {
    std::vector<std::pair<int, int>> codes;
    for (const InputEvent& e : events) {
        EXPECT_EQ(e.kind, InputEvent::Kind::Key);
        codes.emplace_back(e.code, e.scan);
    }
    return codes;
}

TEST(WebKeys, BrowserKeysGiveTheWindowsCodes) {
    const KeyModifiers none{};
    const KeyModifiers ctrl{.ctrl = true};
    const KeyModifiers ctrlAlt{.ctrl = true, .alt = true};
    const KeyModifiers altGraph{.altGraph = true};
    const KeyModifiers meta{.meta = true};
    const std::vector<KeyCase> cases{
        {"Enter", none, false, {{13, 0}}},
        {"Escape", none, false, {{27, 0}}},
        {"Backspace", none, true, {{8, 0}}},  // named keys repeat
        {"Tab", none, false, {{9, 0}}},
        {"ArrowUp", none, false, {{0, 72}}},
        {"PageDown", none, false, {{0, 81}}},
        {"F1", none, false, {{0, 59}}},
        {"F11", none, false, {}},  // the browser's full screen
        {"a", none, false, {{'a', 0}}},
        {"A", none, false, {{'A', 0}}},
        {" ", none, false, {{' ', 0}}},
        {"é", none, false, {{130, 0}}},     // code page 437
        {"€", altGraph, false, {}},         // not in the code page
        {"ß", ctrlAlt, false, {{225, 0}}},  // AltGr as Ctrl and Alt types
        {"s", ctrl, false, {{19, 0}}},
        {"S", ctrl, false, {{19, 0}}},
        {"z", ctrl, true, {}},  // a held shortcut does not repeat
        {"1", ctrl, false, {}},
        {"a", meta, false, {}},
        {"Dead", none, false, {}},
        {"Shift", none, false, {}},
        {"Unidentified", none, false, {}},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(CodesOf(KeyEventsFor(c.key, c.held, c.repeat)), c.codes) << c.key;
    }
}

}  // namespace
}  // namespace kelp
