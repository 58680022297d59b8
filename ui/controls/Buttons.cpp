/*
 * Wraps the system BUTTON window as push buttons, check boxes and radio buttons. A click comes
 * back as CN_COMMAND with BN_CLICKED and goes through CNCommand to the virtual ButtonClicked,
 * where check boxes and radio buttons change their state before calling Click. The state lives in
 * the C++ members: setters send it to the window if there is one, and CreateParams or CreateWnd
 * apply it when a window is made. Push buttons also answer CM_DIALOGKEY, for Enter and Escape.
 */
#include "ui/controls/Buttons.h"

#include "ui/controls/Form.h"
#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TButtonControl) {}

VENEER_PUBLISH(TButton) {
    published.Property("Default", &TButton::Default, &TButton::SetDefault).Default(false);
    published.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
    published.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(0);
}

VENEER_PUBLISH(TCustomCheckBox) {
    published.Property("Alignment", &TCustomCheckBox::Alignment, &TCustomCheckBox::SetAlignment)
        .Default(taRightJustify);
    published.Property("AllowGrayed", &TCustomCheckBox::AllowGrayed, &TCustomCheckBox::SetAllowGrayed)
        .Default(false);
    // Not stored because State already carries the same information, including the grayed state
    // that Checked cannot express.
    published.Property("Checked", &TCustomCheckBox::Checked, &TCustomCheckBox::SetChecked).NotStored();
    published.Property("State", &TCustomCheckBox::State, &TCustomCheckBox::SetState).Default(cbUnchecked);
}

VENEER_PUBLISH(TCheckBox) {}

VENEER_PUBLISH(TRadioButton) {
    published.Property("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment)
        .Default(taRightJustify);
    published.Property("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
}

namespace {

// The caption on the left of the mark is BS_LEFTTEXT; only taLeftJustify asks for it.
DWORD TextSideStyle(TAlignment alignment) {
    return alignment == taLeftJustify ? BS_LEFTTEXT : 0;
}

} // namespace

// --- TButtonControl

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
    FClickEvents = false; // BN_CLICKED reports the clicks
    SetTabStop(true);
}

void TButtonControl::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, L"BUTTON");
}

void TButtonControl::WndProc(TMessage& message) {
    if (message.Msg == CN_COMMAND) {
        CNCommand(message);
        return;
    }
    TWinControl::WndProc(message);
}

void TButtonControl::CNCommand(TMessage& message) {
    // The notification code is in the high word of WParam; codes other than BN_CLICKED are dropped
    // here.
    if (HIWORD(message.WParam) == BN_CLICKED) ButtonClicked();
}

// --- TButton

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
    StoreBounds(0, 0, 75, 25);
}

void TButton::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    // ButtonStyle is virtual, so a derived button can choose another kind, as TBitBtn does with
    // BS_OWNERDRAW.
    params.Style |= ButtonStyle();
}

void TButton::SetDefault(bool value) {
    if (value == FDefault) return;
    FDefault = value;
    // Changes the style of the live window and redraws it. Without a window nothing is lost,
    // because CreateParams asks ButtonStyle again.
    if (HandleAllocated()) SendMessageW(FHandle, BM_SETSTYLE, ButtonStyle(), TRUE);
}

void TButton::Click() {
    // The result is set before the inherited Click, so code run by that call finds it already on
    // the form and can still replace it.
    if (FModalResult != mrNone)
        if (TCustomForm* form = ParentForm()) form->SetModalResult(FModalResult);
    TButtonControl::Click();
}

void TButton::WndProc(TMessage& message) {
    if (message.Msg == CM_DIALOGKEY) {
        CMDialogKey(message);
        return;
    }
    TButtonControl::WndProc(message);
}

void TButton::CMDialogKey(TMessage& message) {
    // Enter belongs to the focused button if there is one, else to the default button.
    const HWND focus = GetFocus();
    const TWinControl* focused = TWinControl::FindControl(focus);
    // Only push buttons count: with the focus on a check box, which is not a TButton, Enter still
    // goes to the default button.
    const bool focusOnButton = focused && focused->Is<TButton>();
    const bool enterIsMine = focusOnButton ? focus == FHandle : FDefault;
    const bool mine = (message.WParam == VK_RETURN && enterIsMine) || (message.WParam == VK_ESCAPE && FCancel);
    // A button that cannot take the focus does not click; the key goes on to the inherited
    // handling instead.
    if (mine && CanFocus()) {
        Click();
        message.Result = 1;
        return;
    }
    TButtonControl::WndProc(message);
}

// --- TCustomCheckBox

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) {
    StoreBounds(0, 0, 97, 17);
    SetParentColor(true); // its caption sits on the face of whatever holds it
}

void TCustomCheckBox::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    // Not BS_AUTO3STATE: the control decides the next state itself (AllowGrayed).
    params.Style |= BS_3STATE | TextSideStyle(FAlignment);
}

void TCustomCheckBox::CreateWnd() {
    TButtonControl::CreateWnd();
    // A new window starts unchecked, so the kept state is sent again. The enum value is passed as
    // it is, so cbUnchecked, cbChecked and cbGrayed must stay 0, 1 and 2, the values BM_SETCHECK
    // expects.
    SendMessageW(FHandle, BM_SETCHECK, static_cast<WPARAM>(FState), 0);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
    if (value == FState) return;
    FState = value;
    if (HandleAllocated()) SendMessageW(FHandle, BM_SETCHECK, static_cast<WPARAM>(FState), 0);
}

void TCustomCheckBox::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    // The caption side is a style read in CreateParams, so the window is made again; CreateWnd
    // then restores the check mark.
    RecreateWnd();
}

// With AllowGrayed the clicks go unchecked, grayed, checked, unchecked. A box set to grayed by
// code goes to checked even when AllowGrayed is off.
void TCustomCheckBox::Toggle() {
    switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

void TCustomCheckBox::ButtonClicked() {
    // Toggling comes first so that click handlers read the new state.
    Toggle();
    Click();
}

// --- TRadioButton

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
    StoreBounds(0, 0, 113, 17);
    SetParentColor(true); // its caption sits on the face of whatever holds it
}

void TRadioButton::CreateParams(TCreateParams& params) {
    TButtonControl::CreateParams(params);
    // BS_RADIOBUTTON, unlike the automatic style, leaves the mark alone on a click; ButtonClicked
    // sets it.
    params.Style |= BS_RADIOBUTTON | TextSideStyle(FAlignment);
}

void TRadioButton::CreateWnd() {
    TButtonControl::CreateWnd();
    SendMessageW(FHandle, BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    if (HandleAllocated()) SendMessageW(FHandle, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    // Unchecking stops here, so the calls made on the siblings below do not walk the list again.
    // Without a parent there is no group to update.
    if (!value || !Parent()) return;
    for (int index = 0; index < Parent()->ControlCount(); ++index)
        if (auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(index)); sibling && sibling != this)
            sibling->SetChecked(false);
}

void TRadioButton::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
}

void TRadioButton::ButtonClicked() {
    // Clicking a button that is already checked leaves it checked, and Click still runs.
    SetChecked(true);
    Click();
}

} // namespace veneer
