// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "icn/header.hpp"
#include "icn/snapshot.hpp"
#include "icn/walk.hpp"
#include "platform/system/result.hpp"

namespace kelp {

// Icon files (".ICN"): the ImageBuffers of their icons one after the other,
// no header, icons numbered from 1. Names are DOS names (see
// ResolveFileName). An existing file is opened for reading and writing, or
// for reading only when it may be read but not written: such a file exists,
// is counted and loaded from, and only WriteIcon (icn/write.hpp) refuses it.
//
// Every count and every load reads the file once, from one open, into
// memory (IconFileSnapshot, see snapshot.hpp) and the answers below come
// from that copy: a file that shrinks or is rewritten meanwhile is then a
// file that holds fewer icons, or is no icon file, never a failed read
// part-way. None of them ends the program.
//
// The operations act only for file type 1 (TPImage), the one format there
// is; for other types they do nothing and give 0 or empty answers.
//
// Positions inside an icon file are 16-bit. The walks that count icons hold
// them in units of 2 bytes and reach icons that start up to byte 131,070;
// an icon is read or written at a byte position, so it must start at or
// below byte 65,535 for that.

inline constexpr std::uint8_t kTPImage = 1;

// The dimensions of icon n (see icn::Dimensions); none for another type.
std::optional<icn::IconSize> IconDimensions(const IconFileSnapshot& file, std::uint8_t type,
                                            std::int16_t n);

// The largest width - 1 and height - 1 over the file's icons (0 for an empty
// file); the walk stops at a header it cannot step over.
icn::HeaderWords MaxIconDimensions(const IconFileSnapshot& file, std::uint8_t type);

// The byte offset of icon n (0 for n <= 1); the end of the last icon when the
// file ends first; 65,535 when that lies further, as a 16-bit offset can
// say no more (the walk itself counts icons up to byte 131,070).
std::uint16_t IconByteOffset(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n);

// Icon n starts within the positions that reading and writing an icon hold
// (at or below byte 65,535); the walks count icons further in as well.
bool IconWithinReach(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n);

// count + 1 for a valid icon file, 0 for a file that is not one: the one
// verdict on whether bytes are a valid icon file (a last icon cut short by
// the end of the file still counts).
std::int16_t NextIconNumber(const IconFileSnapshot& file, std::uint8_t type);

// Icon n (from 1) lies whole in the file: a header the walk steps over,
// within reach, and all its image's bytes.
bool IconWhole(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n);

// True when the name is not empty and names a regular file that can be
// opened, at least for reading.
bool FileExists(std::string_view name);

// Creates a new file of length 0 under the DOS name, with permissions 0666
// less the umask. A name that is taken by then (a file, a directory, a
// named pipe, a symbolic link, also one that leads nowhere) is left alone:
// nothing is created or cut through it.
struct CreateResult {
    bool created = false;
    bool nameTaken = false;  // the name was there when the file was to be made
    std::string message;     // why not: "NAME cannot be created: File exists"
};
CreateResult CreateEmptyFile(std::string_view name);

// The file name without directory (either separator), drive and extension,
// at most 8 characters: C:\ICONS\SAMPLE.ICN gives SAMPLE, TEST. gives TEST.
std::string NameOnly(std::string_view path);

}  // namespace kelp
