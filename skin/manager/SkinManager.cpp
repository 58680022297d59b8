#include "skin/manager/SkinManager.h"

#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/SkinMessages.h"
#include "skin/frame/WindowClass.h"
#include "skin/menus/WinSkinPopMenu.h"
#include "ui/controls/Form.h"
#include "ui/controls/Screen.h"

#include <algorithm>
#include <utility>

namespace veneer {

TSkinManage* SkinManager = nullptr;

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
    FState = TManagerState::Closing;
    FTimer.reset();
    if (FHook) UnhookWindowsHookEx(std::exchange(FHook, nullptr));
    // A popup window still alive must not keep calling a freed popup skin. Form skins belong to their
    // forms (or were freed by a deactivation) and the components to their owners; they ask nothing of
    // the manager from now on.
    for (const auto& popup : FPopups)
        popup->Detach();
    FPopups.clear();
    for (TWinSkinForm* skin : FForms)
        skin->ManagerGone();
}

void TSkinManage::RegisterSkinData(TSkinData* data) {
    if (std::find(FSkinDatas.begin(), FSkinDatas.end(), data) == FSkinDatas.end()) FSkinDatas.push_back(data);
}

void TSkinManage::UnregisterSkinData(TSkinData* data) {
    std::erase(FSkinDatas, data);
    // A component that goes away takes its pending request along: the timer must not call it.
    if (FPendingSkinData == data) {
        FPendingSkinData = nullptr;
        FPendingAction = TSkinAction::None;
        if (!FReleasePending) FTimer->SetEnabled(false);
    }
}

void TSkinManage::InstallHook() {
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
    const HWND window = reinterpret_cast<HWND>(wParam);
    switch (code) {
    case HCBT_CREATEWND:
        if (WindowClassName(window) == "#32768") CreatePopupSkin(window);
        break;
    case HCBT_DESTROYWND: DestroyPopupSkin(window); break;
    case HCBT_ACTIVATE:
        MarkReady();
        SkinWindow(window);
        break;
    default: break;
    }
}

void TSkinManage::MarkReady() {
    if (FState == TManagerState::NotReady) FState = TManagerState::Ready;
}

void TSkinManage::Request(TSkinAction action, TSkinData& requester) {
    FPendingAction = action;
    FPendingSkinData = &requester;
    if (FState != TManagerState::NotReady) {
        FTimer->SetEnabled(true);
        return;
    }
    // No window has been activated yet: the hook skins windows as they are, so only the switch counts.
    if (action == TSkinAction::Activate) FEnabled = true;
    if (action == TSkinAction::Deactivate) FEnabled = false;
}

bool TSkinManage::TimerRunning() const {
    return FTimer->Enabled();
}

void TSkinManage::RunPendingAction() {
    if (std::exchange(FReleasePending, false)) PurgeDeadFormSkins();
    FTimer->SetEnabled(false);
    if (!FPendingSkinData) return; // a tick that was only for a release
    // Taken off before the handler runs, so that a request made from OnSkinChanged stays pending.
    TSkinData& requester = *std::exchange(FPendingSkinData, nullptr);
    switch (std::exchange(FPendingAction, TSkinAction::None)) {
    case TSkinAction::Activate: ActivateForms(requester); break;
    case TSkinAction::Deactivate: DeactivateForms(requester); break;
    case TSkinAction::Reskin: ReskinForms(requester); break;
    case TSkinAction::Purge: PurgeDeadFormSkins(); break;
    case TSkinAction::None: break;
    }
    requester.DoSkinChanged();
}

void TSkinManage::ActivateForms(TSkinData& requester) {
    FEnabled = true;
    FSweeping = true;
    const bool onlyThisForm = requester.SkinFormtype() == sfOnlyThisForm;
    if (!onlyThisForm) PurgeDeadFormSkins();
    for (int i = Screen->FormCount() - 1; i >= 0; --i) {
        TCustomForm* form = Screen->Forms(i);
        if (onlyThisForm) {
            if (form != requester.Owner()) continue;
            SkinScreenForm(form);
            break;
        }
        SkinScreenForm(form);
        // Skinning may close or free forms; the index must stay inside the list.
        i = std::min(i, Screen->FormCount());
    }
    FSweeping = false;
}

