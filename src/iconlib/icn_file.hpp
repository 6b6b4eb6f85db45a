#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/safe_write.hpp"

namespace kelp {

class IconEntry;
class ImageCache;
class MemoryBudget;

// Icon files (".ICN"): the ImageBuffers of their icons one after the other,
// no header, icons numbered from 1. Every operation opens the file, walks its
// headers from the start and closes it again. Names are DOS names (see
// ResolveFileName). An existing file is opened for reading and writing, or
// for reading only when it may be read but not written: such a file exists,
// is counted and loaded from, and only WriteIcon refuses it.
//
// The operations act only for file type 1 (TPImage), the one format there
// is; for other types they do nothing and give 0 or empty answers.
//
// Positions inside an icon file are 16-bit: an icon must start at or below
// byte 65,535. A file with an icon further in is not a valid icon file, and
// the walks stop there.
//
// An icon file that must exist and cannot be opened or read ends the program
// through FatalError with a message naming the failed operation.

inline constexpr std::uint8_t kTPImage = 1;

// The dimensions of icon n as "WxH" (e.g. "32x20"), "EOF" when the file holds
// fewer than n icons, "OutOfRange" when the walk cannot finish (n below 1, a
// file that ends inside a header, an icon beyond the 16-bit positions).
std::string IconDimensions(std::string_view name, std::uint8_t type, std::int16_t n);

// The largest width - 1 and height - 1 over the file's icons (0 for an empty
// file); the walk stops at a header it cannot step over.
void MaxIconDimensions(std::string_view name, std::uint8_t type, std::uint16_t& maxW1,
                       std::uint16_t& maxH1);

// The byte offset of icon n (0 for n <= 1); the end of the last icon when the
// file ends first; 65,535 when that lies further.
std::uint16_t IconByteOffset(std::string_view name, std::uint8_t type, std::int16_t n);

// Icon n starts within the positions that reading and writing an icon hold
// (at or below byte 65,535); the walks count icons further in as well.
bool IconWithinReach(std::string_view name, std::uint8_t type, std::int16_t n);

// count + 1 for a valid icon file, 0 for a file that is not one.
std::int16_t NextIconNumber(std::string_view name, std::uint8_t type);
bool IsIconFile(std::string_view name, std::uint8_t type);

// True when the name is not empty and names a regular file that can be
// opened, at least for reading. Never ends the program.
bool FileExists(std::string_view name);

// Creates the file with length 0, or cuts an existing one (found by its DOS
// name) to length 0. A failure shows as a false FileExists afterwards.
void CreateEmptyFile(std::string_view name);

// The file name without directory (either separator), drive and extension,
// at most 8 characters: C:\ICONS\SAMPLE.ICN gives SAMPLE, TEST. gives TEST.
std::string NameOnly(std::string_view path);

// Reads icon n (n <= 1 reads the first) into entry: its width, height and
// image, the whole ImageBuffer. The image is allocated from memory with the
// label "Icon TPLoad" and handed to the cache under (name, n) with one user;
// entry.cache points at the cache. A file that cannot be opened is fatal:
// name + " required; not found."; an icon the file does not hold whole is a
// fatal read failure.
void LoadIcon(MemoryBudget& memory, ImageCache& cache, std::string_view name, std::int16_t n,
              IconEntry& entry);

// LoadIcon reading the file at path, with the image cached under name: the
// program's own icons read from the installed copy keep the name by which
// the buttons ask for them. A file that cannot be opened is fatal: path + " required; not
// found.".
void LoadIconAs(MemoryBudget& memory, ImageCache& cache, std::string_view path,
                std::string_view name, std::int16_t n, IconEntry& entry);

enum class WriteOutcome {
    Written,           // the file now holds the icon
    DimensionsDiffer,  // icon n exists with another width or height
    Refused,           // nothing that can be written (a read-only file): see the message
    Failed,            // a file operation failed; the file is as it was
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Failed;
    std::string message;  // empty when written
    bool written() const { return outcome == WriteOutcome::Written; }
};

// Writes entry's image (entry.width x entry.height) as icon n: appended when
// n is the next icon number, written over icon n when that icon has the same
// width and height, refused otherwise; a file that may not be written is
// refused with a message naming it. The new contents replace the old through
// ReplaceFileContents (write is its test hook): the file keeps its owner,
// group and permissions, and a failure leaves it as it was. Never ends the
// program.
WriteResult WriteIcon(std::string_view name, std::uint8_t type, std::int16_t n,
                      const IconEntry& entry, const WriteCall& write = {});

}  // namespace kelp
