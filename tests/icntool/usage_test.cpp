// SPDX-License-Identifier: MIT
// The command line: --help and --version, and wrong usage, which exits with
// 2 before anything is read or written.
#include <gtest/gtest.h>

#include <regex>

#include "icntool/command_line.hpp"
#include "icntool/icntool_fixtures.hpp"

namespace kelp::test {
namespace {

TEST(IcntoolUsage, HelpAndVersionGoToStandardOutput) {
    // Help can be asked for as an option, in its short form, as a command, or after a command. The
    // last two entries show that export and list do not complain about their missing operands when
    // help is asked for.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"help"}, {"export", "--help"}, {"list", "-h"}}) {
        const ToolRun run = Icntool(args);
        EXPECT_EQ(run.code, 0) << args[0];
        EXPECT_TRUE(run.out.starts_with("Usage: icntool COMMAND")) << run.out;
        // Two blanks at the start of a line and one behind the name pin each command to its own
        // entry. Without the line start, text would already be found inside fromtext.
        for (const char* command :
             {"list", "export", "import", "sheet", "text", "fromtext", "delete", "move"})
            EXPECT_NE(run.out.find("\n  " + std::string(command) + " "), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    const ToolRun version = Icntool({"--version"});
    EXPECT_EQ(version.code, 0);
    // regex_match has to cover the whole output, so the version is two numbers and one newline
    // with nothing around them: icntool (KELP) 1.2 passes, 1.2.3 does not.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("icntool \\(KELP\\) [0-9]+\\.[0-9]+\n")))
        << version.out;
}

// The options for scaling, sheets and colour matching are each described in
// --help and among the manual page's options, which has an example of each.
TEST(IcntoolUsage, HelpAndManualPageDescribeEveryOption) {
    const std::string help = Icntool({"--help"}).out;
    const Bytes page = ReadFile(std::filesystem::path(KELP_SOURCE_DIR) / "packaging/icntool.1.in");
    const std::string man(page.begin(), page.end());
    const std::size_t optionsAt = man.find(".SH OPTIONS");
    const std::size_t examplesAt = man.find(".SH EXAMPLES");
    // find gives npos, the largest size_t, when the page lacks .SH OPTIONS, so this check ends the
    // test before substr would throw. It also keeps the unsigned length below from wrapping round,
    // which it would do if the examples came first.
    ASSERT_LT(optionsAt, examplesAt);
    const std::string options = man.substr(optionsAt, examplesAt - optionsAt);
    const std::string examples = man.substr(examplesAt);
    // The list is fixed, so a new option is checked only once it is added here. It then needs an
    // entry in the help text, an entry between the two headings of the manual page and an example
    // after them.
    for (const std::string option :
         {"--scale", "--scale-down", "--sheet", "--padding", "--columns", "--no-numbers",
          "--background", "--nearest", "--transparent"}) {
        SCOPED_TRACE(option);
        // The blank behind the name matters: without it, --scale would be satisfied by the entry
        // for --scale-down.
        EXPECT_NE(help.find("  " + option + " "), std::string::npos);
        std::string escaped;  // as the page writes it: \- for each dash
        for (const char c : option)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        // An entry of its own: with its value, or a flag alone.
        EXPECT_TRUE(options.find(".TP\n.BI " + escaped + " ") != std::string::npos ||
                    options.find(".TP\n.B " + escaped + "\n") != std::string::npos);
        // The examples are searched with plain dashes, not with the escaped ones of the entries
        // above.
        EXPECT_NE(examples.find(" " + option), std::string::npos);
    }
}

TEST(IcntoolUsage, WrongUsageExitsWithTwoAndSaysWhat) {
    WorkDir dir;
    // F.ICN is a real icon file, so the cases that name it do not depend on a missing file. The
    // other names, such as a.png and G.ICN, are not created here: the usage error has to come
    // before the program tries to open them.
    WriteFile("F.ICN", IconA());
    // A message about how an option is written names it as typed (-o needs a value), but one about
    // its value uses the long form, so -n 0 is reported as --number. -o and --output are one
    // option, so giving both is giving it twice. The -3 after --replace is taken as its value and
    // refused by range, not read as another option. Several numbers sit just outside their limits,
    // such as 17 for 1 to 16 and 256 for 0 to 255, to pin where the range ends.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "no command given"},
        {{"draw", "F.ICN"}, "unknown command draw"},
        {{"--verbose"}, "unknown option --verbose"},
        {{"list"}, "list takes FILE.ICN, given 0 names"},
        {{"list", "F.ICN", "G.ICN"}, "list takes FILE.ICN, given 2 names"},
        {{"import", "a.png"}, "import takes IN.png... FILE.ICN, given 1 name"},
        {{"export", "F.ICN"}, "export needs -o OUT, where to write"},
        {{"export", "F.ICN", "-o"}, "export: option -o needs a value"},
        {{"export", "F.ICN", "-o", "a", "--output=b"}, "export: option --output given twice"},
        {{"export", "F.ICN", "-x", "-o", "a"}, "export: unknown option -x"},
        {{"export", "F.ICN", "--all=yes", "-o", "a"}, "export: option --all takes no value"},
        {{"export", "F.ICN", "-n", "1", "--all", "-o", "a"},
         "--number and --all do not go together"},
        {{"export", "F.ICN", "-n", "0", "-o", "a"},
         "--number takes an icon number from 1 to 32767, not '0'"},
        {{"text", "F.ICN", "-n", "two"},
         "--number takes an icon number from 1 to 32767, not 'two'"},
        {{"import", "a.png", "F.ICN", "--replace", "1", "--append"},
         "--replace and --append do not go together"},
        {{"import", "a.png", "F.ICN", "--replace", "-3"},
         "--replace takes an icon number from 1 to 32767, not '-3'"},
        {{"sheet", "F.ICN", "-o", "s.png", "--scale", "17"},
         "--scale takes a whole number from 1 to 16, not '17'"},
        {{"export", "F.ICN", "-o", "x.png", "--scale", "0"},
         "--scale takes a whole number from 1 to 16, not '0'"},
        {{"import", "a.png", "F.ICN", "--scale-down", "17"},
         "--scale-down takes a whole number from 1 to 16, not '17'"},
        {{"import", "a.png", "F.ICN", "--sheet", "16"},
         "--sheet takes WIDTHxHEIGHT, each from 1 to 32767, not '16'"},
        {{"import", "a.png", "F.ICN", "--sheet", "0x16"},
         "--sheet takes WIDTHxHEIGHT, each from 1 to 32767, not '0x16'"},
        {{"import", "a.png", "F.ICN", "--padding", "1"}, "--padding goes with --sheet"},
        {{"import", "a.png", "F.ICN", "--transparent", "16"},
         "--transparent takes a colour number from 0 to 15, not '16'"},
        {{"import", "a.png", "F.ICN", "--nearest=yes"}, "import: option --nearest takes no value"},
        {{"sheet", "F.ICN", "-o", "s.png", "--columns", "0"},
         "--columns takes a whole number from 1 to 32767, not '0'"},
        {{"sheet", "F.ICN", "-o", "s.png", "--padding", "256"},
         "--padding takes a whole number from 0 to 255, not '256'"},
        {{"sheet", "F.ICN", "-o", "s.png", "--background", "grey"},
         "--background takes a colour number from 0 to 15, not 'grey'"},
        {{"fromtext", "-", "F.ICN", "-p", "P.RGB"}, "fromtext: unknown option -p"},
        // Standard input and output, and the icon file to write.
        {{"import", "a.png", "-"}, "the icon file to write cannot be -: name a file"},
        {{"fromtext", "-", "-"}, "the icon file to write cannot be -: name a file"},
        {{"delete", "-", "1"}, "the icon file to write cannot be -: name a file"},
        {{"move", "-", "1", "2"}, "the icon file to write cannot be -: name a file"},
        {{"import", "-", "-", "F.ICN"}, "standard input (-) can be read only once"},
        {{"export", "F.ICN", "--all", "-o", "-"},
         "-o - takes a single icon, and --all gives several"},
        {{"export", "F.ICN", "--all", "-o", "/dev/stdout"},
         "-o /dev/stdout takes a single icon, and --all gives several"},
        // Several inputs, and the edits' operands.
        {{"import", "a.png", "b.png", "F.ICN", "--replace", "1"},
         "--replace takes one picture, given 2"},
        {{"delete", "F.ICN"}, "delete takes FILE.ICN N..., given 1 name"},
        {{"delete", "F.ICN", "1", "x"}, "delete takes icon numbers from 1 to 32767, not 'x'"},
        {{"delete", "F.ICN", "1", "2", "1"}, "delete: icon 1 is named twice"},
        {{"move", "F.ICN", "1"}, "move takes FILE.ICN N TO, given 2 names"},
        {{"move", "F.ICN", "0", "1"}, "move takes icon numbers from 1 to 32767, not '0'"},
        {{"list", "F.ICN", "--json=yes"}, "list: option --json takes no value"},
        // Name templates.
        {{"export", "F.ICN", "--all", "-o", "{name}-{m}.png"},
         "the name template holds {m}; it takes {name}, {n} and {n:0W} (W from 1 to 9)"},
        {{"export", "F.ICN", "--all", "-o", "{n:010}.png"},
         "the name template holds {n:010}; it takes {name}, {n} and {n:0W} (W from 1 to 9)"},
        {{"export", "F.ICN", "--all", "-o", "{n.png"},
         "a '{' without its '}' in the name template"},
        {{"export", "F.ICN", "--all", "-o", "n}.png"},
         "a '}' without its '{' in the name template"},
    };
    // One snapshot serves all the cases, since none of them may change the directory.
    const auto before = Snapshot(dir.path());
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const ToolRun run = Icntool(args);
        // Code 2 sets wrong usage apart from bad input: a faulty text picture, for example, ends
        // with 1.
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        // The whole of standard error is compared, so a second message or a changed hint line
        // fails the case as well.
        EXPECT_EQ(run.err,
                  "icntool: " + message + "\nTry 'icntool --help' for more information.\n");
    }
    EXPECT_EQ(Snapshot(dir.path()), before);
}

// Options anywhere, joined values, "--" before an operand that starts with
// a dash, "-" as an operand.
TEST(IcntoolUsage, OptionsAndOperandsAreSortedOut) {
    // The last field says whether an option takes a value. It decides that the 3 in -n3 is a
    // value, and that A.ICN after --all stays an operand.
    const std::array<icntool::OptionDef, 3> options{{
        {"--number", "-n", true},
        {"--output", "-o", true},
        {"--all", "", false},
    }};
    // Traced through the parser: -n3 splits into -n and 3, --output=x y splits at the '=' and
    // keeps its blank, a lone - is an operand, and -- is dropped but turns -odd behind it into an
    // operand.
    const std::vector<std::string> words{"-n3", "A.ICN", "--all", "--output=x y",
                                         "-",   "--",    "-odd"};
    const icntool::ParsedCommandLine parsed = icntool::ParseCommandLine(words, options);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.line.operands, (std::vector<std::string>{"A.ICN", "-", "-odd"}));
    // Values are looked up by the long name, although this one was typed as -n.
    EXPECT_EQ(*parsed.line.value("--number"), "3");
    EXPECT_EQ(*parsed.line.value("--output"), "x y");
    EXPECT_TRUE(parsed.line.has("--all"));
    // Leading zeros are allowed and the number stays decimal, so 007 is 7. A number past the limit
    // gives nullopt instead of being cut to 9, and a sign is refused even where the value, 1,
    // would be in range.
    EXPECT_EQ(icntool::ParseNumber("007", 1, 9), 7);
    EXPECT_EQ(icntool::ParseNumber("10", 1, 9), std::nullopt);
    EXPECT_EQ(icntool::ParseNumber("+1", 1, 9), std::nullopt);
}

}  // namespace
}  // namespace kelp::test
