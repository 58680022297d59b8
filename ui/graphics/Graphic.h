// TGraphic: the base of pictures a canvas can draw (TBitmap, TIcon): size, emptiness, transparency,
// streaming, and the binary "Data" property through which a form description stores the picture.
#pragma once

#include "ui/core/Persistent.h"
#include "ui/core/Stream.h"

#include <windows.h>

namespace veneer {

class TCanvas;

class TGraphic : public TPersistent {
    VENEER_CLASS(TGraphic, TPersistent)
public:
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool transparent);

    // Reads the picture from the stream's position; the position ends after the picture.
    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) = 0;
    void LoadFromFile(const String& fileName);
    void SaveToFile(const String& fileName);

    // Called after the picture changes (loaded, resized, converted, assigned).
    TNotifyEvent OnChange;

    void DefineProperties(TFiler& filer) override;

protected:
    friend class TCanvas;
    // Draws the picture stretched to rect on canvas (TCanvas::Draw and StretchDraw call this).
    virtual void Draw(TCanvas& canvas, const RECT& rect) = 0;
    // The stored form of the "Data" property; by default the stream format itself.
    virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
    virtual void WriteData(TStream& stream) { SaveToStream(stream); }
    void Changed();

private:
    bool FTransparent = false;
};

} // namespace veneer
