// Edits: the control paints itself, then the skin paints a flat two-line frame over the system's sunken
// border. Focus and enabling do not change the frame; an edit without a border is left as it is. A spin
// button inside the edit gets an up-down skin of its own at the first paint that finds it.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

// Whether an edit of window size `windowWidth` x `windowHeight` and client size `clientWidth` x
// `clientHeight` has a border the skin may paint over: `borderWidth` is the least border (in pixels, on
// each side) the frame needs. A paint needs one pixel, a print two.
bool EditHasBorder(int windowWidth, int windowHeight, int clientWidth, int clientHeight, int borderWidth);

class TSkinEdit : public TSkinControl {
    VENEER_CLASS(TSkinEdit, TSkinControl)
public:
    explicit TSkinEdit(TComponent* owner);

protected:
    // A window made anew has its spin button to find again.
    void WindowAttached() override;
    THandled WMPrint(HDC dc, LPARAM parts) override;
    void Printed(HDC dc, LPARAM parts) override;
    void Painted(HDC dc) override;
    void DrawSkin(HDC dc, const RECT& rect) override;
    // The edit paints itself; the skin's frame goes over its border.
    bool BuffersControlPaint() const override { return false; }

private:
    // WM_PRINT, after the edit printed itself: the frame into the printing DC, its inner line in that DC's
    // current brush.
    void PrintFrame(HDC dc);
    // Whether the window's border is at least `borderWidth` pixels on each side.
    bool HasBorder(const RECT& window, int borderWidth) const;
    // The outer line of the frame: the skin's button shadow.
    COLORREF ShadowLine() const;
    // Skins the first child window that is a spin button ("msctls_updown32" or "TSpinButton"), once.
    void FindSpinButton();

    HWND FSpinButton = nullptr; // the spin button found and skinned; its skin is the edit skin's owner's
    int FPrintSaved = 0;        // the printing DC's state saved before the edit's own print
};

} // namespace veneer
