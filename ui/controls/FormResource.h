// Form descriptions compiled into the executable: an RCDATA resource named after the form's class in
// upper case ("TFORM1") holding the text description, read into an existing form.
#pragma once

#include "ui/core/Component.h"

namespace veneer {

// Reads the description resource of root's class into root. Raises EResNotFound when there is none.
void ReadFormResource(TComponent& root);

} // namespace veneer
