/*
 * Keeps equal-sized images in a common-controls image list that is created when Handle() is first
 * asked for. Add and AddMasked hand it 24-bit copies of the caller's bitmaps, and Draw and
 * GetBitmap read images back by index. FWidth and FHeight must agree with the list, so a new size
 * drops the list with its images and the next Handle() makes an empty one. Changes end in
 * Changed(), which fires OnChange.
 */
#include "ui/graphics/ImageList.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GraphicErrors.h"

namespace veneer {

VENEER_PUBLISH(TImageList) {
    published.Property("Height", &TImageList::Height, &TImageList::SetHeight).Default(16);
    published.Property("Width", &TImageList::Width, &TImageList::SetWidth).Default(16);
}

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

HIMAGELIST TImageList::Handle() {
    // 24-bit images with a mask: no alpha channel, so the mask alone decides what is transparent.
    if (!FHandle) FHandle.reset(CommonControls::ImageList_Create(FWidth, FHeight, ILC_COLOR24 | ILC_MASK, 4, 4));
    if (!FHandle) throw EOutOfResources("Cannot create an image list");
    return FHandle.get();
}

// A call with the current size returns early, keeping the images and not firing OnChange; a real
// change discards them.
void TImageList::SetSize(int width, int height) {
    if (width < 1 || height < 1) throw EInvalidGraphicOperation("Invalid image size");
    if (width == FWidth && height == FHeight) return;
    FWidth = width;
    FHeight = height;
    FHandle.reset();
    Changed();
}

int TImageList::Count() const {
    return FHandle ? CommonControls::ImageList_GetImageCount(FHandle.get()) : 0;
}

// With Width 16, a 64-pixel-wide strip adds four images; if the list held three, the result is 3
// and the new ones are 3 to 6.
int TImageList::Add(TBitmap& image, TBitmap* mask) {
    TBitmap colours;
    colours.Assign(image);
    colours.SetPixelFormat(pf24bit);
    const int index = CommonControls::ImageList_Add(Handle(), colours.Handle(), mask ? mask->Handle() : nullptr);
    if (index < 0) throw EInvalidGraphicOperation("Failed to add an image to the image list");
    Changed();
    return index;
}

int TImageList::AddMasked(TBitmap& image, TColor maskColor) {
    // ImageList_AddMasked blackens the transparent pixels of the bitmap it is given: give it a copy.
    TBitmap colours;
    colours.Assign(image);
    colours.SetPixelFormat(pf24bit);
    const int index = CommonControls::ImageList_AddMasked(Handle(), colours.Handle(), ColorToRGB(maskColor));
    if (index < 0) throw EInvalidGraphicOperation("Failed to add an image to the image list");
    Changed();
    return index;
}

void TImageList::Clear() {
    if (FHandle) CommonControls::ImageList_Remove(FHandle.get(), -1);
    Changed();
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
    // Count() is 0 while there is no list, so this test also keeps a null handle from the calls
    // below.
    if (index < 0 || index >= Count()) return;
    if (enabled) {
        CommonControls::ImageList_Draw(FHandle.get(), index, canvas.Handle(), x, y, ILD_TRANSPARENT);
        return;
    }
    // The image's shape: its mask drawn black (opaque) on white (transparent).
    TBitmap shape;
    shape.SetPixelFormat(pf32bit);
    shape.SetSize(FWidth, FHeight);
    HDC shapeDC = shape.Canvas().Handle();
    ScopedTextColor black(shapeDC, RGB(0, 0, 0));
    ScopedBkColor white(shapeDC, RGB(255, 255, 255));
    CommonControls::ImageList_Draw(FHandle.get(), index, shapeDC, 0, 0, ILD_MASK);
    PixelBuffer pixels = ReadPixels(shapeDC, FWidth, FHeight);
    std::vector<bool> opaque(pixels.Pixels.size());
    for (std::size_t i = 0; i < opaque.size(); ++i)
        opaque[i] = pixels.Pixels[i] != 0xFFFFFF;

    // Fills the whole buffer with one colour and lets opaque pick the pixels. A COLORREF has red
    // in its low byte where the buffer has blue, so red 0x0000FF is stored as 0xFF0000.
    auto paint = [&](TColor color, int left, int top) {
        const TColor rgb = ColorToRGB(color);
        std::fill(pixels.Pixels.begin(), pixels.Pixels.end(),
                  (std::uint32_t{RedOf(rgb)} << 16) | (std::uint32_t{GreenOf(rgb)} << 8) | BlueOf(rgb));
        DrawOpaquePixels(canvas.Handle(), RECT{left, top, left + FWidth, top + FHeight}, pixels, opaque);
    };
    // The highlight goes first, one pixel right and down; the shadow then covers it except along
    // the lower right edges.
    paint(clBtnHighlight, x + 1, y + 1);
    paint(clBtnShadow, x, y);
}

// An index out of range is no error: target then stays wholly white.
void TImageList::GetBitmap(int index, TBitmap& target) {
    target.SetPixelFormat(pf24bit);
    target.SetSize(FWidth, FHeight);
    target.Canvas().Brush().SetColor(clWhite);
    target.Canvas().FillRect(RECT{0, 0, FWidth, FHeight});
    if (index >= 0 && index < Count())
        CommonControls::ImageList_Draw(FHandle.get(), index, target.Canvas().Handle(), 0, 0, ILD_TRANSPARENT);
}

void TImageList::LoadFromResourceName(HINSTANCE instance, const String& name, int imageWidth,
                                      TColor maskColor) {
    TBitmap strip;
    strip.LoadFromResourceName(instance, name);
    SetSize(imageWidth, strip.Height());
    // Needed when SetSize found the size unchanged and so kept the old images.
    Clear();
    AddMasked(strip, maskColor);
}

void TImageList::Changed() {
    if (OnChange) OnChange(this);
}

} // namespace veneer
