// The descriptor of every control kind: one block per kind, in the order of TControlSkinKind.
#include "skin/discovery/ControlKind.h"

#include "skin/controls/SkinBox.h"
#include "skin/controls/SkinButtons.h"
#include "skin/controls/SkinCheckMarks.h"
#include "skin/controls/SkinComboBox.h"
#include "skin/controls/SkinEdit.h"
#include "skin/controls/SkinGroupBox.h"
#include "skin/controls/SkinListView.h"
#include "skin/controls/SkinProgress.h"
#include "skin/controls/SkinScControl.h"
#include "skin/controls/SkinScrollbar.h"
#include "skin/controls/SkinSizer.h"
#include "skin/controls/SkinStatusBar.h"
#include "skin/controls/SkinTab.h"
#include "skin/controls/SkinTab31.h"
#include "skin/controls/SkinTrackBar.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/discovery/RawButtonTypes.h"
#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ComboBoxes.h"
#include "ui/controls/Edits.h"
#include "ui/controls/Form.h"
#include "ui/controls/ScrollBoxes.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/ListViews.h"
#include "ui/controls/Panels.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/StatusBars.h"
#include "ui/controls/TabControls.h"
#include "ui/menus/ToolBars.h"

#include <commctrl.h>

namespace veneer {

namespace {

using K = TControlSkinKind;
using S = TMappingStep;
using T = TClassTest;

template <class Skin> TSkinControl* Make(TComponent* owner) {
    return new Skin(owner);
}

template <TControlSkinKind Kind> bool IsRawButtonOf(LONG_PTR style) {
    return RawButtonKind(style) == Kind;
}

// The descriptors read as tables, one block per kind.
// clang-format off

// No skin of its own: containers walked for their components, tool buttons whose menus draw from the skin.
constexpr TLibraryClassRule NoSkinClasses[] = {
    {20, "tool button", T::Is, &TToolButton::StaticClass, {}, {{xcMainMenu}, false, S::ToolButtonMenu}},
    {50, "model-view panel", T::Named, nullptr, {"TMVCPANEL"}, {{}, false, S::WalkOwned}},
    {320, "frame", T::Is, &TCustomFrame::StaticClass, {}, {{}, false, S::WalkOwned}},
};
constexpr TControlKind NoSkin{K::None, "", nullptr, false, NoSkinClasses};

// Push buttons.
constexpr TLibraryClassRule ButtonClasses[] = {
    {300, "button", T::Is, &TButton::StaticClass, {}, {{xcButton}}}};
constexpr TSkin3rdName ButtonNames[] = {{"button", {{xcButton}}}};
constexpr TWindowClassRule ButtonWindows[] = {{L"Button", &IsRawButtonOf<K::Button>}};
constexpr TControlKind Button{K::Button, "TSkinButton", &Make<TSkinButton>, false, ButtonClasses, ButtonNames,
                              ButtonWindows};

// Glyph buttons: chosen without a gate, skinned only with xcBitBtn.
constexpr TLibraryClassRule BitButtonClasses[] = {
    {220, "glyph button", T::Is, &TBitBtn::StaticClass, {}, {{}, false, S::None, {xcBitBtn}}}};
constexpr TSkin3rdName BitButtonNames[] = {{"bitbtn", {{xcButton}}}};
constexpr TControlKind BitButton{K::BitButton, "TSkinBitButton", &Make<TSkinBitButton>, false,
                                 BitButtonClasses, BitButtonNames};

// Speed buttons (no window: the skin sits in the graphic control's WindowProc).
constexpr TLibraryClassRule SpeedButtonClasses[] = {
    {230, "speed button", T::Is, &TSpeedButton::StaticClass, {}, {{xcSpeedButton}}}};
constexpr TControlKind SpeedButton{K::SpeedButton, "TSkinSpeedButton", &Make<TSkinSpeedButton>, false,
                                   SpeedButtonClasses};

// Check boxes.
constexpr TLibraryClassRule CheckBoxClasses[] = {
    {70, "check box", T::Is, &TCustomCheckBox::StaticClass, {}, {{xcCheckBox}}}};
constexpr TSkin3rdName CheckBoxNames[] = {{"checkbox", {{xcCheckBox}}}};
constexpr TWindowClassRule CheckBoxWindows[] = {{L"Button", &IsRawButtonOf<K::CheckBox>}};
constexpr TControlKind CheckBox{K::CheckBox, "TSkinCheckBox", &Make<TSkinCheckBox>, false, CheckBoxClasses,
                                CheckBoxNames, CheckBoxWindows};

// Radio buttons.
constexpr TLibraryClassRule RadioButtonClasses[] = {
    {130, "radio button", T::Is, &TRadioButton::StaticClass, {}, {{xcRadioButton}}}};
constexpr TSkin3rdName RadioButtonNames[] = {{"radiobutton", {{xcRadioButton}}}};
constexpr TWindowClassRule RadioButtonWindows[] = {{L"Button", &IsRawButtonOf<K::RadioButton>}};
constexpr TControlKind RadioButton{K::RadioButton, "TSkinRadioButton", &Make<TSkinRadioButton>, false,
                                   RadioButtonClasses, RadioButtonNames, RadioButtonWindows};

// Edits (memos get the scroll-bar skin, by rank).
constexpr TLibraryClassRule EditClasses[] = {{310, "edit", T::Is, &TCustomEdit::StaticClass, {}, {{xcEdit}}}};
constexpr TSkin3rdName EditNames[] = {{"edit", {{xcEdit}}}};
constexpr TWindowClassRule EditWindows[] = {{L"Edit"}};
constexpr TControlKind Edit{K::Edit, "TSkinEdit", &Make<TSkinEdit>, false, EditClasses, EditNames,
                            EditWindows};

// Combo boxes; a date picker in up-down mode takes the edit skin instead.
bool IsDropDown(LONG_PTR style) {
    return (style & 3) != CBS_SIMPLE;
}
constexpr TLibraryClassRule ComBoxClasses[] = {
    {180, "combo box", T::Is, &TCustomComboBox::StaticClass, {}, {{xcCombo}}},
    {190, "date-time picker", T::Named, nullptr, {"TDATETIMEPICKER"}, {{xcEdit}, false, S::ByDateMode}},
};
constexpr TSkin3rdName ComBoxNames[] = {{"combobox", {{xcCombo}}}};
constexpr TWindowClassRule ComBoxWindows[] = {{L"ComboBox", &IsDropDown}, {L"ComboBoxEx32", nullptr, true}};
constexpr TControlKind ComBox{K::ComBox, "TSkinComBox", &Make<TSkinComBox>, false, ComBoxClasses, ComBoxNames,
                              ComBoxWindows};

// Up-down controls (spin buttons inside edits and tab rows are skinned by those skins).
constexpr TLibraryClassRule UpDownClasses[] = {{90, "up-down", T::Named, nullptr, {"TUPDOWN"}, {{xcButton}}}};
constexpr TControlKind UpDown{K::UpDown, "TSkinUpDown", &Make<TSkinUpDown>, false, UpDownClasses};

// Group boxes, radio groups and check groups, in the skin's face colour.
constexpr TLibraryClassRule GroupBoxClasses[] = {
    {100, "radio group", T::Is, &TCustomRadioGroup::StaticClass, {},
     {{xcRadioButton}, false, S::RadioChildren}},
    {120, "group box", T::Is, &TCustomGroupBox::StaticClass, {}, {{xcPanel}, false, S::WalkOwned}},
};
constexpr TSkin3rdName GroupBoxNames[] = {
    {"groupbox", {{xcGroupBox}}},
    {"radiogroup", {{xcGroupBox}, false, S::RadioChildren}},
    {"checkgroup", {{xcPanel}, false, S::CheckChildren, {xcGroupBox}}},
};
constexpr TControlKind GroupBox{K::GroupBox, "TSkinGroupBox", &Make<TSkinGroupBox>, true, GroupBoxClasses,
                                GroupBoxNames};

// Panels and the containers treated like them, in the skin's face colour.
constexpr TLibraryClassRule BoxClasses[] = {
    {110, "data navigator", T::Named, nullptr, {"TDBNAVIGATOR"}, {{xcPanel}, false, S::FlatNavigator}},
    {140, "tool bar", T::Is, &TToolBar::StaticClass, {}, {{xcToolbar}, false, S::ToolBar}},
    {240, "panel", T::Is, &TCustomPanel::StaticClass, {}, {{xcPanel}, false, S::WalkOwned}},
    {330, "embedded form", T::Is, &TCustomForm::StaticClass, {}, {{}, false, S::WalkOwned}},
};
constexpr TSkin3rdName BoxNames[] = {{"panel", {{xcPanel}, false, S::Transparent}}};
constexpr TControlKind Box{K::Box, "TSkinBox", &Make<TSkinBox>, true, BoxClasses, BoxNames};

// Status bars (the library's size grip goes; the skin draws its own).
constexpr TLibraryClassRule StatusBarClasses[] = {
    {150, "status bar", T::Is, &TStatusBar::StaticClass, {}, {{xcStatusBar}, false, S::NoSizeGrip}}};
constexpr TControlKind StatusBar{K::StatusBar, "TSkinStatusBar", &Make<TSkinStatusBar>, false,
                                 StatusBarClasses};

// The size grip of a dialog box (a raw scroll-bar window; the skin leaves other scroll bars alone).
constexpr TWindowClassRule SizerWindows[] = {{L"ScrollBar"}};
constexpr TControlKind Sizer{K::Sizer, "TSkinSizer", &Make<TSkinSizer>, false, {}, {}, SizerWindows};

// Tab controls and page controls.
bool IsDrawnBySystem(LONG_PTR style) {
    return (style & TCS_OWNERDRAWFIXED) == 0;
}
constexpr TLibraryClassRule TabClasses[] = {
    {10, "tab control", T::Is, &TTabControl::StaticClass, {}, {{xcTab}, true}},
    {40, "tabbed notebook", T::Named, nullptr, {"TTABBEDNOTEBOOK"}, {{xcTab}, true}},
    {60, "page control", T::Is, &TPageControl::StaticClass, {}, {{xcTab}, true, S::None, {}, true}},
};
constexpr TSkin3rdName TabNames[] = {{"tab", {{xcTab}, true}}};
constexpr TWindowClassRule TabWindows[] = {{L"SysTabControl32", &IsDrawnBySystem}};
constexpr TControlKind Tab{K::Tab, "TSkinTab", &Make<TSkinTab>, false, TabClasses, TabNames, TabWindows};

// Tab sets (a row of tabs without pages).
constexpr TLibraryClassRule Tab31Classes[] = {
    {30, "tab set", T::Named, nullptr, {"TTABSET"}, {{xcTab}, true}}};
constexpr TControlKind Tab31{K::Tab31, "TSkinTab31", &Make<TSkinTab31>, false, Tab31Classes};

// Progress bars.
constexpr TLibraryClassRule ProgressClasses[] = {
    {160, "progress bar", T::Is, &TProgressBar::StaticClass, {}, {{xcProgress}}}};
constexpr TSkin3rdName ProgressNames[] = {{"progress", {{xcProgress}}}};
constexpr TControlKind Progress{K::Progress, "TSkinProgress", &Make<TSkinProgress>, false, ProgressClasses,
                                ProgressNames};

// Track bars.
constexpr TLibraryClassRule TrackBarClasses[] = {
    {80, "track bar", T::Named, nullptr, {"TTRACKBAR"}, {{xcButton}}}};
constexpr TSkin3rdName TrackBarNames[] = {{"trackbar", {{xcButton}, false, S::Transparent}}};
constexpr TControlKind TrackBar{K::TrackBar, "TSkinTrackBar", &Make<TSkinTrackBar>, false, TrackBarClasses,
                                TrackBarNames};

// The window's own scroll bars: memos, rich edits, grids and every control that scrolls.
constexpr TMappingAction ScrollsTrackingThumbs{{xcScrollbar}, false, S::None, {}, false, true};
constexpr TLibraryClassRule ScrollbarClasses[] = {
    {200, "rich edit", T::Named, nullptr, {"TRICHEDIT"}, ScrollsTrackingThumbs},
    {210, "data-aware rich memos", T::Named, nullptr, {"TWWDBRICHEDIT", "TDXDBMEMO"}, ScrollsTrackingThumbs},
    {250, "tree lists, data grid", T::Named, nullptr, {"TDXTREELIST", "TDXDBTREELIST", "TDXDBGRID"},
     {{xcScrollbar}}},
    {270, "memo", T::Is, &TCustomMemo::StaticClass, {}, ScrollsTrackingThumbs},
    {280, "grid", T::DescendsFrom, nullptr, {"TCustomGrid"},
     {{xcScrollbar}, false, S::GridFixedColor, {}, false, true}},
    {290, "scrolling control", T::Scrolling, nullptr, {}, ScrollsTrackingThumbs},
};
constexpr TSkin3rdName ScrollbarNames[] = {
    {"scrollbar", {{xcScrollbar}, false, S::WalkOwned, {}, false, true}}};
constexpr TControlKind Scrollbar{K::Scrollbar, "TSkinScrollbar", &Make<TSkinScrollbar>, false,
                                 ScrollbarClasses, ScrollbarNames};

// List views: their bars (they drag their thumbs themselves) and their header.
constexpr TLibraryClassRule ListViewClasses[] = {
    {260, "list view", T::Is, &TCustomListView::StaticClass, {}, {{xcScrollbar}}}};
constexpr TControlKind ListView{K::ListView, "TSkinListView", &Make<TSkinListView>, false, ListViewClasses};

// The stand-alone scroll-bar control of the library.
constexpr TLibraryClassRule ScControlClasses[] = {
    {170, "scroll bar", T::Is, &TScrollBar::StaticClass, {}, {{xcScrollbar}}}};
constexpr TControlKind ScControl{K::ScControl, "TSkinScControl", &Make<TSkinScControl>, false,
                                 ScControlClasses};

constexpr const TControlKind* Kinds[] = {
    &NoSkin, &Button, &BitButton, &SpeedButton, &CheckBox, &RadioButton, &Edit, &ComBox, &UpDown, &GroupBox,
    &Box, &StatusBar, &Sizer, &Tab, &Tab31, &Progress, &TrackBar, &Scrollbar, &ListView, &ScControl,
};

// clang-format on

constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < std::size(Kinds); ++i)
        if (static_cast<std::size_t>(Kinds[i]->Kind) != i) return false;
    return std::size(Kinds) == static_cast<std::size_t>(K::ScControl) + 1;
}
static_assert(InKindOrder(), "one descriptor per kind, in the order of TControlSkinKind");

