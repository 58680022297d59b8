/*
 * Keeps a font, brush and pen selected in a device context and draws through them with GDI.
 * Drawing methods go through Require, which obtains the DC and selects only the objects whose
 * FState bits are clear. A change to a font, brush or pen runs the other way: OnChange calls
 * Deselect, which puts a stock object in its place and clears the bit, so the next drawing call
 * selects the new one. SetHandle brackets the use of a DC with SaveDC and RestoreDC.
 */
#include "ui/graphics/Canvas.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Graphic.h"
#include "ui/graphics/GraphicErrors.h"

namespace veneer {

VENEER_PUBLISH(TCanvas) {}

TCanvas::TCanvas() {
    // A changed object is selected out of the DC at once, so that it can be replaced.
    FFont.OnChange = [this](TObject*) { Deselect(kFontValid); };
    FBrush.OnChange = [this](TObject*) { Deselect(kBrushValid); };
    FPen.OnChange = [this](TObject*) { Deselect(kPenValid); };
}

// Restores the DC while the font, brush and pen members still exist, so none is destroyed while
// selected. The DC itself is not deleted here.
TCanvas::~TCanvas() {
    SetHandle(nullptr);
}

void TCanvas::SetHandle(HDC dc) {
    if (dc == FHandle) return;
    if (FHandle) RestoreDC(FHandle, FSavedState); // also selects our font, brush and pen out
    // Nothing of ours is selected in the new DC yet, so each object must be selected again.
    FState = 0;
    FHandle = dc;
    FSavedState = dc ? SaveDC(dc) : 0;
    if (dc) {
        POINT position{};
        GetCurrentPositionEx(dc, &position);
        FPenPos = position;
    }
}

void TCanvas::HandleNeeded() {
    if (!FHandle) throw EInvalidGraphicOperation("Canvas does not allow drawing");
}

HDC TCanvas::Handle() {
    return Require(kAll);
}

HDC TCanvas::Require(unsigned state) {
    // Must run before FState is read: an override may call SetHandle, which clears every bit.
    HandleNeeded();
    // With kAll (7) requested and only the brush valid (2), missing is 5: font and pen are
    // selected, the brush is left alone.
    const unsigned missing = state & ~FState;
    if (missing & kFontValid) {
        SelectObject(FHandle, FFont.Handle());
        SetTextColor(FHandle, ColorToRGB(FFont.Color()));
    }
    if (missing & kBrushValid) {
        SelectObject(FHandle, FBrush.Handle());
        SetBkColor(FHandle, ColorToRGB(FBrush.Color()));
        // Also governs the gaps of hatched brushes and broken pens, not only text.
        SetBkMode(FHandle, FBrush.Style() == bsSolid ? OPAQUE : TRANSPARENT);
    }
    if (missing & kPenValid) SelectObject(FHandle, FPen.Handle());
    FState |= missing;
    return FHandle;
}

// An object whose bit is clear is not selected, so it needs no stock replacement.
void TCanvas::Deselect(unsigned state) {
    if (!FHandle) return;
    if (state & FState & kFontValid) SelectObject(FHandle, GetStockObject(SYSTEM_FONT));
    if (state & FState & kBrushValid) SelectObject(FHandle, GetStockObject(NULL_BRUSH));
    if (state & FState & kPenValid) SelectObject(FHandle, GetStockObject(BLACK_PEN));
    FState &= ~state;
}

void TCanvas::FillRect(const RECT& rect) {
    HDC dc = Require(kBrushValid);
    ::FillRect(dc, &rect, FBrush.Handle());
}

void TCanvas::FrameRect(const RECT& rect) {
    HDC dc = Require(kBrushValid);
    ::FrameRect(dc, &rect, FBrush.Handle());
}

void TCanvas::Rectangle(const RECT& rect) {
    HDC dc = Require(kBrushValid | kPenValid);
    ::Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void TCanvas::MoveTo(int x, int y) {
    HDC dc = Require(kPenValid);
    MoveToEx(dc, x, y, nullptr);
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    // The brush is required for its background colour and mode, which GDI uses in the gaps of
    // broken pens.
    HDC dc = Require(kPenValid | kBrushValid);
    ::LineTo(dc, x, y);
    FPenPos = {x, y};
}

void TCanvas::TextOut(int x, int y, const String& text) {
    HDC dc = Require(kFontValid | kBrushValid);
    const std::wstring wide = Widen(text);
    ExtTextOutW(dc, x, y, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
}

void TCanvas::TextRect(const RECT& rect, int x, int y, const String& text) {
    HDC dc = Require(kFontValid | kBrushValid);
    const std::wstring wide = Widen(text);
    const UINT options = ETO_CLIPPED | (FBrush.Style() == bsClear ? 0 : ETO_OPAQUE);
    ExtTextOutW(dc, x, y, options, &rect, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
}

SIZE TCanvas::TextExtent(const String& text) {
    HDC dc = Require(kFontValid);
    const std::wstring wide = Widen(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

void TCanvas::CopyRect(const RECT& dest, TCanvas& source, const RECT& sourceRect) {
    // The brush and font colours are the background and text colours of monochrome conversions.
    HDC to = Require(kFontValid | kBrushValid);
    // Sets the source's background colour, which decides the pixels that turn white when colour is
    // copied to monochrome.
    HDC from = source.Require(kBrushValid);
    StretchBlt(to, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, from, sourceRect.left,
               sourceRect.top, sourceRect.right - sourceRect.left, sourceRect.bottom - sourceRect.top,
               FCopyMode);
}

void TCanvas::Draw(int x, int y, TGraphic& graphic) {
    if (graphic.Empty()) return;
    graphic.Draw(*this, RECT{x, y, x + graphic.Width(), y + graphic.Height()});
}

void TCanvas::StretchDraw(const RECT& rect, TGraphic& graphic) {
    if (graphic.Empty()) return;
    graphic.Draw(*this, rect);
}

TColor TCanvas::Pixel(int x, int y) {
    // Require(0) selects nothing but still makes sure there is a DC.
    return GetPixel(Require(0), x, y);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    ::SetPixel(Require(0), x, y, ColorToRGB(color));
}

} // namespace veneer
