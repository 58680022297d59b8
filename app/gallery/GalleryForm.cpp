/*
 * Runs the gallery's main form: it completes the components after loading, opens the context menu
 * and answers the commands. The published names tie components and handlers to the members of the
 * class. Loaded then supplies the images and status panels, and from there on the form reacts to
 * clicks, passing the dialog commands to the gallery's dialog functions with its own window as
 * owner. RegisterGalleryClasses makes the form and the component classes it lists known to the
 * class registry.
 */
#include "app/gallery/GalleryForm.h"

#include "app/gallery/GalleryDialogs.h"
#include "skin/data/SkinData.h"
#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/DateTimePickers.h"
#include "ui/controls/Edits.h"
#include "ui/controls/Grids.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/HeaderControls.h"
#include "ui/controls/Label.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/MessageCracking.h"
#include "ui/controls/Panels.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/ScrollBoxes.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/StatusBars.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TabSet.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/ImageList.h"
#include "ui/menus/Menus.h"
#include "ui/menus/ToolBars.h"

namespace veneer {

// The strings are the names used from outside the class, so renaming a member here means keeping
// its string or changing the form description with it.
VENEER_PUBLISH(TGalleryForm) {
    published.Field("ToolBar1", &TGalleryForm::ToolBar1);
    published.Field("StatusBar1", &TGalleryForm::StatusBar1);
    published.Field("BtnMessage", &TGalleryForm::BtnMessage);
    published.Field("BitBtnSkin", &TGalleryForm::BitBtnSkin);
    published.Field("ImageList1", &TGalleryForm::ImageList1);
    published.Field("MainMenu1", &TGalleryForm::MainMenu1);
    published.Field("PopupMenu1", &TGalleryForm::PopupMenu1);
    published.Field("SkinData1", &TGalleryForm::SkinData1);
    published.Method("MessageBoxClick", &TGalleryForm::MessageBoxClick);
    published.Method("OpenFileClick", &TGalleryForm::OpenFileClick);
    published.Method("TemplateDialogClick", &TGalleryForm::TemplateDialogClick);
    published.Method("SkinSwitchClick", &TGalleryForm::SkinSwitchClick);
    published.Method("ExitClick", &TGalleryForm::ExitClick);
}

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner) {}

void TGalleryForm::Loaded() {
    // The base class finishes its own loading before the components are touched.
    TForm::Loaded();
    // The description has no image data: the four images come from the demonstration's bitmap resource.
    if (ImageList1 && ImageList1->Count() == 0)
        ImageList1->LoadFromResourceName(GetModuleHandleW(nullptr), "IMAGELIST1", 16, clFuchsia);
    // Tested again rather than joined to the check above, because a list that already had images
    // must reach the menus and the tool bar too. The handle is taken after loading, when the list
    // is filled.
    if (ImageList1) {
        if (MainMenu1) MainMenu1->SetImages(ImageList1->Handle());
        if (PopupMenu1) PopupMenu1->SetImages(ImageList1->Handle());
        if (ToolBar1) ToolBar1->SetImages(ImageList1->Handle());
    }
    // Status panels have no form-description syntax here; the bar gets three.
    if (StatusBar1 && StatusBar1->Panels()->Count() == 0) {
        const struct {
            const char* Text;
            int Width;
        } panels[] = {{"A status bar", 140}, {"with panels", 140}, {"right-click the form for a menu", 300}};
        for (const auto& panel : panels) {
            TStatusPanel* added = StatusBar1->Panels()->Add();
            added->SetText(panel.Text);
            added->SetWidth(panel.Width);
        }
    }
}

void TGalleryForm::WndProc(TMessage& message) {
    // Windows passes an unhandled WM_CONTEXTMENU from a child to its parent, so right-clicks on
    // many controls end up here as well. Without a popup menu the message takes the default path.
    if (message.Msg == WM_CONTEXTMENU && PopupMenu1) {
        WMContextMenu(PointOf(message));
        return;
    }
    TForm::WndProc(message);
}

// Expects PopupMenu1 to be set; WndProc checks it before calling.
void TGalleryForm::WMContextMenu(POINT screen) {
    // From the keyboard (Shift+F10, the menu key) the position is (-1, -1): open it over the form.
    if (screen.x == -1 && screen.y == -1) {
        RECT window{};
        // The window rectangle is in screen coordinates, as is the position of a mouse click, so
        // both cases suit the same Popup call. A window from (100, 50) to (500, 350) opens the
        // menu at (300, 200).
        GetWindowRect(Handle(), &window);
        screen = {(window.left + window.right) / 2, (window.top + window.bottom) / 2};
    }
    PopupMenu1->Popup(screen.x, screen.y); // runs a message loop; nothing of ours is touched after it
}

void TGalleryForm::MessageBoxClick(TObject*) {
    ShowGalleryMessageBox(Handle());
}

void TGalleryForm::OpenFileClick(TObject*) {
    // The answer is dropped, since the dialog is opened only to be looked at.
    ShowOpenFileDialog(Handle());
}

void TGalleryForm::TemplateDialogClick(TObject*) {
    ShowTemplateDialog(Handle());
}

void TGalleryForm::SkinSwitchClick(TObject*) {
    // Sets the opposite of the current state, so one command serves for both on and off.
    SkinData1->SetActive(!SkinData1->Active());
}

void TGalleryForm::ExitClick(TObject*) {
    Close();
}

// Parts are listed beside their containers, such as TToolButton with TToolBar, TTabSheet with
// TPageControl and TMenuItem with the two menus, because each is a component class of its own.
void RegisterGalleryClasses() {
    // The list holds pointers because an initializer list cannot hold references; the loop body
    // turns each one back into a reference.
    for (const TClass* cls : {
             &TGalleryForm::StaticClass(), &TPanel::StaticClass(),          &TToolBar::StaticClass(),
             &TToolButton::StaticClass(),  &TStatusBar::StaticClass(),      &TGroupBox::StaticClass(),
             &TButton::StaticClass(),      &TBitBtn::StaticClass(),         &TSpeedButton::StaticClass(),
             &TCheckBox::StaticClass(),    &TRadioButton::StaticClass(),    &TRadioGroup::StaticClass(),
             &TEdit::StaticClass(),        &TMemo::StaticClass(),           &TComboBox::StaticClass(),
             &TUpDown::StaticClass(),      &TDateTimePicker::StaticClass(), &TListBox::StaticClass(),
             &TTreeView::StaticClass(),    &TListView::StaticClass(),       &THeaderControl::StaticClass(),
             &TTabControl::StaticClass(),  &TPageControl::StaticClass(),    &TTabSheet::StaticClass(),
             &TLabel::StaticClass(),       &TScrollBox::StaticClass(),      &TProgressBar::StaticClass(),
             &TTrackBar::StaticClass(),    &TScrollBar::StaticClass(),      &TImageList::StaticClass(),
             &TMainMenu::StaticClass(),    &TMenuItem::StaticClass(),       &TPopupMenu::StaticClass(),
             &TSkinData::StaticClass(),    &TStringGrid::StaticClass(),     &TTabSet::StaticClass(),
         })
        RegisterComponentClass(*cls);
}

} // namespace veneer
