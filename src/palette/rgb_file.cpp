// SPDX-License-Identifier: MIT
#include "palette/rgb_file.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "platform/system/file_access.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/strings.hpp"

namespace kelp {

namespace {

constexpr int kValueWidth = 4;
constexpr std::string_view kLineEnd = "\r\n";
// A palette file is some 500 bytes; anything this long is something else,
// and is neither read nor replaced.
constexpr std::uint64_t kLongestFile = 65536;
// A word quoted in a message is cut to this many characters.
constexpr std::size_t kQuotedLength = 10;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || IsLineEnd(c);
}

// Reads a file's text front to back as the palette format lays it out.
class PaletteReader {
public:
    explicit PaletteReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // Up to 18 characters, stopping before the end of the line.
    std::string Name() {
        const std::size_t start = pos_;
        while (!atEnd() && pos_ - start < kColourNameLength && !IsLineEnd(text_[pos_]))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // The next word after blanks and line ends as a 16-bit integer; nothing
    // when the file ends first. A word that is no such number gives nothing
    // and an error that names it.
    std::optional<std::int16_t> Value(std::string_view which, std::string& error) {
        while (!atEnd() && IsBlank(text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        const std::size_t start = pos_;
        while (!atEnd() && !IsBlank(text_[pos_]))
            ++pos_;
        const std::string_view word = text_.substr(start, pos_ - start);
        if (word.empty()) return std::nullopt;
        bool inRange = true;
        const std::optional<std::int16_t> value = Integer(word, inRange);
        if (!value) {
            const std::string quoted =
                CutTo(word, kQuotedLength) + (word.size() > kQuotedLength ? "..." : "");
            error = "line " + std::to_string(line_) + ": the " + std::string(which) + " value \"" +
                    quoted + "\" " + (inRange ? "is not a whole number" : "is out of range");
        }
        return value;
    }

    // Past the end of the current line.
    void SkipLine() {
        while (!atEnd() && text_[pos_] != '\n')
            ++pos_;
        if (!atEnd()) {
            ++pos_;
            ++line_;
        }
    }

private:
    // An optional sign and digits within the 16-bit range; inRange false
    // for digits beyond it.
    static std::optional<std::int16_t> Integer(std::string_view word, bool& inRange) {
        std::size_t i = 0;
        const bool negative = word[0] == '-';
        if (word[0] == '-' || word[0] == '+') i = 1;
        if (i == word.size()) return std::nullopt;
        long value = 0;
        for (; i < word.size(); ++i) {
            if (word[i] < '0' || word[i] > '9') return std::nullopt;
            if (value <= 32768) value = value * 10 + (word[i] - '0');
        }
        if (negative) value = -value;
        inRange = value >= -32768 && value <= 32767;
        if (!inRange) return std::nullopt;
        return static_cast<std::int16_t>(value);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

std::string Because(std::string_view what, std::string_view name, std::string_view why) {
    return std::string(what) + " of " + std::string(name) + " failed: " + std::string(why);
}

std::string TooLong(std::string_view name) {
    return std::string(name) + " is too long to be a palette file";
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A new file of that name with the text; it appears whole or not at all.
std::string WriteNewFile(std::string_view name, std::string_view text, const WriteCall& write) {
    const std::string failed = CreateFileWithContents(ResolveFileName(name), BytesOf(text), write);
    if (failed.empty()) return {};
    return Because("Write", name, failed);
}

}  // namespace

std::string PaletteFileText(const PaletteTable& table) {
    std::string text;
    for (const PaletteEntry& entry : table) {
        text += entry.name;
        if (entry.name.size() < kColourNameLength) {
            text.append(kColourNameLength - entry.name.size(), ' ');
        }
        // The name is read by position, so red may follow it directly. Green
        // and blue are read as words: one that fills its field gets a blank
        // before it, or it would run into the value before and the file
        // would not read back.
        text += IntToStr(entry.red, kValueWidth);
        for (const std::int16_t value : {entry.green, entry.blue}) {
            const std::string field = IntToStr(value, kValueWidth);
            if (field.front() != ' ') text += ' ';
            text += field;
        }
        text += kLineEnd;
    }
    return text;
}

ParsedPalette ParsePaletteText(std::string_view text) {
    ParsedPalette parsed;
    const auto endsAfter = [&parsed](std::size_t colours) {
        parsed.error = "has only " + std::to_string(colours) + " of the 16 colours";
        return parsed;
    };
    PaletteReader reader(text);
    for (std::size_t c = 0; c < kColourCount; ++c) {
        PaletteEntry& entry = parsed.table[c];
        if (reader.atEnd()) return endsAfter(c);
        entry.name = reader.Name();
        for (const auto& [field, which] :
             {std::pair{&entry.red, "red"}, {&entry.green, "green"}, {&entry.blue, "blue"}}) {
            const std::optional<std::int16_t> value = reader.Value(which, parsed.error);
            if (!parsed.error.empty()) return parsed;
            if (!value) return endsAfter(c);
            *field = *value;
        }
        reader.SkipLine();
    }
    return parsed;
}

PaletteRead ReadPaletteFile(std::string_view name, PaletteTable& table) {
    const auto failed = [](std::string message) {
        return PaletteRead{PaletteReadOutcome::Failed, std::move(message)};
    };
    if (name.empty()) return {};
    std::string error;
    std::optional<OpenFile> opened = OpenFile::OpenExisting(name, error);
    if (!opened) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(ResolveFileName(name), ec);
        if (status.type() == std::filesystem::file_type::not_found) return {};
        return failed(Because("Read", name, error));
    }
    if (opened->size() > kLongestFile) return failed(TooLong(name));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(opened->size()));
    if (!opened->ReadAt(0, bytes, error)) return failed(Because("Read", name, error));

    const ParsedPalette parsed = ParsePaletteText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed.error.empty()) return failed(std::string(name) + " " + parsed.error);
    table = parsed.table;
    return {PaletteReadOutcome::Read, {}};
}

std::string WritePaletteFile(std::string_view name, const PaletteTable& table,
                             const WriteCall& write) {
    const std::string text = PaletteFileText(table);
    if (name.empty()) return "Write failed: no file name";
    std::string error;
    std::optional<OpenFile> opened = OpenFile::OpenExisting(name, error);
    if (!opened) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(ResolveFileName(name), ec);
        if (status.type() == std::filesystem::file_type::not_found) {
            return WriteNewFile(name, text, write);
        }
        return Because("Write", name, error);
    }
    if (!opened->writable()) return Because("Write", name, opened->writeError());
    if (opened->size() > kLongestFile) return TooLong(name);
    std::vector<std::uint8_t> old(static_cast<std::size_t>(opened->size()));
    if (!opened->ReadAt(0, old, error)) return Because("Write", name, "cannot read it: " + error);
    const std::filesystem::path path = opened->path();
    opened.reset();
    const std::string failed = ReplaceFileContents(path, old, BytesOf(text), write);
    if (!failed.empty()) return Because("Write", name, failed);
    return {};
}

}  // namespace kelp
