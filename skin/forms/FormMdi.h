// The MDI support of a form skin: an MDI frame's client window (found and subclassed while the frame
// is skinned, see MdiClientHook) and its active child, as the caption buttons on the frame's bar need
// them. It is the host the client's subclass sees.
#pragma once

#include "skin/forms/MdiClientHook.h"

#include <windows.h>

#include <memory>

namespace veneer {

class TWinSkinForm;

class TFormMdi final : private TMdiFrameHost {
public:
    explicit TFormMdi(TWinSkinForm& skin) : FSkin(skin) {}
    ~TFormMdi();
    TFormMdi(const TFormMdi&) = delete;
    TFormMdi& operator=(const TFormMdi&) = delete;

    // The window's MDI client, when it has one (the window is then an MDI frame); the manager is told.
    HWND FindClient();
    // The client is subclassed from attach until detach or the client's destruction.
    void HookClient();
    void UnhookClient() { FHook.reset(); }
    bool ClientHooked() const { return FHook != nullptr; }
    // The manager forgets the client and main form it was told of.
    void ReleaseClient();

    // Whether the frame's active child is maximized.
    bool ActiveChildMaximized() const;
    // A size command (or SC_CLOSE) to the active child.
    void SendToActiveChild(UINT command);

private:
    HWND ActiveChild() const;

    // What the client's subclass sees of the frame.
    HWND MdiFrameWindow() const override;
    bool MdiFrameSkinned() const override;
    TSkinData* MdiSkinData() const override;
    TFormSkinManager* MdiManager() const override;
    bool MdiActiveChildMaximized() const override { return ActiveChildMaximized(); }
    TWinSkinMenu* MdiMenuBar() const override;
    void MdiMenuBarRebuilt() override;
    void MdiClientDestroyed() override { FHook.reset(); }

    TWinSkinForm& FSkin;
    HWND FClient = nullptr;
    std::unique_ptr<TMdiClientHook> FHook;
};

} // namespace veneer
