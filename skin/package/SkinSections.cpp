/*
 * Maps a skin's INI text onto element records by constant tables. Key arrays give each key's kind,
 * target field and default; ElementRows joins an element to its section, key array, loader, image
 * keys and frame rule. A caller walks the rows or fetches one by id, then reads the section
 * through the row's key span; KeyName goes back from a field to its key, and sections without a
 * row have lookups of their own. The spans and rows refer to static data, so callers neither copy
 * nor free them.
 */
#include "skin/package/SkinSections.h"

#include "skin/package/AsciiText.h"

#include <array>
#include <stdexcept>

namespace veneer {

namespace {

using enum TSkinValue;
using F = TElementField;

// The keys of the four borders: N, N + "TopHeight", N + "BotHeight", N + "Frame", N + "Stretch",
// N + "Trans". The side borders keep rows at their ends, the top and bottom borders columns.
constexpr std::array<TSkinKey, 6> LeftBorderKeys{{{"Left", Image, F::Image},
                                                  {"LeftTopHeight", Integer, F::TopHeight, 0},
                                                  {"LeftBotHeight", Integer, F::BottomHeight, 0},
                                                  {"LeftFrame", Integer, F::FrameCount, 1},
                                                  {"LeftStretch", Integer, F::Tile, 1},
                                                  {"LeftTrans", Integer, F::Trans, 1}}};
// Each name carries the border's prefix because the four borders, the caption and the menu bar all
// read the "Personality" section, where a bare "Frame" could not say whose it is.
constexpr std::array<TSkinKey, 6> RightBorderKeys{{{"Right", Image, F::Image},
                                                   {"RightTopHeight", Integer, F::TopHeight, 0},
                                                   {"RightBotHeight", Integer, F::BottomHeight, 0},
                                                   {"RightFrame", Integer, F::FrameCount, 1},
                                                   {"RightStretch", Integer, F::Tile, 1},
                                                   {"RightTrans", Integer, F::Trans, 1}}};
// The Height keys set widths here: "TopTopHeight=12" ends up in LeftWidth and "TopBotHeight=9" in
// RightWidth. With the side borders' fields instead, LeftWidth and RightWidth would have no key.
constexpr std::array<TSkinKey, 6> TopBorderKeys{{{"Top", Image, F::Image},
                                                 {"TopTopHeight", Integer, F::LeftWidth, 0},
                                                 {"TopBotHeight", Integer, F::RightWidth, 0},
                                                 {"TopFrame", Integer, F::FrameCount, 1},
                                                 {"TopStretch", Integer, F::Tile, 1},
                                                 {"TopTrans", Integer, F::Trans, 1}}};
constexpr std::array<TSkinKey, 6> BottomBorderKeys{{{"Bottom", Image, F::Image},
                                                    {"BottomTopHeight", Integer, F::LeftWidth, 0},
                                                    {"BottomBotHeight", Integer, F::RightWidth, 0},
                                                    {"BottomFrame", Integer, F::FrameCount, 1},
                                                    {"BottomStretch", Integer, F::Tile, 1},
                                                    {"BottomTrans", Integer, F::Trans, 1}}};

// The first three colours are integers with -1 as default, which keeps a missing key apart from a
// written 0; the three ending in 2 are colour triples without a default here. The strip itself has
// five frames by the Buttons row, so only the check and radio marks have count keys.
constexpr std::array<TSkinKey, 17> ButtonsKeys{{{"LeftWidth", Integer, F::LeftWidth, 0},
                                                {"RightWidth", Integer, F::RightWidth, 0},
                                                {"TopHeight", Integer, F::TopHeight, 0},
                                                {"BottomHeight", Integer, F::BottomHeight, 0},
                                                {"Trans", Integer, F::Trans, 0},
                                                {"Bitmap", Image, F::Image},
                                                {"Tile", Integer, F::Tile, 0},
                                                {"CheckButton", Image, F::CheckImage},
                                                {"RadioButton", Image, F::RadioImage},
                                                {"NormalColour", Integer, F::NormalColour, -1},
                                                {"MouseOverColour", Integer, F::MouseOverColour, -1},
                                                {"PressedColour", Integer, F::PressedColour, -1},
                                                {"RadioButtonFrame", Integer, F::RadioFrameCount, 0},
                                                {"CheckButtonFrame", Integer, F::CheckFrameCount, 0},
                                                {"NormalColour2", Colour, F::NormalColour2},
                                                {"MouseOverColour2", Colour, F::MouseOverColour2},
                                                {"PressedColour2", Colour, F::PressedColour2}}};

// The caption keeps its text placement in the margins.
constexpr std::array<TSkinKey, 14> TitleKeys{{{"TextBack", Image, F::Image},
                                              {"TextShift", Integer, F::LeftWidth, 0},
                                              {"TextShiftVert", Integer, F::TopHeight, 0},
                                              {"TextRightClip", Integer, F::RightWidth, 0},
                                              {"TextAlignment", Integer, F::TextAlignment, 0},
                                              {"Textbackground", Integer, F::TextBackground, 0},
                                              {"TXTBackleft", Integer, F::TextBackLeft, 0},
                                              {"TXTBackRight", Integer, F::TextBackRight, 0},
                                              {"ActiveTextR", Integer, F::None, -1},
                                              {"ActiveTextG", Integer, F::None, -1},
                                              {"ActiveTextB", Integer, F::None, -1},
                                              {"InActiveTextR", Integer, F::None, -1},
                                              {"InActiveTextG", Integer, F::None, -1},
                                              {"InActiveTextB", Integer, F::None, -1}}};

// The margins are written out because this section has no colour keys, so a change to the shared
// macro below does not reach it. "Bitmap" and "Chunk" match the two image keys of the Progress
// row.
constexpr std::array<TSkinKey, 9> ProgressKeys{{{"Bitmap", Image, F::Image},
                                                {"Chunk", Image, F::Image2},
                                                {"Style", Integer, F::Style, 0},
                                                {"LeftWidth", Integer, F::LeftWidth, 0},
                                                {"RightWidth", Integer, F::RightWidth, 0},
                                                {"TopHeight", Integer, F::TopHeight, 0},
                                                {"BottomHeight", Integer, F::BottomHeight, 0},
                                                {"Trans", Integer, F::Trans, 0},
                                                {"Tile", Integer, F::Tile, 0}}};

// TileLeftMenu and TileRightMenu set margins, not tiling, and default to 1 where the other
// sections use 0: a skin that gives only "menuBar" gets LeftWidth 1 and RightWidth 1.
constexpr std::array<TSkinKey, 4> MenuBarKeys{{{"menuBar", Image, F::Image},
                                               {"TileMenu", Integer, F::Tile, 0},
                                               {"TileLeftMenu", Integer, F::LeftWidth, 1},
                                               {"TileRightMenu", Integer, F::RightWidth, 1}}};

// The common element section. Bordered sections drop Style and add their second image.
#define VENEER_ELEMENT_MARGIN_KEYS                                                                           \
    {"LeftWidth", Integer, F::LeftWidth, 0}, {"RightWidth", Integer, F::RightWidth, 0},                      \
        {"TopHeight", Integer, F::TopHeight, 0}, {"BottomHeight", Integer, F::BottomHeight, 0},              \
        {"Trans", Integer, F::Trans, 0}, {"Tile", Integer, F::Tile, 0},                                      \
        {"NormalColour", Integer, F::NormalColour, -1},                                                      \
        {"MouseOverColour", Integer, F::MouseOverColour, -1},                                                \
        {"PressedColour", Integer, F::PressedColour, -1}, {"NormalColour2", Colour, F::NormalColour2},       \
        {"MouseOverColour2", Colour, F::MouseOverColour2}, {                                                 \
        "PressedColour2", Colour, F::PressedColour2                                                          \
    }

// The size must be the exact count, here 2 + 12 from the macro. A larger one compiles but leaves a
// trailing key with an empty name; a smaller one does not compile. The Plain rows other than the
// two scroll thumbs share this array, so a new key reaches all their sections.
constexpr std::array<TSkinKey, 14> PlainKeys{
    {{"Image", Image, F::Image}, {"Style", Integer, F::Style, 0}, VENEER_ELEMENT_MARGIN_KEYS}};
// 2 + 12 + 1 keys. The default 3 is repeated in the frame rules of both scroll thumb rows and has
// to stay equal there, or a skin without FrameCount would get two different answers.
constexpr std::array<TSkinKey, 15> ThumbKeys{{{"Image", Image, F::Image},
                                              {"Style", Integer, F::Style, 0},
                                              VENEER_ELEMENT_MARGIN_KEYS,
                                              {"FrameCount", Integer, F::FrameCount, 3}}};
constexpr std::array<TSkinKey, 17> BoxLabelKeys{
    {{"Image", Image, F::Image},
     {"Style", Integer, F::Style, 0},
     VENEER_ELEMENT_MARGIN_KEYS,
     {"BackgroundAlignment", Integer, F::BackgroundAlignment, 0},
     {"BackgroundLeftShift", Integer, F::BackgroundLeftShift, 0},
     {"BackgroundRightShift", Integer, F::BackgroundRightShift, 0}}};
// The ComboButton row uses the Bordered loader but has an empty SecondImageKey, so that loader has
// to accept a section without a second image.
constexpr std::array<TSkinKey, 13> ComboButtonKeys{{{"Image", Image, F::Image}, VENEER_ELEMENT_MARGIN_KEYS}};
// The second image replaces Style, so the count is again 14. The Tabs row gives the main strip
// five frames and leaves "Border" at the default of one.
constexpr std::array<TSkinKey, 14> TabsKeys{
    {{"Image", Image, F::Image}, {"Border", Image, F::Image2}, VENEER_ELEMENT_MARGIN_KEYS}};
constexpr std::array<TSkinKey, 14> UpDownKeys{
    {{"Image", Image, F::Image}, {"GlyphImage", Image, F::Image2}, VENEER_ELEMENT_MARGIN_KEYS}};

#undef VENEER_ELEMENT_MARGIN_KEYS

using L = TElementLoader;
using E = TSkinElementId;

// Frame counts after loading: the borders and scroll thumbs say their own, the rest are fixed.
const std::array<TElementRow, SkinElementCount> ElementRows{{
    {E::BorderLeft,
     "BorderLeft",
     "Personality",
     L::FrameBorder,
     LeftBorderKeys,
     "Left",
     {},
     {0, "LeftFrame", 1},
     1,
     false,
     true},
    {E::BorderRight,
     "BorderRight",
     "Personality",
     L::FrameBorder,
     RightBorderKeys,
     "Right",
     {},
     {0, "RightFrame", 1},
     1,
     false,
     true},
    {E::BorderTop,
     "BorderTop",
     "Personality",
     L::FrameBorder,
     TopBorderKeys,
     "Top",
     {},
     {0, "TopFrame", 1},
     1,
     true,
     true},
    {E::BorderBottom,
     "BorderBottom",
     "Personality",
     L::FrameBorder,
     BottomBorderKeys,
     "Bottom",
     {},
     {0, "BottomFrame", 1},
     1,
     true,
     true},
    {E::Buttons, "Buttons", "Buttons", L::Buttons, ButtonsKeys, "Bitmap", {}, {5}, 1, false, true},
    {E::Title, "Title", "Personality", L::Title, TitleKeys, "TextBack", {}, {2}, 1, true, true},
    {E::Progress, "Progress", "Progress", L::Progress, ProgressKeys, "Bitmap", "Chunk", {2}},
    {E::MenuBar, "MenuBar", "Personality", L::MenuBar, MenuBarKeys, "menuBar", {}, {2}, 1, true},
    {E::GroupBoxEdge, "GroupBoxEdge", "GroupBoxEdge", L::Plain, PlainKeys, "Image", {}, {2}},
    {E::GroupBox, "GroupBox", "GroupBox", L::BoxLabel, BoxLabelKeys, "Image", {}, {1}},
    {E::Toolbars, "Toolbars", "Toolbars", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::Tabs, "Tabs", "Tabs", L::Bordered, TabsKeys, "Image", "Border", {5}},
    {E::StatusBarEdges, "StatusBarEdges", "StatusBarEdges", L::Plain, PlainKeys, "Image", {}, {3}},
    {E::ComboButton, "ComboButton", "ComboButton", L::Bordered, ComboButtonKeys, "Image", {}, {4}},
    {E::SunkEdge, "SunkEdge", "SunkEdge", L::Plain, PlainKeys, "Image", {}, {4}},
    {E::ExtraImages, "ExtraImages", "ExtraImages", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::Headerbar, "Headerbar", "Headerbar", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::MenuItem, "MenuItem", "MenuItem", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::MenuBackground, "MenuBackground", "MenuBackground", L::Plain, PlainKeys, "Image", {}, {1}},
    {E::Scrollbar, "Scrollbar", "Scrollbar", L::Plain, PlainKeys, "Image", {}, {23}},
    {E::HorzScroll, "HorzScroll", "HorzScroll", L::Plain, PlainKeys, "Image", {}, {4}},
    {E::VertScroll, "VertScroll", "VertScroll", L::Plain, PlainKeys, "Image", {}, {4}},
    {E::HorzScrollThumb,
     "HorzScrollThumb",
     "HorzScrollThumb",
     L::Plain,
     ThumbKeys,
     "Image",
     {},
     {0, "FrameCount", 3}},
    {E::VertScrollThumb,
     "VertScrollThumb",
     "VertScrollThumb",
     L::Plain,
     ThumbKeys,
     "Image",
     {},
     {0, "FrameCount", 3}},
    {E::TrackbarThumbHorz, "TrackbarThumbHorz", "Trackbar.ThumbHorz", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::TrackbarThumbVert, "TrackbarThumbVert", "Trackbar.ThumbVert", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::TrackbarThumbLeft, "TrackbarThumbLeft", "Trackbar.ThumbLeft", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::TrackbarThumbRight,
     "TrackbarThumbRight",
     "Trackbar.ThumbRight",
     L::Plain,
     PlainKeys,
     "Image",
     {},
     {5}},
    {E::TrackbarThumbUp, "TrackbarThumbUp", "Trackbar.ThumbUp", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::TrackbarThumbDown, "TrackbarThumbDown", "Trackbar.ThumbDown", L::Plain, PlainKeys, "Image", {}, {5}},
    {E::UpDownHorz, "UpDownHorz", "UpDown.Horz", L::Bordered, UpDownKeys, "Image", "GlyphImage", {8}, 8},
    {E::UpDownVert, "UpDownVert", "UpDown.Vert", L::Bordered, UpDownKeys, "Image", "GlyphImage", {8}, 8},
}};

// With every field None, a reader has to go by name or position; KeyName asked for None gives
// "WindowText" whatever colour was meant.
constexpr std::array<TSkinKey, 16> ColourKeys{{{"WindowText", Colour, F::None},
                                               {"ButtonFace", Colour, F::None},
                                               {"Scrollbar", Colour, F::None},
                                               {"HilightText", Colour, F::None},
                                               {"Hilight", Colour, F::None},
                                               {"Menubar", Colour, F::None},
                                               {"Menu", Colour, F::None},
                                               {"MenuText", Colour, F::None},
                                               {"ButtonText", Colour, F::None},
                                               {"ButtonHilight", Colour, F::None},
                                               {"Buttonlight", Colour, F::None},
                                               {"ButtonShadow", Colour, F::None},
                                               {"ButtonDkShadow", Colour, F::None},
                                               {"MenuBarText", Colour, F::None},
                                               {"TitleTextActive", Colour, F::None},
                                               {"TitleTextNoActive", Colour, F::None}}};

// The fields belong to a caption button's record, so "frame" counts the button's own frames, with
// 0 when absent. The image key is last here and sixth in ButtonsKeys, so it has to be found by
// field, not by position.
constexpr std::array<TSkinKey, 9> CaptionKeys{{{"Action", Integer, F::Action, 0},
                                               {"Align", Integer, F::Align, 0},
                                               {"Xcoord", Integer, F::XCoord, 0},
                                               {"Ycoord", Integer, F::YCoord, 0},
                                               {"Visibility", Integer, F::Visibility, 0},
                                               {"Visibility1", Integer, F::Visibility1, 0},
                                               {"CombineOp", Integer, F::CombineOp, -1},
                                               {"frame", Integer, F::FrameCount, 0},
                                               {"ButtonImage", Image, F::Image}}};

constexpr std::array<TSkinKey, 1> SkinNameKeys{{{SkinNameKey, Text, F::None}}};
// Kept apart from TitleKeys because a row names one section only, and the caption's row names
// "Personality"; a missing FontHeight gives 14.
constexpr std::array<TSkinKey, 1> FontsKeys{{{"FontHeight", Integer, F::FontHeight, 14}}};
constexpr std::array<TSkinKey, 1> MdiControlsKeys{{{"Image", Image, F::Image}}};

} // namespace

// The rows stand in the order of TSkinElementId, which is both the load order and the index
// SkinElementRow uses, so moving a row changes more than the listing.
std::span<const TElementRow> SkinElementRows() {
    return ElementRows;
}

// Takes the enum value as the index: Tabs is 11 and stands in the twelfth row. The row's Id is not
// compared with the argument, so a new element needs its enum value and its row at the same place.
const TElementRow& SkinElementRow(TSkinElementId id) {
    // at() throws std::out_of_range for a value outside 0 to 31; a negative one turns into a huge
    // std::size_t and is refused too.
    return ElementRows.at(static_cast<std::size_t>(id));
}

// Gives the name a skin has to use for a field, which varies by section: LeftWidth is
// "TopTopHeight" for the top border, "TextShift" for the caption and "TileLeftMenu" for the menu
// bar.
std::string_view KeyName(std::span<const TSkinKey> keys, TElementField field) {
    for (const TSkinKey& key : keys) {
        // The first match wins. In these tables only None repeats within an array, so for the
        // caption's keys None gives "ActiveTextR" and never the other five.
        if (key.Field == field) return key.Name;
    }
    // Reached for a field the section does not offer, such as Style among the combo button's keys,
    // so test for an empty name before using it.
    return {};
}

std::span<const TSkinKey> ColoursKeys() {
    return ColourKeys;
}

// PlainSectionKeys knows four fixed names and none of them is a caption-button section, so a
// caller has to recognise such a section itself and then ask here.
std::span<const TSkinKey> CaptionButtonKeys() {
    return CaptionKeys;
}

// Element sections are not found here: "Progress" gives an empty span, and its keys come from the
// rows. One section can belong to several rows, as "Personality" does to six, so its full key set
// is the union of theirs.
std::span<const TSkinKey> PlainSectionKeys(std::string_view section) {
    if (SameTextAscii(section, SkinNameSection)) return SkinNameKeys;
    if (SameTextAscii(section, FontsSection)) return FontsKeys;
    if (SameTextAscii(section, ColoursSection)) return ColourKeys;
    if (SameTextAscii(section, MdiControlsSection)) return MdiControlsKeys;
    // Each known section has at least one key, so an empty span means the name was not recognised.
    return {};
}

} // namespace veneer
