/*
 * Publishes both test controls with no properties, methods or fields of their own.
 */
#include "TestControls.h"

#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TTestButton) {}
VENEER_PUBLISH(TSwatch) {}

} // namespace veneer
