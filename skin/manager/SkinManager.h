// The skin manager: the one process-wide object that decides which windows are skinned and when. It
// keeps the registered skin data components, holds the CBT hook of the GUI thread and carries out
// switching requests from its 250 ms timer, never inside the property setter that asked.
#pragma once

#include "ui/core/Text.h"
#include "ui/core/Timer.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace veneer {

class TComponent;
class TCustomForm;
class TSkinData;
class TBitmap;
class TWinSkinForm;    // a form skin (skin/forms)
class TWinSkinPopMenu; // a skinned popup-menu window (skin/menus)

// The requests RequestAction takes.
enum TSkinAction : int {
    SkinActionActivate = 1,
    SkinActionDeactivate = 2,
    SkinActionReskin = 3,
    SkinActionPurge = 6
};
// What FReady holds: nothing activated yet (requests only switch FEnabled), activated (the hook saw a window
// activated; a component for one form counts itself in on loading), or the manager is being freed.
inline constexpr int ManagerNotReady = 0;
inline constexpr int ManagerReady = 1;
inline constexpr int ManagerClosing = 4;
inline constexpr unsigned SkinActionDelay = 250; // milliseconds; every caller waits this long

class TSkinManage {
public:
    TSkinManage();
    ~TSkinManage();
    TSkinManage(const TSkinManage&) = delete;
    TSkinManage& operator=(const TSkinManage&) = delete;

    // The components, in the order their Loaded ran; a component is listed once.
    void RegisterSkinData(TSkinData* data);
    // Drops the component, and the request it left pending.
    void UnregisterSkinData(TSkinData* data);

    // The CBT hook of the calling thread; a second call keeps the hook already installed.
    void InstallHook();

    // Stores the request (the last one wins) and, once a window has been activated, starts the timer
    // that carries it out. Before that only activation and deactivation count, as FEnabled. The
    // requester names itself in FPendingSkinData.
    void RequestAction(int action, unsigned interval);
    // The timer's work: the pending request, then the requester's DoSkinChanged.
    void RunPendingAction();

    // Skins `window` now, when every rule lets it; true when a form skin was attached.
    bool SkinWindow(HWND window);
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
    TWinSkinForm* FindFormSkin(HWND window) const;
    // The form whose window is `window`, or nullptr. Makes no window.
    static TCustomForm* FindScreenForm(HWND window);
    // Takes a form skin off the list without freeing it (its destructor calls this).
    void RemoveFormSkin(HWND window);
    // `data` has a new model: every form skin drawing from it drops what it cached from the old one.
    void SkinModelChanged(const TSkinData& data);
    // Frees the form skins whose windows are gone, and detaches and frees those whose release waited
    // for their own message handling to return.
    void PurgeDeadFormSkins();
    // Detaches and frees `skin`; a busy one is asked to go and freed later (see TWinSkinForm::Busy).
    void DetachAndFree(TWinSkinForm* skin);
    // A form skin asked to go is no longer busy: the timer frees it on its next tick.
    void ScheduleRelease();

    // Popup-menu windows ("#32768"), skinned as they are created.
    bool CreatePopupSkin(HWND window);
    bool DestroyPopupSkin(HWND window);
    bool IsPopupSkinned(HWND window) const;
    // The background picture of the open popup menu showing `menu`, or nullptr.
    TBitmap* FindPopupBackground(HMENU menu) const;
    void MarkPopupsOwnerDrawn();

    // MDI bookkeeping.
    void SetMdiChildMaximized(bool value);
    int CountMdiChildSkins() const;
    // From now on requests go through the timer (the first activation, or a component for one form
    // loaded); a manager being freed stays so.
    void MarkReady();

    std::unique_ptr<TTimer> FTimer;
    HHOOK FHook = nullptr;
    std::vector<TWinSkinForm*> FForms;                     // every form skin made here, in creation order
    std::vector<std::unique_ptr<TWinSkinPopMenu>> FPopups; // one per skinned popup-menu window
    std::vector<TSkinData*> FSkinDatas;                    // not owned
    bool FEnabled = false;                                 // new windows may be skinned
    bool FSweeping = false;                                // an activation sweep is skinning existing forms
    int FReady = ManagerNotReady;                          // see ManagerReady
    bool FPopupTracking = false;
    bool FMdiChildMaximized = false;
    HWND FMdiClient = nullptr;
    TComponent* FMdiMainForm = nullptr;
    int FPendingAction = 0;
    bool FRequestWaiting = false; // the timer runs for a request
    bool FReleasePending = false; // a form skin waits to be freed
    TSkinData* FPendingSkinData = nullptr;

private:
    static LRESULT CALLBACK CbtHookProc(int code, WPARAM wParam, LPARAM lParam);
    void CbtHook(int code, WPARAM wParam, LPARAM lParam);

    void ActivateForms(TSkinData& requester);
    void DeactivateForms(TSkinData& requester);
    void ReskinForms(TSkinData& requester);
};

// The instance, or nullptr before the first skin data component has loaded at run time.
extern TSkinManage* SkinManager;
TSkinManage& EnsureSkinManager();
// Frees the instance (also done when the program ends).
void FreeSkinManager();

// GetVersion as InstallHook found it; the top bit marks the Windows 9x family. IsWinNT lives with the
// wide-text helper (skin/data/DrawTextWide.h).
extern DWORD WindowsVersion;

} // namespace veneer
