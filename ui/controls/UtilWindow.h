// Windows that exist only to receive messages for an object (a timer, the application): a window of
// a given class whose procedure is a method, through MakeObjectInstance.
#pragma once

#include "ui/controls/WndMethod.h"

#include <windows.h>

namespace veneer {

// Creates a window of class className (registered on first use) that sends its messages to method.
// parent HWND_MESSAGE makes a message-only window. Throws veneer::Exception when it cannot.
HWND AllocateWindow(const wchar_t* className, DWORD style, HWND parent, TWndMethod method);
// A message-only window for method.
HWND AllocateHWnd(TWndMethod method);
// Destroys a window made by AllocateWindow and frees its procedure. nullptr is ignored.
void DeallocateHWnd(HWND window);

} // namespace veneer
