// The subclass of an MDI frame's client window while the frame is skinned: it learns when children are
// created, destroyed, arranged or change the frame's menu, skins a new child on the menu refresh that
// follows its creation, and keeps the system's scroll bars off the client.
#pragma once

#include "ui/controls/WndMethod.h"
#include "ui/core/Liveness.h"

#include <windows.h>

namespace veneer {

class TFormSkinManager;
class TSkinData;
class TWindowSubclass;
class TWinSkinMenu;

// What the client's subclass needs of the frame's skin.
class TMdiFrameHost {
public:
    virtual HWND MdiFrameWindow() const = 0;
    // The frame's own frame is drawn by the skin.
    virtual bool MdiFrameSkinned() const = 0;
    virtual TSkinData* MdiSkinData() const = 0;
    // The manager that made the frame's skin, or nullptr once it has gone.
    virtual TFormSkinManager* MdiManager() const = 0;
    virtual bool MdiActiveChildMaximized() const = 0;
    // The frame's skinned menu bar, or nullptr.
    virtual TWinSkinMenu* MdiMenuBar() const = 0;
    // The bar was built again: the frame repaints it.
    virtual void MdiMenuBarRebuilt() = 0;
    // The client window is going: the frame lets go of the subclass (it is freed inside this call).
    virtual void MdiClientDestroyed() = 0;

protected:
    ~TMdiFrameHost() = default;
};

class TMdiClientHook {
public:
    // Subclasses `client`; the skin data's MenuUpdate as it is now comes back when the last child goes.
    TMdiClientHook(HWND client, TMdiFrameHost& frame);
    // Gives the client its procedure back (or leaves a forwarder when someone subclassed it after us) and
    // the skin data its MenuUpdate.
    ~TMdiClientHook();
    TMdiClientHook(const TMdiClientHook&) = delete;
    TMdiClientHook& operator=(const TMdiClientHook&) = delete;

    HWND Client() const { return FClient; }
    // A child created through the client and not yet skinned, or nullptr.
    HWND NewChild() const { return FNewChild; }

private:
    void ClientWndProc(TMessage& message);
    // The client's previous procedure; false when this hook (and the frame's skin that owns it) was
    // freed meanwhile: a child's creation or destruction runs the program's handlers, modal loops too.
    bool CallPrevious(TMessage& message);
    void WMNCCalcSize(TMessage& message);
    void WMMdiCreate(TMessage& message);
    void WMMdiDestroy(TMessage& message);
    void WMMdiArrange(TMessage& message);
    void WMMdiSetMenu(TMessage& message, HMENU frameMenu);
    void WMMdiRefreshMenu(TMessage& message);

    HWND FClient;
    TMdiFrameHost& FFrame;
    TWindowSubclass* FSubclass = nullptr;
    HWND FNewChild = nullptr;
    bool FSavedMenuUpdate = false;
    TLiveness FLiveness;
};

} // namespace veneer
