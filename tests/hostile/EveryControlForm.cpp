/*
 * Fills one form with a menu and a broad set of controls, at fixed places and mostly with sample
 * text. The constructor does all the work: it sizes the form, builds and sets the menu, then
 * creates the controls one by one through Add. Add also notes them in FControls, whose order is
 * therefore the order of creation.
 */
#include "tests/hostile/EveryControlForm.h"

#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/Edits.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/Label.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/Panels.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/StatusBars.h"
#include "ui/controls/TabControls.h"
#include "ui/menus/Menus.h"

namespace veneer::hostile {

// Creates a control with the form as its constructor argument and returns it as its own type, so
// that the caller can go on to set a caption or items. Without a parent the control goes on the
// form itself. The bounds are set before the parent.
template <class T> T* TEveryControlForm::Add(int x, int y, int w, int h, TWinControl* parent) {
    auto* control = new T(this);
    control->SetBounds(x, y, w, h);
    control->SetParent(parent ? parent : this);
    FControls.push_back(control);
    return control;
}

TEveryControlForm::TEveryControlForm(TComponent* owner, int x, int y) : TForm(owner) {
    SetBounds(x, y, 460, 360);
    SetCaption("Every control");

    auto* menu = new TMainMenu(this);
    // The three top entries get the same three sub-items, twelve TMenuItem objects in all. A top
    // entry joins the menu once it is filled.
    for (const char* caption : {"&File", "&Edit", "&Help"}) {
        auto* top = new TMenuItem(this);
        top->SetCaption(caption);
        for (const char* sub : {"&Open", "-", "E&xit"}) {
            auto* item = new TMenuItem(this);
            item->SetCaption(sub);
            top->Add(item);
        }
        menu->Items()->Add(top);
    }
    SetMenu(menu);

    // The rectangles below are chosen not to overlap: the tab control, for one, starts at 226,
    // under the radio group that ends at 150 + 70 = 220.
    Add<TButton>(8, 8, 90, 26)->SetCaption("Button");
    Add<TBitBtn>(104, 8, 90, 26)->SetCaption("BitBtn");
    Add<TSpeedButton>(200, 8, 60, 26)->SetCaption("Speed");
    Add<TCheckBox>(8, 40, 120, 20)->SetCaption("Check box");
    Add<TRadioButton>(136, 40, 120, 20)->SetCaption("Radio button");
    Add<TEdit>(8, 66, 120, 22)->SetText("Edit");
    Add<TMemo>(136, 66, 120, 50)->SetText("Memo");
    auto* combo = Add<TComboBox>(264, 66, 120, 22);
    combo->Items()->Add("One");
    combo->Items()->Add("Two");
    auto* list = Add<TListBox>(264, 96, 120, 50);
    list->Items()->Add("Item");
    auto* group = Add<TGroupBox>(8, 122, 160, 70);
    group->SetCaption("Group box");
    // The one control placed inside another: the group box is its parent, not the form.
    Add<TCheckBox>(10, 20, 100, 20, group)->SetCaption("Inside");
    auto* radios = Add<TRadioGroup>(176, 150, 120, 70);
    radios->SetCaption("Radio group");
    radios->Items()->Add("A");
    radios->Items()->Add("B");
    auto* panel = Add<TPanel>(8, 198, 160, 40);
    panel->SetCaption("Panel");
    Add<TLabel>(304, 150, 80, 16)->SetCaption("Label");
    Add<TScrollBar>(304, 170, 120, 18);
    Add<TProgressBar>(304, 194, 120, 18)->SetPosition(40);
    Add<TTrackBar>(8, 244, 160, 30);
    auto* tabs = Add<TTabControl>(176, 226, 200, 60);
    tabs->Tabs()->Add("First");
    tabs->Tabs()->Add("Second");
    // Only the height is given here; position and width are passed as 0.
    auto* status = Add<TStatusBar>(0, 0, 0, 20);
    status->SetSimpleText("Status");
}

} // namespace veneer::hostile
