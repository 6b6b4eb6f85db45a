// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "icn/write.hpp"
#include "platform/system/file_access.hpp"
#include "platform/system/result.hpp"

namespace kelp {

// An edit of a whole icon file: its bytes now, to its new bytes or why not.
using IconFileEdit =
    std::function<Result<std::vector<std::uint8_t>>(std::span<const std::uint8_t> bytes)>;

// Rewrites the icon file as WriteIcon writes one icon: locked from its read
// to its write, read whole under the lock, refused when it is not a valid
// icon file or may not be written, and replaced through ReplaceFileContents
// (write is its test hook), so that a failure leaves it as it was. With
// believedCount, the file must still hold that many icons (Changed
// otherwise: another program has added or taken some since they were
// counted). The edit's failure is Refused with its reason. nextIconNumber
// is the count + 1 of the file as written (or as found).
WriteResult RewriteIconFile(std::string_view name, std::optional<int> believedCount,
                            const IconFileEdit& edit, const WriteCall& write = {});

}  // namespace kelp