void TSkinManage::DeactivateForms(TSkinData& requester) {
    FEnabled = false;
    PurgeDeadFormSkins();
    const bool onlyThisForm = requester.SkinFormtype() == sfOnlyThisForm;
    for (std::size_t i = FForms.size(); i-- > 0;) {
        if (i >= FForms.size()) continue;
        TWinSkinForm* skin = FForms[i];
        if (onlyThisForm && skin->SkinData() != &requester) continue;
        DetachAndFree(skin);
        if (onlyThisForm) break;
    }
}

void TSkinManage::ReskinForms(TSkinData& requester) {
    PurgeDeadFormSkins();
    if (requester.SkinFormtype() == sfOnlyThisForm) {
        for (TWinSkinForm* skin : FForms) {
            if (skin->SkinData() != &requester || skin->ReleaseRequested()) continue;
            // The buttons stay until LoadFrameMetrics makes them again: a skin that failed to load
            // leaves the model, and the buttons, as they were.
            skin->LoadFrameMetrics();
            skin->ApplySkin();
            break;
        }
        return;
    }
    // Every frame is measured before any is applied: applying resizes windows, which repaints them.
    std::vector<TWinSkinForm*> reskinned;
    for (TWinSkinForm* skin : FForms) {
        if (skin->SkinData() != &requester || skin->ReleaseRequested()) continue;
        skin->LoadFrameMetrics();
        reskinned.push_back(skin);
    }
    for (TWinSkinForm* skin : reskinned)
        if (std::find(FForms.begin(), FForms.end(), skin) != FForms.end()) skin->ApplySkin();
}

bool TSkinManage::SkinWindow(HWND window) {
    if (!FEnabled) return false;
    if (MarkedSkinned(window)) return false;
    PurgeDeadFormSkins();
    if (TWinSkinForm* skin = FindFormSkin(window)) {
        // Asked to go while busy and wanted again before it went: it stays.
        if (skin->ReleaseRequested()) skin->CancelRelease();
        return false;
    }
    TCustomForm* form = FindScreenForm(window);
    if (!FSweeping && IsPlainChildWindow(window)) return false;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    if ((bounds.right - bounds.left) * (bounds.bottom - bounds.top) == 0) return false;
    if (form && form->Tag() == 99) return false; // this value is fixed, apart from DisableTag
    const String className = WindowClassName(window);
    if (className == "TApplication") return false;
    if (!AcceptWindowClass(className)) return false;
    TSkinData* skinData = ChooseSkinData(window);
    if (!skinData || skinData->SkinEmpty()) return false;

    auto skin = std::make_unique<TWinSkinForm>(form, window, *this);
    // Listed before attaching: an activation that reaches the hook during the attach finds the window
    // taken instead of skinning it a second time.
    FForms.push_back(skin.get());
    try {
        if (form)
            skin->AttachForm(skinData, form);
        else
            skin->AttachWindow(skinData);
    } catch (...) {
        // The window stays unskinned and the half-made skin goes (it also leaves its owner form).
        std::erase(FForms, skin.get());
        try {
            skin->Detach();
        } catch (...) {
        }
        return false;
    }
    skin.release(); // the form owns it, or this list frees it later
    PostMessageW(window, WM_SKINFINISH, 0, 1000);
    return true;
}

bool TSkinManage::SkinScreenForm(TCustomForm* form) {
    if (!form->Visible() || !form->HandleAllocated()) return false;
    const HWND window = form->Handle();
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) && form->FormStyle() != fsMDIChild) return false;
    return SkinWindow(window);
}

bool TSkinManage::SkinOwnerForm(TComponent* owner) {
    auto* form = dynamic_cast<TCustomForm*>(owner);
    if (!form) return false;
    return SkinWindow(form->Handle());
}

