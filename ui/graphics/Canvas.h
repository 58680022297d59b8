// TCanvas: drawing on a device context with a font, a brush and a pen that follow their properties.
// A canvas either makes its own DC (a bitmap's canvas) or is lent one for a scope with ScopedCanvasDC, which
// gives the DC back in the state it was lent in.
#pragma once

#include "ui/graphics/Brush.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Pen.h"

#include <windows.h>

namespace veneer {

class TGraphic;

class TCanvas : public TPersistent {
    VENEER_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;

    // The DC with the font, brush and pen selected, for raw GDI calls. Raises EInvalidGraphicOperation when
    // the canvas has no DC.
    HDC Handle();
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TFont& Font() { return FFont; }
    TBrush& Brush() { return FBrush; }
    TPen& Pen() { return FPen; }
    // The raster operation of CopyRect and Draw (SRCCOPY, SRCAND, ...).
    DWORD CopyMode() const { return FCopyMode; }
    void SetCopyMode(DWORD mode) { FCopyMode = mode; }
    POINT PenPos() const { return FPenPos; }

    void FillRect(const RECT& rect);  // with the brush, no outline
    void FrameRect(const RECT& rect); // a one-pixel border in the brush colour
    void Rectangle(const RECT& rect); // outlined with the pen, filled with the brush
    void Rectangle(int left, int top, int right, int bottom) { Rectangle(RECT{left, top, right, bottom}); }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Text in the font colour on the brush colour (or on nothing with bsClear).
    void TextOut(int x, int y, const String& text);
    void TextRect(const RECT& rect, int x, int y, const String& text); // clipped to rect
    SIZE TextExtent(const String& text);
    int TextWidth(const String& text) { return TextExtent(text).cx; }
    int TextHeight(const String& text) { return TextExtent(text).cy; }

    // Copies sourceRect of source to dest with StretchBlt and CopyMode: a size change stretches.
    void CopyRect(const RECT& dest, TCanvas& source, const RECT& sourceRect);
    void Draw(int x, int y, TGraphic& graphic); // at its own size, honouring transparency
    void StretchDraw(const RECT& rect, TGraphic& graphic);

    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

protected:
    // Called before every use of the DC: a canvas that makes its own DC makes or refreshes it here
    // (calling SetHandle). The base raises EInvalidGraphicOperation when there is no DC.
    virtual void HandleNeeded();

private:
    enum State : unsigned { kFontValid = 1, kBrushValid = 2, kPenValid = 4, kAll = 7 };
    HDC Require(unsigned state);
    void Deselect(unsigned state);

    HDC FHandle = nullptr;
    int FSavedState = 0;
    unsigned FState = 0;
    TFont FFont;
    TBrush FBrush;
    TPen FPen;
    DWORD FCopyMode = SRCCOPY;
    POINT FPenPos{};

    friend class ScopedCanvasDC;
};

// Lends a DC to a canvas for one scope. When the scope ends, however it ends, the DC goes back as it
// was lent and the canvas returns to the DC it had before (usually none).
class ScopedCanvasDC {
public:
    ScopedCanvasDC(TCanvas& canvas, HDC dc) : canvas_(canvas), previous_(canvas.FHandle) {
        canvas_.SetHandle(dc);
    }
    ~ScopedCanvasDC() { canvas_.SetHandle(previous_); }
    ScopedCanvasDC(const ScopedCanvasDC&) = delete;
    ScopedCanvasDC& operator=(const ScopedCanvasDC&) = delete;

private:
    TCanvas& canvas_;
    HDC previous_;
};

} // namespace veneer
