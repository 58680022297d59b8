// The skin of one popup-menu window (class "#32768"): paints its 3-pixel frame and background from the
// skin's MenuBackground element and keeps that picture, from which the owner-drawn items take theirs.
#pragma once

#include "ui/controls/Messages.h"
#include "ui/core/Liveness.h"
#include "ui/core/Object.h"

#include <windows.h>

#include <memory>

namespace veneer {

class TBitmap;
class TDataSkinObject;
class TSkinData;
class TWindowSubclass;

// The width of the frame a popup menu window draws around its items.
inline constexpr int PopupFrameWidth = 3;

class TWinSkinPopMenu : public TObject {
public:
    TWinSkinPopMenu();
    // Frees the background only: the skin manager detaches first when the window goes.
    ~TWinSkinPopMenu() override;

    // Subclasses window. The skin manager passes menu 0: the first paint of the frame learns it.
    void Attach(HWND window, TSkinData* skinData, HMENU menu);
    // Gives the window its procedure back (or leaves a forwarder when someone subclassed it after us) and
    // drops the background; nothing when not attached.
    void Detach();
    bool Attached() const { return FSubclass != nullptr; }

    // The replacement window procedure.
    void PopupWndProc(TMessage& message);

    WNDPROC FOldWndProc = nullptr;
    HWND FHandle = nullptr;
    TSkinData* FSkinData = nullptr;       // borrowed
    std::unique_ptr<TBitmap> FBackground; // the whole window: frame and background
    HMENU FMenuHandle = nullptr;          // 0 until the window or the first item painted names it
    bool OwnerDrawnMark = false;          // the skin manager's mark; not read here

private:
    void PaintPopupFrame(TMessage& message); // WM_NCPAINT
    void PrintPopup(TMessage& message);      // WM_PRINT
    // FBackground := the MenuBackground picture at the size of bounds (empty when it has no area).
    void RebuildBackground(const RECT& bounds, TDataSkinObject& element);
    // FMenuHandle from the window, or else this skin waits as PendingPopup for the first item painted.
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

    TWindowSubclass* FSubclass = nullptr;
    TLiveness FLiveness;
};

// Where the client area of window starts, from the window's top-left corner.
POINT ClientOriginInWindow(HWND window);

// The popup skin that has painted its background but does not know its menu yet (nullptr when none).
extern TWinSkinPopMenu* PendingPopup;

} // namespace veneer
