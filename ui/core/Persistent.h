// TPersistent: an object that can copy another (Assign) and store data a form description cannot express
// as published properties (DefineProperties).
#pragma once

#include "ui/core/Object.h"

namespace veneer {

class TFiler;

class TPersistent : public TObject {
    VENEER_CLASS(TPersistent, TObject)
public:
    // Copies source into this object; raises EConvertError when neither class knows how.
    virtual void Assign(const TPersistent& source);
    // Declares stored data besides the published properties (binary properties, TFiler).
    virtual void DefineProperties(TFiler& filer);

protected:
    // Called by Assign when this class does not know the source: copies this object into dest.
    virtual void AssignTo(TPersistent& dest) const;
};

} // namespace veneer
