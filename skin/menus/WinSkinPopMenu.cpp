#include "skin/menus/WinSkinPopMenu.h"

#include "ui/controls/ObjectInstance.h"
#include "ui/graphics/Bitmap.h"

namespace veneer {

TWinSkinPopMenu* PendingPopup = nullptr;

TWinSkinPopMenu::TWinSkinPopMenu() : FBackground(std::make_unique<TBitmap>()) {}

TWinSkinPopMenu::~TWinSkinPopMenu() {
    if (PendingPopup == this)
        PendingPopup = nullptr;
}

void TWinSkinPopMenu::Attach(HWND window, TSkinData* skinData, HMENU menu) {
    FHandle = window;
    FSkinData = skinData;
    FMenuHandle = menu;
    FObjectInstance = MakeObjectInstance(TWndMethod::Of<&TWinSkinPopMenu::PopupWndProc>(this));
    FOldWndProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FObjectInstance));
    OwnerDrawnMark = false;
}

void TWinSkinPopMenu::Detach() {
    if (!Attached())
        return;
    // The old procedure goes back even when someone subclassed after us: the skin object is freed
    // right after, and a thunk left in their chain would call into freed memory.
    SetWindowLongPtrW(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FOldWndProc));
    FreeObjectInstance(FObjectInstance);
    FObjectInstance = nullptr;
    FBackground->Clear();
    if (PendingPopup == this)
        PendingPopup = nullptr;
}

void TWinSkinPopMenu::CallOldWndProc(TMessage& message) {
    message.Result = CallWindowProcW(FOldWndProc, FHandle, message.Msg, message.WParam, message.LParam);
}

void TWinSkinPopMenu::PopupWndProc(TMessage& message) {
    CallOldWndProc(message);
}

void TWinSkinPopMenu::PaintPopupFrame(TMessage& message) { CallOldWndProc(message); }
void TWinSkinPopMenu::PrintPopup(TMessage& message) { CallOldWndProc(message); }

} // namespace veneer
