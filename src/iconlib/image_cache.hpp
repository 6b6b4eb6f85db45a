// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <list>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/memory.hpp"

namespace kelp {

// The icon images read from icon files, shared by every entry that names the
// same (file name, icon number) and counted; an image is freed when its last
// user lets go. File names are compared exactly, letter case included.
class ImageCache {
public:
    // Heap bytes of one cache record: icon number, a 20-character name, image
    // reference, users and link.
    static constexpr std::size_t kRecordBytes = 33;
    static constexpr std::size_t kNameLength = 20;

    explicit ImageCache(MemoryBudget& memory) : memory_(memory) {}
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Enters an image with one user, newest first, under the name cut to 20
    // characters; FatalError("Insufficient memory to continue") when no
    // block for a record is left. Names are cut the same way when looked up.
    void CacheAdd(std::int16_t iconNumber, Block image, std::string_view fileName);
    bool CacheFind(std::string_view fileName, std::int16_t iconNumber) const;
    // The image, with one more user; empty when not cached.
    std::span<const std::uint8_t> CacheGet(std::string_view fileName, std::int16_t iconNumber);
    // One user less; the image is freed with its last user.
    void CacheRelease(std::string_view fileName, std::int16_t iconNumber);

    // For tests: records held and the users of one of them (0 if none).
    std::size_t size() const { return records_.size(); }
    unsigned users(std::string_view fileName, std::int16_t iconNumber) const;

private:
    struct Record {
        std::int16_t iconNumber;
        std::string fileName;  // at most 20 characters
        Block image;
        unsigned users;
        Block record;  // the record's own bytes, taken from the heap
    };
    std::list<Record>::iterator FindRecord(std::string_view fileName, std::int16_t iconNumber);
    std::list<Record>::const_iterator FindRecord(std::string_view fileName,
                                                 std::int16_t iconNumber) const;
    MemoryBudget& memory_;
    std::list<Record> records_;  // newest first
};

}  // namespace kelp
