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
    // when the file ends first. A word that is no such number fails, named.
    Result<std::optional<std::int16_t>> Value(std::string_view which) {
        while (!atEnd() && IsBlank(text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        const std::size_t start = pos_;
        while (!atEnd() && !IsBlank(text_[pos_]))
            ++pos_;
        const std::string_view word = text_.substr(start, pos_ - start);
        if (word.empty()) return std::optional<std::int16_t>();
        bool inRange = true;
        const std::optional<std::int16_t> value = Integer(word, inRange);
        if (value) return value;
        const std::string quoted =
            CutTo(word, kQuotedLength) + (word.size() > kQuotedLength ? "..." : "");
        return Fail("line " + std::to_string(line_) + ": the " + std::string(which) + " value \"" +
                    quoted + "\" " + (inRange ? "is not a whole number" : "is out of range"));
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

bool NotThere(std::string_view name) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(ResolveFileName(name), ec);
    return status.type() == std::filesystem::file_type::not_found;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A new file of that name with the text; it appears whole or not at all.
Result<void> WriteNewFile(std::string_view name, std::string_view text, const WriteCall& write) {
    const Result<void> created =
        CreateFileWithContents(ResolveFileName(name), BytesOf(text), write);
    if (created) return {};
    return Fail(Because("Write", name, created.reason()));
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

Result<PaletteTable> ParsePaletteText(std::string_view text) {
    PaletteTable table;
    const auto endsAfter = [](std::size_t colours) {
        return Fail("has only " + std::to_string(colours) + " of the 16 colours");
    };
    PaletteReader reader(text);
    for (std::size_t c = 0; c < kColourCount; ++c) {
        PaletteEntry& entry = table[c];
        if (reader.atEnd()) return endsAfter(c);
        entry.name = reader.Name();
        for (const auto& [field, which] :
             {std::pair{&entry.red, "red"}, {&entry.green, "green"}, {&entry.blue, "blue"}}) {
            const Result<std::optional<std::int16_t>> value = reader.Value(which);
            if (!value) return value.failure();
            if (!*value) return endsAfter(c);
            *field = **value;
        }
        reader.SkipLine();
    }
    return table;
}

PaletteRead ReadPaletteFile(std::string_view name, PaletteTable& table) {
    const auto failed = [](std::string message) {
        return PaletteRead{PaletteReadOutcome::Failed, std::move(message)};
    };
    if (name.empty()) return {};
    const Result<OpenFile> opened = OpenFile::OpenExisting(name);
    if (!opened) {
        if (NotThere(name)) return {};
        return failed(Because("Read", name, opened.reason()));
    }
    if (opened->size() > kLongestFile) return failed(TooLong(name));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(opened->size()));
    if (const Result<void> read = opened->ReadAt(0, bytes); !read) {
        return failed(Because("Read", name, read.reason()));
    }

    const Result<PaletteTable> parsed = ParsePaletteText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed) return failed(std::string(name) + " " + parsed.reason());
    table = *parsed;
    return {PaletteReadOutcome::Read, {}};
}

Result<void> WritePaletteFile(std::string_view name, const PaletteTable& table,
                              const WriteCall& write) {
    const std::string text = PaletteFileText(table);
    if (name.empty()) return Fail("Write failed: no file name");
    std::filesystem::path path;
    std::vector<std::uint8_t> old;
    {
        const Result<OpenFile> opened = OpenFile::OpenExisting(name);
        if (!opened) {
            if (NotThere(name)) return WriteNewFile(name, text, write);
            return Fail(Because("Write", name, opened.reason()));
        }
        if (!opened->writable()) return Fail(Because("Write", name, opened->writeError()));
        if (opened->size() > kLongestFile) return Fail(TooLong(name));
        old.resize(static_cast<std::size_t>(opened->size()));
        if (const Result<void> read = opened->ReadAt(0, old); !read) {
            return Fail(Because("Write", name, "cannot read it: " + read.reason()));
        }
        path = opened->path();
    }  // closed before the replace locks the file itself
    const Result<void> replaced = ReplaceFileContents(path, old, BytesOf(text), write);
    if (!replaced) return Fail(Because("Write", name, replaced.reason()));
    return {};
}

}  // namespace kelp
