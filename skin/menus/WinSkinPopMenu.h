// The skin of one popup-menu window (class "#32768"): paints its 3-pixel frame and background from the
// skin's MenuBackground element and keeps that picture, from which the owner-drawn items take theirs.
// The attached popup skins of the thread are listed here, so that item painting finds them without
// asking whoever made them.
#pragma once

#include "ui/controls/Messages.h"
#include "ui/controls/WindowSubclass.h"
#include "ui/core/Liveness.h"
#include "ui/core/Object.h"

#include <windows.h>

#include <memory>

namespace veneer {

class TBitmap;
class TDataSkinObject;
class TSkinData;

// The width of the frame a popup menu window draws around its items.
inline constexpr int PopupFrameWidth = 3;

// What a popup skin asks of whoever made it (the skin manager), handed over at attach.
class TPopupSkinOwner {
public:
    // Whether skinning is on: while it is off a popup skin only answers WM_SKINQUERY.
    virtual bool PopupSkinning() const = 0;

protected:
    ~TPopupSkinOwner() = default;
};

class TWinSkinPopMenu : public TObject {
public:
    TWinSkinPopMenu();
    // Detaches when still attached.
    ~TWinSkinPopMenu() override;

    // Subclasses window. The skin manager passes menu 0: the first paint of the frame learns it. A popup
    // opened while a skinned menu bar tracks its drop-down is marked owner-drawn at once.
    void Attach(HWND window, TSkinData* skinData, HMENU menu, const TPopupSkinOwner& owner);
    // Gives the window its procedure back (or leaves a forwarder when someone subclassed it after us) and
    // drops the background; nothing when not attached.
    void Detach();
    bool Attached() const { return FSubclass != nullptr; }

    HWND Handle() const { return FHandle; }
    // The procedure the window had before.
    WNDPROC Previous() const { return FOldWndProc.Procedure; }
    // The menu shown, or nullptr until the window or the first item painted names it.
    HMENU Menu() const { return FMenuHandle; }
    // The frame has been painted but the window did not name its menu: the first item painted does.
    bool WaitingForMenu() const { return FWaitingForMenu; }
    // The menu an item painted belongs to; only a skin that waits for it takes it.
    void TakeMenu(HMENU menu);
    // The whole window's picture, frame and background, from which the items take theirs.
    TBitmap& Background() { return *FBackground; }
    // The skin manager's mark: an owner-drawn item was painted, or the popup opened while a skinned
    // menu bar tracked its drop-down. Nothing here reads it.
    bool OwnerDrawn() const { return FOwnerDrawn; }
    void MarkOwnerDrawn() { FOwnerDrawn = true; }

private:
    // The replacement window procedure.
    void PopupWndProc(TMessage& message);
    void PaintPopupFrame(TMessage& message); // WM_NCPAINT
    void PrintPopup(TMessage& message);      // WM_PRINT
    // FBackground := the MenuBackground picture at the size of bounds (empty when it has no area).
    void RebuildBackground(const RECT& bounds, TDataSkinObject& element);
    // FMenuHandle from the window, or else this skin waits for the first item painted to name it.
    void LearnMenuHandle();
    // The four 3-pixel bands of FBackground onto the window.
    void CopyFrameBands();
    // After the system painted the client area: the bands again where the client covers them.
    void RepaintFrameOverClient();
    // The previous procedure; false when this skin was freed meanwhile (the painting of the items runs
    // the program's owner-draw handlers).
    bool CallOldWndProc(TMessage& message);
    // WM_DESTROY: the window gets its procedure back before the message goes on.
    void CallOldWndProcAfterDetach(TMessage& message);

    TSavedProcedure FOldWndProc;
    HWND FHandle = nullptr;
    TSkinData* FSkinData = nullptr; // borrowed
    const TPopupSkinOwner* FOwner = nullptr;
    std::unique_ptr<TBitmap> FBackground; // the whole window: frame and background
    HMENU FMenuHandle = nullptr;
    bool FWaitingForMenu = false;
    bool FOwnerDrawn = false;
    TWindowSubclass* FSubclass = nullptr;
    TLiveness FLiveness;
};

// Where the client area of window starts, from the window's top-left corner.
POINT ClientOriginInWindow(HWND window);

// The background picture of the attached popup skin showing `menu`, or nullptr.
TBitmap* PopupBackgroundOf(HMENU menu);
// An owner-drawn item of `menu` was painted: every attached popup skin is marked owner-drawn, and the
// latest one that waits to learn its menu is handed `menu`.
void PopupMenuItemPainted(HMENU menu);

} // namespace veneer
