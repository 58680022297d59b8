// What the demonstration and gallery programs share from the command line to the exit code: the start
// options, the form read from its resource, the skin asked for, the message loop. Each program says
// how its form is made; tests replace that and how errors are shown.
#pragma once

#include "ui/core/Text.h"

#include <functional>
#include <vector>

namespace veneer {

class TApplication;
class TForm;
class TSkinData;

// The arguments after the program name, from the process's command line.
std::vector<String> CommandLineArguments();

// What the program does when it cannot go on.
using TProgramErrorHandler = std::function<void(const String& text)>;

// A program's main form, owned by the application, and the skin data component on it.
struct TProgramForm {
    TForm* Form = nullptr;
    TSkinData* SkinData = nullptr;
};
using TProgramFormMaker = std::function<TProgramForm(TApplication& application)>;

struct TProgramStart {
    String Title;                   // the program's name, on its error boxes
    String FormWhat;                // "The demonstration form": what could not be read
    std::vector<String> Arguments;  // those after the program name
    TProgramErrorHandler ShowError; // empty: a modal message box (standard error with --unattended)
    std::function<void()> RegisterClasses;
    TProgramFormMaker MakeForm;
};

// The exit codes besides 0.
inline constexpr int ProgramExitCannotStart = 1; // the form or the skin asked for cannot be used
inline constexpr int ProgramExitBadArguments = 2;

// Runs the program until its form is closed and answers the exit code.
int RunProgram(const TProgramStart& start);

} // namespace veneer
