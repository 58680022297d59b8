/*
 * Puts a real BUTTON window inside an edit and keeps the two in step. The kind and visibility are
 * plain fields that can be set before any window exists; CreateWnd builds the button from them,
 * and later changes go straight to it. PlaceButton is the one place that sets position, visibility
 * and text margin, and it runs after creation, resizing and a visibility change.
 */
#include "app/controls/ButtonEdit.h"

#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TButtonEdit) {
    // The defaults stated here equal the initial values of FButtonKind and FButtonVisible; change
    // them together.
    published.Property("ButtonKind", &TButtonEdit::ButtonKind, &TButtonEdit::SetButtonKind).Default(ebLookup);
    published.Property("ButtonVisible", &TButtonEdit::ButtonVisible, &TButtonEdit::SetButtonVisible)
        .Default(true);
    published.Property("OnButtonClick", &TButtonEdit::OnButtonClick);
}

namespace {

constexpr int kButtonWidth = 17;

// Plain text faces: every font the form may use has these characters.
const wchar_t* ButtonFace(TEditButtonKind kind) {
    switch (kind) {
    case ebLookup: return L"...";
    case ebDropDown: return L"v";
    case ebCalendar: return L"31";
    case ebAccept: return L"OK";
    case ebReject: return L"X";
    case ebFolder: return L"[]";
    case ebFind: return L"?";
    case ebSearch: return L">";
    }
    // Reached only by a value outside the enumeration.
    return L"...";
}

} // namespace

TButtonEdit::TButtonEdit(TComponent* owner) : TCustomEdit(owner) {}

void TButtonEdit::SetButtonKind(TEditButtonKind value) {
    FButtonKind = value;
    if (FButton) SetWindowTextW(FButton, ButtonFace(value));
}

void TButtonEdit::SetButtonVisible(bool value) {
    FButtonVisible = value;
    PlaceButton();
}

void TButtonEdit::CreateParams(TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    // Keeps the edit's own painting from running over the button.
    params.Style |= WS_CLIPCHILDREN;
}

void TButtonEdit::CreateWnd() {
    TCustomEdit::CreateWnd();
    // Created empty and hidden; PlaceButton below sizes and shows it.
    FButton = CreateWindowExW(0, L"BUTTON", ButtonFace(FButtonKind), WS_CHILD | BS_PUSHBUTTON, 0, 0, 0, 0,
                              FHandle, nullptr, GetModuleHandleW(nullptr), nullptr);
    // A new control starts with the system font, so it is given the edit's.
    SendMessageW(FButton, WM_SETFONT, SendMessageW(FHandle, WM_GETFONT, 0, 0), FALSE);
    PlaceButton();
}

void TButtonEdit::DestroyWnd() {
    FButton = nullptr; // a child of the edit: it goes with it
    TCustomEdit::DestroyWnd();
}

void TButtonEdit::PlaceButton() {
    // WM_SIZE can arrive while the edit is being created, before there is a button.
    if (!FButton) return;
    RECT client{};
    GetClientRect(FHandle, &client);
    // In a client area 100 wide the button covers 83 to 100, and the right margin becomes 18, so
    // text stops a pixel short of it. Hidden, the margin is 0.
    MoveWindow(FButton, client.right - kButtonWidth, 0, kButtonWidth, client.bottom, TRUE);
    ShowWindow(FButton, FButtonVisible ? SW_SHOWNA : SW_HIDE);
    SendMessageW(FHandle, EM_SETMARGINS, EC_RIGHTMARGIN,
                 MAKELPARAM(0, FButtonVisible ? kButtonWidth + 1 : 0));
}

void TButtonEdit::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_COMMAND:
        // A button notifies its parent, which here is the edit, so the click arrives in this
        // procedure.
        if (reinterpret_cast<HWND>(message.LParam) == FButton && HIWORD(message.WParam) == BN_CLICKED) {
            if (OnButtonClick) OnButtonClick(this);
            return;
        }
        break;
    case WM_SIZE:
        TCustomEdit::WndProc(message);
        PlaceButton();
        return;
    }
    TCustomEdit::WndProc(message);
}

} // namespace veneer
