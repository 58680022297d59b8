/*
 * Turns an opened skin package into the element model. ParseSkinPackage opens the archive, reads
 * its ini entry and hands both to TSkinParser, which walks the tables of skin rules, reads each
 * key from the ini and fetches the named pictures from the archive. The order matters: colours
 * must be known before the elements that default to them, and frame counts are settled last, once
 * all pictures are loaded. Results go straight into the caller's model, so an exception from a bad
 * bitmap leaves that model partly filled; a caller that wants to keep its old skin must parse into
 * a separate one.
 */
#include "skin/data/SkinParser.h"

#include "skin/imaging/BitmapEffects.h"
#include "skin/package/SkinColour.h"
#include "skin/package/SkinImageName.h"
#include "skin/package/SkinRules.h"
#include "ui/graphics/BmpCodec.h"
#include "ui/graphics/GraphicErrors.h"

namespace veneer {

namespace {

using F = TElementField;

// Maps a field id to its storage in the record. Fields of the base class are tried first, then
// those of the record's actual class; a field the class does not have gives nullptr, which
// ApplyKeys takes as "skip this key".
int* IntegerField(TDataSkinObject& e, TElementField field) {
    switch (field) {
    case F::LeftWidth: return &e.LeftWidth;
    case F::TopHeight: return &e.TopHeight;
    case F::RightWidth: return &e.RightWidth;
    case F::BottomHeight: return &e.BottomHeight;
    case F::Trans: return &e.Trans;
    case F::Tile: return &e.Tile;
    case F::FrameCount: return &e.FrameCount;
    case F::Style: return &e.Style;
    case F::NormalColour: return &e.NormalColour;
    case F::MouseOverColour: return &e.MouseOverColour;
    case F::PressedColour: return &e.PressedColour;
    default: break;
    }
    if (auto* title = dynamic_cast<TDataSkinTitle*>(&e)) {
        switch (field) {
        case F::TextAlignment: return &title->TextAlignment;
        case F::TextBackground: return &title->TextBackground;
        case F::FontHeight: return &title->FontHeight;
        case F::TextBackLeft: return &title->TextBackLeft;
        case F::TextBackRight: return &title->TextBackRight;
        default: break;
        }
    }
    if (auto* buttons = dynamic_cast<TDataSkinButton*>(&e)) {
        if (field == F::RadioFrameCount) return &buttons->RadioFrameCount;
        if (field == F::CheckFrameCount) return &buttons->CheckFrameCount;
    }
    if (auto* label = dynamic_cast<TDataSkinBoxLabel*>(&e)) {
        if (field == F::BackgroundAlignment) return &label->BackgroundAlignment;
        if (field == F::BackgroundLeftShift) return &label->BackgroundLeftShift;
        if (field == F::BackgroundRightShift) return &label->BackgroundRightShift;
    }
    if (auto* button = dynamic_cast<TDataSkinSysButton*>(&e)) {
        switch (field) {
        case F::Action: return &button->Action;
        case F::Align: return &button->Align;
        case F::XCoord: return &button->XCoord;
        case F::YCoord: return &button->YCoord;
        case F::Visibility: return &button->Visibility;
        case F::Visibility1: return &button->Visibility1;
        case F::CombineOp: return &button->CombineOp;
        default: break;
        }
    }
    return nullptr;
}

TColor* ColourField(TDataSkinObject& e, TElementField field) {
    switch (field) {
    case F::NormalColour2: return &e.NormalColour2;
    case F::MouseOverColour2: return &e.MouseOverColour2;
    case F::PressedColour2: return &e.PressedColour2;
    default: return nullptr;
    }
}

// Image2 exists only on border records and the two mark pictures only on button records; any other
// pairing gives nullptr and the key is skipped.
TBitmap* ImageField(TDataSkinObject& e, TElementField field) {
    if (field == F::Image) return &e.Image;
    if (auto* border = dynamic_cast<TDataSkinBorder*>(&e); border && field == F::Image2)
        return &border->Image2;
    if (auto* buttons = dynamic_cast<TDataSkinButton*>(&e)) {
        if (field == F::CheckImage) return &buttons->CheckImage;
        if (field == F::RadioImage) return &buttons->RadioImage;
    }
    return nullptr;
}

// Image2 becomes Image turned left to right, in 24 bits, for right-to-left combo boxes.
void MirrorInto(TBitmap& target, const TBitmap& source) {
    target.Assign(source);
    target.SetPixelFormat(pf24bit);
    MirrorBitmap(target);
}

// Lives for a single Parse call and keeps only references, so the ini, the archive and the model
// must outlive it.
class TSkinParser {
public:
    TSkinParser(const TQuickIni& ini, const TSkinReader& archive, TSkinModel& model)
        : FIni(ini), FArchive(archive), FModel(model) {}

