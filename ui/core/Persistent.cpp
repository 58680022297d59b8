/*
 * Assign hands over to the source's AssignTo, whose default raises EConvertError, so copying needs
 * an override of one or the other.
 */
#include "ui/core/Persistent.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Exceptions.h"

namespace veneer {

VENEER_PUBLISH(TPersistent) {}

void TPersistent::Assign(const TPersistent& source) {
    source.AssignTo(*this);
}

void TPersistent::DefineProperties(TFiler&) {}

void TPersistent::AssignTo(TPersistent& dest) const {
    throw EConvertError("cannot assign a " + ClassName() + " to a " + dest.ClassName());
}

} // namespace veneer
