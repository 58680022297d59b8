/*
 * Maps each skin kind to its class name, its constructor and, for the scrolling kinds, a special
 * attach function. The rest of the mapping works with TControlSkinKind values and creates skins
 * through this table, so it need not include the concrete skin headers for that. Lookups index the
 * table directly by the enum value, which is why the row order is checked at compile time.
 */
#include "skin/forms/ControlSkinKinds.h"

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

#include <array>

namespace veneer {

namespace {

// Gives constructors one common signature, since the address of a constructor cannot be taken and
// stored in the table.
template <class Skin> TSkinControl* Make(TComponent* owner) {
    return new Skin(owner);
}

using TScrollAttach = void (*)(TSkinControl& skin, TWinControl& control, TSkinData* skinData,
                               bool thumbTracking, TControlSkinHost* form, TCanvas* canvas);

// The scroll-bar skin's own attach (list views override it to skin their header too).
void AttachScrolling(TSkinControl& skin, TWinControl& control, TSkinData* skinData, bool thumbTracking,
                     TControlSkinHost* form, TCanvas* canvas) {
    // A kind whose row names this function must have a skin class derived from TSkinScrollbar; for
    // another class the cast gives nullptr and nothing is attached.
    if (auto* scrolling = dynamic_cast<TSkinScrollbar*>(&skin))
        scrolling->AttachScrollControl(control, skinData, thumbTracking, form, canvas);
}

// A row with a null Create is valid: its kind can be named in the mapping tables, and
// ControlSkinExists reports it as not available.
struct TKindEntry {
    TControlSkinKind Kind;
    const char* ClassName;
    TSkinControl* (*Create)(TComponent* owner); // nullptr until that skin is built
    TScrollAttach AttachScroll = nullptr;       // the scrolling skins' own attach operation
};

// In the order of TControlSkinKind.
constexpr std::array<TKindEntry, 20> Kinds{{
    {TControlSkinKind::None, "", nullptr},
    {TControlSkinKind::Button, "TSkinButton", &Make<TSkinButton>},
    {TControlSkinKind::BitButton, "TSkinBitButton", &Make<TSkinBitButton>},
    {TControlSkinKind::SpeedButton, "TSkinSpeedButton", &Make<TSkinSpeedButton>},
    {TControlSkinKind::CheckBox, "TSkinCheckBox", &Make<TSkinCheckBox>},
    {TControlSkinKind::RadioButton, "TSkinRadioButton", &Make<TSkinRadioButton>},
    {TControlSkinKind::Edit, "TSkinEdit", &Make<TSkinEdit>},
    {TControlSkinKind::ComBox, "TSkinComBox", &Make<TSkinComBox>},
    {TControlSkinKind::UpDown, "TSkinUpDown", &Make<TSkinUpDown>},
    {TControlSkinKind::GroupBox, "TSkinGroupBox", &Make<TSkinGroupBox>},
    {TControlSkinKind::Box, "TSkinBox", &Make<TSkinBox>},
    {TControlSkinKind::StatusBar, "TSkinStatusBar", &Make<TSkinStatusBar>},
    {TControlSkinKind::Sizer, "TSkinSizer", &Make<TSkinSizer>},
    {TControlSkinKind::Tab, "TSkinTab", &Make<TSkinTab>},
    {TControlSkinKind::Tab31, "TSkinTab31", &Make<TSkinTab31>},
    {TControlSkinKind::Progress, "TSkinProgress", &Make<TSkinProgress>},
    {TControlSkinKind::TrackBar, "TSkinTrackBar", &Make<TSkinTrackBar>},
    {TControlSkinKind::Scrollbar, "TSkinScrollbar", &Make<TSkinScrollbar>, &AttachScrolling},
    {TControlSkinKind::ListView, "TSkinListView", &Make<TSkinListView>, &AttachScrolling},
    {TControlSkinKind::ScControl, "TSkinScControl", &Make<TSkinScControl>},
}};

// Compares each row's kind with its position, so a swapped or missing row stops the build. If the
// array size is raised without a new row, the extra entry is zero-filled, its kind does not equal
// its index, and the check fails too.
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        if (static_cast<std::size_t>(Kinds[i].Kind) != i) return false;
    return true;
}
static_assert(InKindOrder(), "one entry per kind, in the order of TControlSkinKind");

// There is no range check, so a kind added to the enum needs its row in the table before it is
// used.
const TKindEntry& EntryOf(TControlSkinKind kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

} // namespace

const char* ControlSkinClassName(TControlSkinKind kind) {
    return EntryOf(kind).ClassName;
}

// Lets Apply find out in advance whether a skin can be made, before it changes properties of the
// control.
bool ControlSkinExists(TControlSkinKind kind) {
    return EntryOf(kind).Create != nullptr;
}

// Returns nullptr for None and for kinds without a constructor, so callers test the result instead
// of the kind. The new skin is not attached to anything yet.
TSkinControl* CreateControlSkin(TControlSkinKind kind, TComponent* owner) {
    const auto create = EntryOf(kind).Create;
    return create ? create(owner) : nullptr;
}

// Returns false, with the skin untouched, when the kind has no scroll attach; the skin then still
// belongs to the caller's cleanup. `kind` has to be the one `skin` was created with, because the
// attach function is chosen by it.
bool AttachScrollSkin(TControlSkinKind kind, TSkinControl& skin, TWinControl& control, TSkinData* skinData,
                      bool thumbTracking, TControlSkinHost* form, TCanvas* canvas) {
    const auto attach = EntryOf(kind).AttachScroll;
    if (!attach) return false;
    attach(skin, control, skinData, thumbTracking, form, canvas);
    return true;
}

} // namespace veneer
