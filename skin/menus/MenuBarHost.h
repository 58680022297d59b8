// What the skinned menu bar needs of the form skin it sits on: its window, its form, whether it looks
// active, the bar it owns, the MDI buttons that share the band, and the non-client area whose one hot
// object the bar's items share with the caption buttons.
#pragma once

#include "skin/frame/NCObject.h"
#include "skin/imaging/FrameGeometry.h"

#include <windows.h>

#include <vector>

namespace veneer {

class TCustomForm;
class TMenuBtn;
class TWinSkinMenu;

class TMenuBarHost {
public:
    // The area the bar's items are non-client objects of.
    virtual TNonClientArea& HostArea() = 0;
    virtual HWND HostWindow() const = 0;
    // The library's form of the window, or nullptr for a window without one.
    virtual TCustomForm* HostForm() const = 0;
    virtual bool HostActive() const = 0;
    // The bar the host owns now, or nullptr.
    virtual TWinSkinMenu* HostMenuBar() const = 0;
    // Where the bar's band lies (window coordinates) for the window as it is now.
    virtual RECT HostMenuBarBand() const = 0;
    // Paints the buttons of a maximized MDI child onto the band picture `dc`, whose origin is the band's
    // top-left corner.
    virtual void PaintMdiButtonsOnMenuBar(HDC dc) = 0;
    // Where those buttons lie (window coordinates) for the window as it is now; none while no maximized
    // child shows them.
    virtual std::vector<PixelRect> MdiButtonsOnMenuBar() const = 0;
    // What the menu filter hook asks while a drop-down of the bar is open.
    virtual HMENU HostTrackedMenu() const = 0; // the drop-down being tracked, or nullptr
    virtual POINT HostScreenToFrame(POINT screen) const = 0;
    // Opens another bar item (the open drop-down closes first).
    virtual void HostOpenMenuButton(TMenuBtn* button) = 0;
    virtual void HostEndMenuTracking() = 0;

protected:
    ~TMenuBarHost() = default;
};

} // namespace veneer
