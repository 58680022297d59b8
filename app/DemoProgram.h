// The demonstration program from its arguments to its exit code (see ProgramRun.h). WinMain runs it as
// it is; tests replace how the form is made and how errors are shown.
#pragma once

#include "app/ProgramRun.h"

namespace veneer {

class TForm1;

// Makes the main form, owned by the application; the program reads it from its TFORM1 resource.
using TDemoFormMaker = std::function<TForm1*(TApplication& application)>;

TForm1* CreateDemoForm(TApplication& application);

struct TDemoStart {
    std::vector<String> Arguments;  // those after the program name
    TProgramErrorHandler ShowError; // empty: the program's own way (a box, or standard error)
    TDemoFormMaker MakeForm = CreateDemoForm;
};

inline constexpr int DemoExitCannotStart = ProgramExitCannotStart;
inline constexpr int DemoExitBadArguments = ProgramExitBadArguments;

// Runs the program until its form is closed and answers the exit code.
int RunDemo(const TDemoStart& start);

} // namespace veneer
