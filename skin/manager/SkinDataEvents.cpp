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
        manager.FEnabled = true;
        manager.MarkReady();
        manager.SkinOwnerForm(data.Owner());
        return;
    }
    manager.InstallHook();
    // A stored Active without a usable skin was already turned off by the component.
    if (!data.Active()) return;
    manager.RequestAction(SkinActionActivate, SkinActionDelay);
    // Named here too, so that a request the timer carries out has its requester.
    manager.FPendingSkinData = &data;
}

void HearSwitch(TSkinData& data, bool value) {
    // The first contact of a component whose Loaded has not reached a manager.
    if (!SkinManager) data.Loaded();
    const int action = value ? SkinActionActivate : SkinActionDeactivate;
    if (data.SkinFormtype() == sfMainform) {
        if (value && data.SkinEmpty()) return;
        SkinManager->RequestAction(action, SkinActionDelay);
        SkinManager->FPendingSkinData = &data;
    } else {
        SkinManager->FPendingSkinData = &data;
        if (!(value && data.SkinEmpty())) SkinManager->RequestAction(action, SkinActionDelay);
    }
}

void HearSkinChanged(TSkinData& data) {
    if (!SkinManager) data.Loaded();
    SkinManager->FPendingSkinData = &data;
    SkinManager->RequestAction(SkinActionReskin, SkinActionDelay);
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
