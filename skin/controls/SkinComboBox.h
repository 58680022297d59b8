// Combo boxes: the box paints itself, then the skin paints its edge and drop button over the system's,
// with hot and pressed looks, leaving the text area as the box drew it.
#pragma once

#include "skin/controls/SkinControl.h"

#include <cstdint>

namespace veneer {

class TSkinComBox : public TSkinControl {
    VENEER_CLASS(TSkinComBox, TSkinControl)
public:
    explicit TSkinComBox(TComponent* owner);

protected:
    void WindowAttached() override;
    void WindowChanged(TWindowChange change) override;
    void Commanded(WORD code) override;
    void MouseDone(TMouseAction event, POINT client) override;
    void OtherMessageDone(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // Whether the box or its edit has the focus now (asked once, at attaching; messages follow it after).
    bool HasFocus() const;
    // Sets or clears `bit` of the mouse state and shows the box at once.
    void ShowMouseBit(std::uint8_t bit, bool set);

    // The focus is followed by messages, not asked for at each paint: under Wine GetFocus is a round trip
    // to the server, which cost more than the box's own paint.
    bool FBoxFocused = false;
};

} // namespace veneer
