// The manager's side of the skin data link (skin/data/SkinManagerLink.h): what a component's loading,
// switching, new skin and end do to the manager. Its object is linked whole into every program that
// links the window layer, and installs the link before main.
#include "skin/data/SkinData.h"
#include "skin/data/SkinManagerLink.h"
#include "skin/manager/SkinManager.h"

namespace veneer {

namespace {

void HearLoaded(TSkinData& data) {
    TSkinManage& manager = EnsureSkinManager();
    manager.RegisterSkinData(&data);
    if (data.SkinFormtype() != sfMainform) {
        manager.SetEnabled(true);
        manager.MarkReady();
        manager.SkinOwnerForm(data.Owner());
        return;
    }
    manager.InstallHook();
    // A stored Active without a usable skin was already turned off by the component.
    if (data.Active()) manager.Request(TSkinAction::Activate, data);
}

void HearSwitch(TSkinData& data, bool value) {
    // The first contact of a component whose Loaded has not reached a manager.
    if (!SkinManager) data.Loaded();
    // Switching on without a skin keeps the value and asks nothing.
    if (value && data.SkinEmpty()) return;
    SkinManager->Request(value ? TSkinAction::Activate : TSkinAction::Deactivate, data);
}

void HearSkinChanged(TSkinData& data) {
    if (!SkinManager) data.Loaded();
    SkinManager->Request(TSkinAction::Reskin, data);
}

void HearSkinData(TSkinData& data, TSkinDataEvent event) {
    switch (event) {
    case TSkinDataEvent::Loaded: HearLoaded(data); break;
    case TSkinDataEvent::SwitchedOn: HearSwitch(data, true); break;
    case TSkinDataEvent::SwitchedOff: HearSwitch(data, false); break;
    case TSkinDataEvent::SkinChanged: HearSkinChanged(data); break;
    case TSkinDataEvent::ModelChanged:
        if (SkinManager) SkinManager->SkinModelChanged(data);
        break;
    case TSkinDataEvent::Destroyed:
        if (SkinManager) SkinManager->UnregisterSkinData(&data);
        break;
    }
}

struct TSkinManagerLinkInstaller {
    TSkinManagerLinkInstaller() { InstallSkinManagerLink(HearSkinData); }
} Installer;

} // namespace

} // namespace veneer
