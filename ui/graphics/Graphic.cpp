/*
 * Supplies what pictures have in common: file loading and saving through the stream methods of the
 * derived class, the transparency flag and change notification.
 */
#include "ui/graphics/Graphic.h"

#include "ui/core/ClassBuilder.h"
#include "ui/core/Filer.h"

namespace veneer {

VENEER_PUBLISH(TGraphic) {}

void TGraphic::SetTransparent(bool transparent) {
    if (transparent == FTransparent) return;
    FTransparent = transparent;
    Changed();
}

void TGraphic::LoadFromFile(const String& fileName) {
    TFileStream stream(fileName, TFileMode::OpenRead);
    LoadFromStream(stream);
}

void TGraphic::SaveToFile(const String& fileName) {
    TFileStream stream(fileName, TFileMode::Create);
    SaveToStream(stream);
}

void TGraphic::DefineProperties(TFiler& filer) {
    // The callbacks go through the virtual ReadData and WriteData, so a derived class can store
    // another format.
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
        !Empty());
}

void TGraphic::Changed() {
    if (OnChange) OnChange(this);
}

} // namespace veneer
