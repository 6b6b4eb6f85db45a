// SPDX-License-Identifier: MIT
#include "iconlib/image_cache.hpp"

#include <algorithm>

#include "platform/system/program_exit.hpp"

namespace kelp {

namespace {

// Keeps icon images in a list, found by a linear search on icon number and shortened file name,
// with a count of users on each record. CacheAdd enters an image with its first user already
// counted, CacheGet counts one more, and CacheRelease takes one off. Every CacheAdd or successful
// CacheGet therefore needs one matching CacheRelease.
std::string_view Key(std::string_view fileName) {
    return fileName.substr(0, ImageCache::kNameLength);
}

}  // namespace

// Names that agree in their first 20 characters share a record when the icon number is the same
// too.
std::list<ImageCache::Record>::iterator ImageCache::FindRecord(std::string_view fileName,
                                                               std::int16_t iconNumber) {
    return std::find_if(records_.begin(), records_.end(), [&](const Record& r) {
        return r.iconNumber == iconNumber && r.fileName == Key(fileName);
    });
}

std::list<ImageCache::Record>::const_iterator ImageCache::FindRecord(
    std::string_view fileName, std::int16_t iconNumber) const {
    return std::find_if(records_.begin(), records_.end(), [&](const Record& r) {
        return r.iconNumber == iconNumber && r.fileName == Key(fileName);
    });
}

void ImageCache::CacheAdd(std::int16_t iconNumber, Block image, std::string_view fileName) {
    if (memory_.largestFreeBlock() < kRecordBytes) FatalError("Insufficient memory to continue");
    // No search for an existing record is made here; a second one under the same key would hide
    // the older.
    records_.push_front(Record{iconNumber, std::string(Key(fileName)), std::move(image), 1,
                               Block(memory_, kRecordBytes)});
}

bool ImageCache::CacheFind(std::string_view fileName, std::int16_t iconNumber) const {
    return FindRecord(fileName, iconNumber) != records_.end();
}

std::span<const std::uint8_t> ImageCache::CacheGet(std::string_view fileName,
                                                   std::int16_t iconNumber) {
    const auto it = FindRecord(fileName, iconNumber);
    if (it == records_.end()) return {};
    ++it->users;
    // The span views the record's own block, so it must not be used once the record is erased.
    return it->image.data();
}

void ImageCache::CacheRelease(std::string_view fileName, std::int16_t iconNumber) {
    if (iconNumber < 0) return;  // a negative number never matches
    const auto it = FindRecord(fileName, iconNumber);
    if (it == records_.end()) return;
    // After one CacheAdd and one CacheGet the count is 2, and the second release erases the
    // record.
    if (--it->users == 0) records_.erase(it);
}

unsigned ImageCache::users(std::string_view fileName, std::int16_t iconNumber) const {
    const auto it = FindRecord(fileName, iconNumber);
    return it == records_.end() ? 0 : it->users;
}

}  // namespace kelp
