// SPDX-License-Identifier: MIT
#include "icntool/icntool.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <new>

#include "icntool/command_line.hpp"
#include "icntool/commands.hpp"
#include "icntool/help_text.hpp"
#include "icntool/tool_io.hpp"
#include "platform/system/program_exit.hpp"
#include "platform/version.hpp"

namespace kelp::icntool {

namespace {

// Turns the argument words into the run of one command and its exit code. RunIcnTool answers help
// and version itself, finds the first word in kCommands and hands the remaining words to
// RunCommand. That parses them against the command's own options, checks the operand count and the
// required output, and calls the command's function through the table. Mistakes in the command
// line end in WrongUsage, while exceptions thrown during the run end in Fail.
constexpr OptionDef kHelp{"--help", "-h", false};
constexpr OptionDef kNumber{"--number", "-n", true};
constexpr OptionDef kAll{"--all", "", false};
constexpr OptionDef kOutput{"--output", "-o", true};
constexpr OptionDef kPalette{"--palette", "-p", true};
constexpr OptionDef kReplace{"--replace", "", true};
constexpr OptionDef kAppend{"--append", "", false};
constexpr OptionDef kAnySize{"--any-size", "", false};
constexpr OptionDef kScale{"--scale", "", true};
constexpr OptionDef kJson{"--json", "", false};
constexpr OptionDef kFormat{"--format", "", true};
constexpr OptionDef kScaleDown{"--scale-down", "", true};
constexpr OptionDef kColumns{"--columns", "", true};
constexpr OptionDef kPadding{"--padding", "", true};
constexpr OptionDef kNoNumbers{"--no-numbers", "", false};
constexpr OptionDef kBackground{"--background", "", true};
constexpr OptionDef kSheet{"--sheet", "", true};
constexpr OptionDef kNearest{"--nearest", "", false};
constexpr OptionDef kTransparent{"--transparent", "", true};

// Each list is what the parser gets for its command, so an option missing here is unknown to that
// command. kHelp stands in every list because RunCommand looks for --help only after parsing.
constexpr std::array kListOptions{kHelp, kJson};
constexpr std::array kExportOptions{kHelp, kNumber, kAll, kOutput, kPalette, kScale, kFormat};
constexpr std::array kImportOptions{kHelp,      kReplace, kAppend,  kPalette, kAnySize,
                                    kScaleDown, kSheet,   kPadding, kNearest, kTransparent};
constexpr std::array kFromTextOptions{kHelp, kReplace, kAppend, kAnySize};
constexpr std::array kSheetOptions{kHelp,    kOutput,  kScale,     kPalette,
                                   kColumns, kPadding, kNoNumbers, kBackground};
constexpr std::array kTextOptions{kHelp, kNumber};
constexpr std::array kEditOptions{kHelp};

// No upper limit to the operands.
constexpr std::size_t kAnyNumber = std::size_t(-1);

// The two counts are enforced; operands is only message text, so a change to one needs the other.
struct CommandDef {
    std::string_view name;
    std::string_view operands;  // as the usage line names them
    std::size_t fewestOperands;
    std::size_t mostOperands;
    std::span<const OptionDef> options;
    bool needsOutput;
    int (*run)(const CommandLine&, Streams&);
};

// The array size must match the rows: a missing row would be zero-filled, with an empty name that
// an empty first word matches and a null run.
constexpr std::array<CommandDef, 8> kCommands{{
    {"list", "FILE.ICN", 1, 1, kListOptions, false, ListCommand},
    {"export", "FILE.ICN", 1, 1, kExportOptions, true, ExportCommand},
    {"import", "IN.png... FILE.ICN", 2, kAnyNumber, kImportOptions, false, ImportCommand},
    {"fromtext", "IN.txt FILE.ICN", 2, 2, kFromTextOptions, false, FromTextCommand},
    {"sheet", "FILE.ICN", 1, 1, kSheetOptions, true, SheetCommand},
    {"text", "FILE.ICN", 1, 1, kTextOptions, false, TextCommand},
    {"delete", "FILE.ICN N...", 2, kAnyNumber, kEditOptions, false, DeleteCommand},
    {"move", "FILE.ICN N TO", 3, 3, kEditOptions, false, MoveCommand},
}};

int RunCommand(const CommandDef& command, std::span<const std::string> words, Streams& io) {
    const ParsedCommandLine parsed = ParseCommandLine(words, command.options);
    const std::string name(command.name);
    // A parse error wins even when --help is among the words.
    if (!parsed.error.empty()) return WrongUsage(io, name + ": " + parsed.error);
    const CommandLine& line = parsed.line;
    // Help comes before the operand and output checks, so that "export --help" works without a
    // file or -o.
    if (line.has("--help")) {
        io.out << kHelpText;
        return kDone;
    }
    const std::size_t given = line.operands.size();
    // For example, "delete MY.ICN" gives 1 operand where at least 2 are needed, and is refused
    // before the file is touched.
    if (given < command.fewestOperands || given > command.mostOperands) {
        return WrongUsage(io, name + " takes " + std::string(command.operands) + ", given " +
                                  std::to_string(line.operands.size()) +
                                  (line.operands.size() == 1 ? " name" : " names"));
    }
    if (command.needsOutput && !line.has("--output")) {
        return WrongUsage(io, name + " needs -o OUT, where to write");
    }
    return command.run(line, io);
}

}  // namespace

int RunIcnTool(std::span<const std::string> args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    Streams io{in, out, err};
    // Must come first, since front() of an empty span is undefined.
    if (args.empty()) return WrongUsage(io, "no command given");
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        out << kHelpText;
        return kDone;
    }
    if (first == "--version") {
        out << "icntool (KELP) " << kProgramVersion << '\n';
        return kDone;
    }
    // The name must match exactly, letter case included.
    const auto command =
        std::ranges::find_if(kCommands, [&](const CommandDef& c) { return c.name == first; });
    if (command == kCommands.end()) {
        // An option put before the command lands here: "--json list" reports --json as an unknown
        // option.
        return WrongUsage(
            io, (first.starts_with('-') ? "unknown option " : "unknown command ") + first);
    }
    // bad_alloc derives from std::exception, so its handler must stay ahead of the general one to
    // give its own message.
    try {
        return RunCommand(*command, args.subspan(1), io);
    } catch (const ProgramExit& e) {
        return Fail(io, e.message());
    } catch (const std::bad_alloc&) {
        return Fail(io, "out of memory");
    } catch (const std::exception& e) {
        return Fail(io, e.what());
    }
}

}  // namespace kelp::icntool
