// SPDX-License-Identifier: MIT
#include "palette/palette_drop.hpp"

#include "icn/icn_file.hpp"
#include "palette/palette_table.hpp"
#include "ui/name_pattern.hpp"

namespace kelp {

// Takes one dropped path and empties the queue before judging it, so a refused file is used up
// too.
std::optional<std::string> TakeDroppedPalette(Context& ctx) {
    Backend& backend = ctx.platform.backend;
    std::optional<std::string> path = backend.takeDroppedFile();
    backend.clearDroppedFiles();
    // The empty case is tested first, as the later checks dereference path.
    if (!path || !MatchesPattern(kPaletteFilePattern, *path) || !FileExists(*path))
        return std::nullopt;
    return path;
}

}  // namespace kelp
