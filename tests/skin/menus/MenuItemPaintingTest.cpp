// Owner-drawn menu items painted from the skin into memory DCs: which picture lies behind an item, the
// flat painting without a MenuItem picture, separators, check marks and images, text colours and places,
// measuring, and the owner-draw messages of a form window.
#include "skin/menus/MenuItemPainter.h"

#include "skin/manager/SkinManager.h"
#include "skin/menus/WinSkinPopMenu.h"
#include "tests/skin/menus/MenuSkinFixture.h"
#include "ui/controls/Screen.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Font.h"
#include "ui/menus/Menus.h"

#include <commctrl.h>

#include <gtest/gtest.h>

namespace veneer {
namespace {

using namespace testing;

// DT_CALCRECT makes the text call size the rectangle instead of drawing, so a test can read the
// measured size from it.
constexpr UINT MeasureFormat = DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE;

// Gives the tests one skin, one menu and one painter. A test calls Load first, then adds items
// and, where needed, a popup background or images, and finally paints into a PaintTarget and reads
// pixels back.
class MenuItemPaintingTest : public ::testing::Test {
protected:
    // The popup window goes first, because its destructor asks the skin manager to destroy the
    // popup's skin; FreeSkinManager must therefore come last.
    void TearDown() override {
        FPopup.reset();
        if (FImages) ImageList_Destroy(FImages);
        FreeSkinManager();
    }

    // A failed assertion here leaves this helper alone: the test body still runs on, with the
    // failure recorded.
    void Load(const MenuSkinOptions& options = {}) { ASSERT_TRUE(LoadMenuSkin(FData, options)); }

    // The pointer returned is borrowed; the item belongs to FMenu once it has been added.
    TMenuItem* AddItem(const char* caption) {
        auto* item = new TMenuItem(nullptr); // freed with the menu's root item
        item->SetCaption(caption);
        FMenu.Items()->Add(item);
        return item;
    }

    // A popup skin whose background pixel (x, y) is RGB(x, y, 77); it waits for the first item painted to
    // name its menu.
    TWinSkinPopMenu& AddPopupBackground() {
        FMenu.Handle(); // the menu exists, as an open one does
        FPopup = std::make_unique<TSkinnedPopupWindow>(FData);
        EXPECT_NE(FPopup->Skin, nullptr);
        TBitmap& background = FPopup->Skin->Background();
        background.SetPixelFormat(pf32bit);
        background.SetSize(200, 60);
        HDC dc = background.Canvas().Handle();
        // x stays below 200 and y below 60, so both fit a colour byte and a pixel read back from
        // an item tells exactly which background pixel it came from.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) SetPixel(dc, x, y, RGB(x, y, 77));
        return *FPopup->Skin;
    }

    // Paints item into rect of a fresh target in the menu font, as the library's owner drawing does.
    void Paint(PaintTarget& target, TMenuItem* item, const RECT& rect, bool selected = false) {
        TCanvas& canvas = target.Bitmap.Canvas();
        canvas.Font().Assign(*Screen->MenuFont());
        FPainter.PaintMenuItem(item, &canvas, rect, selected);
    }

    // A 16 x 16 image list holding one red square with a 4-pixel transparent ring.
    void AddImages() {
        FImages = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1);
        PaintTarget image(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Columns and rows 4 to 11 stay red, an 8 x 8 square. The magenta ring becomes
                // transparent through the mask colour given to ImageList_AddMasked.
                const bool ring = x < 4 || y < 4 || x >= 12 || y >= 12;
                SetPixel(image.Bitmap.Canvas().Handle(), x, y, ring ? RGB(255, 0, 255) : RGB(255, 0, 0));
            }
        HBITMAP bitmap = image.Bitmap.Handle();
        // The call answers the index of the new image, or -1 on failure, so 0 shows that it
        // succeeded and that this is the first image.
        ASSERT_EQ(ImageList_AddMasked(FImages, bitmap, RGB(255, 0, 255)), 0);
        FMenu.SetImages(FImages);
    }

