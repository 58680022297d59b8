// Control discovery: gives every control of a skinned window its control skin. For a library form it
// walks the components (the application's OnSkinControl first, then the skin's Skin3rd list, then the
// class chain); for a window without one (a system dialog box) it walks the child windows and chooses
// by the kinds' window-class rules. It runs once per attach: controls made later wait for the next.
#pragma once

#include "skin/discovery/ControlKind.h"
#include "ui/core/Text.h"

#include <windows.h>

#include <string_view>

namespace veneer {

class TCanvas;
class TComponent;
class TControlSkinList;
class TCustomForm;
class TMappingHandlers;
class TSkinControl;
class TSkinData;

// What a raw child window of that class (any letter case) and style gets (SkinControls is not consulted
// for these).
TControlSkinKind RawWindowSkinKind(std::wstring_view windowClass, LONG_PTR style);

class TControlDiscovery {
public:
    // formSkin: the sender of OnSkinControl and the owner of skins that no control owns. form: the form
    // skin's library form (nullptr for a raw window), whose name marks print previews.
    TControlDiscovery(TComponent* formSkin, TCustomForm* form, TSkinData* skinData, TControlSkinList& skins,
                      TMappingHandlers& handlers, TCanvas* canvas);

    // Maps every component `container` owns, after freeing the skins whose window is gone.
    void SkinComponents(TComponent* container);
    void SkinComponent(TComponent* component, TComponent* container);
    // Whether a Skin3rd line names the class (`className` in upper case): then it decided, skin or not.
    bool SkinBySkin3rd(const String& className, TComponent* component);
    // Every direct child window of `window` with WS_CHILD.
    void SkinChildWindows(HWND window);
    void SkinChildWindow(HWND child);
    bool IsControlSkinned(TComponent* component) const;

private:
    // Carries out a rule of `kind`: its step, and the kind's skin for `component` (or the skin of the
    // kind the step chooses).
    void Apply(const TControlKind& kind, const TMappingAction& action, TComponent* component);
    // A skin of `kind` attached to `target`, a library control, as the rule says; nullptr when it cannot be.
    TSkinControl* AttachSkin(const TControlKind& kind, const TMappingAction& action, TComponent* target);
    // Every child control of `parent` gets a skin of `kind`, owned by the child.
    void SkinChildControls(TComponent* parent, TControlSkinKind kind);
    bool IsDisabledByTag(const TComponent& component) const;

    TComponent* FFormSkin;
    TCustomForm* FForm;
    TSkinData* FSkinData;
    TControlSkinList& FSkins;
    TMappingHandlers& FHandlers;
    TCanvas* FCanvas;
};

} // namespace veneer
