// TImageList and TIcon: a masked strip from a resource, transparent and disabled drawing, icons from
// streams and resources, and saving an icon that came from a handle.
#include "ui/graphics/ImageList.h"
#include "ui/graphics/Icon.h"

#include "tests/ui/graphics/GdiLeakCheck.h"
#include "ui/graphics/GraphicErrors.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

using ImageListTest = test::GdiLeakCheck;
using IconTest = test::GdiLeakCheck;

// Draws images and icons onto bitmaps of one strong colour and reads single pixels back, so a
// transparent place shows as the background coming through. This helper prepares such a
// background, and also the strips that are added to a list. The pictures come from resources
// linked into the test program: a strip, an icon, and the same kind of icon as a raw file. The
// icon tests feed that file through memory streams, whole or damaged, and every stream is rewound
// between writing and reading.
void Fill(TBitmap& bitmap, int width, int height, TColor color) {
    bitmap.SetSize(width, height);
    bitmap.Canvas().Brush().SetColor(color);
    bitmap.Canvas().FillRect(RECT{0, 0, width, height});
}

// The strip fixture: four 16 x 16 glyphs, glyph i a black square of side 4 + 2i at (2, 2) on white.
TEST_F(ImageListTest, MaskedStripFromAResource) {
    TImageList images(nullptr);
    // Only the width of one image is given; the strip is cut into as many images as fit side by
    // side.
    images.LoadFromResourceName(GetModuleHandleW(nullptr), "STRIP", 16, clWhite);
    EXPECT_EQ(images.Count(), 4);
    EXPECT_EQ(images.Width(), 16);
    EXPECT_EQ(images.Height(), 16);

    TBitmap target;
    Fill(target, 20, 20, clRed);
    // Image 2 has side 4 + 2 * 2 = 8. Drawn at (1, 1), its square starts at (3, 3) and ends at
    // (10, 10), so (11, 11) is the first pixel past the corner.
    images.Draw(target.Canvas(), 1, 1, 2); // a square of side 8 at (3, 3)
    EXPECT_EQ(target.Canvas().Pixel(3, 3), clBlack);
    EXPECT_EQ(target.Canvas().Pixel(10, 10), clBlack);
    EXPECT_EQ(target.Canvas().Pixel(11, 11), clRed) << "the white of the strip must be transparent";
    EXPECT_EQ(target.Canvas().Pixel(2, 2), clRed);

    TBitmap glyph;
    images.GetBitmap(0, glyph);
    EXPECT_EQ(glyph.Canvas().Pixel(2, 2), clBlack);
    // The square of image 0 covers 2 to 5, so (6, 6) lies just outside and shows the white
    // background of GetBitmap.
    EXPECT_EQ(glyph.Canvas().Pixel(6, 6), clWhite);

    images.SetWidth(8);
    EXPECT_EQ(images.Count(), 0) << "a new size empties the list";
}

TEST_F(ImageListTest, DisabledImagesAreEmbossedInTheSystemColours) {
    TImageList images(nullptr);
    images.LoadFromResourceName(GetModuleHandleW(nullptr), "STRIP", 16, clWhite);
    TBitmap target;
    Fill(target, 20, 20, clRed);
    // The shadow covers 2 to 5 and the highlight, shifted by one, 3 to 6. Pixel (2, 2) belongs to
    // the shadow alone, (6, 6) to the highlight alone and (8, 8) to neither.
    images.Draw(target.Canvas(), 0, 0, 0, false); // a square of side 4 at (2, 2)
    EXPECT_EQ(target.Canvas().Pixel(2, 2), ColorToRGB(clBtnShadow));
    EXPECT_EQ(target.Canvas().Pixel(6, 6), ColorToRGB(clBtnHighlight))
        << "the highlight sits one pixel lower right";
    EXPECT_EQ(target.Canvas().Pixel(8, 8), clRed);
}

TEST_F(ImageListTest, AddKeepsTheSourceAndCountsImages) {
    TImageList images(nullptr);
    images.SetSize(2, 2);
    TBitmap strip;
    Fill(strip, 6, 2, clBlue);
    strip.Canvas().SetPixel(0, 0, clFuchsia);
    // A strip 6 wide holds three images of width 2. The result is the index of the first one
    // added, so it is 0 here and 3 for the next call.
    EXPECT_EQ(images.AddMasked(strip, clFuchsia), 0);
    EXPECT_EQ(images.Count(), 3);
    EXPECT_EQ(strip.Canvas().Pixel(0, 0), clFuchsia) << "the caller's bitmap was changed";
    TBitmap mask;
    Fill(mask, 2, 2, clBlack);
    mask.SetPixelFormat(pf1bit);
    EXPECT_EQ(images.Add(strip, &mask), 3);
    EXPECT_EQ(images.Count(), 6);
}