    // Declared before the painter, which is given its address, so that it is destroyed after it.
    TSkinData FData{nullptr};
    TPopupMenu FMenu{nullptr};
    TMenuItemPainter FPainter{&FData, nullptr};
    // Empty until AddPopupBackground is called; tests that leave it so paint without a popup skin.
    std::unique_ptr<TSkinnedPopupWindow> FPopup;
    HIMAGELIST FImages = nullptr;
};

TEST_F(MenuItemPaintingTest, AnItemShowsThePopupBackgroundThreePixelsInFromItsRectangle) {
    Load();
    TMenuItem* item = AddItem("Open");
    AddPopupBackground();
    PaintTarget target(100, 40);
    // Read before painting, so the later check needs no assumption about the colour of a new
    // bitmap.
    const COLORREF outside = target.At(95, 5);
    Paint(target, item, RECT{0, 10, 100, 30});
    // Frame 1 is all key colour: the popup picture shows, item (x, y) taken from (x + 3, y + 3).
    EXPECT_EQ(target.At(95, 11), RGB(98, 14, 77));
    // Row 29 shows background row 32, not 22: the offset counts from the top of the target, not
    // from the item's own top at row 10.
    EXPECT_EQ(target.At(0, 29), RGB(3, 32, 77));
    EXPECT_EQ(target.At(95, 5), outside) << "painted outside the item";
    EXPECT_TRUE(FPopup->Skin->OwnerDrawn());
    EXPECT_EQ(FPopup->Skin->Menu(), FMenu.Handle()) << "the item painted named the waiting popup's menu";

    // Frame 4 of the item picture is opaque, so here the selected colour hides the popup
    // background.
    Paint(target, item, RECT{0, 10, 100, 30}, true);
    EXPECT_EQ(target.At(95, 11), ItemSelectedColour);
}

TEST_F(MenuItemPaintingTest, WithoutAPopupPictureTheItemLiesOnTheMenuColour) {
    Load();
    TMenuItem* item = AddItem("Open");
    // The order matters: the popup made in the second pass stays until the test ends, so the pass
    // without one has to run first.
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "empty picture" : "no popup skin");
        if (registered) {
            // The popup skin stays registered and loses just its picture, which makes this a
            // different case from having no popup at all.
            AddPopupBackground().Background().Clear();
        }
        PaintTarget target(100, 20);
        Paint(target, item, RECT{0, 0, 100, 20});
        // Frame 1 is transparent throughout, so this pixel, well to the right of the caption,
        // shows what was filled in beneath it.
        EXPECT_EQ(target.At(95, 1), SkinMenuColour);
    }
}

TEST_F(MenuItemPaintingTest, ASeparatorShowsFrameTwoCutIntoEndsAndMiddle) {
    Load();
    TMenuItem* separator = AddItem("-");
    struct Case {
        int Height;
        COLORREF Top; // row 2: the transparent upper half over the menu colour, or the lower half only
    } cases[] = {{20, SkinMenuColour}, {10, SeparatorColour}};
    // The separator frame is 20 rows high with a transparent upper half. At height 10 row 2 must
    // already show the separator, so the lower rows are taken unscaled; a frame squeezed to 10
    // rows would still be transparent there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Height);
        PaintTarget target(100, c.Height);
        Paint(target, separator, RECT{0, 0, 100, c.Height});
        EXPECT_EQ(target.At(50, 2), c.Top);
        EXPECT_EQ(target.At(50, c.Height - 1), SeparatorColour);
        // The ends keep their width of 2 while the middle stretches: on a 100-pixel item columns
        // 0, 1 and 99 are end colour, and columns 2 and 97 already belong to the middle.
        EXPECT_EQ(target.At(0, c.Height - 1), SeparatorEndColour);
        EXPECT_EQ(target.At(1, c.Height - 1), SeparatorEndColour);
        EXPECT_EQ(target.At(2, c.Height - 1), SeparatorColour);
        EXPECT_EQ(target.At(99, c.Height - 1), SeparatorEndColour);
        EXPECT_EQ(target.At(97, c.Height - 1), SeparatorColour);
    }
}

