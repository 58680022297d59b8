// TFiler: what a form reader or writer offers a component's DefineProperties, so the component can store
// data of its own (a skin package, a bitmap) as a binary property beside its published properties.
#pragma once

#include "ui/core/Text.h"

#include <functional>

namespace veneer {

class TStream;

class TFiler {
public:
    using TStreamProc = std::function<void(TStream&)>;

    virtual ~TFiler() = default;

    // When reading, readData gets a stream positioned at the stored bytes; when writing, writeData fills
    // the stream to be stored. hasData false: the property is not written.
    virtual void DefineBinaryProperty(const String& name, const TStreamProc& readData,
                                      const TStreamProc& writeData, bool hasData) = 0;
};

} // namespace veneer
