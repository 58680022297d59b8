// MakeObjectInstance: a plain WNDPROC that calls a TWndMethod, for GWLP_WNDPROC subclassing on both
// architectures. The object knows its own window: like the message record, the call drops the HWND.
#pragma once

#include "ui/controls/WndMethod.h"

#include <windows.h>

namespace veneer {

// A window procedure that packs its arguments into a TMessage, calls method and returns Result.
// The code lives in pages written while read-write and then made execute-read for good; no page is
// ever writable and executable at once. Throws std::bad_alloc when no page can be had.
WNDPROC MakeObjectInstance(TWndMethod method);

// Gives the procedure's slot back for reuse. nullptr is ignored. Until reused, a late call answers 0.
void FreeObjectInstance(WNDPROC instance);

// The number of live object instances (tests check that subclassing gives every one back).
int ObjectInstanceCount();

} // namespace veneer
