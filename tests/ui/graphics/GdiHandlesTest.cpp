// The handle owners: counting, hand-over, and the DC savers putting a DC back as they found it.
#include "ui/graphics/GdiHandles.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// Exercises the owning wrappers from two sides: the live handle counter, in total or for one kind,
// and GDI itself, where GetObjectType answers 0 for a handle that no longer exists. Each test
// notes the count first and compares against it, so handles that other code holds do not disturb
// the result. Raw copies of handles are kept in order to ask about an object after its owner has
// gone. The last test applies the same idea to DC state, comparing it before and after a scope
// full of savers.
TEST(GdiHandle, CountsWhileOwnedAndDeletesOnDestruction) {
    const long before = GdiLiveHandles(GdiKind::Brush);
    HBRUSH raw = nullptr;
    {
        ScopedBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
        raw = brush.get();
        EXPECT_EQ(GdiLiveHandles(GdiKind::Brush), before + 1);
        EXPECT_EQ(GetObjectType(raw), static_cast<DWORD>(OBJ_BRUSH));
    }
    EXPECT_EQ(GdiLiveHandles(GdiKind::Brush), before);
    EXPECT_EQ(GetObjectType(raw), 0u) << "the brush outlived its owner";
}

TEST(GdiHandle, MoveTransfersOwnershipAndResetReplaces) {
    const long before = GdiLiveHandles();
    ScopedRegion a(CreateRectRgn(0, 0, 1, 1));
    // After the move a is empty and b is the sole owner, so the region is counted once and deleted
    // once.
    ScopedRegion b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    HRGN first = b.get();
    // The old region is deleted and the new one takes its place, which leaves the total at one
    // more than at the start.
    b.reset(CreateRectRgn(0, 0, 2, 2));
    EXPECT_EQ(GetObjectType(first), 0u);
    EXPECT_EQ(GdiLiveHandles(), before + 1);
    // Assigning an empty owner is another way to delete the region held.
    b = ScopedRegion();
    EXPECT_EQ(GdiLiveHandles(), before);
}

TEST(GdiHandle, ReleaseHandsOverWithoutDeleting) {
    const long before = GdiLiveHandles(GdiKind::Region);
    ScopedRegion region(CreateRectRgn(0, 0, 4, 4));
    // release takes the handle off the count although the region still exists. From here the
    // caller owns it, hence the explicit DeleteObject at the end.
    HRGN raw = region.release();
    EXPECT_EQ(GdiLiveHandles(GdiKind::Region), before);
    EXPECT_EQ(GetObjectType(raw), static_cast<DWORD>(OBJ_REGION));
    DeleteObject(raw);
}

TEST(GdiHandle, DCOwnersCountAndReleaseEveryWayOfObtaining) {
    // DCs of a window need a real one to belong to; it is never shown.
    HWND window =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 40, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    const long before = GdiLiveHandles(GdiKind::DC);
    {
        // Four DCs obtained in different ways are alive together. A memory DC must be deleted
        // while a window's DC must be released, so the return to the old count covers both ways of
        // giving back.
        MemoryDC memory = CreateMemoryDC();
        ClientDC client(window);
        WindowDC whole(window);
        DCFromGetDCEx plain(window, DCX_WINDOW);
        EXPECT_TRUE(memory && client.get() && whole.get() && plain.get());
        EXPECT_EQ(GdiLiveHandles(GdiKind::DC), before + 4);
    }
    EXPECT_EQ(GdiLiveHandles(GdiKind::DC), before);

    // With DCX_INTERSECTRGN the system takes the region over and frees it with the DC.
    const long regions = GdiLiveHandles(GdiKind::Region);
    ScopedRegion clip(CreateRectRgn(0, 0, 10, 10));
    // Copied before the move, since clip is empty afterwards and could no longer tell which region
    // to ask about.
    HRGN raw = clip.get();
    {
        DCFromGetDCEx clipped(window, std::move(clip), DCX_WINDOW | DCX_INTERSECTRGN);
        EXPECT_TRUE(clipped.get());
        // The count was taken before clip was created. Being equal again here shows that the
        // wrapper gave up the region while the DC is still in use.
        EXPECT_EQ(GdiLiveHandles(GdiKind::Region), regions);
    }
    EXPECT_EQ(GetObjectType(raw), 0u) << "the clip region given to GetDCEx leaked";
    DestroyWindow(window);
}

TEST(GdiHandle, ScopedSaversPutTheDCBack) {
    MemoryDC dc = CreateMemoryDC();
    ScopedBitmap bitmap(CreateCompatibleBitmap(dc.get(), 8, 8));
    HGDIOBJ originalBitmap = GetCurrentObject(dc.get(), OBJ_BITMAP);
    // Known values are set first, each different from the one its saver applies below, so that a
    // missing restore would show.
    SetStretchBltMode(dc.get(), BLACKONWHITE);
    SetBkMode(dc.get(), OPAQUE);
    SetTextColor(dc.get(), RGB(1, 2, 3));
    SetBkColor(dc.get(), RGB(4, 5, 6));
    {
        ScopedSelectObject select(dc.get(), bitmap.get());
        ScopedStretchBltMode stretch(dc.get(), COLORONCOLOR);
        ScopedBkMode background(dc.get(), TRANSPARENT);
        ScopedTextColor text(dc.get(), RGB(9, 9, 9));
        ScopedBkColor backColor(dc.get(), RGB(8, 8, 8));
        // The temporary region is deleted at the end of this statement, yet the clipping must last
        // for the whole scope. That works because GDI clips with its own copy of a region.
        ScopedClipRegion clip(dc.get(), ScopedRegion(CreateRectRgn(0, 0, 2, 2)).get());
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), bitmap.get());
        EXPECT_EQ(GetStretchBltMode(dc.get()), COLORONCOLOR);
        EXPECT_EQ(GetTextColor(dc.get()), RGB(9, 9, 9));
        RECT box;
        EXPECT_EQ(GetClipBox(dc.get(), &box), SIMPLEREGION);
        EXPECT_EQ(box.right, 2);
    }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BITMAP), originalBitmap);
    EXPECT_EQ(GetStretchBltMode(dc.get()), BLACKONWHITE);
    EXPECT_EQ(GetBkMode(dc.get()), OPAQUE);
    EXPECT_EQ(GetTextColor(dc.get()), RGB(1, 2, 3));
    EXPECT_EQ(GetBkColor(dc.get()), RGB(4, 5, 6));
    // GetClipRgn needs an existing region to copy into. It returns 0 when the DC has no clip
    // region, which differs from having an empty one that clips everything away.
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(dc.get(), probe), 0) << "the DC had no clip region before";
    DeleteObject(probe);
}

} // namespace
} // namespace veneer
