// The sections of a skin's INI text and what the engine reads from them: the element each section
// fills, its keys with their defaults and the field each one sets, the frame count of its strip and
// the way its frames run. The loader and skinlint both work from this one table. Free of <windows.h>.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace veneer {

// The elements of a skin, in the order a load builds them.
enum class TSkinElementId {
    BorderLeft,
    BorderRight,
    BorderTop,
    BorderBottom,
    Buttons,
    Title,
    Progress,
    MenuBar,
    GroupBoxEdge,
    GroupBox,
    Toolbars,
    Tabs,
    StatusBarEdges,
    ComboButton,
    SunkEdge,
    ExtraImages,
    Headerbar,
    MenuItem,
    MenuBackground,
    Scrollbar,
    HorzScroll,
    VertScroll,
    HorzScrollThumb,
    VertScrollThumb,
    TrackbarThumbHorz,
    TrackbarThumbVert,
    TrackbarThumbLeft,
    TrackbarThumbRight,
    TrackbarThumbUp,
    TrackbarThumbDown,
    UpDownHorz,
    UpDownVert,
};
inline constexpr int SkinElementCount = static_cast<int>(TSkinElementId::UpDownVert) + 1;

// How an element's section is read (and which record class it fills).
enum class TElementLoader {
    FrameBorder, // one of the four window borders, from "Personality"
    Buttons,     // push buttons with the check and radio marks
    Title,       // the caption, from "Personality" (and "Fonts")
    Progress,
    MenuBar,  // from "Personality"
    Plain,    // the common element section
    Bordered, // the common section with a second image and no Style
    BoxLabel, // the common section with the background shifts
};

// The field of an element record (or, for caption buttons, of the button record) that a key sets.
enum class TElementField : std::uint8_t {
    None, // read by a rule of the loader's own (the caption text colour triples)
    LeftWidth,
    TopHeight,
    RightWidth,
    BottomHeight,
    Trans,
    Tile,
    FrameCount,
    Style,
    NormalColour,
    MouseOverColour,
    PressedColour,
    NormalColour2,
    MouseOverColour2,
    PressedColour2,
    Image,
    Image2,
    TextAlignment,
    TextBackground,
    FontHeight,
    TextBackLeft,
    TextBackRight,
    CheckImage,
    RadioImage,
    RadioFrameCount,
    CheckFrameCount,
    BackgroundAlignment,
    BackgroundLeftShift,
    BackgroundRightShift,
    Action,
    Align,
    XCoord,
    YCoord,
    Visibility,
    Visibility1,
    CombineOp,
};

enum class TSkinValue : std::uint8_t {
    Integer, // decimal, "$" or "0x" hexadecimal
    Colour,  // three numbers
    Image,   // a bitmap entry name ending in ".bmp"
    Text,
};

struct TSkinKey {
    std::string_view Name;
    TSkinValue Value;
    TElementField Field;
    std::int32_t Default = 0; // integers only; element colours default to the skin's ButtonText
};

// How many frames a strip holds once loaded.
struct TFrameCountRule {
    int Fixed = 0;             // > 0: always this many
    std::string_view Key = {}; // otherwise this integer key of the section, default `Default`
    int Default = 1;
};

struct TElementRow {
    TSkinElementId Id;
    std::string_view Member; // the skin data member it fills
    std::string_view Section;
    TElementLoader Loader;
    std::span<const TSkinKey> Keys;
    std::string_view ImageKey;       // the key whose value makes the element exist
    std::string_view SecondImageKey; // "Border", "Chunk", "GlyphImage"; empty when none
    TFrameCountRule Frames;
    int SecondImageFrames = 1; // frames of the second image
    bool Stacked = false;      // frames lie on top of each other, not side by side
    bool Fixed = false;        // made with the skin data, present whatever the skin says
};

std::span<const TElementRow> SkinElementRows(); // in load order
const TElementRow& SkinElementRow(TSkinElementId id);

// The sections read whole besides the element sections, and the keys of the sections whose names
// follow a pattern.
inline constexpr std::string_view SkinNameSection = "TitlebarSkin";
inline constexpr std::string_view SkinNameKey = "SkinName";
inline constexpr std::string_view FontsSection = "Fonts";
inline constexpr std::string_view ColoursSection = "Colours";
inline constexpr std::string_view MdiControlsSection = "MDICONTROLS";
inline constexpr std::string_view ColourTableKey = "color"; // of every numbered colour section

// The name of the key among `keys` that sets `field`; empty when none does.
std::string_view KeyName(std::span<const TSkinKey> keys, TElementField field);

// [Colours], in the order the load reads them.
std::span<const TSkinKey> ColoursKeys();
// A caption-button section.
std::span<const TSkinKey> CaptionButtonKeys();
// A fixed section that is no element: "TitlebarSkin", "Fonts", "Colours", "MDICONTROLS".
std::span<const TSkinKey> PlainSectionKeys(std::string_view section);

} // namespace veneer
