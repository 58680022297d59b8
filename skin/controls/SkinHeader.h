// Headers (SysHeader32, alone or above a list view): every section and the empty rest of the header from
// the skin's Headerbar strip, with each section's text and image; the section under the mouse shows hot
// and the one held down shows pressed. Without a Headerbar picture the header paints itself.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinData;

// The sections that follow the mouse, by index; -1 for none.
struct HeaderMouse {
    int Hot = -1;
    int Pressed = -1;
    friend bool operator==(const HeaderMouse&, const HeaderMouse&) = default;
};

// Whether the skin has a Headerbar picture to draw headers from.
bool HasHeaderPicture(const TSkinData* skinData);

// Draws the header window `header` whole into `dc` at `rect` (its window rectangle moved to the origin):
// each section from the Headerbar frame of its state with its text and image, then the part no section
// covers from frame 1. Nothing without a Headerbar picture. Any skin that owns a header window (the
// list-view skin) draws it through this.
void DrawSkinnedHeader(HWND header, HDC dc, const RECT& rect, const TSkinData& skinData,
                       const HeaderMouse& mouse);

class TSkinHeader : public TSkinControl {
    VENEER_CLASS(TSkinHeader, TSkinControl)
public:
    explicit TSkinHeader(TComponent* owner);

    const HeaderMouse& Mouse() const { return FMouse; }

protected:
    THandled WMEraseBkgnd(HDC dc) override;
    THandled WMPaint(HDC dc) override;
    void MouseDone(TMouseAction event, POINT client) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // The section at `point` (client coordinates) when the point is on it and not on a divider; -1 otherwise.
    int SectionAt(POINT point) const;
    // Shows the header again when the sections under the mouse change.
    void SetMouse(const HeaderMouse& mouse);

    HeaderMouse FMouse;
    bool FTrackingLeave = false; // a WM_MOUSELEAVE is asked for
};

} // namespace veneer
