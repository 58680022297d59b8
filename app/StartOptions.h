// The demonstration program's command line: `--skin FILE` loads that skin file once the form is up.
#pragma once

#include "ui/core/Text.h"

#include <vector>

namespace veneer {

class TForm1;

struct TStartOptions {
    String SkinFile; // empty: the skin stored in the form
};

// Reads the arguments that follow the program name; an unknown option or a missing file name raises
// std::invalid_argument with a message for the user.
TStartOptions ParseStartOptions(const std::vector<String>& args);

// Loads the named skin into the form's SkinData1. A file that does not exist raises before anything
// changes; one the component refuses (not a skin package, an older format) raises as well.
void ApplyStartOptions(const TStartOptions& options, TForm1& form);

} // namespace veneer
