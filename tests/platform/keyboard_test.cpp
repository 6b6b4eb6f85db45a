// SPDX-License-Identifier: MIT
#include "platform/input/keyboard.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include <string>
#include <vector>

#include "platform/backend/input_pump.hpp"
#include "platform/input/key_codes.hpp"

namespace kelp {
namespace {

using Codes = std::vector<std::uint8_t>;

TEST(DosKeys, KeysWithoutCharactersGiveTheirDosCodes) {
    struct Case {
        NamedKey key;
        Codes codes;
    };
    const std::vector<Case> cases{
        {NamedKey::Backspace, {8}},    {NamedKey::Tab, {9}},        {NamedKey::Enter, {13}},
        {NamedKey::Escape, {27}},      {NamedKey::Delete, {0, 83}}, {NamedKey::Insert, {0, 82}},
        {NamedKey::Home, {0, 71}},     {NamedKey::End, {0, 79}},    {NamedKey::PageUp, {0, 73}},
        {NamedKey::PageDown, {0, 81}}, {NamedKey::Up, {0, 72}},     {NamedKey::Down, {0, 80}},
        {NamedKey::Left, {0, 75}},     {NamedKey::Right, {0, 77}},  {NamedKey::F1, {0, 59}},
        {NamedKey::F5, {0, 63}},       {NamedKey::F10, {0, 68}},
    };
    for (const Case& c : cases) {
        const DosKey dos = DosKeyFor(c.key);
        const Codes got = dos.extended() ? Codes{0, dos.scan} : Codes{dos.code};
        EXPECT_EQ(got, c.codes) << "key " << static_cast<int>(c.key);
    }
}

TEST(DosKeys, TypedTextGivesLatin1Codes) {
    struct Case {
        std::string utf8;
        Codes codes;
    };
    const std::vector<Case> cases{
        {"aZ 9~", {'a', 'Z', ' ', '9', '~'}},
        {"\xC3\xA9", {130}},                                    // e acute, as code page 437 has it
        {"\xC3\xBC\xC3\x84", {129, 142}},                       // u and A diaeresis
        {"\xC2\xA0\xC3\xBF", {255, 152}},                       // no-break space, y diaeresis
        {"\xE2\x95\xAC\xCE\xB1\xE2\x8C\x82", {206, 224, 127}},  // box cross, alpha, house
        {"\xC3\xB8\xC2\xA9", {}},  // o slash and the copyright sign are not there
        {"\xE2\x82\xAC"
         "a",
         {'a'}},                   // the euro sign has no code
        {"\xF0\x9F\x98\x80", {}},  // nor has an emoji
        {"\t\r\x1B\x7F", {}},      // control characters are keys, not text
        {"\xC2\x85", {}},          // a C1 control
        {"\xC1\x81", {}},          // over-long 'A'
        {"\xED\xA0\x80"
         "b",
         {'b'}},       // a surrogate
        {"\xC3", {}},  // cut short
        {"\xC3"
         "A",
         {'A'}},           // a lead byte without its tail
        {"\xA9x", {'x'}},  // a stray continuation byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedCodes(c.utf8), c.codes) << c.utf8;
}

// The font names the character of each glyph: "; 82 é e acute". Typing that
// character gives that code, for every code from 127 up but the no-break
// space, which the font names in words.
TEST(TypedCodes, GiveTheFontsGlyphForEachCharacterItShows) {
    std::ifstream font(std::string(KELP_SOURCE_DIR) + "/assets/font8x8.txt");
    ASSERT_TRUE(font) << "the font's text picture";
    int checked = 0;
    for (std::string line; std::getline(font, line);) {
        if (line.size() < 6 || line[0] != ';' || line[1] != ' ' || line[4] != ' ' ||
            !std::isxdigit(static_cast<unsigned char>(line[2])) ||
            !std::isxdigit(static_cast<unsigned char>(line[3]))) {
            continue;
        }
        const int code = std::stoi(line.substr(2, 2), nullptr, 16);
        if (code < 127 || code == 255) continue;
        const std::string character = line.substr(5, line.find(' ', 5) - 5);
        EXPECT_EQ(TypedCodes(character), Codes{static_cast<std::uint8_t>(code)}) << line;
        ++checked;
    }
    EXPECT_EQ(checked, 128);
}

// An input source that delivers one prepared batch of keys per poll.
struct KeyBatches : InputPump {
    explicit KeyBatches(std::vector<Codes> batches) : batches(std::move(batches)) {}
    void pump() override {
        ++polls;
        if (next < batches.size()) {
            for (std::uint8_t code : batches[next])
                keyboard->push(code);
            ++next;
        }
    }
    std::vector<Codes> batches;
    std::size_t next = 0;
    int polls = 0;
    Keyboard* keyboard = nullptr;
};

TEST(Keyboard, PollsOnlyWhenNoKeyIsWaiting) {
    KeyBatches input({{}, {'a', 'b'}, {}, {0, 83}});
    Keyboard keyboard(input);
    input.keyboard = &keyboard;

    EXPECT_FALSE(keyboard.keyPressed());
    EXPECT_EQ(input.polls, 1);
    EXPECT_TRUE(keyboard.keyPressed());
    EXPECT_EQ(keyboard.readKey(), 'a');
    EXPECT_TRUE(keyboard.keyPressed());
    EXPECT_EQ(keyboard.readKey(), 'b');
    EXPECT_EQ(input.polls, 2);
    // readKey waits through an empty poll, and the scan code of an extended
    // key is there as soon as its 0 is.
    EXPECT_EQ(keyboard.readKey(), 0);
    EXPECT_EQ(input.polls, 4);
    EXPECT_TRUE(keyboard.keyPressed());
    EXPECT_EQ(keyboard.readKey(), Keyboard::kDeleteScan);
    EXPECT_EQ(input.polls, 4);
}

// A modal wait that a key answers takes the keys already there, never
// polling for more; an extended key is taken whole, so its scan code is no
// match.
TEST(Keyboard, TakeWaitingFindsTheKeyAmongThoseAlreadyThere) {
    struct Case {
        const char* what;
        Codes waiting;
        std::uint8_t code;
        bool found;
        Codes left;
    };
    const std::vector<Case> cases{
        {"nothing waiting", {}, 27, false, {}},
        {"the key alone", {27}, 27, true, {}},
        {"after others, which go", {'a', 8, 27, 'b'}, 27, true, {'b'}},
        {"not there: all go", {'a', 'b'}, 27, false, {}},
        {"a scan code equal to it", {0, 27, 'x'}, 27, false, {}},
        {"after an extended key", {0, 83, 26}, 26, true, {}},
        {"the first of two", {26, 26}, 26, true, {26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyBatches input({});
        Keyboard keyboard(input);
        for (std::uint8_t code : c.waiting)
            keyboard.push(code);
        EXPECT_EQ(keyboard.TakeWaiting(c.code), c.found);
        EXPECT_EQ(input.polls, 0);
        Codes left;
        while (keyboard.waiting() > 0)
            left.push_back(keyboard.readKey());
        EXPECT_EQ(left, c.left);
    }
}

TEST(DosKeys, CtrlAndALetterGiveTheControlCode) {
    struct Case {
        char letter;
        std::uint8_t code;
    };
    const Case cases[] = {{'a', 1},  {'A', 1},  {'o', 15}, {'Q', 17}, {'s', 19},
                          {'z', 26}, {'Z', 26}, {'1', 0},  {'[', 0},  {'@', 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ControlCode(c.letter), c.code) << c.letter;
}

}  // namespace
}  // namespace kelp