// Whether no two rules of the descriptors' lists `Rules` share the key `keyOf` gives them.
template <auto Rules, class KeyOf> constexpr bool KeysAreUnique(KeyOf keyOf) {
    for (const TControlKind* kind : Kinds)
        for (const auto& rule : kind->*Rules)
            for (const TControlKind* other : Kinds)
                for (const auto& second : other->*Rules)
                    if (&rule != &second && keyOf(rule) == keyOf(second)) return false;
    return true;
}
constexpr int RankOf(const TLibraryClassRule& rule) {
    return rule.Rank;
}
constexpr std::string_view NameOf(const TSkin3rdName& name) {
    return name.Name;
}
// Two rows of one rank would leave their order to chance; a Skin3rd name given twice, the second unreachable.
static_assert(KeysAreUnique<&TControlKind::LibraryClasses>(RankOf),
              "every row of the chain has a rank of its own");
static_assert(KeysAreUnique<&TControlKind::Skin3rdNames>(NameOf), "every Skin3rd name chooses one kind");

} // namespace

std::span<const TControlKind* const> ControlKinds() {
    return Kinds;
}

const TControlKind& ControlKindOf(TControlSkinKind kind) {
    return *Kinds[static_cast<std::size_t>(kind)];
}

const char* ControlSkinClassName(TControlSkinKind kind) {
    return ControlKindOf(kind).SkinClassName;
}

bool ControlSkinExists(TControlSkinKind kind) {
    return ControlKindOf(kind).Create != nullptr;
}

TSkinControl* CreateControlSkin(TControlSkinKind kind, TComponent* owner) {
    const auto create = ControlKindOf(kind).Create;
    return create ? create(owner) : nullptr;
}

} // namespace veneer
