// One place per control kind: a descriptor that says which library classes the class chain gives the
// kind, which Skin3rd names choose it, which raw windows get it, how its skin is made and attached. The
// class chain, the Skin3rd lookup, the raw-window discovery and the kinds table all read the descriptors
// (ControlKinds.cpp); adding a kind is a name here, its descriptor there, and its skin.
#pragma once

#include "skin/discovery/ControlMappingAction.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace veneer {

class TClass;
class TComponent;
class TSkinControl;

// The kinds, by name. None: the mapping decided that the control gets no skin of its own.
enum class TControlSkinKind : std::uint8_t {
    None,
    Button,
    BitButton,
    SpeedButton,
    CheckBox,
    RadioButton,
    Edit,
    ComBox,
    UpDown,
    GroupBox,
    Box,
    StatusBar,
    Sizer,
    Tab,
    Tab31,
    Progress,
    TrackBar,
    Scrollbar,
    ListView,
    ScControl,
};

// How a library class is recognised.
enum class TClassTest : std::uint8_t {
    Is,           // of the class or a descendant
    Named,        // the upper-case class name is one of the names
    DescendsFrom, // of a class with that name or a descendant of one (classes this library lacks)
    Scrolling,    // IsScrollingControl
};

// A row of the class chain. The chain tries the rows of every kind from the lowest rank up; the first
// whose test and gates hold ends the search. Ranks order overlapping classes: glyph buttons before
// buttons, radio groups before group boxes, memos, grids and list views before edits.
struct TLibraryClassRule {
    int Rank;
    const char* What; // what the row is for, in messages
    TClassTest Test;
    const TClass& (*Class)() = nullptr; // Is
    std::array<const char*, 3> Names{}; // Named (upper case), DescendsFrom (first only)
    TMappingAction Action{};
};

// A name a Skin3rd line gives a class of another library ("TOtherButton=button"), in lower case.
struct TSkin3rdName {
    const char* Name;
    TMappingAction Action{};
};

// Raw child windows of a window class (compared in any letter case) that get the kind: those whose style
// `Takes` (every one when there is no test). `OnFirstChild`: the skin goes on the window's first child.
struct TWindowClassRule {
    const wchar_t* WindowClass;
    bool (*Takes)(LONG_PTR style) = nullptr;
    bool OnFirstChild = false;
};

struct TControlKind {
    TControlSkinKind Kind;
    const char* SkinClassName;                  // "TSkinButton"; empty for None
    TSkinControl* (*Create)(TComponent* owner); // nullptr for None
    bool ReplaceColor = false;                  // the control takes the skin's button face while skinned
    std::span<const TLibraryClassRule> LibraryClasses{};
    std::span<const TSkin3rdName> Skin3rdNames{};
    std::span<const TWindowClassRule> WindowClasses{};
};

// Every descriptor, in the order of TControlSkinKind.
std::span<const TControlKind* const> ControlKinds();
const TControlKind& ControlKindOf(TControlSkinKind kind);

// The skin's class name ("TSkinButton"); empty for None.
const char* ControlSkinClassName(TControlSkinKind kind);
// Whether skins of `kind` can be made.
bool ControlSkinExists(TControlSkinKind kind);
// A new skin of `kind` owned by `owner`; nullptr for None.
TSkinControl* CreateControlSkin(TControlSkinKind kind, TComponent* owner);

} // namespace veneer
