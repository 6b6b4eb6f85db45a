// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kelp::test {

// Text through a descriptor, as a child process reports to its parent:
// all of text written (again after an interruption; a failed write ends it
// quietly, the parent then sees less), or everything read up to the end.
void WriteText(int fd, std::string_view text);
std::string ReadText(int fd);

}  // namespace kelp::test
