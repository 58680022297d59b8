// An edit with a push button inside its right edge, for "look up", "drop down", "find" and similar
// actions; the button's kind chooses its face, OnButtonClick is what it does.
#pragma once

#include "ui/controls/Edits.h"

namespace veneer {

VENEER_ENUM(TEditButtonKind, ebLookup, ebDropDown, ebCalendar, ebAccept, ebReject, ebFolder, ebFind, ebSearch)

class TButtonEdit : public TCustomEdit {
    VENEER_CLASS(TButtonEdit, TCustomEdit)
public:
    explicit TButtonEdit(TComponent* owner);

    TEditButtonKind ButtonKind() const { return FButtonKind; }
    void SetButtonKind(TEditButtonKind value);
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool value);
    HWND ButtonHandle() const { return FButton; }

    TNotifyEvent OnButtonClick;

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    void PlaceButton();
    TEditButtonKind FButtonKind = ebLookup;
    bool FButtonVisible = true;
    HWND FButton = nullptr; // a BUTTON child of the edit
};

} // namespace veneer
