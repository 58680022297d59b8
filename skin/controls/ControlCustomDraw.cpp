/*
 * Tells whether a control's window class is implemented by the common controls library, and
 * carries out the custom-draw exchange with the control's parent around a paint.
 * ParentLeavesTheDrawing sends the stages before the paint, and the destructor sends the one after
 * it, so the object must live until the drawing is done.
 */
#include "skin/controls/ControlCustomDraw.h"

#include <cwchar>

namespace veneer {

bool SendsCustomDraw(HWND control) {
    // The library whose code the class's procedure is: the system's own BUTTON lives elsewhere.
    const auto procedure = reinterpret_cast<LPCWSTR>(GetClassLongPtrW(control, GCLP_WNDPROC));
    HMODULE module = nullptr;
    // The reference count is left unchanged, so there is no module to free afterwards.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            procedure, &module))
        return false;
    wchar_t path[MAX_PATH] = {};
    if (!GetModuleFileNameW(module, path, MAX_PATH)) return false;
    const wchar_t* name = std::wcsrchr(path, L'\\');
    // Just the file name is compared, since the library can be loaded from different directories.
    return _wcsicmp(name ? name + 1 : path, L"comctl32.dll") == 0;
}

TCustomDrawPaint::TCustomDrawPaint(HWND control, HDC dc, const RECT& client, std::optional<UINT> itemState)
    : FControl(control), FSends(control && itemState) {
    FDraw.hdr.hwndFrom = control;
    FDraw.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    FDraw.hdr.code = static_cast<UINT>(NM_CUSTOMDRAW);
    FDraw.hdc = dc;
    FDraw.rc = client;
    FDraw.uItemState = itemState.value_or(0);
}

TCustomDrawPaint::~TCustomDrawPaint() {
    if (FPostPaint) Send(CDDS_POSTPAINT);
}

LRESULT TCustomDrawPaint::Send(DWORD stage) {
    FDraw.dwDrawStage = stage;
    const HWND parent = GetParent(FControl);
    // Without a parent the answer is 0, which is CDRF_DODEFAULT: the control paints itself.
    return parent ? SendMessageW(parent, WM_NOTIFY, FDraw.hdr.idFrom, reinterpret_cast<LPARAM>(&FDraw)) : 0;
}

bool TCustomDrawPaint::ParentLeavesTheDrawing() {
    if (!FSends) return true;
    const LRESULT erase = Send(CDDS_PREERASE);
    // A parent that skips the default here gets no further stage, and FPostPaint stays unset.
    if (erase & CDRF_SKIPDEFAULT) return false;
    if (erase & CDRF_NOTIFYPOSTERASE) Send(CDDS_POSTERASE);
    const LRESULT paint = Send(CDDS_PREPAINT);
    if (paint & CDRF_SKIPDEFAULT) return false;
    FPostPaint = (paint & CDRF_NOTIFYPOSTPAINT) != 0;
    return true;
}

} // namespace veneer
