// Form descriptions compiled into the executable as RCDATA resources, named after the form's class:
//   TFORM1 RCDATA "Unit1.form"
// Windows only: the reading itself (FormReader.h) is portable.
#pragma once

#include "ui/core/Component.h"

namespace veneer {

// The bytes of the RCDATA resource of that name in the executable; EResNotFound when there is none.
std::string_view FindFormResource(const String& resourceName);
bool HasFormResource(const String& resourceName);

// Reads root from the resource named after its class (ClassName()), as a form does when it is created.
void ReadFormResource(TComponent& root);

} // namespace veneer
