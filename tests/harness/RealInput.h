// Real mouse and keyboard input for window tests, as a person gives it, through SendInput: what arrives
// this way goes through the system's hit testing, capture and focus, which a posted message skips. Each
// step then handles what is queued, so the window has handled the input before the test looks.
#pragma once

#include <windows.h>

namespace veneer::testing {

// The absolute SendInput coordinates (0 to 65535 across the screen) of a screen pixel: those of its
// centre, so that the scaling back lands on the pixel itself.
POINT NormalisedScreenPoint(POINT screen);

class RealInput {
public:
    // Moves the cursor to `screen`: the window under it gets WM_MOUSEMOVE, with the buttons held down.
    void MoveTo(POINT screen) const;
    // Moves the cursor to `client`, in `window`'s client coordinates.
    void MoveTo(HWND window, POINT client) const;
    // The left button pressed, or released, where the cursor is.
    void Press() const;
    void Release() const;
    // A left click where the cursor is.
    void Click() const;
    // A left click at `client` in `window`: the cursor moves there first, since a click lands wherever
    // the cursor was.
    void ClickAt(HWND window, POINT client) const;
    // The key `key` pressed and released.
    void Key(WORD key) const;

private:
    void Send(INPUT* inputs, UINT count) const;
};

} // namespace veneer::testing
