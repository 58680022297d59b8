#include "app/ProgramRun.h"

#include "app/SettleSignal.h"
#include "app/StartOptions.h"
#include "ui/controls/Application.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace veneer {

std::vector<String> CommandLineArguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<String> args;
    for (int i = 1; i < count; ++i)
        args.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return args;
}

namespace {

// The program's own way of showing an error: a box, or with --unattended one line on standard error
// (which the tool that started it reads). Known before the options are parsed, so that a bad option
// is reported the same way.
TProgramErrorHandler ErrorHandlerFor(const TProgramStart& start) {
    if (start.ShowError) return start.ShowError;
    const bool unattended =
        std::ranges::find(start.Arguments, String("--unattended")) != start.Arguments.end();
    if (unattended)
        return [title = start.Title](const String& text) { WriteStandardErrorLine(title + ": " + text); };
    return [title = start.Title](const String& text) {
        MessageBoxW(nullptr, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
    };
}

} // namespace

int RunProgram(const TProgramStart& start) {
    const TProgramErrorHandler showError = ErrorHandlerFor(start);
    TStartOptions options;
    try {
        options = ParseStartOptions(start.Arguments);
    } catch (const std::invalid_argument& error) {
        showError(error.what());
        return ProgramExitBadArguments;
    }
    if (start.RegisterClasses) start.RegisterClasses();
    TApplication application;
    application.Initialize();
    TProgramForm made;
    try {
        made = start.MakeForm(application);
    } catch (const std::exception& error) {
        // A damaged stored package (or description) raises while the form is read.
        showError(start.FormWhat + " could not be read: " + error.what());
        return ProgramExitCannotStart;
    }
    try {
        if (!made.SkinData) throw std::runtime_error(start.FormWhat + " has no skin data component");
        ApplyStartOptions(options, *made.SkinData);
    } catch (const std::exception& error) {
        showError(error.what()); // the skin asked for is not there: nothing to show with it
        return ProgramExitCannotStart;
    }
    std::unique_ptr<TSettleSignal> settleSignal;
    if (!options.SettleRequests.empty())
        settleSignal =
            std::make_unique<TSettleSignal>(start.Title, options.SettleRequests, WriteStandardErrorLine);
    application.Run();
    return 0;
}

} // namespace veneer
