// Every standard control: the window class it superclasses, the style bits its properties ask for,
// and the published properties that skins read by name.
#include "ControlTestSupport.h"

#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/DateTimePickers.h"
#include "ui/controls/Edits.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/HeaderControls.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/MaskEdit.h"
#include "ui/controls/Panels.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/ScrollBoxes.h"
#include "ui/controls/StatusBars.h"
#include "ui/controls/TabControls.h"
#include "ui/core/PropertyAccess.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/ToolBars.h"

#include <commctrl.h>
#include <richedit.h>

#include <functional>

namespace veneer::test {
namespace {

// Builds the standard controls on a real form and checks the windows that result. A table pairs
// each control with its system class, a factory and the style bits its settings must produce; a
// parameterized test runs once per row, and the handle count test at the end puts the whole table
// on one form. The tests between them look at single controls: properties read by name, and items,
// selections, pages and colours that must stay in step with the window. Controls take the form as
// owner, need a parent before their window is asked for, and go when the form is deleted.
struct ControlCase {
    const char* ClassName;
    const wchar_t* SystemClass; // the class whose window procedure default handling calls; nullptr: own
    // Takes the owner and returns a control that has no parent yet; the caller must call SetParent
    // before asking for the window.
    std::function<TWinControl*(TComponent*)> Make;
    // Only the listed bits are compared, so 0 asks for nothing and further bits in the window do
    // no harm.
    DWORD Style;   // bits that must be set
    DWORD ExStyle; // extended bits that must be set
};

// Builds the factory for one table row. The setup function is captured by value because the
// returned function is kept in kCases long after this call has ended.
template <class T> std::function<TWinControl*(TComponent*)> Make(std::function<void(T&)> setup = {}) {
    return [setup](TComponent* owner) -> TWinControl* {
        auto* control = new T(owner);
        // Rows without a setup pass an empty std::function, and calling one of those would throw
        // std::bad_function_call.
        if (setup) setup(*control);
        return control;
    };
}

// The setups run before the control has a parent, so these rows test that properties set early
// reach the window created later. A class may appear more than once, as TComboBox does, because
// tests address rows by index and not by name.
const ControlCase kCases[] = {
    {"TButton", L"BUTTON", Make<TButton>([](TButton& b) { b.SetDefault(true); }),
     BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
    {"TBitBtn", L"BUTTON", Make<TBitBtn>(), BS_OWNERDRAW, 0},
    {"TCheckBox", L"BUTTON", Make<TCheckBox>([](TCheckBox& c) { c.SetAlignment(taLeftJustify); }),
     BS_3STATE | BS_LEFTTEXT, 0},
    {"TRadioButton", L"BUTTON", Make<TRadioButton>(), BS_RADIOBUTTON, 0},
    {"TEdit", L"EDIT", Make<TEdit>([](TEdit& e) {
         e.SetAlignment(taRightJustify);
         e.SetReadOnly(true);
     }),
     ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {"TMaskEdit", L"EDIT", Make<TMaskEdit>(), ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {"TMemo", L"EDIT", Make<TMemo>([](TMemo& m) { m.SetScrollBars(ssVertical); }),
     ES_MULTILINE | WS_VSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE},
    {"TRichEdit", RICHEDIT_CLASSW, Make<TRichEdit>(), ES_MULTILINE, 0},
    {"TComboBox", L"COMBOBOX", Make<TComboBox>([](TComboBox& c) { c.SetStyle(csDropDownList); }),
     CBS_DROPDOWNLIST, 0}, // the system's combo box hands WS_VSCROLL to its list
    {"TComboBox", L"COMBOBOX", Make<TComboBox>([](TComboBox& c) { c.SetStyle(csOwnerDrawFixed); }),
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0},
    {"TListBox", L"LISTBOX", Make<TListBox>([](TListBox& l) { l.SetMultiSelect(true); }),
     LBS_NOTIFY | LBS_EXTENDEDSEL, WS_EX_CLIENTEDGE}, // WS_VSCROLL comes and goes with the items
    {"TPanel", nullptr, Make<TPanel>([](TPanel& p) { p.SetBorderStyle(bsSingle); }), WS_BORDER, 0},
    {"TGroupBox", nullptr, Make<TGroupBox>(), 0, 0},
    {"TRadioGroup", nullptr, Make<TRadioGroup>(), 0, 0},
    {"TScrollBox", nullptr, Make<TScrollBox>(), 0, WS_EX_CLIENTEDGE},
    {"TScrollBar", L"SCROLLBAR", Make<TScrollBar>([](TScrollBar& s) { s.SetKind(sbVertical); }), SBS_VERT, 0},
    {"TProgressBar", PROGRESS_CLASSW, Make<TProgressBar>([](TProgressBar& p) {
         // Each setter accounts for one bit: the orientation for PBS_VERTICAL, the smooth flag for
         // PBS_SMOOTH.
         p.SetOrientation(pbVertical);
         p.SetSmooth(true);
     }),
     PBS_VERTICAL | PBS_SMOOTH, 0},
    {"TTrackBar", TRACKBAR_CLASSW, Make<TTrackBar>([](TTrackBar& t) {
         // TBS_VERT and TBS_BOTH answer these two calls; TBS_AUTOTICKS is expected without being
         // asked for, so it belongs to the defaults.
         t.SetOrientation(trVertical);
         t.SetTickMarks(tmBoth);
     }),
     TBS_VERT | TBS_BOTH | TBS_AUTOTICKS, 0},
    {"TUpDown", UPDOWN_CLASSW, Make<TUpDown>([](TUpDown& u) { u.SetOrientation(udHorizontal); }),
     UDS_HORZ | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0},
    {"TStatusBar", STATUSCLASSNAMEW, Make<TStatusBar>(), SBARS_SIZEGRIP, 0},
    {"TTabControl", WC_TABCONTROLW, Make<TTabControl>([](TTabControl& t) { t.SetTabPosition(tpBottom); }),
     TCS_BOTTOM, 0},
    {"TPageControl", WC_TABCONTROLW, Make<TPageControl>([](TPageControl& t) { t.SetTabPosition(tpRight); }),
     TCS_VERTICAL | TCS_RIGHT | TCS_MULTILINE, 0},
    {"TDateTimePicker", DATETIMEPICK_CLASSW,
     Make<TDateTimePicker>([](TDateTimePicker& d) { d.SetDateMode(dmUpDown); }), DTS_UPDOWN, 0},
    {"TListView", WC_LISTVIEWW, Make<TListView>([](TListView& l) {
         // LVS_SINGLESEL is expected though nothing here asks for it: a list view starts out with
         // single selection.
         l.SetViewStyle(vsReport);
         l.SetReadOnly(true);
         l.SetShowColumnHeaders(false);
     }),
     LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER, WS_EX_CLIENTEDGE},
    {"TTreeView", WC_TREEVIEWW, Make<TTreeView>([](TTreeView& t) { t.SetHideSelection(false); }),
     TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE},
    {"THeaderControl", WC_HEADERW, Make<THeaderControl>([](THeaderControl& h) { h.SetStyle(hsFlat); }),
     HDS_FLAT | HDS_HORZ, 0},
    {"TToolBar", TOOLBARCLASSNAMEW, Make<TToolBar>([](TToolBar& t) {
         // The two CCS_ bits in this row do not come from these setters. They stop the system's
         // toolbar from moving itself to an edge of its parent and choosing its own size, which
         // would override the control's bounds.
         t.SetFlat(true);
         t.SetTransparent(true);
     }),
     TBSTYLE_FLAT | TBSTYLE_TRANSPARENT | CCS_NOPARENTALIGN | CCS_NORESIZE, 0},
};

// The parameter is an index into kCases, so the number in a failing test's name is the row: 4 is
// TEdit. Inserting a row renumbers those after it.
class ControlClassTest : public ControlTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ControlClassTest, WindowClassStylesAndClassName) {
    const ControlCase& c = kCases[GetParam()];
    TForm* form = ShowForm(300, 200);
    TWinControl* control = c.Make(form);
    // The parent has to be set first, since Handle creates a child window and that needs a parent
    // window.
    control->SetParent(form);
    HWND window = control->Handle();
    // An ASSERT leaves the test here, as every later query would fail on an invalid handle and
    // hide the real cause.
    ASSERT_TRUE(IsWindow(window)) << c.ClassName;

    EXPECT_EQ(control->ClassName(), c.ClassName);
    // The window's class is the control's own name, superclassing the system class.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    EXPECT_EQ(Narrow(name), c.ClassName);
    if (c.SystemClass) {
        WNDCLASSEXW system{};
        system.cbSize = sizeof system;
        // A null instance finds the classes the system itself defines; the second lookup, under
        // the program's module, covers classes that a loaded library registered.
        ASSERT_TRUE(GetClassInfoExW(nullptr, c.SystemClass, &system) ||
                    GetClassInfoExW(GetModuleHandleW(nullptr), c.SystemClass, &system));
        WNDCLASSEXW own{};
        own.cbSize = sizeof own;
        ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), name, &own));
        // The system's window procedure keeps its own data in these extra bytes. A superclass that
        // reserved fewer would leave it reading and writing outside the window's storage.
        EXPECT_EQ(own.cbWndExtra, system.cbWndExtra) << "the system class's window bytes are kept";
    }
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    // Masking first lets other bits be present: an extended style of 0x204 passes a row asking for
    // WS_EX_CLIENTEDGE, 0x200, because 0x204 & 0x200 is 0x200.
    EXPECT_EQ(style & c.Style, c.Style) << c.ClassName << std::hex << " style " << style;
    EXPECT_EQ(exStyle & c.ExStyle, c.ExStyle) << c.ClassName << std::hex << " ex style " << exStyle;
    delete form;
}

// The range excludes its end, so it runs from 0 to the last row, and a row added to kCases is
// tested without a change here.
INSTANTIATE_TEST_SUITE_P(EveryControl, ControlClassTest, ::testing::Range<size_t>(0, std::size(kCases)));

// The class tree the control mapping tests by class.
TEST(ControlClassTree, DescendantsAnswerTheirAncestors) {
    EXPECT_TRUE(TBitBtn::StaticClass().InheritsFrom(TButton::StaticClass()));
    EXPECT_TRUE(TCheckBox::StaticClass().InheritsFrom(TCustomCheckBox::StaticClass()));
    EXPECT_TRUE(TMemo::StaticClass().InheritsFrom(TCustomEdit::StaticClass()));
    EXPECT_TRUE(TRichEdit::StaticClass().InheritsFrom(TCustomMemo::StaticClass()));
    EXPECT_TRUE(TMaskEdit::StaticClass().InheritsFrom(TCustomEdit::StaticClass()));
    EXPECT_TRUE(TRadioGroup::StaticClass().InheritsFrom(TCustomGroupBox::StaticClass()));
    EXPECT_TRUE(TPanel::StaticClass().InheritsFrom(TCustomPanel::StaticClass()));
    // The two negative cases matter as much as the others: code that asks for a scroll box must
    // not be handed a frame, nor code that asks for a check box a radio button.
    EXPECT_FALSE(TCustomFrame::StaticClass().InheritsFrom(TScrollBox::StaticClass()));
    EXPECT_TRUE(TPageControl::StaticClass().InheritsFrom(TCustomTabControl::StaticClass()));
    EXPECT_FALSE(TRadioButton::StaticClass().InheritsFrom(TCustomCheckBox::StaticClass()));
}

// Reads properties by their published names: enumerations and booleans come back as text, numbers
// as ordinals, and objects as pointers checked against a class. The bitmap button and the date
// picker never get a parent, so their properties must be readable without one.
TEST_F(ControlTest, PropertiesReadByName) {
    TForm* form = ShowForm();
    auto* check = new TCheckBox(form);
    check->SetParent(form);
    check->SetChecked(true);
    EXPECT_EQ(GetEnumPropByName(check, "Checked"), "True");
    EXPECT_EQ(SendMessageW(check->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);

    auto* bitBtn = new TBitBtn(form);
    bitBtn->SetLayout(blGlyphTop);
    bitBtn->SetDefault(true);
    EXPECT_EQ(GetEnumPropByName(bitBtn, "Layout"), "blGlyphTop");
    EXPECT_EQ(GetEnumPropByName(bitBtn, "Default"), "True");
    // Neither Margin nor NumGlyphs was set, so these are the defaults; a margin of -1 means the
    // glyph and caption are centred.
    EXPECT_EQ(GetOrdPropByName(bitBtn, "Margin"), -1);
    EXPECT_EQ(GetOrdPropByName(bitBtn, "NumGlyphs"), 1);
    EXPECT_NE(GetObjectPropByName(bitBtn, "Glyph", TPersistent::StaticClass()), nullptr);

    auto* picker = new TDateTimePicker(form);
    picker->SetDateMode(dmUpDown);
    EXPECT_EQ(GetEnumPropByName(picker, "DateMode"), "dmUpDown");

    auto* bar = new TStatusBar(form);
    bar->SetParent(form);
    bar->Panels()->Add()->SetText("one");
    bar->Panels()->Add()->SetText("two");
    EXPECT_NE(GetObjectPropByName(bar, "Panels", TStatusPanels::StaticClass()), nullptr);
    // Asked of the window and not of Panels, so it shows that both panels reached the status bar;
    // with no array passed, SB_GETPARTS just returns the number of parts.
    EXPECT_EQ(SendMessageW(bar->Handle(), SB_GETPARTS, 0, 0), 2);
    EXPECT_EQ(GetEnumPropByName(bar, "SizeGrip"), "True");

    auto* scroll = new TScrollBar(form);
    scroll->SetParent(form);
    // The range comes first because the position is limited to it: 80 in a range of 0 to 50
    // becomes 50.
    scroll->SetRange(0, 50);
    scroll->SetPosition(80); // clamped
    EXPECT_EQ(GetOrdPropByName(scroll, "Position"), 50);
    EXPECT_EQ(GetEnumPropByName(scroll, "Kind"), "sbHorizontal");
    delete form;
}

TEST_F(ControlTest, ComboAndListKeepItemsAcrossANewWindow) {
    TForm* form = ShowForm();
    auto* combo = new TComboBox(form);
    // Items and selection are set while the combo box has no parent, so they must be kept by the
    // control and handed to the window once it exists.
    combo->Items()->Add("alpha");
    combo->Items()->Add("beta");
    combo->SetItemIndex(1);
    combo->SetParent(form);
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETCURSEL, 0, 0), 1);
    combo->SetStyle(csDropDownList); // a new window
    EXPECT_EQ(combo->Items()->Count(), 2);
    EXPECT_EQ(combo->Items()->Get(1), "beta");
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->SetComboText("alpha"); // a drop-down list selects the item of that text
    EXPECT_EQ(combo->ItemIndex(), 0);

