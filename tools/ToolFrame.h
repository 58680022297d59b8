// What every skin tool shares: its command line, its messages and exit status (0 done, 1 failed,
// 2 wrong usage), and the program entry that hands it UTF-8 arguments on every system.
#pragma once

#include "ui/core/Text.h"

#include <functional>
#include <ostream>
#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace veneer {

struct TToolArguments {
    std::vector<String> Inputs; // the arguments that are not options
    String Output;              // the value of -o, empty when not given
    std::set<String> Flags;     // the flags given, of those the tool knows
};

// Throws EToolUsage (see ToolFrame.cpp) for an unknown option or -o without a value.
TToolArguments ParseToolArguments(std::span<const String> args,
                                  std::initializer_list<std::string_view> knownFlags);

// A tool's whole run: `body` returns the exit status; its EToolError becomes "tool: message" and 1,
// a wrong usage "tool: message" and the usage text with 2; no exception leaves.
int RunToolBody(std::string_view tool, std::string_view usage, std::ostream& err,
                const std::function<int()>& body);

// Reports a wrong command line from inside a tool's body.
[[noreturn]] void ThrowUsage(const String& message);

using TToolFunction = int (*)(std::span<const String> args, std::ostream& out, std::ostream& err);

// The program entry of a tool: the arguments after the program name, as UTF-8.
int ToolMain(TToolFunction tool, int argc, char** argv);
#ifdef _WIN32
int ToolMain(TToolFunction tool, int argc, wchar_t** argv);
#endif

} // namespace veneer
