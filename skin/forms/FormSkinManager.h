// What a form skin (and its MDI client's subclass) asks of the skin manager that made it. The manager
// hands itself over when it makes the skin and takes itself back before it goes; nothing of the form
// skins reads the process's manager otherwise.
#pragma once

#include <windows.h>

namespace veneer {

class TBitmap;
class TComponent;
class TWinSkinForm;

class TFormSkinManager {
public:
    // Whether the MDI children are maximized: a maximized child shows the system caption that the frame
    // merges into its menu bar. A change reaches every form skin.
    virtual bool MdiChildMaximized() const = 0;
    virtual void SetMdiChildMaximized(bool maximized) = 0;
    // The MDI frame's client window and its form (one per process), and letting go of them when `client`
    // is the one held.
    virtual void SetMdiClient(HWND client, TComponent* mainForm) = 0;
    virtual void ReleaseMdiClient(HWND client) = 0;
    // The skins of MDI children whose windows still exist.
    virtual int CountMdiChildSkins() const = 0;
    // Skins a window made since the sweep (a new MDI child); true when a form skin was attached.
    virtual bool SkinWindow(HWND window) = 0;
    virtual TWinSkinForm* FindFormSkin(HWND window) const = 0;
    // The skin of `window` is being freed.
    virtual void RemoveFormSkin(HWND window) = 0;
    // A form skin asked to go has returned from its own handling: it is freed from the timer.
    virtual void ScheduleRelease() = 0;
    // The icon the main component's skin gives windows without one, or nullptr.
    virtual const TBitmap* FallbackIcon() const = 0;

protected:
    ~TFormSkinManager() = default;
};

} // namespace veneer