TEST_F(MenuItemPaintingTest, WithoutAMenuItemPictureItemsAreFlatAndSeparatorsEtched) {
    Load({.MenuItem = false});
    TMenuItem* item = AddItem("Open");
    TMenuItem* separator = AddItem("-");
    PaintTarget target(100, 20);
    // Selected is painted first, so the unselected painting that follows on the same target also
    // has to cover the highlight completely.
    Paint(target, item, RECT{0, 0, 100, 20}, true);
    EXPECT_EQ(target.At(95, 1), SkinHilightColour);
    Paint(target, item, RECT{0, 0, 100, 20}, false);
    EXPECT_EQ(target.At(95, 1), SkinMenuColour);

    Paint(target, separator, RECT{0, 0, 100, 20});
    EXPECT_EQ(target.At(50, 3), SkinMenuColour);
    // The etched line is one dark row with one light row below it, rows 4 and 5 of 20. Both are
    // system colours: the skin's own ButtonShadow is a different entry and is not expected here.
    EXPECT_EQ(target.At(50, 4), ColorToRGB(clBtnShadow));
    EXPECT_EQ(target.At(50, 5), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(target.At(50, 6), SkinMenuColour);
}

TEST_F(MenuItemPaintingTest, CaptionColoursFollowTheStateOfTheItem) {
    // In the last case the skin's shadow colour equals its menu text colour, which would make a
    // disabled item look enabled; the system's shadow colour is expected in its place.
    struct Case {
        const char* Name;
        bool Enabled, Selected, ShadowIsMenuText;
        COLORREF Expected;
    } cases[] = {
        {"normal", true, false, false, SkinMenuTextColour},
        {"selected", true, true, false, SkinHilightTextColour},
        {"disabled", false, false, false, SkinShadowColour},
        {"disabled, shadow = text", false, false, true, ColorToRGB(clBtnShadow)},
    };
    // The system shadow colour is not in this list, so in the last case none of the three skin
    // colours may appear anywhere in the item.
    const COLORREF all[] = {SkinMenuTextColour, SkinHilightTextColour, SkinShadowColour};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The skin is loaded anew in each pass, because the shadow colour is written into its ini
        // text.
        Load({.MenuItem = false, .ShadowIsMenuText = c.ShadowIsMenuText});
        FMenu.Items()->Clear();
        // Holds compares exact colours, so the caption needs strokes that contain some pixels of
        // the pure text colour.
        TMenuItem* item = AddItem("MMWWMM");
        item->SetEnabled(c.Enabled);
        PaintTarget target(120, 20);
        Paint(target, item, RECT{0, 0, 120, 20}, c.Selected);
        const RECT whole{0, 0, 120, 20};
        EXPECT_TRUE(target.Holds(c.Expected, whole));
        for (COLORREF other : all) {
            if (other != c.Expected) {
                EXPECT_FALSE(target.Holds(other, whole));
            }
        }
    }
}

TEST_F(MenuItemPaintingTest, ACheckedItemWithoutImageShowsTheCheckMarkInTheColumn) {
    for (int leftWidth : {0, 20}) {
        SCOPED_TRACE(leftWidth);
        Load({.ItemLeftWidth = leftWidth});
        FMenu.Items()->Clear();
        // With an empty caption no text can be mistaken for the mark.
        TMenuItem* item = AddItem("");
        const COLORREF mark = ColorToRGB(clBtnText);
        PaintTarget target(100, 20);
        Paint(target, item, RECT{0, 0, 100, 20});
        // The unchecked painting shows that the mark's colour is not there anyway; without this
        // the checks after SetChecked would prove little.
        EXPECT_FALSE(target.Holds(mark, RECT{0, 0, 100, 20}));
        item->SetChecked(true);
        Paint(target, item, RECT{0, 0, 100, 20});
        // The column box: 1 + LeftWidth to 17 + LeftWidth, rows 1 to 17.
        const RECT box{1 + leftWidth, 1, 17 + leftWidth, 17};
        // For a LeftWidth of 20 the box covers columns 21 to 36. The two checks after this one
        // search the strips to its left and right over the full height, so a mark that is shifted
        // or too wide fails.
        EXPECT_TRUE(target.Holds(mark, box));
        EXPECT_FALSE(target.Holds(mark, RECT{0, 0, box.left, 20}));
        EXPECT_FALSE(target.Holds(mark, RECT{box.right, 0, 100, 20}));
    }
}

