// TImageList: a component over a common-controls image list: equal images cut from strips, drawn
// transparently or with the embossed disabled look.
#pragma once

#include "ui/core/Component.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/CommonControlsLibrary.h"

#include <commctrl.h>

namespace veneer {

struct ImageListTraits {
    using Handle = HIMAGELIST;
    static constexpr GdiKind kind = GdiKind::ImageList;
    static void Close(Handle handle) noexcept { CommonControls::ImageList_Destroy(handle); }
};
using ScopedImageList = GdiHandle<ImageListTraits>;

class TImageList : public TComponent {
    VENEER_CLASS(TImageList, TComponent)
public:
    explicit TImageList(TComponent* owner);

    // The image list, made on demand at the current size; still owned by this component.
    HIMAGELIST Handle();
    bool HandleAllocated() const { return static_cast<bool>(FHandle); }

    // Changing the size empties the list.
    int Width() const { return FWidth; }
    void SetWidth(int width) { SetSize(width, FHeight); }
    int Height() const { return FHeight; }
    void SetHeight(int height) { SetSize(FWidth, height); }
    void SetSize(int width, int height);

    int Count() const;
    // Adds image (a strip of Width-wide images) with a monochrome mask (white: transparent) or none;
    // returns the index of the first image added. Raises EInvalidGraphicOperation when it fails.
    int Add(TBitmap& image, TBitmap* mask);
    // The same with the pixels of maskColor transparent.
    int AddMasked(TBitmap& image, TColor maskColor);
    void Clear();

    // Draws image `index` at (x, y): transparently; disabled, embossed in the highlight and shadow
    // colours like a disabled button glyph.
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);
    // Copies image `index` into target (24 bits, the transparent part white).
    void GetBitmap(int index, TBitmap& target);

    // Replaces the content with the strip of a bitmap resource: images imageWidth wide and as high
    // as the bitmap, pixels of maskColor transparent.
    void LoadFromResourceName(HINSTANCE instance, const String& name, int imageWidth, TColor maskColor);

    TNotifyEvent OnChange;

private:
    void Changed();

    int FWidth = 16;
    int FHeight = 16;
    ScopedImageList FHandle;
};

} // namespace veneer
