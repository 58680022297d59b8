// The skin manager: the one process-wide object that decides which windows are skinned and when. It
// keeps the registered skin data components, holds the CBT hook of the GUI thread and carries out
// switching requests from its 250 ms timer, never inside the property setter that asked.
#pragma once

#include "ui/core/Timer.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace veneer {

class TComponent;
class TSkinData;
class TWinSkinForm;    // a form skin (skin/forms)
class TWinSkinPopMenu; // a skinned popup-menu window (skin/forms)

// The requests RequestAction takes.
inline constexpr int SkinActionActivate = 1;
inline constexpr int SkinActionDeactivate = 2;
inline constexpr int SkinActionReskin = 3;
inline constexpr int SkinActionPurge = 6;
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

    // Skins `window` now; true when a form skin was attached.
    bool SkinWindow(HWND window);
    // Skins the form that owns a component of another scope than the main form.
    bool SkinOwnerForm(TComponent* owner);
    // Every form skin drops its caption-button objects: they point into records a load replaces.
    void DropCaptionButtons();
    // Frees the form skins whose windows are gone.
    void PurgeDeadFormSkins();

    std::unique_ptr<TTimer> FTimer;
    HHOOK FHook = nullptr;
    std::vector<TWinSkinForm*> FForms;     // every form skin made here, in creation order
    std::vector<TWinSkinPopMenu*> FPopups; // one per skinned popup-menu window
    std::vector<TSkinData*> FSkinDatas;    // not owned
    bool FEnabled = false;                 // new windows may be skinned
    bool FSweeping = false;                // an activation sweep is skinning existing forms
    int FReady = 0;                        // non-zero once a window has been activated
    bool FPopupTracking = false;
    bool FMdiChildMaximized = false;
    HWND FMdiClient = nullptr;
    TComponent* FMdiMainForm = nullptr;
    int FPendingAction = 0;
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

// GetVersion as InstallHook found it; the top bit marks the Windows 9x family.
extern DWORD WindowsVersion;

} // namespace veneer
