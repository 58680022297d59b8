// The custom-draw notifications (NM_CUSTOMDRAW) that a control of the common controls sends its parent
// around its own paint, sent by a skin that paints the whole control in the control's place: the parent
// gets the stages it would get, and a parent that draws the control itself (CDRF_SKIPDEFAULT) wins.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

namespace veneer {

// Whether `control` tells its parent about its paint: a window of a class whose procedure is the
// common-controls library's (the version 6 buttons); the system's own classes do not.
bool SendsCustomDraw(HWND control);

class TCustomDrawPaint {
public:
    // `itemState`: the CDIS_ flags of the control's state; nothing, for a control that sends nothing itself.
    TCustomDrawPaint(HWND control, HDC dc, const RECT& client, std::optional<UINT> itemState);
    // CDDS_POSTPAINT, when the parent asked for it and the control was drawn.
    ~TCustomDrawPaint();
    TCustomDrawPaint(const TCustomDrawPaint&) = delete;
    TCustomDrawPaint& operator=(const TCustomDrawPaint&) = delete;

    // The erase and paint stages, in the control's order: false when the parent drew the control itself
    // (CDRF_SKIPDEFAULT), and the skin must draw nothing.
    bool ParentLeavesTheDrawing();

private:
    LRESULT Send(DWORD stage);

    HWND FControl;
    bool FSends;
    bool FPostPaint = false;
    NMCUSTOMDRAW FDraw{};
};

} // namespace veneer
