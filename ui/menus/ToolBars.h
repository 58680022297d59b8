// TToolBar (ToolbarWindow32) and its TToolButton children. They live beside the menus because a
// tool button may stand for a menu item and a tool bar may show a main menu as buttons.
#pragma once

#include "ui/controls/GraphicControl.h"
#include "ui/controls/WinControl.h"
#include "ui/menus/Menus.h"

#include <memory>

namespace veneer {

class TToolBar;

VENEER_ENUM(TToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider)
VENEER_ENUM(TCustomDrawStateFlag, cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused, cdsDefault,
            cdsHot, cdsMarked, cdsIndeterminate)
using TCustomDrawState = TSet<TCustomDrawStateFlag>;

// A button of its parent tool bar: the tool bar's window draws and presses it; this control holds
// what it shows and places it where the window put it.
class TToolButton : public TGraphicControl {
    VENEER_CLASS(TToolButton, TGraphicControl)
public:
    explicit TToolButton(TComponent* owner);
    ~TToolButton() override;

    TToolBar* ToolBar() const;
    TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool Grouped() const { return FGrouped; }
    void SetGrouped(bool value);
    // The menu item the button stands for: a click clicks it, or drops its sub-items down.
    TMenuItem* MenuItem() const { return FMenuItem; }
    void SetMenuItem(TMenuItem* value);
    // The button's index in the tool bar's window (its command id), -1 while it has none.
    int Index() const;

    void SetParent(TWinControl* parent) override;
    void WndProc(TMessage& message) override;
    void Click() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Changed();

    TToolButtonStyle FStyle = tbsButton;
    int FImageIndex = -1;
    bool FDown = false;
    bool FGrouped = false;
    TMenuItem* FMenuItem = nullptr;
};

using TTBCustomDrawBtnEvent =
    TEvent<void(TToolBar* sender, TToolButton* button, TCustomDrawState state, bool& defaultDraw)>;

class TToolBar : public TWinControl {
    VENEER_CLASS(TToolBar, TWinControl)
public:
    explicit TToolBar(TComponent* owner);
    ~TToolBar() override;

    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool value);
    bool List() const { return FList; }
    void SetList(bool value);
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int value);
    // The images of the buttons (TB_SETIMAGELIST); not owned.
    HIMAGELIST Images() const { return FImages; }
    void SetImages(HIMAGELIST value);
    // A main menu shown as one button per top-level item (the buttons are made and owned here).
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* value);

    int ButtonCount() const;
    TToolButton* Buttons(int index) const; // raises EListError out of bounds
    // Draws on the custom-draw DC while OnCustomDrawButton runs.
    TCanvas* Canvas() const { return FCanvas.get(); }

    // Runs for every button before the window paints it; clearing defaultDraw keeps the window's own
    // painting off the button.
    TTBCustomDrawBtnEvent OnCustomDrawButton;

    void WndProc(TMessage& message) override;
    // The buttons changed: the window's buttons are made again from them.
    void ButtonsChanged();

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void SetStyleFlag(bool& flag, bool value);
    void SyncButtons();
    void PlaceButtons();
    void CNNotify(TMessage& message);
    void MakeMenuButtons();

    bool FFlat = false;
    bool FTransparent = false;
    bool FShowCaptions = false;
    bool FList = false;
    int FButtonWidth = 23;
    int FButtonHeight = 22;
    HIMAGELIST FImages = nullptr;
    TMainMenu* FMenu = nullptr;
    bool FSyncing = false;
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace veneer
