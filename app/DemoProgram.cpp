#include "app/DemoProgram.h"

#include "app/StartOptions.h"
#include "app/Unit1.h"
#include "ui/controls/Application.h"

#include <windows.h>

#include <stdexcept>

namespace veneer {

void ShowDemoErrorBox(const String& text) {
    MessageBoxW(nullptr, Widen(text).c_str(), L"veneer_demo", MB_OK | MB_ICONERROR);
}

TForm1* CreateDemoForm(TApplication& application) {
    TForm1* form = nullptr;
    application.CreateForm(form); // reads TFORM1 and runs every component's Loaded
    return form;
}

int RunDemo(const TDemoStart& start) {
    TStartOptions options;
    try {
        options = ParseStartOptions(start.Arguments);
    } catch (const std::invalid_argument& error) {
        start.ShowError(error.what());
        return DemoExitBadArguments;
    }
    RegisterDemoClasses();
    TApplication application;
    application.Initialize();
    TForm1* form = nullptr;
    try {
        form = start.MakeForm(application);
    } catch (const std::exception& error) {
        // A damaged stored package (or description) raises while the form is read.
        start.ShowError(String("The demonstration form could not be read: ") + error.what());
        return DemoExitCannotStart;
    }
    try {
        ApplyStartOptions(options, *form);
    } catch (const std::exception& error) {
        start.ShowError(error.what()); // the skin asked for is not there: nothing to demonstrate with it
        return DemoExitCannotStart;
    }
    application.Run();
    return 0;
}

} // namespace veneer
