// The demonstration program: one form, read from its description resource, run until it is closed.
//   veneer_demo [--skin FILE]
#include "app/DemoProgram.h"

#include <windows.h>

#include <shellapi.h>

namespace {

std::vector<veneer::String> Arguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<veneer::String> args;
    for (int i = 1; i < count; ++i)
        args.push_back(veneer::Narrow(wide[i]));
    LocalFree(wide);
    return args;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return veneer::RunDemo({Arguments()});
}
