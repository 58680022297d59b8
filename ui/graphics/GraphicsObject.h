// TGraphicsObject: the base of TFont, TBrush and TPen, which keep a GDI object made from their
// properties and tell their owner (OnChange) when a property changes.
#pragma once

#include "ui/core/Persistent.h"
#include "ui/core/TypeInfo.h"

namespace veneer {

class TGraphicsObject : public TPersistent {
    VENEER_CLASS(TGraphicsObject, TPersistent)
public:
    // Called after every change of a property. A canvas uses the event of its own font, brush and pen;
    // a control uses the event of its font to repaint.
    TNotifyEvent OnChange;

protected:
    void Changed();
};

} // namespace veneer
