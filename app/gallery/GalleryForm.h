// The gallery form: one of every control kind the component library has and the skin engine maps,
// a main menu and a context menu with every kind of item, and buttons that open a system message box,
// a file-open dialog and a dialog from a template.
#pragma once

#include "ui/controls/Form.h"

namespace veneer {

class TBitBtn;
class TButton;
class TImageList;
class TMainMenu;
class TPopupMenu;
class TSkinData;
class TStatusBar;
class TToolBar;

class TGalleryForm : public TForm {
    VENEER_CLASS(TGalleryForm, TForm)
public:
    explicit TGalleryForm(TComponent* owner);

    TToolBar* ToolBar1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TButton* BtnMessage = nullptr;
    TBitBtn* BitBtnSkin = nullptr;
    TImageList* ImageList1 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TSkinData* SkinData1 = nullptr;

    void MessageBoxClick(TObject* sender);     // a system message box
    void OpenFileClick(TObject* sender);       // the system's file-open dialog
    void TemplateDialogClick(TObject* sender); // a dialog box made from the GALLERYDIALOG template
    void SkinSwitchClick(TObject* sender);     // switches the skin engine on or off
    void ExitClick(TObject* sender);

    void WndProc(TMessage& message) override;

protected:
    void Loaded() override;

private:
    // A right click anywhere on the form (or Shift+F10) opens the context menu there.
    void WMContextMenu(POINT screen);
};

// Makes every class the gallery's description names known to the reader.
void RegisterGalleryClasses();

} // namespace veneer
