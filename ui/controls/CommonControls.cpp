#include "ui/controls/CommonControls.h"

#include "ui/core/Exceptions.h"
#include "ui/graphics/CommonControlsLibrary.h"

#include <commctrl.h>

namespace veneer {

void InitCommonControlClasses(DWORD iccFlags) {
    static DWORD registered = 0;
    if ((registered & iccFlags) == iccFlags) return;
    INITCOMMONCONTROLSEX init{sizeof init, iccFlags};
    if (!CommonControls::InitCommonControlsEx(&init)) throw Exception("the common controls library refused to register");
    registered |= iccFlags;
}

void LoadRichEditLibrary() {
    // Kept loaded for the life of the process: rich edit windows may exist until the very end.
    static HMODULE library = LoadLibraryW(L"riched20.dll");
    if (!library) throw Exception("the rich edit library riched20.dll is missing");
}

} // namespace veneer
