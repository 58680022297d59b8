// TSkinData: the one component an application drops on a form to get skinned windows. It holds the
// skin package (stored in the form as "SkinStream" or loaded from a skin file), turns it into the
// element model that every painter reads, carries the engine's settings, and hands switching on and
// off to the skin manager (through SkinManagerLink.h).
#pragma once

#include "skin/data/SkinModel.h"
#include "ui/core/Component.h"
#include "ui/core/Stream.h"
#include "ui/core/Strings.h"
#include "ui/graphics/ImageList.h"

namespace veneer {

VENEER_ENUM(TSkinFormType, sfMainform, sfOnlyThisForm, sfDialog)

// The families of windows that are skinned; xcFastReport works the other way round (when present,
// windows whose class begins with "Tfr" are left alone).
VENEER_ENUM(TSkinControlType, xcMainMenu, xcPopupMenu, xcToolbar, xcControlbar, xcCombo, xcCheckBox,
            xcRadioButton, xcProgress, xcScrollbar, xcEdit, xcButton, xcBitBtn, xcSpeedButton, xcPanel,
            xcGroupBox, xcStatusBar, xcTab, xcSystemMenu, xcFastReport)
using TSkinControlTypes = TSet<TSkinControlType>;

class TSkinData;

// Asked whether windows of class `name` are skinned; `doSkin` arrives true.
using TOnFormSkin = TEvent<void(TObject* sender, const String& name, bool& doSkin)>;
// Lets the application supply the skin of a control: `form` is the component whose components are
// being walked, `controlClass` the control's class name in upper case. Leaving `skinnedControl` null
// lets the built-in mapping run.
using TOnSkinControl =
    TEvent<void(TComponent* sender, TSkinData* skinData, TComponent* form, TComponent* control,
                const String& controlClass, TComponent*& skinnedControl)>;

inline constexpr const char* SkinDataVersion = "2.69.9.27";
inline constexpr const char* MenuGlyphsResource = "CORVANEMENU";

class TSkinData : public TComponent, public TSkinModel {
    VENEER_CLASS(TSkinData, TComponent)
public:
    explicit TSkinData(TComponent* owner);
    ~TSkinData() override;

    // Published properties.
    bool Active() const { return FActive; }
    void SetActive(bool value);
    int DisableTag() const { return FDisableTag; }
    void SetDisableTag(int value) { FDisableTag = value; }
    TSkinControlTypes SkinControls() const { return FSkinControls; }
    void SetSkinControls(TSkinControlTypes value) { FSkinControls = value; }
    TStrings* Skin3rd() const { return FSkin3rd.get(); }
    void SetSkin3rd(const TStrings& lines); // copies the lines
    const String& SkinFile() const { return FSkinFile; }
    void SetSkinFile(const String& value);
    String SkinStore() const; // "(Good)" only in design mode with a stored package, else "(none)"
    void SetSkinStore(const String&) {}
    TSkinFormType SkinFormtype() const { return FSkinFormtype; }
    void SetSkinFormtype(TSkinFormType value) { FSkinFormtype = value; }
    const String& Version() const { return FVersion; }
    void SetVersion(const String&) {}
    bool MenuUpdate() const { return FMenuUpdate; }
    void SetMenuUpdate(bool value) { FMenuUpdate = value; }
    TOnFormSkin OnFormSkin;
    TNotifyEvent OnSkinChanged;
    TOnSkinControl OnSkinControl;

    // Unpacks and parses the stored package. False when the package was refused (older format) or in
    // design mode; FSkinEmpty is then true and the previous model stays. Decoding errors and bitmaps
    // that do not decode raise, and the previous model stays as well.
    bool LoadSkin();
    // Why the last LoadSkin refused the stored package; empty after one that loaded.
    const String& RefusalReason() const { return FRefusalReason; }
    // After a new skin was loaded at run time: the manager re-skins the forms 250 ms later.
    void ApplySkinChange();
    // Fires OnSkinChanged; the skin manager calls it after carrying out a request.
    void DoSkinChanged();
    // Whether windows of class `name` are skinned: OnFormSkin decides when assigned; otherwise
    // month calendars, and with xcFastReport windows whose class begins with "Tfr", are not.
    void DoFormSkin(const String& name, bool& doSkin);

    void DefineProperties(TFiler& filer) override;

    // The stored package: a 4-byte unpacked length and the LZHUF stream, as in a skin file.
    TMemoryStream& SkinStream() { return FSkinStream; }
    // True while no usable skin is loaded.
    bool SkinEmpty() const { return FSkinEmpty; }

    // The picture of forms without an icon of their own; form skins fill and read it.
    TBitmap FallbackIcon;
    // Restore, maximize, minimize and close glyphs of the skinned system menu (resource CORVANEMENU).
    TImageList& MenuGlyphs() { return *FMenuGlyphs; }
    // While false, form skins leave the non-client area unpainted (during a menu change).
    bool NCPaintEnabled = true;

    // Registers the component with the skin manager once the owning form has been read. Public: the
    // manager runs it first when a component it has not heard from yet is switched or given a new skin.
    void Loaded() override;

private:
    void ReadSkinStream(TStream& stream);
    void WriteSkinStream(TStream& stream);

    bool FActive = false;
    int FDisableTag = 99;
    TSkinControlTypes FSkinControls;
    std::unique_ptr<TStringList> FSkin3rd;
    String FSkinFile;
    TSkinFormType FSkinFormtype = sfMainform;
    String FVersion;
    bool FMenuUpdate = true;

    TMemoryStream FSkinStream;
    bool FSkinEmpty = true;
    String FRefusalReason;
    std::unique_ptr<TImageList> FMenuGlyphs;
};

} // namespace veneer
