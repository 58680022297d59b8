// The demonstration program from its arguments to its exit code: the start options, the form, the
// message loop. WinMain runs it as it is; tests replace how the form is made and how errors are shown.
#pragma once

#include "ui/core/Text.h"

#include <functional>
#include <vector>

namespace veneer {

class TApplication;
class TForm1;

// What the program does when it cannot go on; it shows a modal message box.
using TDemoErrorHandler = std::function<void(const String& text)>;
// Makes the main form, owned by the application; the program reads it from its TFORM1 resource.
using TDemoFormMaker = std::function<TForm1*(TApplication& application)>;

void ShowDemoErrorBox(const String& text);
TForm1* CreateDemoForm(TApplication& application);

struct TDemoStart {
    std::vector<String> Arguments; // those after the program name
    TDemoErrorHandler ShowError = ShowDemoErrorBox;
    TDemoFormMaker MakeForm = CreateDemoForm;
};

// The exit codes besides 0.
inline constexpr int DemoExitCannotStart = 1; // the form or the skin asked for cannot be used
inline constexpr int DemoExitBadArguments = 2;

// Runs the program until its form is closed and answers the exit code.
int RunDemo(const TDemoStart& start);

} // namespace veneer
