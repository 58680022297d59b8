// The skin manager: the one process-wide object that decides which windows are skinned and when. It
// keeps the registered skin data components, holds the CBT hook of the GUI thread and carries out
// switching requests from its 250 ms timer, never inside the property setter that asked.
#pragma once

#include "skin/forms/FormSkinManager.h"
#include "skin/menus/WinSkinPopMenu.h"
#include "ui/core/Text.h"
#include "ui/core/Timer.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace veneer {

class TComponent;
class TCustomForm;
class TSkinData;
class TBitmap;
class TWinSkinForm; // a form skin (skin/forms)

// What a request asks of the manager (the numbers are the skin format's).
enum class TSkinAction : std::uint8_t { None = 0, Activate = 1, Deactivate = 2, Reskin = 3, Purge = 6 };
// Nothing activated yet (requests only switch Enabled), activated (the hook saw a window activated; a
// component for one form counts itself in on loading), or the manager is being freed.
enum class TManagerState : std::uint8_t { NotReady, Ready, Closing };
inline constexpr unsigned SkinActionDelay = 250; // milliseconds; every request waits this long

// The form skins and the popup skins know it only through the two interfaces it hands them.
class TSkinManage final : public TFormSkinManager, public TPopupSkinOwner {
public:
    TSkinManage();
    ~TSkinManage();
    TSkinManage(const TSkinManage&) = delete;
    TSkinManage& operator=(const TSkinManage&) = delete;

    // The components, in the order their Loaded ran; a component is listed once.
    void RegisterSkinData(TSkinData* data);
    // Drops the component, and the request it left pending.
    void UnregisterSkinData(TSkinData* data);
    const std::vector<TSkinData*>& SkinDatas() const { return FSkinDatas; }

    // The CBT hook of the calling thread; a second call keeps the hook already installed.
    void InstallHook();
    HHOOK Hook() const { return FHook; }

    // Whether new windows may be skinned.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    TManagerState State() const { return FState; }
    // From now on requests go through the timer (the first activation, or a component for one form
    // loaded); a manager being freed stays so.
    void MarkReady();

    // Asks for `action` on behalf of `requester` (the last request wins). Once a window has been
    // activated the timer carries it out, then the requester's DoSkinChanged; before that only
    // activation and deactivation count, as Enabled.
    void Request(TSkinAction action, TSkinData& requester);
    // What waits to be carried out, and for whom (nullptr when no request waits).
    TSkinAction PendingAction() const { return FPendingAction; }
    TSkinData* PendingRequester() const { return FPendingSkinData; }
    // Whether the timer runs, for a request or for a release.
    bool TimerRunning() const;
    // Whether a form skin waits for the timer to be freed.
    bool ReleasePending() const { return FReleasePending; }
    // The timer's work: the releases that wait, the pending request, then the requester's DoSkinChanged.
    void RunPendingAction();

    // Skins `window` now, when every rule lets it; true when a form skin was attached.
    bool SkinWindow(HWND window) override;
    // Skins a visible form (an MDI child, or a form that is not a child window).
    bool SkinScreenForm(TCustomForm* form);
    // Skins the form that owns a component of another scope than the main form.
    bool SkinOwnerForm(TComponent* owner);
    // The component whose skin paints `window`, or nullptr.
    TSkinData* ChooseSkinData(HWND window) const;
    // Whether windows of class `name` are skinned (the main component's OnFormSkin and refusals).
    bool AcceptWindowClass(const String& name) const;
    // A child window that is not an MDI child.
    static bool IsPlainChildWindow(HWND window);
    // Every form skin made here and not yet freed, in creation order.
    const std::vector<TWinSkinForm*>& FormSkins() const { return FForms; }
    TWinSkinForm* FindFormSkin(HWND window) const override;
    // The form whose window is `window`, or nullptr. Makes no window.
    static TCustomForm* FindScreenForm(HWND window);
    // Takes a form skin off the list without freeing it (its destructor calls this).
    void RemoveFormSkin(HWND window) override;
    // `data` has a new model: every form skin drawing from it drops what it cached from the old one.
    void SkinModelChanged(const TSkinData& data);
    // Frees the form skins whose windows are gone, and detaches and frees those whose release waited
    // for their own message handling to return.
    void PurgeDeadFormSkins();
    // Detaches and frees `skin`; a busy one is asked to go and freed later (see TWinSkinForm::Busy).
    void DetachAndFree(TWinSkinForm* skin);
    // A form skin asked to go is no longer busy: the timer frees it on its next tick.
    void ScheduleRelease() override;
    // The fallback icon of the last main-form component that has one, or nullptr.
    const TBitmap* FallbackIcon() const override;

    // Popup-menu windows ("#32768"), skinned as they are created.
    bool CreatePopupSkin(HWND window);
    bool DestroyPopupSkin(HWND window);
    bool IsPopupSkinned(HWND window) const;
    const std::vector<std::unique_ptr<TWinSkinPopMenu>>& PopupSkins() const { return FPopups; }
    bool PopupSkinning() const override { return FEnabled; }

    // The MDI frame whose client window a form skin subclasses (one per process), and its form.
    void SetMdiClient(HWND client, TComponent* mainForm) override;
    // Forgets them when `client` is the one held.
    void ReleaseMdiClient(HWND client) override;
    HWND MdiClient() const { return FMdiClient; }
    TComponent* MdiMainForm() const { return FMdiMainForm; }
    // Whether the MDI children are maximized; a change tells every form skin.
    bool MdiChildMaximized() const override { return FMdiChildMaximized; }
    void SetMdiChildMaximized(bool value) override;
    int CountMdiChildSkins() const override;

private:
    static LRESULT CALLBACK CbtHookProc(int code, WPARAM wParam, LPARAM lParam);
    void CbtHook(int code, WPARAM wParam, LPARAM lParam);

    void ActivateForms(TSkinData& requester);
    void DeactivateForms(TSkinData& requester);
    void ReskinForms(TSkinData& requester);

    std::unique_ptr<TTimer> FTimer;
    HHOOK FHook = nullptr;
    std::vector<TWinSkinForm*> FForms;                     // every form skin made here, in creation order
    std::vector<std::unique_ptr<TWinSkinPopMenu>> FPopups; // one per skinned popup-menu window
    std::vector<TSkinData*> FSkinDatas;                    // not owned
    bool FEnabled = false;                                 // new windows may be skinned
    bool FSweeping = false;                                // an activation sweep is skinning existing forms
    TManagerState FState = TManagerState::NotReady;
    bool FMdiChildMaximized = false;
    HWND FMdiClient = nullptr;
    TComponent* FMdiMainForm = nullptr;
    TSkinAction FPendingAction = TSkinAction::None;
    TSkinData* FPendingSkinData = nullptr; // the requester of FPendingAction
    bool FReleasePending = false;          // a form skin waits to be freed
};

// The instance, or nullptr before the first skin data component has loaded at run time.
extern TSkinManage* SkinManager;
TSkinManage& EnsureSkinManager();
// Frees the instance (also done when the program ends).
void FreeSkinManager();

} // namespace veneer