TSkinData* TSkinManage::ChooseSkinData(HWND window) const {
    TSkinData* match = nullptr;
    for (TSkinData* data : FSkinDatas) {
        if (data->SkinFormtype() != sfOnlyThisForm) continue;
        auto* owner = dynamic_cast<TWinControl*>(data->Owner());
        if (owner && owner->HandleAllocated() && owner->Handle() == window) match = data;
    }
    if (match) return match;
    const String className = LowerCase(WindowClassName(window));
    if (className == "tmessageform" || className == "#32770") {
        for (TSkinData* data : FSkinDatas)
            if (data->SkinFormtype() == sfDialog) match = data;
        if (match) return match;
    }
    for (TSkinData* data : FSkinDatas)
        if (data->SkinFormtype() == sfMainform) match = data;
    if (match) return match;
    return FSkinDatas.empty() ? nullptr : FSkinDatas.front();
}

bool TSkinManage::AcceptWindowClass(const String& name) const {
    for (TSkinData* data : FSkinDatas) {
        if (data->SkinFormtype() != sfMainform) continue;
        bool doSkin = true;
        data->DoFormSkin(name, doSkin);
        return doSkin;
    }
    return true;
}

bool TSkinManage::IsPlainChildWindow(HWND window) {
    if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) return false;
    return LowerCase(WindowClassName(GetParent(window))) != "mdiclient";
}

TWinSkinForm* TSkinManage::FindFormSkin(HWND window) const {
    for (TWinSkinForm* skin : FForms)
        if (skin->Handle() == window) return skin;
    return nullptr;
}

TCustomForm* TSkinManage::FindScreenForm(HWND window) {
    // A form without a window cannot be this one, so no window is made to compare.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* form = Screen->Forms(i);
        if (form->HandleAllocated() && form->Handle() == window) return form;
    }
    return nullptr;
}

void TSkinManage::RemoveFormSkin(HWND window) {
    const auto found = std::find_if(FForms.begin(), FForms.end(),
                                    [&](TWinSkinForm* skin) { return skin->Handle() == window; });
    if (found != FForms.end()) FForms.erase(found);
}

void TSkinManage::SkinModelChanged(const TSkinData& data) {
    for (TWinSkinForm* skin : FForms)
        if (skin->SkinData() == &data) skin->SkinModelChanged();
}

void TSkinManage::PurgeDeadFormSkins() {
    for (std::size_t i = FForms.size(); i-- > 0;) {
        if (i >= FForms.size()) continue;
        TWinSkinForm* skin = FForms[i];
        if (skin->Busy()) continue; // freed once its own handling has returned
        if (skin->Dead()) {
            FForms.erase(FForms.begin() + static_cast<std::ptrdiff_t>(i));
            delete skin; // a form that owns it is told and forgets it
        } else if (skin->ReleaseRequested()) {
            DetachAndFree(skin);
        }
    }
}

void TSkinManage::DetachAndFree(TWinSkinForm* skin) {
    if (skin->Busy()) {
        skin->RequestRelease();
        return;
    }
    const HWND window = skin->Handle();
    skin->Detach();
    if (IsWindow(window)) {
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
    }
    std::erase(FForms, skin);
    delete skin;
}

void TSkinManage::ScheduleRelease() {
    FReleasePending = true;
    FTimer->SetEnabled(true);
}

const TBitmap* TSkinManage::FallbackIcon() const {
    const TBitmap* icon = nullptr;
    for (const TSkinData* data : FSkinDatas)
        if (data->SkinFormtype() == sfMainform && !data->FallbackIcon.Empty()) icon = &data->FallbackIcon;
    return icon;
}

void TSkinManage::SetMdiClient(HWND client, TComponent* mainForm) {
    FMdiClient = client;
    FMdiMainForm = mainForm;
}

void TSkinManage::ReleaseMdiClient(HWND client) {
    if (!client || client != FMdiClient) return;
    FMdiClient = nullptr;
    FMdiMainForm = nullptr;
}

void TSkinManage::SetMdiChildMaximized(bool value) {
    if (value == FMdiChildMaximized) return;
    FMdiChildMaximized = value;
    for (TWinSkinForm* skin : FForms)
        skin->MdiChildrenMaximizedChanged(value);
}

int TSkinManage::CountMdiChildSkins() const {
    return static_cast<int>(
        // A child whose window is gone counts no more, though its skin waits to be purged.
        std::count_if(FForms.begin(), FForms.end(), [](TWinSkinForm* skin) {
            return skin->IsMdiChild() && skin->State() != TFormSkinState::Destroying && !skin->Dead();
        }));
}

} // namespace veneer