TEST_F(MenuItemPaintingTest, AnImageLiesOnAPatternedSunkenBoxWhenCheckedAndTurnsGreyWhenDisabled) {
    Load({.ItemLeftWidth = 0});
    AddImages();
    TMenuItem* item = AddItem("Image");
    struct Case {
        int Index;
        bool Checked, Enabled;
    } cases[] = {{0, false, true}, {0, true, true}, {0, true, false}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "index " << c.Index << " checked " << c.Checked << " enabled "
                                          << c.Enabled);
        item->SetImageIndex(c.Index);
        item->SetChecked(c.Checked);
        item->SetEnabled(c.Enabled);
        PaintTarget target(100, 20);
        Paint(target, item, RECT{0, 0, 100, 20});
        // An index outside the list must fall back to the plain check mark, and column 1 must keep
        // the menu colour, where a checked image would have its sunken edge.
        if (c.Index >= ImageList_GetImageCount(FImages)) {
            // Painted as an item without an image: the check mark, no patterned box.
            EXPECT_TRUE(target.Holds(ColorToRGB(clBtnText), RECT{1, 1, 17, 17}));
            EXPECT_EQ(target.At(1, 8), SkinMenuColour);
            continue;
        }
        // Box (1, 1)-(17, 17); the image's centre at (5..12, 5..12).
        EXPECT_EQ(target.At(8, 8) == RGB(255, 0, 0), c.Enabled);
        // The image starts at (1, 1), so its red square covers 5 to 12 and its transparent ring
        // surrounds that. The pixel at (3, 8) lies in the ring and shows what is behind the image:
        // the pattern when checked, the menu colour otherwise.
        if (c.Checked) {
            EXPECT_EQ(target.At(1, 8), ColorToRGB(clBtnShadow)); // sunken edge: left side
            const COLORREF inside = target.At(3, 8);
            // The pattern mixes two system colours, so either of them may fall on this pixel.
            EXPECT_TRUE(inside == ColorToRGB(clBtnFace) || inside == ColorToRGB(clBtnHighlight));
        } else {
            EXPECT_EQ(target.At(3, 8), SkinMenuColour);
        }
    }
}

TEST_F(MenuItemPaintingTest, TheShortcutEndsElevenPixelsFromTheFarSide) {
    Load({.MenuItem = false});
    TMenuItem* item = AddItem("A");
    item->SetShortCut(MakeShortCut('W', false, true));
    const int width = 160;
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        FMenu.SetBiDiMode(rightToLeft ? bdRightToLeft : bdLeftToRight);
        PaintTarget target(width, 20);
        Paint(target, item, RECT{0, 0, width, 20});
        // The starting values mean that nothing was found. The scan takes in caption and shortcut
        // alike, and the outermost text pixel on the far side belongs to the shortcut.
        int leftmost = width, rightmost = -1;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < width; ++x)
                if (target.At(x, y) == SkinMenuTextColour) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
        ASSERT_GE(rightmost, 0) << "no text drawn";
        // The limits mirror each other on 160 columns: left to right the last text pixel lies in
        // 144 to 148, right to left the first one in 11 to 15. The five columns of play leave room
        // for blank pixels at a glyph's edge.
        if (rightToLeft) {
            EXPECT_GE(leftmost, 11);
            EXPECT_LE(leftmost, 15);
        } else {
            EXPECT_LT(rightmost, width - 11);
            EXPECT_GE(rightmost, width - 16);
        }
    }
}