    auto* list = new TListBox(form);
    list->SetParent(form);
    list->Items()->SetText("a\nb\nc");
    int clicks = 0;
    list->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    // A selection made by the user arrives as LBN_SELCHANGE.
    SendMessageW(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 3));
    // The list box reports the selection to its parent window, so the click count shows that the
    // notification finds its way back to the control. The point (5, 3) lies in the first item.
    SendMessageW(list->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 3));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->ItemIndex(), 0);
    delete form;
}

// Adding an item must not put the earlier ones in again: the user's selection would be lost (and a long
// list filled one Add at a time would cost the square of its length).
TEST_F(ControlTest, AListViewKeepsItsItemsSelectionWhenItemsChange) {
    TForm* form = ShowForm();
    auto* view = new TListView(form);
    view->SetViewStyle(vsReport);
    // Report view shows items only under a column, so one is added before the items.
    view->Columns()->Add("Name");
    view->SetParent(form);
    view->Items()->SetText("one\ntwo\nthree");
    // Reads the text out of the window, not out of Items, so it checks what the system control
    // really holds. It asks for Handle on every call because the window is replaced later in the
    // test.
    const auto textOf = [&](int index) {
        wchar_t buffer[32]{};
        ListView_GetItemText(view->Handle(), index, 0, buffer, 32);
        return std::wstring(buffer);
    };
    // Selects "two" directly in the window. If Add emptied and refilled the list, this state would
    // be lost.
    ListView_SetItemState(view->Handle(), 1, LVIS_SELECTED, LVIS_SELECTED);
    view->Items()->Add("four");
    EXPECT_EQ(ListView_GetItemCount(view->Handle()), 4);
    EXPECT_EQ(ListView_GetItemState(view->Handle(), 1, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
    EXPECT_EQ(textOf(3), L"four");
    // A change in the middle shows, and what follows it too.
    view->Items()->Put(2, "THREE");
    // The items were one, two, THREE, four; removing the first moves each of the others up by one.
    view->Items()->Delete(0);
    ASSERT_EQ(ListView_GetItemCount(view->Handle()), 3);
    EXPECT_EQ(textOf(0), L"two");
    EXPECT_EQ(textOf(1), L"THREE");
    EXPECT_EQ(textOf(2), L"four");
    // A new window gets every item again.
    view->SetReadOnly(true);
    EXPECT_EQ(ListView_GetItemCount(view->Handle()), 3);
    EXPECT_EQ(textOf(2), L"four");
    delete form;
}

TEST_F(ControlTest, RadioGroupButtonsAreChildRadioButtons) {
    TForm* form = ShowForm(300, 200);
    auto* group = new TRadioGroup(form);
    group->SetBounds(8, 8, 241, 57);
    group->SetColumns(2);
    group->SetParent(form);
    // One button is made per line of text. Four items in two columns give two rows, filled
    // downwards.
    group->Items()->SetText("All\nTrueType\nFixed Pitch\nPrinter");
    group->SetItemIndex(2);
    ASSERT_EQ(group->ControlCount(), 4);
    for (int i = 0; i < group->ControlCount(); ++i) {
        auto* button = dynamic_cast<TRadioButton*>(group->Controls(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(GetParent(button->Handle()), group->Handle());
        EXPECT_EQ(button->Checked(), i == 2);
    }
    // Two columns of two: the third button starts the second column.
    EXPECT_EQ(group->Controls(0)->Left(), group->Controls(1)->Left());
    EXPECT_GT(group->Controls(2)->Left(), group->Controls(0)->Left());
    // The handler is attached after SetItemIndex, so the count covers the simulated click alone.
    int clicks = 0;
    group->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    SendMessageW(static_cast<TWinControl*>(group->Controls(0))->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(static_cast<TRadioButton*>(group->Controls(2))->Checked());
    // Removing an item must remove its button as well.
    group->Items()->Delete(3);
    EXPECT_EQ(group->ControlCount(), 3);
    delete form;
}

TEST_F(ControlTest, PageControlShowsOnlyTheActivePage) {
    TForm* form = ShowForm(300, 200);
    auto* pages = new TPageControl(form);
    pages->SetBounds(0, 0, 280, 180);
    pages->SetParent(form);
    auto* first = new TTabSheet(form);
    first->SetCaption("First");
    first->SetPageControl(pages);
    auto* second = new TTabSheet(form);
    second->SetCaption("Second");
    second->SetPageControl(pages);
    EXPECT_EQ(SendMessageW(pages->Handle(), TCM_GETITEMCOUNT, 0, 0), 2);
    // Nothing has chosen a page yet: the first sheet added becomes the active one by itself.
    EXPECT_EQ(pages->ActivePage(), first);
    pages->SetActivePage(second);
    EXPECT_EQ(pages->TabIndex(), 1);
    EXPECT_TRUE(second->Visible());
    EXPECT_FALSE(first->Visible());
    // The page fills the display area, inside the tabs.
    const RECT display = pages->DisplayRect();
    EXPECT_EQ(second->Left(), display.left);
    EXPECT_EQ(second->Top(), display.top);
    // A page shows the face of the form it is on, through its page control, and follows it.
    form->SetColor(TColor(RGB(30, 160, 60)));
    EXPECT_EQ(pages->Color(), TColor(RGB(30, 160, 60)));
    EXPECT_EQ(second->Color(), TColor(RGB(30, 160, 60)));
    // Deleting a sheet by itself must also take its tab out of the page control, which still has
    // the second page.
    delete first;
    EXPECT_EQ(SendMessageW(pages->Handle(), TCM_GETITEMCOUNT, 0, 0), 1);
    delete form;
}

// The published PageControl is typed as a page control (its class and the tab sheet's name each other):
// a form description that names a plain tab control there is refused.
TEST_F(ControlTest, ATabSheetsPageControlPropertyTakesOnlyAPageControl) {
    TForm* form = ShowForm(300, 200);
    auto* pages = new TPageControl(form);
    pages->SetParent(form);
    auto* tabs = new TTabControl(form);
    tabs->SetParent(form);
    auto* sheet = new TTabSheet(form);
    // Goes through the property description, so the type check is made at run time; calling
    // SetPageControl directly would leave it to the compiler.
    const TPropInfo* property = GetPropInfo(sheet, "PageControl");
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->ObjectClass.get(), &TPageControl::StaticClass());
    property->WriteObject(*sheet, pages);
    EXPECT_EQ(sheet->PageControl(), pages);
    EXPECT_EQ(GetObjectPropByName<TPageControl>(sheet, "PageControl"), pages);
    EXPECT_THROW(property->WriteObject(*sheet, tabs), EPropertyError);
    // The refused write must leave the earlier page control in place.
    EXPECT_EQ(sheet->PageControl(), pages);
    delete form;
}

TEST_F(ControlTest, EveryControlGoesWithoutLeavingHandles) {
    // Taken before the form exists, so that the form's own handles must be returned too.
    const long before = GdiLiveHandles();
    TForm* form = ShowForm(400, 300);
    for (const ControlCase& c : kCases) {
        TWinControl* control = c.Make(form);
        control->SetParent(form);
        // Forces the window into being; otherwise a control might be deleted without having
        // created anything to release.
        control->HandleNeeded();
    }
    // Lets queued messages such as painting run, so handles acquired while drawing are part of the
    // count.
    PumpQueued();
    delete form;
    EXPECT_EQ(GdiLiveHandles(), before);
}

} // namespace
} // namespace veneer::test
