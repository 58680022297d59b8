// The command line of the demonstration and gallery programs:
//   --skin FILE     loads that skin file once the form is up
//   --active        switches the skin engine on at start (as a click on the form's switch would)
//   --unattended    started by a tool with nobody to answer a box: errors go to standard error
//   --say-when-settled FILE  answers each line appended to FILE once the windows are skinned and
//                   painted (app/SettleSignal.h), for the screenshot scripts
#pragma once

#include "ui/core/Text.h"

#include <vector>

namespace veneer {

class TSkinData;

struct TStartOptions {
    String SkinFile; // empty: the skin stored in the form
    bool Active = false;
    bool Unattended = false;
    String SettleRequests; // empty: no settle signal
};

// Reads the arguments that follow the program name; an unknown option or a missing file name raises
// std::invalid_argument with a message for the user.
TStartOptions ParseStartOptions(const std::vector<String>& args);

// Loads the named skin into `skinData` and switches it on when asked. A file that does not exist raises
// before anything changes; one the component refuses (not a skin package, an older format, damaged)
// raises as well, with the component's own reason in the one-line message.
void ApplyStartOptions(const TStartOptions& options, TSkinData& skinData);

} // namespace veneer