TEST_F(MenuItemPaintingTest, MeasuringWidensByTheImageColumnAndLeftWidth) {
    Load({.ItemLeftWidth = 20});
    TMenuItem* item = AddItem("Open");
    int width = 50, height = 18;
    FPainter.MeasurePopupMenuItem(item, nullptr, width, height);
    // The given 50 grows by the skin's LeftWidth of 20 and by 35 for the column when the menu has
    // no image list; the height is left alone.
    EXPECT_EQ(width, 50 + 20 + 35);
    EXPECT_EQ(height, 18);

    // The main menu's measuring starts from the item's own default size, without calling itself again.
    int calls = 0;
    // The handler passes the call on to the painter, which needs the item's default size in turn.
    // The counter would exceed 1 if the painter measured the item with this handler still
    // attached.
    item->OnMeasureItem = [&](TObject* sender, TCanvas* canvas, int& w, int& h) {
        ++calls;
        FPainter.MeasureMainMenuItem(sender, canvas, w, h);
    };
    PaintTarget target(10, 10);
    TCanvas& canvas = target.Bitmap.Canvas();
    canvas.Font().Assign(*Screen->MenuFont());
    // The handler is taken off for one measurement, so that the item reports its own default size
    // to compare with, and is then put back.
    TMenuMeasureItemEvent own = item->OnMeasureItem;
    item->OnMeasureItem = {};
    int defaultWidth = 0, defaultHeight = 0;
    item->MeasureItem(canvas, defaultWidth, defaultHeight);
    item->OnMeasureItem = own;
    width = height = 0;
    item->MeasureItem(canvas, width, height);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(width, defaultWidth + 20 + 35);
    EXPECT_EQ(height, defaultHeight);
    // The painter must leave the item's handler in place when it returns, or later measurements
    // would miss the skin's widths.
    EXPECT_TRUE(static_cast<bool>(item->OnMeasureItem));

    AddImages();
    width = 50;
    FPainter.MeasurePopupMenuItem(item, nullptr, width, height);
    // With an image list attached the column adds 12 instead of 35.
    EXPECT_EQ(width, 50 + 20 + 12);
}

TEST_F(MenuItemPaintingTest, AnEmptyOrAmpersandCaptionIsMeasuredWithASpace) {
    Load();
    TMenuItem* item = AddItem("&");
    PaintTarget target(10, 10);
    TCanvas& canvas = target.Bitmap.Canvas();
    canvas.Font().Assign(*Screen->MenuFont());
    for (const wchar_t* text : {L"", L"&"}) {
        // Starts with no size, so a positive right and bottom can come only from the measuring
        // itself.
        RECT rect{0, 0, 0, 0};
        FPainter.DrawMenuItemText(*item, canvas, MeasureFormat, false, rect, text);
        EXPECT_GT(rect.bottom, 0);
        EXPECT_GT(rect.right, 0);
    }
}

TEST_F(MenuItemPaintingTest, ATemporaryItemReadsAPlainMenuItem) {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | MF_CHECKED, 1, L"&Open");
    AppendMenuW(menu, MF_STRING | MF_GRAYED, 2, L"Gray");
    AppendMenuW(menu, MF_SEPARATOR, 3, nullptr);
    // Longer than the caption that is read back: the expected text is cut to 79 characters.
    AppendMenuW(menu, MF_STRING | MF_DISABLED, 4, std::wstring(100, L'x').c_str());
    struct Case {
        UINT Id;
        std::string Caption;
        bool Enabled, Checked;
    } cases[] = {
        {1, "&Open", true, true}, {2, "Gray", false, false}, {3, "-", true, false}, {4, std::string(79, 'x'), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        std::unique_ptr<TMenuItem> item = MakeTempMenuItem(menu, c.Id);
        EXPECT_EQ(item->Caption(), c.Caption);
        if (c.Id != 3) { // the system decides whether separators are grey
            EXPECT_EQ(item->Enabled(), c.Enabled);
        }
        EXPECT_EQ(item->Checked(), c.Checked);
        // Without an owner the item is freed by the unique_ptr alone.
        EXPECT_EQ(item->Owner(), nullptr);
    }
    DestroyMenu(menu);
}

