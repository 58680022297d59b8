// The gallery program from its arguments to its exit code (see ProgramRun.h): the same start options
// as the demonstration, with the gallery's form.
#pragma once

#include "app/ProgramRun.h"

namespace veneer {

// Reads the gallery form from its TGALLERYFORM resource; owned by the application.
TProgramForm CreateGalleryForm(TApplication& application);

// Runs the gallery until its form is closed and answers the exit code. `showError` empty: the
// program's own way (a box, or standard error with --unattended).
int RunGallery(const std::vector<String>& arguments, TProgramErrorHandler showError = {});

} // namespace veneer
