// Loading the common-controls and rich-edit window classes once, before the first control of a
// family is made.
#pragma once

#include <windows.h>

namespace veneer {

// InitCommonControlsEx for the classes of iccFlags (ICC_BAR_CLASSES, ICC_TAB_CLASSES, ...); each
// family is registered once per process. Throws veneer::Exception when the system refuses.
void InitCommonControlClasses(DWORD iccFlags);

// Loads the rich edit library that registers RICHEDIT_CLASSW. Throws when it is missing.
void LoadRichEditLibrary();

} // namespace veneer