TEST_F(MenuItemPaintingTest, TheFormWindowsOwnerDrawMessagesPaintPlainItemsAndNameTheWaitingPopup) {
    Load();
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | MF_CHECKED, 7, L"Raw");
    AppendMenuW(menu, MF_STRING, 8, L"");
    TSkinnedPopupWindow popup(FData);
    ASSERT_NE(popup.Skin, nullptr);
    const TWinSkinPopMenu& waiting = *popup.Skin;
    // The popup has no menu yet; the first item painted through DrawItem is to supply it.
    ASSERT_TRUE(waiting.WaitingForMenu());
    PaintTarget target(100, 20);
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_MENU;
    draw.itemID = 7;
    // For menus the owner-draw message carries the menu's handle in hwndItem, not a window.
    draw.hwndItem = reinterpret_cast<HWND>(menu);
    draw.hDC = target.Bitmap.Canvas().Handle();
    draw.rcItem = RECT{0, 0, 100, 20};

    // A window that had no menu when it was skinned leaves the message alone.
    EXPECT_FALSE(FPainter.DrawItem(draw));
    // A message that is refused must not name the popup's menu either.
    EXPECT_TRUE(waiting.WaitingForMenu());

    FPainter.FormMenuHandle = menu;
    EXPECT_TRUE(FPainter.DrawItem(draw));
    EXPECT_EQ(waiting.Menu(), menu);
    EXPECT_FALSE(waiting.WaitingForMenu());
    // The check mark's box starts at 1 + LeftWidth, which is column 3 for this skin's LeftWidth of
    // 2.
    EXPECT_TRUE(target.Holds(ColorToRGB(clBtnText), RECT{3, 1, 19, 17})) << "no check mark";
    EXPECT_TRUE(target.Holds(SkinMenuTextColour, RECT{0, 0, 100, 20})) << "no caption";

    // Measuring a plain item reads its text from the drop-down the menu bar tracks.
    FPainter.TrackedMenu = [menu] { return menu; };
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemID = 7;
    measure.itemHeight = 15;
    ASSERT_TRUE(FPainter.MeasureItem(measure));
    // An item with text gains 4 rows, from 15 to 19, and its text makes it wider than the fixed 26
    // + 2.
    EXPECT_EQ(measure.itemHeight, 19u);
    EXPECT_GT(measure.itemWidth, 26u + 2u);
    measure.itemID = 8;
    // Set again because the call before has overwritten it. An item with empty text ignores the 15
    // and becomes 8 high, with just the fixed width.
    measure.itemHeight = 15;
    ASSERT_TRUE(FPainter.MeasureItem(measure));
    EXPECT_EQ(measure.itemHeight, 8u);
    EXPECT_EQ(measure.itemWidth, 26u + 2u);

    // An item of the form's main menu (the library's) is measured by the item itself, then widened.
    TMainMenu mainMenu(nullptr);
    auto* file = new TMenuItem(nullptr);
    file->SetCaption("File");
    mainMenu.Items()->Add(file);
    FPainter.MainMenu = &mainMenu;
    PaintTarget scratch(10, 10);
    TCanvas& canvas = scratch.Bitmap.Canvas();
    canvas.Font().Assign(*Screen->MenuFont());
    int defaultWidth = 0, defaultHeight = 0;
    file->MeasureItem(canvas, defaultWidth, defaultHeight);
    // The command number is what leads the painter from the message to the item in MainMenu.
    measure.itemID = file->Command();
    measure.itemWidth = measure.itemHeight = 0;
    ASSERT_TRUE(FPainter.MeasureItem(measure));
    EXPECT_EQ(measure.itemWidth, static_cast<UINT>(defaultWidth + 2 + 35));
    EXPECT_EQ(measure.itemHeight, static_cast<UINT>(defaultHeight));
    DestroyMenu(menu);
}

} // namespace
} // namespace veneer
