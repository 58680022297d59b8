#include "ui/graphics/GraphicsObject.h"

#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TGraphicsObject) {}

void TGraphicsObject::Changed() {
    if (OnChange) OnChange(this);
}

} // namespace veneer
