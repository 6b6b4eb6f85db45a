// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "iconlib/icn_snapshot.hpp"
#include "platform/system/safe_write.hpp"

namespace kelp {

class IconEntry;
class ImageCache;
class MemoryBudget;

// Icon files (".ICN"): the ImageBuffers of their icons one after the other,
// no header, icons numbered from 1. Names are DOS names (see
// ResolveFileName). An existing file is opened for reading and writing, or
// for reading only when it may be read but not written: such a file exists,
// is counted and loaded from, and only WriteIcon refuses it.
//
// Every count and every load reads the file once, from one open, into
// memory (IconFileSnapshot, see icn_snapshot.hpp) and walks that copy: a
// file that shrinks or is rewritten meanwhile is then a file that holds
// fewer icons, or is no icon file, never a failed read part-way. The
// operations come twice: on a snapshot the caller took (a command that
// must report a file that has gone or changed takes one and asks it
// everything), and by name, reading a snapshot of their own.
//
// The operations act only for file type 1 (TPImage), the one format there
// is; for other types they do nothing and give 0 or empty answers.
//
// Positions inside an icon file are 16-bit: an icon must start at or below
// byte 65,535 to be read or written. The walks that count icons reach
// further (icons starting up to byte 131,070).
//
// An icon file that must exist and cannot be opened or read ends the program
// through FatalError with a message naming the failed operation: the
// operations by name do that, the program's start-up relies on it.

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

// The same answers from a snapshot. NextIconNumber(snapshot) is the one
// verdict on whether bytes are a valid icon file (a last icon cut short by
// the end of the file still counts); the operations by name give the same.
std::string IconDimensions(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n);
void MaxIconDimensions(const IconFileSnapshot& file, std::uint8_t type, std::uint16_t& maxW1,
                       std::uint16_t& maxH1);
std::uint16_t IconByteOffset(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n);
bool IconWithinReach(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n);
std::int16_t NextIconNumber(const IconFileSnapshot& file, std::uint8_t type);
// Icon n (from 1) lies whole in the file: a header the walk steps over,
// within reach, and all its image's bytes.
bool IconWhole(const IconFileSnapshot& file, std::uint8_t type, std::int16_t n);

// True when the name is not empty and names a regular file that can be
// opened, at least for reading. Never ends the program.
bool FileExists(std::string_view name);

// Creates a new file of length 0 under the DOS name, with permissions 0666
// less the umask. A name that is taken by then (a file, a directory, a
// named pipe, a symbolic link, also one that leads nowhere) is left alone:
// nothing is created or cut through it. Never ends the program.
struct CreateResult {
    bool created = false;
    bool nameTaken = false;  // the name was there when the file was to be made
    std::string message;     // why not: "NAME cannot be created: File exists"
};
CreateResult CreateEmptyFile(std::string_view name);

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

// LoadIcon from a snapshot the caller took, with the image cached under
// name: the failures of an icon the snapshot does not hold whole are fatal
// as above, naming file.name; callers that must not end check IconWhole
// first.
void LoadIcon(MemoryBudget& memory, ImageCache& cache, const IconFileSnapshot& file,
              std::string_view name, std::int16_t n, IconEntry& entry);

enum class WriteOutcome {
    Written,           // the file now holds the icon
    DimensionsDiffer,  // icon n exists with another width or height
    Changed,           // the file's count is not the one believed: see the message
    Refused,           // nothing that can be written (a read-only file): see the message
    Failed,            // a file operation failed; the file is as it was
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Failed;
    std::string message;  // empty when written
    // The number the icon was written as: n for a replace, the file's real
    // next icon number for an append. 0 when nothing was written.
    std::int16_t number = 0;
    // count + 1 of the file as the write left it (or found it, when nothing
    // was written); 0 when the file could not be read or is no icon file.
    std::int16_t nextIconNumber = 0;
    bool written() const { return outcome == WriteOutcome::Written; }
};

// Writes entry's image (entry.width x entry.height) as icon n of the file
// whose next icon number the caller believes to be believedNext (it counted
// the file before). The file is locked for the read and the write, so that
// two writers take turns, and read whole under the lock:
// - n equal to believedNext appends, after the icons the file holds now
//   (another program may have added some since): result.number says which
//   icon it became;
// - n below believedNext replaces icon n when it has the same width and
//   height, but only when the file still holds believedNext - 1 icons:
//   otherwise it has changed since it was counted and nothing is written
//   (Changed; result.nextIconNumber is the new count + 1);
// - anything else, a file that is not a valid icon file or may not be
//   written, is refused with a message naming the file.
// The new contents replace the old through ReplaceFileContents (write is
// its test hook): the file keeps its owner, group and permissions, and a
// failure leaves it as it was. Never ends the program.
WriteResult WriteIcon(std::string_view name, std::uint8_t type, std::int16_t n,
                      std::int16_t believedNext, const IconEntry& entry,
                      const WriteCall& write = {});

}  // namespace kelp
