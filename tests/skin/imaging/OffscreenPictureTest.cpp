// OffscreenPicture lands on its target only when its scope ends normally: nothing shows while it is
// composed, and a paint that fails half-way leaves the old pixels.
#include "skin/imaging/OffscreenPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "skin/imaging/SkinKeyColor.h"
#include "tests/skin/imaging/PixelFixture.h"

namespace veneer {
namespace {

using test::PixelSurface;

constexpr TColor kOld = RGBColor(0x11, 0x22, 0x33);
constexpr TColor kNew = RGBColor(0xC0, 0x40, 0x20);

void Fill(HDC dc, int width, int height, TColor color) {
    ScopedBrush brush(CreateSolidBrush(static_cast<COLORREF>(color)));
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, brush.get());
}

TEST(OffscreenPictureTest, CopiesOutOnceAtTheEndOfItsScope) {
    PixelSurface target(8, 6, kOld);
    {
        OffscreenPicture picture(target.Dc(), RECT{2, 1, 6, 5});
        Fill(picture.Dc(), picture.Width(), picture.Height(), kNew);
        EXPECT_EQ(target.At(3, 3), kOld) << "nothing reaches the target before the scope ends";
    }
    EXPECT_EQ(
        target.FirstMismatch([](int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 5 ? kNew : kOld; }),
        "");
}

TEST(OffscreenPictureTest, LeavingByAnExceptionCopiesNothing) {
    PixelSurface target(4, 4, kOld);
    try {
        OffscreenPicture picture(target.Dc(), RECT{0, 0, 4, 4});
        Fill(picture.Dc(), 4, 4, kNew);
        throw std::runtime_error("paint failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(target.FirstMismatch([](int, int) { return kOld; }), "");
}

// Destroyed while another exception unwinds past a fresh scope (a paint inside a destructor):
// that inner scope ended normally and copies out.
TEST(OffscreenPictureTest, AScopeEndingNormallyDuringUnwindingStillCopiesOut) {
    PixelSurface target(4, 4, kOld);
    struct PaintsWhenDestroyed {
        HDC dc;
        ~PaintsWhenDestroyed() {
            OffscreenPicture picture(dc, RECT{0, 0, 4, 4});
            Fill(picture.Dc(), 4, 4, kNew);
        }
    };
    try {
        PaintsWhenDestroyed painter{target.Dc()};
        throw std::runtime_error("unwinding");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(target.At(1, 1), kNew);
}

TEST(OffscreenPictureTest, ATransparentPictureLeavesTheKeyColourOut) {
    PixelSurface target(4, 1, kOld);
    {
        OffscreenPicture picture(target.Dc(), RECT{0, 0, 4, 1}, true);
        Fill(picture.Dc(), 2, 1, kNew);
        const RECT right{2, 0, 4, 1};
        ScopedBrush key(CreateSolidBrush(static_cast<COLORREF>(SkinKeyColor)));
        FillRect(picture.Dc(), &right, key.get());
    }
    EXPECT_EQ(target.FirstMismatch([](int x, int) { return x < 2 ? kNew : kOld; }), "");
}

} // namespace
} // namespace veneer
