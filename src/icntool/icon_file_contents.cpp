// SPDX-License-Identifier: MIT
#include "icntool/icon_file_contents.hpp"

#include <algorithm>

#include "icn/snapshot.hpp"
#include "icntool/tool_io.hpp"
#include "platform/system/file_access.hpp"

namespace kelp::icntool {

namespace {

std::string Number(std::uint64_t n) {
    return std::to_string(n);
}

// Why the walk stopped before the end of the file.
std::string StopReason(const icn::WalkStop& stop, std::uint64_t size) {
    const std::string icon = "icon " + Number(std::uint64_t(stop.icons) + 1);
    const std::string dims = Number(stop.header.w1 + 1u) + " x " + Number(stop.header.h1 + 1u);
    switch (stop.end) {
        case icn::WalkEnd::EndOfFile:
            return {};
        case icn::WalkEnd::CutHeader:
            return "the file ends inside the header of " + icon + " (" +
                   Number(size - stop.position) + " of its 4 bytes)";
        case icn::WalkEnd::BadHeader:
            return "the header of " + icon + " gives " + dims +
                   " pixels; an icon has at most 32,767 each way";
        case icn::WalkEnd::NoImageSize:
            return "the header of " + icon + " gives " + dims +
                   " pixels, more than the 65,535 bytes an icon can hold";
        case icn::WalkEnd::BeyondReach:
            return icon + " starts beyond byte 131,070, where icon files end";
        case icn::WalkEnd::TooManyIcons:
            return "the file holds more icons than can be counted";
    }
    return {};
}

}  // namespace

Result<IconFileContents> IconFileContents::Read(std::string_view name) {
    // Opened as the editor opens it: without waiting on a named pipe, and
    // with what a killed save of the file left put back first.
    const Result<OpenFile> file = OpenFile::OpenExisting(name);
    if (!file) return file.failure();
    // Read to the end the reads find, as the editor reads it, whatever
    // length the file reports; nothing beyond kMaxFileBytes can be reached,
    // so with one byte more kept the walk stops where it would stop over the
    // whole file.
    Result<std::vector<std::uint8_t>> bytes = file->ReadToEnd(kSnapshotBytes);
    if (!bytes) return bytes.failure();
    const std::uint64_t size = bytes->size() < kSnapshotBytes
                                   ? bytes->size()
                                   : std::max<std::uint64_t>(file->size(), bytes->size());
    return IconFileContents(std::move(*bytes), size);
}

Result<IconFileContents> IconFileContents::Read(std::string_view name, std::istream& in) {
    if (!IsStandardInput(name)) return Read(name);
    std::vector<std::uint8_t> bytes(kSnapshotBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return Fail("the read failed");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const std::uint64_t size = bytes.size();
    return IconFileContents(std::move(bytes), size);
}

IconFileContents::IconFileContents(std::vector<std::uint8_t> bytes, std::uint64_t size)
    : bytes_(std::move(bytes)), size_(size) {
    Walk();
}

void IconFileContents::Walk() {
    const icn::MemorySource source(bytes_);
    const icn::WalkStop stop =
        icn::WalkIcons(source, [this](std::uint64_t offset, const icn::HeaderWords& h) {
            IconInFile icon;
            icon.number = static_cast<int>(icons_.size()) + 1;
            icon.offset = offset;
            icon.width = h.w1 + 1;
            icon.height = h.h1 + 1;
            const std::uint64_t end = offset + icn::ImageBytes(h.w1, h.h1);
            if (end <= bytes_.size()) {
                icon.image = std::span<const std::uint8_t>(bytes_).subspan(
                    static_cast<std::size_t>(offset), static_cast<std::size_t>(end - offset));
            }
            icons_.push_back(icon);
        });
    // The verdict is the editor's; the stop says why it is no.
    if (icn::NextNumber(source) == 0) {
        stopOffset_ = stop.position;
        stopReason_ = StopReason(stop, size_);
        fault_ = "at byte " + Number(stop.position) + ": " + stopReason_;
    } else if (stop.position > size_) {
        const IconInFile& last = icons_.back();
        cutShort_ = "icon " + Number(last.number) + " (" + Number(last.width) + " x " +
                    Number(last.height) + ") at byte " + Number(last.offset) + " needs " +
                    Number(stop.position - last.offset) + " bytes, but the file ends after " +
                    Number(size_ - last.offset);
    }
}

}  // namespace kelp::icntool
