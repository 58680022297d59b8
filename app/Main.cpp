// The demonstration program: one form, read from its description resource, run until it is closed.
//   veneer_demo [--skin FILE]
#include "app/StartOptions.h"
#include "app/Unit1.h"
#include "ui/controls/Application.h"

#include <windows.h>

#include <shellapi.h>

#include <stdexcept>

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

void ShowError(const std::exception& error) {
    MessageBoxW(nullptr, veneer::Widen(error.what()).c_str(), L"veneer_demo", MB_OK | MB_ICONERROR);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace veneer;
    TStartOptions options;
    try {
        options = ParseStartOptions(Arguments());
    } catch (const std::invalid_argument& error) {
        ShowError(error);
        return 2;
    }
    RegisterDemoClasses();
    TApplication application;
    application.Initialize();
    TForm1* form = nullptr;
    application.CreateForm(form); // reads TFORM1 and runs every component's Loaded
    try {
        ApplyStartOptions(options, *form);
    } catch (const std::exception& error) {
        ShowError(error); // the skin asked for is not there: nothing to demonstrate with it
        return 1;
    }
    application.Run();
    return 0;
}
