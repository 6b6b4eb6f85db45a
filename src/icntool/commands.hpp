// SPDX-License-Identifier: MIT
#pragma once

#include "icntool/command_line.hpp"
#include "icntool/tool_io.hpp"

namespace kelp::icntool {

// The commands, each given its operands and options already sorted out
// (their number checked); each returns the exit code.

// list FILE.ICN [--json]
int ListCommand(const CommandLine& line, Streams& io);
// export FILE.ICN [-n N | --all] [-p PALETTE.RGB] -o OUT
int ExportCommand(const CommandLine& line, Streams& io);
// import IN.png... FILE.ICN [--replace N | --append] [-p PALETTE.RGB] [--any-size]
int ImportCommand(const CommandLine& line, Streams& io);
// fromtext IN.txt FILE.ICN [--replace N | --append] [--any-size]
int FromTextCommand(const CommandLine& line, Streams& io);
// sheet FILE.ICN -o OUT.png [--scale K] [-p PALETTE.RGB]
int SheetCommand(const CommandLine& line, Streams& io);
// text FILE.ICN [-n N]
int TextCommand(const CommandLine& line, Streams& io);
// delete FILE.ICN N...
int DeleteCommand(const CommandLine& line, Streams& io);
// move FILE.ICN N TO
int MoveCommand(const CommandLine& line, Streams& io);

}  // namespace kelp::icntool
