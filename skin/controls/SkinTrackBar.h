// Track bars: the bar draws its own channel and tick marks; the skin replaces only the thumb, through the
// bar's custom-draw notifications, with the frame of the thumb strip for its state. Without either thumb
// picture the thumb is a plain rectangle in the skin's colours.
#pragma once

#include "skin/controls/SkinControl.h"

#include <commctrl.h>

namespace veneer {

class TDataSkinObject;

class TSkinTrackBar : public TSkinControl {
    VENEER_CLASS(TSkinTrackBar, TSkinControl)
public:
    explicit TSkinTrackBar(TComponent* owner);

protected:
    THandled WMEraseBkgnd(HDC dc) override;
    // The bar's custom draw: the skin draws the thumb.
    THandled WMNotify(const NMHDR& header) override;
    // Seen before the bar's own handling, which repaints the thumb at once.
    THandled WMMouse(TMouseAction event, POINT client) override;

private:
    // The answer to one custom-draw notification.
    LRESULT CustomDraw(const NMCUSTOMDRAW& draw);
    void DrawThumb(const NMCUSTOMDRAW& draw);
    // The vertical strip for a vertical bar when the skin has it, else the horizontal one; nullptr when
    // neither has a picture.
    TDataSkinObject* ThumbElement() const;
    RECT ThumbRect() const;
    // Pressed follows the left button from a press on the thumb until its release or the capture's loss.
    void ShowPressed(bool pressed);
};

} // namespace veneer
