/*
 * Keeps a skin in two forms: the package bytes in FSkinStream, and the model parsed from them in
 * the TSkinModel base. The bytes arrive from a stored form through ReadSkinStream or from a file
 * through SetSkinFile, and both go on to LoadSkin, which replaces the model only after a
 * successful parse. Changes are reported as events through TellSkinManager. In the designer the
 * package is stored but not parsed, and while a form is being read switches and skin changes are
 * held back until Loaded sends its own event.
 */
#include "skin/data/SkinData.h"

#include "skin/data/SkinManagerLink.h"
#include "skin/data/SkinParser.h"
#include "skin/package/SkinNotice.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Filer.h"

#include <algorithm>
#include <array>
#include <string>

namespace veneer {

namespace {

// The class-name-to-skin-kind lines a new component starts its Skin3rd list with, duplicates included.
constexpr std::array<const char*, 95> Skin3rdLines{"TTBDock=Panel",
                                                   "TTBToolbar=Panel",
                                                   "TImageEnMView=scrollbar",
                                                   "TImageEnView=scrollbar",
                                                   "TAdvMemo=scrollbar",
                                                   "TDBAdvMemo=scrollbar",
                                                   "TRzButton=button",
                                                   "TRzBitbtn=bitbtn",
                                                   "TRzMenuButton=bitbtn",
                                                   "TRzCheckGroup=CheckGroup",
                                                   "TRzRadioGroup=Radiogroup",
                                                   "TRzRadioButton=Radiobutton",
                                                   "TRzCheckBox=Checkbox",
                                                   "TRzButtonEdit=Edit",
                                                   "TRzDBRadioGroup=Radiogroup",
                                                   "TRzDBRadioButton=Radiobutton",
                                                   "TRzDBCheckBox=Checkbox",
                                                   "TRzDateTimeEdit=combobox",
                                                   "TRzColorEdit=combobox",
                                                   "TRzDateTimePicker=combobox",
                                                   "TRzDBDateTimeEdit=combobox",
                                                   "TRzDbColorEdit=combobox",
                                                   "TRzDBDateTimePicker=combobox",
                                                   "TLMDGroupBox=Groupbox",
                                                   "TDBCheckboxEh=Checkbox",
                                                   "TDBCheckboxEh=Checkbox",
                                                   "TLMDCHECKBOX=Checkbox",
                                                   "TLMDDBCHECKBOX=Checkbox",
                                                   "TLMDRadiobutton=Radiobutton",
                                                   "TLMDCalculator=panel",
                                                   "TLMDGROUPBOX=Panel",
                                                   "TLMDSIMPLEPANEL=Panel",
                                                   "TLMDDBCalendar=Panel",
                                                   "TLMDButtonPanel=Panel",
                                                   "TLMDLMDCalculator=Panel",
                                                   "TLMDHeaderPanel=Panel",
                                                   "TLMDTechnicalLine=Panel",
                                                   "TLMDLMDClock=Panel",
                                                   "TLMDTrackbar=panel",
                                                   "TLMDListCombobox=combobox",
                                                   "TLMDCheckListCombobox=combobox",
                                                   "TLMDHeaderListCombobox=combobox",
                                                   "TLMDImageCombobox=combobox",
                                                   "TLMDColorCombobox=combobox",
                                                   "TLMDFontCombobox=combobox",
                                                   "TLMDFontSizeCombobox=combobox",
                                                   "TLMDFontSizeCombobox=combobox",
                                                   "TLMDPrinterCombobox=combobox",
                                                   "TLMDDriveCombobox=combobox",
                                                   "TLMDCalculatorComboBox=combobox",
                                                   "TLMDTrackBarComboBox=combobox",
                                                   "TLMDCalendarComboBox=combobox",
                                                   "TLMDTreeComboBox=combobox",
                                                   "TLMDRADIOGROUP=radiogroup",
                                                   "TLMDCheckGroup=CheckGroup",
                                                   "TLMDDBRADIOGROUP=radiogroup",
                                                   "TLMDDBCheckGroup=CheckGroup",
                                                   "TLMDCalculatorEdit=edit",
                                                   "TLMDEDIT=Edit",
                                                   "TLMDMASKEDIT=Edit",
                                                   "TLMDBROWSEEDIT=Edit",
                                                   "TLMDEXTSPINEDIT=Edit",
                                                   "TLMDCALENDAREDIT=Edit",
                                                   "TLMDFILEOPENEDIT=Edit",
                                                   "TLMDFILESAVEEDIT=Edit",
                                                   "TLMDCOLOREDIT=Edit",
                                                   "TLMDDBEDIT=Edit",
                                                   "TLMDDBMASKEDIT=Edit",
                                                   "TLMDDBEXTSPINEDIT=Edit",
                                                   "TLMDDBSPINEDIT=Edit",
                                                   "TLMDDBEDITDBLookup=Edit",
                                                   "TLMDEDITDBLookup=Edit",
                                                   "TDBLookupCombobox=Combobox",
                                                   "TWWDBCombobox=Combobox",
                                                   "TWWDBLookupCombo=Combobox",
                                                   "TWWDBCombobox=Combobox",
                                                   "TWWKeyCombo=Combobox",
                                                   "TWWTempKeyCombo=combobox",
                                                   "TWWDBDateTimePicker=Combobox",
                                                   "TWWRADIOGROUP=radiogroup",
                                                   "TWWDBEDIT=Edit",
                                                   "TcxButton=bitbtn",
                                                   "TcxDBCheckBox=checkbox",
                                                   "TcxDBRadioGroup=radiogroup",
                                                   "TcxRadioGroup=radiogroup",
                                                   "TcxCheckBox=checkbox",
                                                   "TOVCPICTUREFIELD=Edit",
                                                   "TOVCDBPICTUREFIELD=Edit",
                                                   "TOVCSLIDEREDIT=Edit",
                                                   "TOVCDBSLIDEREDIT=Edit",
                                                   "TOVCSIMPLEFIELD=Edit",
                                                   "TOVCDBSIMPLEFIELD=Edit",
                                                   "TO32DBFLEXEDIT=Edit",
                                                   "TOVCNUMERICFIELD=Edit",
                                                   "TOVCDBNUMERICFIELD=Edit"};

// The module whose resources hold the menu glyphs: the one this code is linked into.
HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    // Looks the module up by the address of this very function, so code linked into a DLL finds
    // the DLL and not the program. The reference count is left alone, so the handle must not be
    // freed.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

// The package layer's notice (a package of an older format refused) where a GUI user sees it: the
// modal message box, owned by the active window, titled with the program's name.
void ShowNoticeInMessageBox(const String& text) {
    wchar_t path[MAX_PATH] = {};
    // A null module stands for the program's own file, even when this code runs in a DLL.
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring title = path;
    // A path ending in \Demo.exe is cut to Demo.exe. Without a separator the search gives npos,
    // and npos + 1 wraps to 0, so nothing is erased.
    title.erase(0, title.find_last_of(L"\\/") + 1);
    // Demo.exe becomes Demo. Without a dot rfind gives npos, the largest value, and min brings it
    // down to the length: erasing there removes nothing, while a position past the end would
    // throw.
    title.erase(std::min(title.size(), title.rfind(L'.')));
    // Waits here until the user closes the box. When the thread has no active window the owner is
    // null and the box stands alone.
    MessageBoxW(GetActiveWindow(), Widen(text).c_str(), title.c_str(), MB_OK);
}

bool FileExists(const String& name) {
    const DWORD attributes = GetFileAttributesW(Widen(name).c_str());
    // A directory of that name does not count, since its bytes could not be loaded as a package.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

// The properties are tied to their setters, so setting one by name has the same effects as a call
// in code: SkinFile loads the file and Active tells the manager. The three events are bound
// directly to their members.
VENEER_PUBLISH(TSkinData) {
    published.Property("Active", &TSkinData::Active, &TSkinData::SetActive);
    published.Property("DisableTag", &TSkinData::DisableTag, &TSkinData::SetDisableTag);
    published.Property("SkinControls", &TSkinData::SkinControls, &TSkinData::SetSkinControls);
    published.Property("Skin3rd", &TSkinData::Skin3rd, &TSkinData::SetSkin3rd);
    published.Property("SkinFile", &TSkinData::SkinFile, &TSkinData::SetSkinFile);
    published.Property("SkinStore", &TSkinData::SkinStore, &TSkinData::SetSkinStore);
    published.Property("SkinFormtype", &TSkinData::SkinFormtype, &TSkinData::SetSkinFormtype);
    published.Property("Version", &TSkinData::Version, &TSkinData::SetVersion);
    published.Property("MenuUpdate", &TSkinData::MenuUpdate, &TSkinData::SetMenuUpdate);
    published.Property("OnFormSkin", &TSkinData::OnFormSkin);
    published.Property("OnSkinChanged", &TSkinData::OnSkinChanged);
    published.Property("OnSkinControl", &TSkinData::OnSkinControl);
}

// Subtracting 1 from the single bit of xcFastReport sets all the bits below it: were its number 3,
// 8 - 1 = 7 would set bits 0 to 2. The kinds numbered below it therefore start switched on, and
// xcFastReport itself starts off, which DoFormSkin depends on. A kind inserted before it in the
// enumeration would be on by default.
TSkinData::TSkinData(TComponent* owner)
    : TComponent(owner), FSkinControls(TSkinControlTypes::FromBits((1u << xcFastReport) - 1)),
      FSkin3rd(std::make_unique<TStringList>()), FVersion(SkinDataVersion),
      FMenuGlyphs(std::make_unique<TImageList>(nullptr)) {
    for (const char* line : Skin3rdLines)
        FSkin3rd->Add(line);
    // Read from the module this code is linked into, which need not be the program.
    FMenuGlyphs->LoadFromResourceName(ThisModule(), MenuGlyphsResource, 16, clWhite);
    // Each new component registers the same function, so a second one changes nothing.
    SetSkinNoticeDefault(ShowNoticeInMessageBox);
}

TSkinData::~TSkinData() {
    // Sent from the destructor's body, while the component's own members still exist, and at
    // design time too.
    TellSkinManager(*this, TSkinDataEvent::Destroyed);
}

void TSkinData::SetSkin3rd(const TStrings& lines) {
    // Replaces the whole list, the constructor's default lines included; to keep those, the caller
    // must pass them along.
    FSkin3rd->Assign(lines);
}

String TSkinData::SkinStore() const {
    // Only a text for the designer to show, not the package. At run time it reads "(none)" even
    // with a skin loaded, so it cannot be used to test for one; the bytes themselves are stored
    // under SkinStream.
    return ComponentState().Contains(csDesigning) && FSkinStream.Size() > 0 ? "(Good)" : "(none)";
}

void TSkinData::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    // The two functions must agree on the layout, a 32-bit length and then that many bytes. The
    // last argument is true for an empty package as well, whose block is just a length of 0.
    filer.DefineBinaryProperty(
        "SkinStream", [this](TStream& stream) { ReadSkinStream(stream); },
        [this](TStream& stream) { WriteSkinStream(stream); }, true);
}

void TSkinData::ReadSkinStream(TStream& stream) {
    const auto length = stream.ReadInteger<std::int32_t>();
    // A length of zero or less means no package was stored; what the component already holds stays
    // as it is.
    if (length <= 0) return;
    // Read whole before anything changes: a blob shorter than its length raises and keeps the old one.
    TMemoryStream package;
    package.CopyFrom(stream, length);
    FSkinStream.LoadFromStream(package);
    // The result is not needed here: after a refused package FSkinEmpty stays true and
    // FRefusalReason holds the reason, and Loaded looks at the flag later.
    if (!ComponentState().Contains(csDesigning)) LoadSkin();
}

void TSkinData::WriteSkinStream(TStream& stream) {
    // The length goes first because the reader has no other way to know where the package ends:
    // 5000 bytes of package take 5004 in the stream.
    const auto length = static_cast<std::int32_t>(FSkinStream.Size());
    stream.WriteInteger(length);
    if (length > 0) stream.WriteBuffer(FSkinStream.Memory(), static_cast<std::size_t>(length));
}

bool TSkinData::LoadSkin() {
    // Set before anything can fail, so each early way out, an exception included, leaves the skin
    // marked as empty. The old model's data is still there after a failure, so FSkinEmpty and not
    // the data tells whether the last load worked.
    FSkinEmpty = true;
    FRefusalReason.clear();
    if (ComponentState().Contains(csDesigning)) return false;
    // Built aside and taken over whole, so a bitmap that does not decode leaves the previous model.
    TSkinModel model;
    if (!ParseSkinPackage(FSkinStream.Bytes(), model, FRefusalReason)) return false;
    // Moves only the TSkinModel part. The component's own fields, such as its events, its switch
    // and the package bytes, are untouched.
    static_cast<TSkinModel&>(*this) = std::move(model);
    // Cleared before the manager is told, so whoever reacts to the event finds a loaded skin.
    FSkinEmpty = false;
    TellSkinManager(*this, TSkinDataEvent::ModelChanged);
    return true;
}

void TSkinData::SetSkinFile(const String& value) {
    // A new name makes the skin count as empty until LoadSkin succeeds. When the file is missing,
    // only the name and this flag change; the package and model from before stay in place.
    FSkinEmpty = true;
    FSkinFile = value;
    if (ComponentState().Contains(csDesigning)) {
        // Naming a file at design time discards the stored package.
        if (!value.empty()) FSkinStream.Clear();
        // The designer keeps only the name; the file is opened at run time.
        return;
    }
    if (!FileExists(value)) return;
    FSkinStream.Clear();
    FSkinStream.LoadFromFile(value);
    LoadSkin();
    // Only the main component asks for the change to be applied; for another one the ModelChanged
    // event from LoadSkin is all that is sent. While a form is being read ApplySkinChange does
    // nothing, so the property can be set from a stored form.
    if (FSkinFormtype == sfMainform) ApplySkinChange();
}

void TSkinData::Loaded() {
    TComponent::Loaded();
    if (ComponentState().Contains(csDesigning)) return;
    // A stored switch of the main component means nothing without a skin: the field only, no request.
    if (FSkinFormtype == sfMainform && FActive && FSkinEmpty) FActive = false;
    // Comes after the switch has been corrected, so the manager sees the value that holds.
    TellSkinManager(*this, TSkinDataEvent::Loaded);
}

void TSkinData::SetActive(bool value) {
    // Setting the same value again sends no second event.
    if (value == FActive) return;
    FActive = value;
    // The field is already set here: a value read from a form is kept without an event, and the
    // manager can read it when Loaded reports.
    if (ComponentState().Contains(csDesigning) || ComponentState().Contains(csReading)) return;
    // A dialog's component keeps its switch to itself; turning it on or off sends nothing.
    if (FSkinFormtype == sfDialog) return;
    TellSkinManager(*this, value ? TSkinDataEvent::SwitchedOn : TSkinDataEvent::SwitchedOff);
}

void TSkinData::ApplySkinChange() {
    // Works as the common gate for such requests: in the designer there is nothing to apply, and
    // during reading other properties may not have arrived yet.
    if (ComponentState().Contains(csDesigning) || ComponentState().Contains(csReading)) return;
    TellSkinManager(*this, TSkinDataEvent::SkinChanged);
}

void TSkinData::DoSkinChanged() {
    // An event with no handler is skipped, since calling an empty one would fail.
    if (OnSkinChanged) OnSkinChanged(this);
}

// Decides whether a window of the given class name is skinned. The caller passes its own answer in
// doSkin, and the built-in rules can only turn it to false, so a name they do not know keeps the
// caller's answer.
void TSkinData::DoFormSkin(const String& name, bool& doSkin) {
    if (OnFormSkin) {
        OnFormSkin(this, name, doSkin);
        // A handler replaces the built-in rules altogether, even when it leaves doSkin as it was;
        // it must refuse the names below itself if they are to stay without a skin.
        return;
    }
    // The whole name must match here, while below the first three letters are enough: with
    // xcFastReport switched on, a name such as TfrSample is refused. Both comparisons depend on
    // upper and lower case.
    if (name == "SysMonthCal32")
        doSkin = false;
    else if (FSkinControls.Contains(xcFastReport) && name.starts_with("Tfr"))
        doSkin = false;
}

} // namespace veneer
