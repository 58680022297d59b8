// veneer-run [--skin FILE] program.exe [arguments]
// Starts an unmodified Win32 program of this build's architecture with veneer.dll inside and skinning on
// for its main thread from its first window, and ends with the program's exit code. Its own failures (a
// program not found or of the other architecture, a refused skin) print "veneer-run: ..." and end with
// RunFailed. Without --skin, daylight.skn beside this program or in the installed package's skins.
#include "skin/dll/RunEnvironment.h"
#include "tools/run/ProgramLaunch.h"

#include "veneer/veneer_c.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int RunFailed = 125;

int Fail(const std::string& message) {
    std::fprintf(stderr, "veneer-run: %s\n", message.c_str());
    return RunFailed;
}

std::string Narrow(const std::wstring& text) {
    std::string narrow(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

std::wstring ModuleFolder(HMODULE module) {
    std::wstring path(MAX_PATH * 2, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring FullPath(const std::wstring& path) {
    std::wstring full(MAX_PATH * 2, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

// The program as CreateProcess would find it from a command line: as given, or along the search path.
std::wstring FindProgram(const std::wstring& name) {
    std::wstring found(MAX_PATH * 2, L'\0');
    const DWORD length = SearchPathW(nullptr, name.c_str(), L".exe", static_cast<DWORD>(found.size()), found.data(), nullptr);
    if (length == 0 || length >= found.size()) return {};
    found.resize(length);
    return found;
}

std::wstring DefaultSkin() {
    const std::wstring here = ModuleFolder(nullptr);
    for (const std::wstring& candidate : {here + L"daylight.skn", here + L"..\\share\\veneer\\skins\\daylight.skn"})
        if (GetFileAttributesW(candidate.c_str()) != INVALID_FILE_ATTRIBUTES) return candidate;
    return {};
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring skin;
    int first = 1;
    if (argc > 2 && std::wstring(argv[1]) == L"--skin") {
        skin = argv[2];
        first = 3;
    }
    if (first >= argc) return Fail("usage: veneer-run [--skin FILE] program.exe [arguments]");

    const std::wstring program = FindProgram(argv[first]);
    if (program.empty()) return Fail("no program " + Narrow(argv[first]));
    const auto machine = veneer::run::ProgramMachine(program);
    if (!machine) return Fail(Narrow(program) + " is not a Windows program");
    if (*machine != veneer::run::OwnMachine())
        return Fail(Narrow(program) + " is a " + veneer::run::MachineName(*machine) + " program and this veneer-run is " +
                    veneer::run::MachineName(veneer::run::OwnMachine()) + ": start it with the " +
                    veneer::run::MachineName(*machine) + " veneer-run");

    if (skin.empty()) skin = DefaultSkin();
    if (skin.empty()) return Fail("no skin given and no daylight.skn found; use --skin FILE");
    skin = FullPath(skin);
    // Checked here, where the reason can be printed, before the program starts.
    if (VeneerLoadSkinFile(skin.c_str()) != VENEER_OK) {
        char reason[512] = "";
        VeneerLastRefusalUtf8(reason, sizeof reason, nullptr);
        return Fail("the skin " + Narrow(skin) + " was refused: " + reason);
    }
    SetEnvironmentVariableW(veneer::dll::RunSkinVariable, skin.c_str());

    std::vector<std::wstring> arguments(argv + first, argv + argc);
    arguments.front() = program;
    const std::wstring dll = ModuleFolder(GetModuleHandleW(L"veneer.dll")) + L"veneer.dll";
    std::string error;
    const auto exitCode = veneer::run::RunWithDll(program, veneer::run::JoinCommandLine(arguments), dll, error);
    if (!exitCode) return Fail("could not start " + Narrow(program) + ": " + error);
    return static_cast<int>(*exitCode);
}
