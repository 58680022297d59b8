// One of every control, read from a form description: made, shown, driven through real messages and
// destroyed with no window and no GDI object left behind.
#include "ControlTestSupport.h"

#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/DateTimePickers.h"
#include "ui/controls/Edits.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/HeaderControls.h"
#include "ui/controls/Label.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/MaskEdit.h"
#include "ui/controls/Panels.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/ScrollBoxes.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/StatusBars.h"
#include "ui/controls/TabControls.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"
#include "ui/menus/ToolBars.h"

#include <commctrl.h>

namespace veneer {

class TEveryControlForm : public TForm {
    VENEER_CLASS(TEveryControlForm, TForm)
public:
    explicit TEveryControlForm(TComponent* owner) : TForm(owner) {}
    TButton* Button1 = nullptr;
    TToolBar* ToolBar1 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* Open1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TTreeView* TreeView1 = nullptr;
    TListView* ListView1 = nullptr;
    TPageControl* PageControl1 = nullptr;
    int ButtonClicks = 0, ToolClicks = 0, MenuClicks = 0;

    void Button1Click(TObject*) { ++ButtonClicks; }
    void ToolButton1Click(TObject*) { ++ToolClicks; }
    void Open1Click(TObject*) { ++MenuClicks; }
};

VENEER_PUBLISH(TEveryControlForm) {
    published.Field("Button1", &TEveryControlForm::Button1);
    published.Field("ToolBar1", &TEveryControlForm::ToolBar1);
    published.Field("MainMenu1", &TEveryControlForm::MainMenu1);
    published.Field("Open1", &TEveryControlForm::Open1);
    published.Field("RadioGroup1", &TEveryControlForm::RadioGroup1);
    published.Field("TreeView1", &TEveryControlForm::TreeView1);
    published.Field("ListView1", &TEveryControlForm::ListView1);
    published.Field("PageControl1", &TEveryControlForm::PageControl1);
    published.Method("Button1Click", &TEveryControlForm::Button1Click);
    published.Method("ToolButton1Click", &TEveryControlForm::ToolButton1Click);
    published.Method("Open1Click", &TEveryControlForm::Open1Click);
}

namespace {

using test::ControlTest;
using test::PumpQueued;

// Every class the description names: referenced here so that each is linked in and registered.
const TClass* const kDescribedClasses[] = {
    &TToolBar::StaticClass(),     &TToolButton::StaticClass(),     &THeaderControl::StaticClass(),
    &TButton::StaticClass(),      &TBitBtn::StaticClass(),         &TSpeedButton::StaticClass(),
    &TCheckBox::StaticClass(),    &TRadioButton::StaticClass(),    &TLabel::StaticClass(),
    &TEdit::StaticClass(),        &TMaskEdit::StaticClass(),       &TMemo::StaticClass(),
    &TRichEdit::StaticClass(),    &TComboBox::StaticClass(),       &TListBox::StaticClass(),
    &TPanel::StaticClass(),       &TGroupBox::StaticClass(),       &TRadioGroup::StaticClass(),
    &TScrollBox::StaticClass(),   &TScrollBar::StaticClass(),      &TProgressBar::StaticClass(),
    &TTrackBar::StaticClass(),    &TUpDown::StaticClass(),         &TTabControl::StaticClass(),
    &TPageControl::StaticClass(), &TTabSheet::StaticClass(),       &TDateTimePicker::StaticClass(),
    &TListView::StaticClass(),    &TTreeView::StaticClass(),       &TStatusBar::StaticClass(),
    &TMainMenu::StaticClass(),    &TMenuItem::StaticClass(),       &TPopupMenu::StaticClass(),
};

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(window, &CountWindow, count);
    return TRUE;
}

// Every window of this thread, children included.
int ThreadWindowCount() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Every windowed control below control has its window, a child of its parent's.
void ExpectWindows(TWinControl& control) {
    for (int i = 0; i < control.ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(control.Controls(i))) {
            ASSERT_TRUE(child->HandleAllocated()) << child->Name();
            EXPECT_EQ(GetParent(child->Handle()), control.Handle()) << child->Name();
            ExpectWindows(*child);
        }
}

TEST_F(ControlTest, EveryControlFromADescriptionLeavesNothingBehind) {
    for (const TClass* cls : kDescribedClasses)
        EXPECT_EQ(FindComponentClass(cls->Name()), cls) << cls->Name();
    PumpQueued(); // windows the fixture's start left to settle
    const int windowsBefore = ThreadWindowCount();
    const long gdiBefore = GdiLiveHandles();

    auto* form = CreateForm<TEveryControlForm>(FApp.get());
    form->Show();
    PumpQueued();
    ExpectWindows(*form);
    EXPECT_EQ(form->ComponentCount(), 37) << "every object of the description (a radio group owns its buttons)";

    // The main menu named by the form's Menu property is its menu bar, and its commands arrive.
    ASSERT_EQ(form->Menu(), form->MainMenu1);
    EXPECT_EQ(GetMenu(form->Handle()), form->MainMenu1->Handle());
    SendMessageW(form->Handle(), WM_COMMAND, form->Open1->Command(), 0);
    EXPECT_EQ(form->MenuClicks, 1);

    SendMessageW(form->Button1->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(form->ButtonClicks, 1);

    // The tool bar's window holds the described buttons; a press is the first button's click.
    HWND toolBar = form->ToolBar1->Handle();
    EXPECT_EQ(SendMessageW(toolBar, TB_BUTTONCOUNT, 0, 0), 2);
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(toolBar));
    EXPECT_EQ(form->ToolClicks, 1);

    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(TreeView_GetCount(form->TreeView1->Handle()), 4u);
    EXPECT_EQ(ListView_GetItemCount(form->ListView1->Handle()), 2);
    EXPECT_EQ(SendMessageW(form->PageControl1->Handle(), TCM_GETITEMCOUNT, 0, 0), 2);

    // A window made again (a style change) keeps what it shows.
    form->ListView1->SetViewStyle(vsList);
    EXPECT_EQ(ListView_GetItemCount(form->ListView1->Handle()), 2);

    delete form;
    PumpQueued();
    EXPECT_EQ(ThreadWindowCount(), windowsBefore);
    EXPECT_EQ(GdiLiveHandles(), gdiBefore);
}

} // namespace
} // namespace veneer
