#include "skin/manager/SkinManager.h"

#include "skin/data/SkinData.h"

#include <algorithm>
#include <utility>

namespace veneer {

TSkinManage* SkinManager = nullptr;
DWORD WindowsVersion = 0;

namespace {

// Frees the manager when the program ends, after every form of a well-behaved program is gone.
struct TSkinManagerFinalizer {
    ~TSkinManagerFinalizer() { FreeSkinManager(); }
} Finalizer;

} // namespace

TSkinManage& EnsureSkinManager() {
    if (!SkinManager) SkinManager = new TSkinManage();
    return *SkinManager;
}

void FreeSkinManager() {
    delete std::exchange(SkinManager, nullptr);
}

TSkinManage::TSkinManage() : FTimer(std::make_unique<TTimer>(nullptr)) {
    FTimer->SetEnabled(false);
    FTimer->SetInterval(SkinActionDelay);
    FTimer->SetOnTimer([this](TObject*) { RunPendingAction(); });
}

TSkinManage::~TSkinManage() {
    FReady = 4;
    FTimer.reset();
    if (FHook) UnhookWindowsHookEx(FHook);
    // Form skins belong to their forms; popup skins and the components are not ours to free here.
}

void TSkinManage::RegisterSkinData(TSkinData* data) {
    if (std::find(FSkinDatas.begin(), FSkinDatas.end(), data) == FSkinDatas.end()) FSkinDatas.push_back(data);
}

void TSkinManage::UnregisterSkinData(TSkinData* data) {
    std::erase(FSkinDatas, data);
    // A component that goes away takes its pending request along: the timer must not call it.
    if (FPendingSkinData == data) {
        FPendingSkinData = nullptr;
        FTimer->SetEnabled(false);
    }
}

void TSkinManage::InstallHook() {
    WindowsVersion = GetVersion();
    if (!FHook) FHook = SetWindowsHookExW(WH_CBT, CbtHookProc, nullptr, GetCurrentThreadId());
}

LRESULT CALLBACK TSkinManage::CbtHookProc(int code, WPARAM wParam, LPARAM lParam) {
    HHOOK hook = nullptr;
    if (SkinManager) {
        hook = SkinManager->FHook;
        if (code >= 0) SkinManager->CbtHook(code, wParam, lParam);
    }
    // The hook never blocks creation or activation.
    return CallNextHookEx(hook, code, wParam, lParam);
}

void TSkinManage::CbtHook(int code, WPARAM wParam, LPARAM) {
    if (code == HCBT_ACTIVATE) {
        // From the first activation on, requests go through the timer.
        if (FReady == 0) FReady = 1;
        SkinWindow(reinterpret_cast<HWND>(wParam));
    }
    // Popup-menu windows (created as "#32768", destroyed with any window) come with the menu skins.
}

void TSkinManage::RequestAction(int action, unsigned interval) {
    FPendingAction = action;
    FTimer->SetInterval(interval);
    if (FReady != 0) {
        FTimer->SetEnabled(true);
        return;
    }
    // No window has been activated yet: the hook skins windows as they are, so only the switch counts.
    if (action == SkinActionActivate) FEnabled = true;
    if (action == SkinActionDeactivate) FEnabled = false;
}

void TSkinManage::RunPendingAction() {
    if (!FPendingSkinData) return;
    FTimer->SetEnabled(false);
    // Taken off before the handler runs, so that a request made from OnSkinChanged stays pending.
    TSkinData& requester = *std::exchange(FPendingSkinData, nullptr);
    switch (FPendingAction) {
    case SkinActionActivate: ActivateForms(requester); break;
    case SkinActionDeactivate: DeactivateForms(requester); break;
    case SkinActionReskin: ReskinForms(requester); break;
    case SkinActionPurge: PurgeDeadFormSkins(); break;
    default: break;
    }
    requester.DoSkinChanged();
}

void TSkinManage::ActivateForms(TSkinData& requester) {
    FEnabled = true;
    FSweeping = true;
    if (requester.SkinFormtype() != sfOnlyThisForm) PurgeDeadFormSkins();
    // The sweep that skins the forms already on screen needs the form skins (skin/forms).
    FSweeping = false;
}

void TSkinManage::DeactivateForms(TSkinData&) {
    FEnabled = false;
    PurgeDeadFormSkins();
    // Detaching the form skins in FForms comes with the form skins; until then there are none.
}

void TSkinManage::ReskinForms(TSkinData&) {
    PurgeDeadFormSkins();
    // Reloading the frame metrics of the requester's form skins comes with the form skins.
}

bool TSkinManage::SkinWindow(HWND) {
    // Form skins (skin/forms) do not exist yet: no window is skinned.
    return false;
}

bool TSkinManage::SkinOwnerForm(TComponent*) {
    // Needs the form class (ui/controls) and the form skins: no form is skinned yet.
    return false;
}

void TSkinManage::DropCaptionButtons() {
    // Each form skin in FForms frees its caption-button objects; FForms stays empty until form skins exist.
}

void TSkinManage::PurgeDeadFormSkins() {
    // Frees the form skins whose window is gone; FForms stays empty until form skins exist.
}

} // namespace veneer
