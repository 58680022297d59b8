/*
 * Supplies the frame around a tool: ToolMain gathers the arguments, the tool parses them inside
 * RunToolBody, and exceptions thrown there become messages and exit statuses.
 */
#include "tools/ToolFrame.h"

#include "tools/ToolFiles.h"

#include <exception>
#include <iostream>
#include <new>

namespace veneer {

namespace {

// A type of its own lets RunToolBody add the usage text and return 2.
class EToolUsage : public EToolError {
public:
    using EToolError::EToolError;
};

} // namespace

void ThrowUsage(const String& message) {
    throw EToolUsage(message);
}

TToolArguments ParseToolArguments(std::span<const String> args,
                                  std::initializer_list<std::string_view> knownFlags) {
    TToolArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const String& arg = args[i];
        if (arg == "-o") {
            if (i + 1 == args.size()) ThrowUsage("-o needs a file or folder name");
            // Takes the next argument whatever it looks like, even with a leading dash; a repeated
            // -o replaces the earlier value. A lone "-" counts as an input.
            parsed.Output = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            bool known = false;
            for (std::string_view flag : knownFlags)
                known = known || arg == flag;
            if (!known) ThrowUsage("unknown option " + arg);
            parsed.Flags.insert(arg);
        } else {
            parsed.Inputs.push_back(arg);
        }
    }
    return parsed;
}

int RunToolBody(std::string_view tool, std::string_view usage, std::ostream& err,
                const std::function<int()>& body) {
    // The usage handler must come first, since std::exception would match it too. The other two
    // fall through to status 1.
    try {
        return body();
    } catch (const EToolUsage& e) {
        err << tool << ": " << e.what() << "\n" << usage;
        return 2;
    } catch (const std::bad_alloc&) {
        err << tool << ": out of memory\n";
    } catch (const std::exception& e) {
        err << tool << ": " << e.what() << "\n";
    }
    return 1;
}

int ToolMain(TToolFunction tool, int argc, char** argv) {
    // Skips the program name, so argc must be at least 1.
    const std::vector<String> args(argv + 1, argv + argc);
    return tool(args, std::cout, std::cerr);
}

#ifdef _WIN32
int ToolMain(TToolFunction tool, int argc, wchar_t** argv) {
    std::vector<String> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Narrow(argv[i]));
    return tool(args, std::cout, std::cerr);
}
#endif

} // namespace veneer