std::vector<std::uint8_t> FixtureIcon() {
    // The icon fixture: 16 x 16, the left half red and opaque, the right half transparent.
    HMODULE module = GetModuleHandleW(nullptr);
    // The icon file is stored as raw data because a normal icon resource is split up by the
    // resource compiler and no longer has the layout of an .ico file.
    HRSRC found = FindResourceW(module, L"SAMPLE_ICO_FILE", MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found) return {};
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found)));
    // The bytes are copied, so tests can alter them; the resource memory itself is read-only and
    // belongs to the module.
    return {data, data + SizeofResource(module, found)};
}

void ExpectFixtureLook(TIcon& icon) {
    TBitmap target;
    Fill(target, 16, 16, clLime);
    // Lime occurs nowhere in the icon, so columns 0 to 7 must turn red and columns 8 to 15 must
    // stay as they were.
    target.Canvas().Draw(0, 0, icon);
    EXPECT_EQ(target.Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(target.Canvas().Pixel(7, 15), clRed);
    EXPECT_EQ(target.Canvas().Pixel(8, 0), clLime);
    EXPECT_EQ(target.Canvas().Pixel(15, 15), clLime);
}

TEST_F(IconTest, ReadsAnIcoStreamAndDrawsItWithItsMask) {
    const std::vector<std::uint8_t> bytes = FixtureIcon();
    ASSERT_FALSE(bytes.empty());
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    stream.WriteInteger<std::uint32_t>(0xDEADBEEF); // whatever follows the icon stays unread
    stream.SetPosition(0);
    TIcon icon;
    icon.LoadFromStream(stream);
    // Reading stops exactly at the icon's end, which lets an icon be embedded in a longer stream.
    EXPECT_EQ(stream.Position(), static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(icon.Width(), 16);
    EXPECT_EQ(icon.Height(), 16);
    EXPECT_TRUE(icon.Transparent());
    ExpectFixtureLook(icon);

    TMemoryStream saved;
    icon.SaveToStream(saved);
    EXPECT_EQ(saved.Size(), static_cast<int64_t>(bytes.size())) << "a read icon is saved unchanged";
}

TEST_F(IconTest, AHandleIconIsSavedAsAnIcoThatReadsBack) {
    TIcon icon;
    icon.LoadFromResourceName(GetModuleHandleW(nullptr), "SAMPLE");
    ASSERT_FALSE(icon.Empty());
    TIcon sized;
    // ExpectFixtureLook needs a 16 x 16 icon, so a copy of that size is made. With flags 0 the
    // original stays valid, and the new handle is passed to sized, which has no file bytes to fall
    // back on when saving.
    sized.SetHandle(static_cast<HICON>(CopyImage(icon.Handle(), IMAGE_ICON, 16, 16, 0)));
    TMemoryStream saved;
    sized.SaveToStream(saved);
    saved.SetPosition(0);
    TIcon again;
    again.LoadFromStream(saved);
    EXPECT_EQ(again.Width(), 16);
    ExpectFixtureLook(again);
    EXPECT_THROW(icon.LoadFromResourceName(GetModuleHandleW(nullptr), "NO_SUCH_ICON"), EResNotFound);
}

TEST_F(IconTest, MalformedIcoStreamsRaise) {
    std::vector<std::uint8_t> bytes = FixtureIcon();
    auto load = [](std::vector<std::uint8_t> data) {
        TMemoryStream stream;
        stream.WriteBuffer(data.data(), data.size());
        stream.SetPosition(0);
        TIcon icon;
        icon.LoadFromStream(stream);
    };
    // The directory stays intact but promises ten bytes more than the stream holds.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 10);
    EXPECT_THROW(load(cut), EInvalidGraphic);
    std::vector<std::uint8_t> noImages = bytes;
    // Bytes 4 and 5 of the header hold the number of images.
    noImages[4] = 0;
    EXPECT_THROW(load(noImages), EInvalidGraphic);
    std::vector<std::uint8_t> cursor = bytes;
    // Bytes 2 and 3 hold the type, where 1 is an icon and 2 a cursor.
    cursor[2] = 2;
    EXPECT_THROW(load(cursor), EInvalidGraphic);
    EXPECT_THROW(load({}), EInvalidGraphic);
}

} // namespace
} // namespace veneer
