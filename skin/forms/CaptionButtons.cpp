// The caption buttons and the skinned system menu of a form skin. For now a frame without buttons:
// the title shows no buttons, clicks go to the system, and the system menu stays the system's.
#include "skin/forms/WinSkinForm.h"
#include "ui/menus/Menus.h"

namespace veneer {

void TWinSkinForm::FreeCaptionButtons() {
    FHotObject = nullptr;
    FButtons.clear();
    FButtonCount = 0;
}

void TWinSkinForm::BuildCaptionButtons() {
    FreeCaptionButtons();
}

void TWinSkinForm::LayoutCaptionButtons() {
    FRightButtonsLeft = 0;
}

void TWinSkinForm::PaintCaptionButtons(TCanvas&) {}

void TWinSkinForm::LoadFormIcon() {
    FIconSize = GetSystemMetrics(SM_CXSMICON);
    FIcon = reinterpret_cast<HICON>(SendMessageW(FHandle, WM_GETICON, ICON_SMALL, 0));
    if (!FIcon) FIcon = reinterpret_cast<HICON>(SendMessageW(FHandle, WM_GETICON, ICON_BIG, 0));
}

void TWinSkinForm::BuildSystemMenu() {}

void TWinSkinForm::FreeSystemMenu() {
    delete std::exchange(FSysMenu, nullptr);
}

void TWinSkinForm::WMCommand(TMessage& message) {
    CallOldWndProc(message);
}

void TWinSkinForm::WMNCMouseMove(TMessage& message) {
    CallOldWndProc(message);
}

void TWinSkinForm::WMNCLButtonDown(TMessage& message) {
    CallOldWndProc(message);
}

void TWinSkinForm::WMNCLButtonUp(TMessage& message) {
    CallOldWndProc(message);
}

void TWinSkinForm::WMNCLButtonDblClk(TMessage& message) {
    CallOldWndProc(message);
}

void TWinSkinForm::WMNCRButtonDown(TMessage& message) {
    CallOldWndProc(message);
}

} // namespace veneer
