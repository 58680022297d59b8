// The EDIT-class controls: TCustomEdit / TEdit (one line: MaxLength, ReadOnly, right-justified or
// centred text, password and letter case), and TCustomMemo / TMemo (several lines, word wrap,
// scroll bars, its Lines as a TStrings).
#pragma once

#include "ui/controls/StdControlTypes.h"
#include "ui/controls/WinControl.h"
#include "ui/core/Strings.h"

#include <memory>

namespace veneer {

class TCustomEdit : public TWinControl {
    VENEER_CLASS(TCustomEdit, TWinControl)
public:
    explicit TCustomEdit(TComponent* owner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; } // bsNone or bsSingle
    void SetBorderStyle(TFormBorderStyle value);
    // The most characters the user may type; 0: no limit of the control's own.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    // Shown in place of every character; 0: the text itself.
    wchar_t PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(wchar_t value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }

    bool Modified() const;
    void SetModified(bool value);
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    void SelectAll();
    void Clear() { SetText(String()); }

    TNotifyEvent OnChange;

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    // The window class this edit wraps (EDIT; a rich edit its own).
    virtual const wchar_t* EditClassName() const { return L"EDIT"; }
    // The EN_CHANGE notification came back: the text changed.
    virtual void Change();
    void CNCommand(TMessage& message);

private:
    TAlignment FAlignment = taLeftJustify;
    TFormBorderStyle FBorderStyle = bsSingle;
    int FMaxLength = 0;
    bool FReadOnly = false;
    TEditCharCase FCharCase = ecNormal;
    wchar_t FPasswordChar = 0;
    bool FHideSelection = true;
    bool FAutoSelect = true;
    bool FModified = false; // while there is no window
};

class TEdit : public TCustomEdit {
    VENEER_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

class TCustomMemo : public TCustomEdit {
    VENEER_CLASS(TCustomMemo, TCustomEdit)
public:
    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;

    // The text as lines; changes go straight to the window.
    TStrings* Lines() const { return FLines.get(); }
    void SetLines(const TStrings* value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value) { FWantReturns = value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value) { FWantTabs = value; }

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;

private:
    std::unique_ptr<TStrings> FLines;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FWantReturns = true;
    bool FWantTabs = false;
};

class TMemo : public TCustomMemo {
    VENEER_CLASS(TMemo, TCustomMemo)
public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

// TRichEdit: a memo over the system rich edit class (RICHEDIT_CLASSW).
class TRichEdit : public TCustomMemo {
    VENEER_CLASS(TRichEdit, TCustomMemo)
public:
    explicit TRichEdit(TComponent* owner) : TCustomMemo(owner) {}

protected:
    const wchar_t* EditClassName() const override;
};

} // namespace veneer
