// The BUTTON-class controls: TButtonControl (what push buttons, check boxes and radio buttons share:
// the window reports its own clicks), TButton with Default / Cancel / ModalResult, TCustomCheckBox /
// TCheckBox with a third, grayed state, and TRadioButton, which unchecks its siblings.
#pragma once

#include "ui/controls/StdControlTypes.h"
#include "ui/controls/WinControl.h"

namespace veneer {

VENEER_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)

class TButtonControl : public TWinControl {
    VENEER_CLASS(TButtonControl, TWinControl)
public:
    explicit TButtonControl(TComponent* owner);

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    // BN_CLICKED came back from the window: the user (or BM_CLICK) clicked it.
    virtual void ButtonClicked() { Click(); }
    void CNCommand(TMessage& message);
};

class TButton : public TButtonControl {
    VENEER_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* owner);

    // The default button answers Enter, the cancel button Escape, wherever the focus is on the form.
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    // Clicking sets the parent form's ModalResult to this (mrNone: nothing).
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    void Click() override;
    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    // The style bits of the push button kind (BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_OWNERDRAW ...).
    virtual DWORD ButtonStyle() const { return FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; }
    void CMDialogKey(TMessage& message);

private:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

class TCustomCheckBox : public TButtonControl {
    VENEER_CLASS(TCustomCheckBox, TButtonControl)
public:
    explicit TCustomCheckBox(TComponent* owner);

    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState value);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    // A click goes unchecked -> checked -> grayed -> unchecked with AllowGrayed, else two states.
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }
    // Where the caption sits beside the box: taRightJustify (default) or taLeftJustify (BS_LEFTTEXT).
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ButtonClicked() override;
    virtual void Toggle();

private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
    VENEER_CLASS(TCheckBox, TCustomCheckBox)
public:
    explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

class TRadioButton : public TButtonControl {
    VENEER_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* owner);

    // Checking a radio button unchecks the other radio buttons of the same parent.
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void ButtonClicked() override;

private:
    bool FChecked = false;
    TAlignment FAlignment = taRightJustify;
};

} // namespace veneer