    void Parse();

private:
    void ApplyKeys(TDataSkinObject& e, std::string_view section, std::span<const TSkinKey> keys);
    void LoadColours();
    void LoadCaptionButtons();
    void LoadMdiButtonPictures(int firstMdiRecord);
    void LoadElement(const TElementRow& row);
    void ApplyFrameCounts();

    const TQuickIni& FIni;
    const TSkinReader& FArchive;
    TSkinModel& FModel;
    // Filled at the start of Parse; the colour table and the caption buttons both pick their
    // sections from it.
    std::vector<String> FSectionNames;
};

// Reads one section into a record as its key table directs. An integer missing from the ini takes
// the default of its table row, a colour takes the model's current ButtonTextColor, and an image
// key without a value clears the bitmap.
void TSkinParser::ApplyKeys(TDataSkinObject& e, std::string_view section, std::span<const TSkinKey> keys) {
    for (const TSkinKey& key : keys) {
        switch (key.Value) {
        case TSkinValue::Integer:
            if (int* field = IntegerField(e, key.Field))
                *field = FIni.ReadInteger(section, key.Name, key.Default);
            break;
        case TSkinValue::Colour:
            if (TColor* field = ColourField(e, key.Field))
                *field = ReadSkinColour(FIni, section, key.Name, FModel.ButtonTextColor);
            break;
        case TSkinValue::Image:
            if (TBitmap* field = ImageField(e, key.Field))
                LoadSkinImage(*field, FIni.ReadString(section, key.Name, ""), FArchive);
            break;
        // Text keys have no field in a record; code that needs such a value reads it from the ini
        // itself.
        case TSkinValue::Text: break;
        }
    }
}

void TSkinParser::Parse() {
    FIni.GetSectionNames(FSectionNames);
    FModel.SkinName = FIni.ReadString(SkinNameSection, SkinNameKey, "");
    const auto rows = SkinElementRows();
    for (const TElementRow& row : rows) {
        if (row.Loader == TElementLoader::FrameBorder) LoadElement(row);
    }
    // The colours come before every other element: element text colours default to ButtonText.
    LoadColours();
    LoadCaptionButtons();
    for (const TElementRow& row : rows) {
        if (row.Loader != TElementLoader::FrameBorder) LoadElement(row);
    }
    ApplyFrameCounts();
    // Made after LoadColours because it needs the final ButtonFaceColor. ColorToRGB is required
    // since that colour may still be a system-colour code, which CreateSolidBrush does not
    // understand.
    FModel.FaceBrush.reset(CreateSolidBrush(ColorToRGB(FModel.ButtonFaceColor)));
}

void TSkinParser::LoadColours() {
    TSkinModel& m = FModel;
    // In the order of ColoursKeys(); Menubar defaults to the ButtonFace just read.
    struct TColourMember {
        // A pointer to member lets one loop fill all sixteen colours.
        TColor TSkinModel::*Member;
        TColor Default;
    };
    // Entries are paired with ColoursKeys() by position alone, so adding or moving one means
    // changing both tables. ButtonFace has to stay ahead of Menubar, and the clNone given for
    // Menubar is never used, as the loop substitutes ButtonFaceColor.
    const std::array<TColourMember, 16> members{
        {{&TSkinModel::WindowTextColor, clWindowText},
         {&TSkinModel::ButtonFaceColor, clBtnFace},
         {&TSkinModel::ScrollbarColor, clScrollBar},
         {&TSkinModel::HilightTextColor, clHighlightText},
         {&TSkinModel::HilightColor, clHighlight},
         {&TSkinModel::MenubarColor, clNone},
         {&TSkinModel::MenuColor, clMenu},
         {&TSkinModel::MenuTextColor, clMenuText},
         {&TSkinModel::ButtonTextColor, clBtnText},
         {&TSkinModel::ButtonHilightColor, clBtnHighlight},
         {&TSkinModel::ButtonlightColor, clBtnHighlight},
         {&TSkinModel::ButtonShadowColor, clBtnShadow},
         {&TSkinModel::ButtonDkShadowColor, cl3DDkShadow},
         {&TSkinModel::MenuBarTextColor, clMenuText},
         {&TSkinModel::TitleTextActiveColor, clCaptionText},
         {&TSkinModel::TitleTextNoActiveColor, clInactiveCaptionText}}};
    const auto keys = ColoursKeys();
    static_assert(members.size() == 16);
    // The second bound keeps the index inside the key table should it be the shorter one; colours
    // beyond it keep the value they had.
    for (std::size_t i = 0; i < members.size() && i < keys.size(); ++i) {
        const TColor def =
            members[i].Member == &TSkinModel::MenubarColor ? m.ButtonFaceColor : members[i].Default;
        m.*members[i].Member = ReadSkinColour(FIni, ColoursSection, keys[i].Name, def);
    }
    // Emptied first, so that loading into a model already in use does not append to the old
    // palette.
    m.ColourTable.clear();
    for (const String& section : ColourTableSections(FSectionNames))
        m.ColourTable.push_back(ReadSkinColour(FIni, section, ColourTableKey, clWindowText));
}

// Builds one record per caption-button section and then appends the MDI records. With four
// sections the MDI records start at index 4 of 7, which is what MdiButtonBase computes as 7 - 3.
void TSkinParser::LoadCaptionButtons() {
    auto& buttons = FModel.CaptionButtons;
    // Destroys the old records, so pointers taken into them are dead from here on.
    buttons.clear();
    for (const String& section : CaptionButtonSections(FIni, FSectionNames)) {
        auto button = std::make_unique<TDataSkinSysButton>(UpperCase(section));
        ApplyKeys(*button, section, CaptionButtonKeys());
        // A button that never reacts is hidden by its second rule unless the skin says otherwise.
        if (button->Action == -1)
            button->Visibility1 = FIni.ReadInteger(section, KeyName(CaptionButtonKeys(), F::Visibility1), -1);
        // Zero means the skin gives no count, so it is worked out from the action and the size of
        // the picture. This has to happen before the picture is cleared below.
        if (button->FrameCount == 0) {
            button->FrameCount = CaptionButtonFrameCount(button->Action, button->Image.Width(),
                                                         button->Image.Empty() ? 0 : button->Image.Height());
            // The form skin draws the window icon on these.
            if (button->Action == 3 || button->Action == 11) button->Image.Clear();
        }
        button->FrameCount = UsableFrameCount(button->FrameCount);
        buttons.push_back(std::move(button));
    }
    const int firstMdiRecord = static_cast<int>(buttons.size());
    // These records are added even when the skin has no picture for them, because MdiButtonBase
    // relies on their being the last ones in the list.
    for (int i = 0; i < MdiButtonCount; ++i) {
        static constexpr const char* Names[] = {"MDIMINIMIZE", "MDIRESTORE", "MDICLOSE"};
        auto button = std::make_unique<TDataSkinSysButton>(Names[i]);
        // Gives the actions 7, 8 and 9 for minimize, restore and close, in the order of Names.
        button->Action = 7 + i;
        button->Align = button->Visibility = button->Visibility1 = 100;
        button->FrameCount = 4;
        buttons.push_back(std::move(button));
    }
    LoadMdiButtonPictures(firstMdiRecord);
}

// Cuts the single MDI strip into one picture per button. The records must already be in the list
// from firstMdiRecord on; without a strip they keep their empty images and an XCoord of 0.
void TSkinParser::LoadMdiButtonPictures(int firstMdiRecord) {
    TBitmap strip;
    const std::string_view imageKey = KeyName(PlainSectionKeys(MdiControlsSection), F::Image);
    LoadSkinImage(strip, FIni.ReadString(MdiControlsSection, imageKey, ""), FArchive);
    if (strip.Empty()) return;
    for (int i = 0; i < MdiButtonCount; ++i) {
        TDataSkinSysButton& button = *FModel.CaptionButtons[static_cast<std::size_t>(firstMdiRecord + i)];
        const TMdiButtonSlice slice = MdiButtonSlice(strip.Width(), i);
        button.Image.SetPixelFormat(strip.PixelFormat());
        button.Image.SetSize(slice.Width, strip.Height());
        // A slice without width or height leaves nothing to copy.
        if (!button.Image.Empty())
            BitBlt(button.Image.Canvas().Handle(), 0, 0, slice.Width, strip.Height(), strip.Canvas().Handle(),
                   slice.Left, 0, SRCCOPY);
        button.XCoord = slice.XCoord;
    }
}

// Loads one row of the element table into its slot, then does what is special to its loader. Fixed
// elements keep the record made by the model's constructor, which is why *slot is valid for them
// without a check; others are made anew on each load.
void TSkinParser::LoadElement(const TElementRow& row) {
    auto& slot = FModel.Elements[static_cast<std::size_t>(row.Id)];
    if (!row.Fixed) {
        // An element exists only while the loaded skin names its picture.
        slot.reset();
        if (FIni.ReadString(row.Section, row.ImageKey, "").empty()) return;
        slot = CreateElementRecord(row.Loader, String(row.Section));
    }
    TDataSkinObject& e = *slot;
    ApplyKeys(e, row.Section, row.Keys);
    switch (row.Loader) {
    case TElementLoader::Plain:
    case TElementLoader::Bordered:
    case TElementLoader::BoxLabel:
        // Only 0 and 1 have a meaning here; a larger value such as 2 falls back to stretching.
        if (e.Tile > 1) e.Tile = 0;
        if (row.Id == TSkinElementId::ComboButton) {
            auto& combo = static_cast<TDataSkinBorder&>(e);
            if (!combo.Image.Empty()) MirrorInto(combo.Image2, combo.Image);
        }
        break;
    case TElementLoader::Buttons: {
        auto& buttons = static_cast<TDataSkinButton&>(e);
        // A missing colour key yields ButtonTextColor, which looks the same as a skin that asks
        // for that very colour. Testing the raw text for emptiness keeps the two cases apart.
        const auto given = [&](TElementField field) {
            return !FIni.ReadString(row.Section, KeyName(row.Keys, field), "").empty();
        };
        buttons.HasNormalColour2 = given(F::NormalColour2);
        buttons.HasMouseOverColour2 = given(F::MouseOverColour2);
        buttons.HasPressedColour2 = given(F::PressedColour2);
        break;
    }
    case TElementLoader::Title: {
        auto& title = static_cast<TDataSkinTitle&>(e);
        // A second pass over the same record adds the font settings, which sit in a section of
        // their own.
        ApplyKeys(title, FontsSection, PlainSectionKeys(FontsSection));
        // Set ahead of the reads, so clNone is what remains if a read stores nothing.
        title.ActiveTextColor = title.InactiveTextColor = clNone;
        ReadRGB(FIni, row.Section, "ActiveText", title.ActiveTextColor);
        ReadRGB(FIni, row.Section, "InActiveText", title.InactiveTextColor);
        break;
    }
    case TElementLoader::FrameBorder:
    case TElementLoader::Progress:
    case TElementLoader::MenuBar: break;
    }
}

// Replaces whatever FrameCount ApplyKeys stored with the count the element's row prescribes: a
// fixed number above zero wins over the ini, otherwise the row's own key is read and passed
// through UsableFrameCount.
void TSkinParser::ApplyFrameCounts() {
    for (const TElementRow& row : SkinElementRows()) {
        TDataSkinObject* e = FModel.Element(row.Id);
        // Elements the skin does not name have no record.
        if (!e) continue;
        e->FrameCount =
            row.Frames.Fixed > 0
                ? row.Frames.Fixed
                : UsableFrameCount(FIni.ReadInteger(row.Section, row.Frames.Key, row.Frames.Default));
    }
    TDataSkinButton& buttons = *FModel.Buttons();
    // Both marks follow one rule: a count of 0 is derived from the size of the mark's picture, any
    // other is passed through UsableFrameCount. The pairs hold pointers, so the results land in
    // the Buttons record itself.
    for (auto [count, image] : {std::pair{&buttons.RadioFrameCount, &buttons.RadioImage},
                                std::pair{&buttons.CheckFrameCount, &buttons.CheckImage}}) {
        if (*count == 0)
            *count = MarkFrameCount(image->Width(), image->Empty() ? 0 : image->Height());
        else
            *count = UsableFrameCount(*count);
    }
}

} // namespace

// Loads the picture an ini value names. An empty name, an entry that is not found and an entry
// without data all end in an empty bitmap rather than an error; only data that does not decode
// raises.
void LoadSkinImage(TBitmap& bitmap, std::string_view value, const TSkinReader& archive) {
    const String name = SkinImageEntryName(value);
    std::vector<std::uint8_t> bytes;
    if (!name.empty()) archive.FindEntry(name, bytes);
    if (bytes.empty()) {
        bitmap.Clear();
        return;
    }
    try {
        bitmap.LoadFromImage(DecodeBmpFile(bytes));
    } catch (const EInvalidGraphic& error) {
        // Raised again with the entry name in front, since the decoder sees only bytes and cannot
        // tell which picture failed.
        throw EInvalidGraphic("skin bitmap \"" + name + "\": " + error.what());
    }
}

void ParseSkin(const TQuickIni& ini, const TSkinReader& archive, TSkinModel& model) {
    TSkinParser(ini, archive, model).Parse();
}

// Returns false with the reader's reason in refusal when the package does not open; the model is
// then untouched. On success refusal is not written, so a caller that reuses the string must clear
// it.
bool ParseSkinPackage(std::span<const std::uint8_t> package, TSkinModel& model, String& refusal) {
    TSkinReader archive;
    if (!archive.Open(package)) {
        refusal = archive.RefusalReason();
        return false;
    }
    std::vector<std::uint8_t> iniBytes;
    String iniName;
    // The ini entry is found by ".ini" in its name, so a package may call it anything with that in
    // it.
    archive.FindEntryContaining(".ini", iniBytes, iniName);
    TQuickIni ini;
    ini.LoadFromStream(iniBytes);
    ParseSkin(ini, archive, model);
    return true;
}

} // namespace veneer
