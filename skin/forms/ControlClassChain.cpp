/*
 * Chooses how a control is skinned by walking an ordered table in which each row pairs a class
 * test with an action. MatchClassChain returns the first row whose gates the skin data meets and
 * whose test fits the component; carrying out the action is left to the caller. A row with a
 * failed gate is passed over, so the control can still fall to a later, more general row. The list
 * of classes that are never skinned is not consulted during the match, so the caller has to ask
 * IsNeverSkinnedClass itself. The table is constant, and pointers to its rows stay valid.
 */
#include "skin/forms/ControlClassChain.h"

#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/Edits.h"
#include "ui/controls/Form.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/ListBoxes.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/Panels.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/ScrollBoxes.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/StatusBars.h"
#include "ui/controls/TabControls.h"
#include "ui/menus/ToolBars.h"

#include <algorithm>

namespace veneer {

namespace {

using K = TControlSkinKind;
using W = TAttachWay;
using S = TMappingStep;

// As a gate the empty set always holds, because its intersection with any set is empty again. The
// page control row also uses it as a filler to reach its last column.
constexpr TSkinControlTypes None{};

// The order matters where classes overlap: glyph buttons before buttons, radio groups before group
// boxes, memos, grids and list views before edits. Columns: what, test, class, names, then the action
// (gates, Tabs needed, skin, attach, step, skin gate, owned by the form skin).
// clang-format off
const TClassChainRow Chain[] = {
    {"tab control",           TClassTest::Is,    &TTabControl::StaticClass,       {},                  {{xcTab}, true, K::Tab, W::Handle}},
    {"tool button",           TClassTest::Is,    &TToolButton::StaticClass,       {},                  {{xcMainMenu}, false, K::None, W::Control, S::ToolButtonMenu}},
    {"tab set",               TClassTest::Named, nullptr,                         {"TTABSET"},         {{xcTab}, true, K::Tab31, W::Control}},
    {"tabbed notebook",       TClassTest::Named, nullptr,                         {"TTABBEDNOTEBOOK"}, {{xcTab}, true, K::Tab, W::Handle}},
    {"model-view panel",      TClassTest::Named, nullptr,                         {"TMVCPANEL"},       {None, false, K::None, W::Control, S::WalkOwned}},
    {"page control",          TClassTest::Is,    &TPageControl::StaticClass,      {},                  {{xcTab}, true, K::Tab, W::Handle, S::None, None, true}},
    {"check box",             TClassTest::Is,    &TCustomCheckBox::StaticClass,   {},                  {{xcCheckBox}, false, K::CheckBox, W::Control}},
    {"track bar",             TClassTest::Named, nullptr,                         {"TTRACKBAR"},       {{xcButton}, false, K::TrackBar, W::Control}},
    {"up-down",               TClassTest::Named, nullptr,                         {"TUPDOWN"},         {{xcButton}, false, K::UpDown, W::Control}},
    {"radio group",           TClassTest::Is,    &TCustomRadioGroup::StaticClass, {},                  {{xcRadioButton}, false, K::GroupBox, W::ControlReplaceColor, S::RadioChildren}},
    {"data navigator",        TClassTest::Named, nullptr,                         {"TDBNAVIGATOR"},    {{xcPanel}, false, K::Box, W::ControlReplaceColor, S::FlatNavigator}},
    {"group box",             TClassTest::Is,    &TCustomGroupBox::StaticClass,   {},                  {{xcPanel}, false, K::GroupBox, W::ControlReplaceColor, S::WalkOwned}},
    {"radio button",          TClassTest::Is,    &TRadioButton::StaticClass,      {},                  {{xcRadioButton}, false, K::RadioButton, W::Control}},
    {"tool bar",              TClassTest::Is,    &TToolBar::StaticClass,          {},                  {{xcToolbar}, false, K::Box, W::ControlReplaceColor, S::ToolBar}},
    {"status bar",            TClassTest::Is,    &TStatusBar::StaticClass,        {},                  {{xcStatusBar}, false, K::StatusBar, W::Control, S::NoSizeGrip}},
    {"progress bar",          TClassTest::Is,    &TProgressBar::StaticClass,      {},                  {{xcProgress}, false, K::Progress, W::Control}},
    {"scroll bar",            TClassTest::Is,    &TScrollBar::StaticClass,        {},                  {{xcScrollbar}, false, K::ScControl, W::Control}},
    {"combo box",             TClassTest::Is,    &TCustomComboBox::StaticClass,   {},                  {{xcCombo}, false, K::ComBox, W::Control}},
    {"date-time picker",      TClassTest::Named, nullptr,                         {"TDATETIMEPICKER"}, {{xcEdit}, false, K::ComBox, W::Control, S::ByDateMode}},
    {"rich edit",             TClassTest::Named, nullptr,                         {"TRICHEDIT"},       {{xcScrollbar}, false, K::Scrollbar, W::ScrollThumbTracking}},
    {"data-aware rich memos", TClassTest::Named, nullptr,                         {"TWWDBRICHEDIT", "TDXDBMEMO"}, {{xcScrollbar}, false, K::Scrollbar, W::ScrollThumbTracking}},
    {"glyph button",          TClassTest::Is,    &TBitBtn::StaticClass,           {},                  {None, false, K::BitButton, W::Control, S::None, {xcBitBtn}}},
    {"speed button",          TClassTest::Is,    &TSpeedButton::StaticClass,      {},                  {{xcSpeedButton}, false, K::SpeedButton, W::Graphic}},
    {"panel",                 TClassTest::Is,    &TCustomPanel::StaticClass,      {},                  {{xcPanel}, false, K::Box, W::ControlReplaceColor, S::WalkOwned}},
    {"tree lists, data grid", TClassTest::Named, nullptr,                         {"TDXTREELIST", "TDXDBTREELIST", "TDXDBGRID"}, {{xcScrollbar}, false, K::Scrollbar, W::Scroll}},
    {"list view",             TClassTest::Is,    &TCustomListView::StaticClass,   {},                  {{xcScrollbar}, false, K::ListView, W::Scroll}},
    {"memo",                  TClassTest::Is,    &TCustomMemo::StaticClass,       {},                  {{xcScrollbar}, false, K::Scrollbar, W::ScrollThumbTracking}},
    {"grid",                  TClassTest::DescendsFrom, nullptr,                  {"TCustomGrid"},     {{xcScrollbar}, false, K::Scrollbar, W::ScrollThumbTracking, S::GridFixedColor}},
    {"scrolling control",     TClassTest::Scrolling, nullptr,                     {},                  {{xcScrollbar}, false, K::Scrollbar, W::ScrollThumbTracking}},
    {"button",                TClassTest::Is,    &TButton::StaticClass,           {},                  {{xcButton}, false, K::Button, W::Control}},
    {"edit",                  TClassTest::Is,    &TCustomEdit::StaticClass,       {},                  {{xcEdit}, false, K::Edit, W::Handle}},
    {"frame",                 TClassTest::Is,    &TCustomFrame::StaticClass,      {},                  {None, false, K::None, W::Control, S::WalkOwned}},
    {"embedded form",         TClassTest::Is,    &TCustomForm::StaticClass,       {},                  {None, false, K::Box, W::ControlReplaceColor, S::WalkOwned}},
};
// clang-format on

bool DescendsFromClassNamed(const TComponent& component, std::string_view name) {
    // The climb starts at the component's own class, so that class matches as well as its
    // descendants. Going by name spares this code the class's declaration.
    for (const TClass* cls = &component.ClassType(); cls; cls = cls->Parent())
        if (SameText(cls->Name(), name)) return true;
    return false;
}

// The tests differ in reach: Is and DescendsFrom accept derived classes, while Named wants exactly
// the listed class, so a class derived from a named one needs its own name in the table.
bool TestHolds(const TClassChainRow& row, TComponent& component, const String& className) {
    switch (row.Test) {
    case TClassTest::Is: return component.InheritsFrom(row.Class());
    case TClassTest::Named:
        // The Named rows spell their names in upper case and the comparison is a plain ==, so
        // `className` has to arrive in upper case. Unused places in Names are null and must be
        // skipped before comparing.
        return std::any_of(row.Names.begin(), row.Names.end(),
                           [&](const char* name) { return name && className == name; });
    // Only the first name counts here; further names in such a row would be ignored.
    case TClassTest::DescendsFrom: return DescendsFromClassNamed(component, row.Names[0]);
    case TClassTest::Scrolling: return IsScrollingControl(component);
    }
    return false;
}

// Upper case for the same reason as in the table: the names are compared with == and not adjusted.
constexpr const char* NeverSkinned[] = {"TDBCOMBOBOXEH", "TQRPREVIEW", "TFRDESIGNERPAGE", "TFRPBOX"};

} // namespace

// The skin gate of an action is not tested here. A glyph button therefore matches its row even if
// the skin lacks xcBitBtn, and does not slip through to the plain button row; the caller has to
// look at that gate.
bool GatesHold(const TMappingAction& action, const TSkinData& skinData) {
    const TSkinControlTypes controls = skinData.SkinControls();
    // The product of two sets is their intersection, so this asks whether the skin covers
    // everything in the gate. With a gate of {xcTab} and a skin of {xcButton, xcEdit} the product
    // is empty, differs from the gate, and the row is refused.
    if ((controls * action.Gate) != action.Gate) return false;
    // Covering tabs is not enough for rows that need them: the skin data must also hold a tab
    // record.
    return !action.NeedsTabs || skinData.Tabs() != nullptr;
}

std::span<const TClassChainRow> ClassChain() {
    return Chain;
}

const TClassChainRow* MatchClassChain(TComponent& component, const String& className,
                                      const TSkinData& skinData) {
    // The gates are tested before the class, so a row the skin cannot serve costs no class test. A
    // radio group under a skin with xcPanel but no xcRadioButton skips its own row and is taken as
    // a group box. Null means that no row fits.
    for (const TClassChainRow& row : Chain)
        if (GatesHold(row.Action, skinData) && TestHolds(row, component, className)) return &row;
    return nullptr;
}

// Compares whole names only, so a class derived from one of these is not excluded.
bool IsNeverSkinnedClass(const String& className) {
    return std::any_of(std::begin(NeverSkinned), std::end(NeverSkinned),
                       [&](const char* name) { return className == name; });
}

bool IsScrollingControl(TComponent& component) {
    // Components that are not windowed controls cannot scroll in this sense, whatever their tag.
    auto* control = dynamic_cast<TWinControl*>(&component);
    if (!control) return false;
    // A control whose window does not exist yet is judged by class and tag alone, so the answer
    // can change once the window is there.
    if (control->HandleAllocated()) {
        const LONG_PTR style = GetWindowLongPtrW(control->Handle(), GWL_STYLE);
        // Either scroll bar style is enough. The style is read as it is now, so a control that
        // gains a scroll bar later may match differently the next time.
        if (style & (WS_HSCROLL | WS_VSCROLL)) return true;
    }
    // A tag of 55 makes a windowed control count as scrolling whatever its class, so that number
    // must not be given to controls for another purpose.
    return control->Is<TListBox>() || control->Is<TMemo>() || control->Is<TCustomListBox>() ||
           control->Is<TCustomTreeView>() || control->Is<TScrollBox>() || control->Tag() == 55;
}

} // namespace veneer
