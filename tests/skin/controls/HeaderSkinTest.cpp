// Headers skinned on real windows: each section from the Headerbar frame of its state (normal, hot,
// pressed, disabled, sorted), the rest of the header from frame 1, the section text in the skin's colour,
// and the header's own paint when the skin has no Headerbar.
#include "tests/skin/controls/BarTestSkin.h"
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinHeader.h"
#include "skin/controls/SkinListView.h"

#include "ui/controls/ListViews.h"
#include "ui/core/Strings.h"

#include <commctrl.h>

#include <memory>

namespace veneer::testing {
namespace {

// Two sections of 60 end at x = 120, so 80 of the header's 200 pixels stay empty and give the
// tests a rest to sample.
constexpr int SectionWidth = 60;
constexpr int HeaderWidth = 200;
constexpr int HeaderHeight = 20;

// The caller destroys the returned window. Later steps rely on the order of insertion: "Name" is
// item 0 from x = 0, "Size" is item 1 from x = 60.
HWND RawHeader(HWND parent) {
    HWND header = CreateWindowExW(0, WC_HEADERW, nullptr, WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HORZ, 10,
                                  10, HeaderWidth, HeaderHeight, parent, nullptr, nullptr, nullptr);
    for (const wchar_t* text : {L"Name", L"Size"}) {
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.cxy = SectionWidth;
        item.fmt = HDF_LEFT | HDF_STRING;
        // The structure's text pointer is not const because it also serves for reading text back;
        // inserting an item does not write through it.
        item.pszText = const_cast<wchar_t*>(text);
        // An index past the last item appends, so 99 keeps the sections in the order of the loop.
        SendMessageW(header, HDM_INSERTITEMW, 99, reinterpret_cast<LPARAM>(&item));
    }
    return header;
}

// Frame colours of the first section, the second, and the rest, read clear of the section text (which
// starts at the left) and of the dividers.
struct HeaderSeen {
    COLORREF First, Second, Rest;
};

HeaderSeen SeeHeader(HWND header) {
    const PaintedPixels pixels(header);
    // Samples x = 56, 116 and 196 in row 2: four pixels inside the right end of both sections and
    // of the header.
    return {pixels.At(SectionWidth - 4, 2), pixels.At(2 * SectionWidth - 4, 2),
            pixels.At(HeaderWidth - 4, 2)};
}

class HeaderSkinTest : public ControlSkinTest {
protected:
    // Meant to be called once per test: FSkin holds a single skin, which has no owner and is freed
    // in TearDown.
    TSkinHeader* Skin(HWND header) {
        FSkin = new TSkinHeader(nullptr);
        FSkin->AttachHandle(header, {&FHost, FSkinData.get(), nullptr});
        return FSkin;
    }
    void TearDown() override {
        // The skin goes before the base fixture is torn down, while the host and skin data it was
        // attached with are still there. A test that never calls Skin leaves FSkin null, and
        // deleting null does nothing.
        delete FSkin;
        ControlSkinTest::TearDown();
    }
    TSkinHeader* FSkin = nullptr;
};

// The steps run in order on one header and build on each other: the second section is still hot
// while the first is pressed, and still sorted when the header is disabled. Reordering them
// changes the expected frames.
TEST_F(HeaderSkinTest, EachSectionShowsTheFrameOfItsState) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
    HWND header = RawHeader(FForm->Handle());
    Skin(header);
    const struct {
        const char* what;
        void (*act)(HWND header);
        // Expected Headerbar frames: 1 normal, 2 pressed, 3 disabled, 4 hot, 5 sorted.
        int first, second;
    } steps[] = {
        {"normal", [](HWND) {}, 1, 1},
        {"second hot", [](HWND h) { SendMessageW(h, WM_MOUSEMOVE, 0, MAKELPARAM(SectionWidth + 20, 10)); }, 1,
         4},
        {"first pressed", [](HWND h) { SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10)); }, 2,
         4},
        {"released, the mouse gone",
         [](HWND h) {
             SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
             // Releasing the button ends the press but not the hot state; the leave message clears
             // that, so both sections return to frame 1.
             SendMessageW(h, WM_MOUSELEAVE, 0, 0);
         },
         1, 1},
        {"second sorted",
         [](HWND h) {
             HDITEMW item{};
             item.mask = HDI_FORMAT;
             // The mask leaves text and width alone, but the format is replaced as a whole, so the
             // alignment and string flags are repeated beside the sort arrow.
             item.fmt = HDF_LEFT | HDF_STRING | HDF_SORTUP;
             SendMessageW(h, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item));
         },
         1, 5},
        {"disabled", [](HWND h) { EnableWindow(h, FALSE); }, 3, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(header);
        const HeaderSeen seen = SeeHeader(header);
        EXPECT_EQ(seen.First, HeaderFrameColour(step.first));
        EXPECT_EQ(seen.Second, HeaderFrameColour(step.second));
        // The rest has no state of its own: it stays on frame 1 even in the disabled step, where
        // both sections show frame 3.
        EXPECT_EQ(seen.Rest, HeaderFrameColour(1)) << "the rest of the header";
    }
    DestroyWindow(header);
}

TEST_F(HeaderSkinTest, TheSectionTextIsInTheSkinsColourInsideItsSection) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
    HWND header = RawHeader(FForm->Handle());
    Skin(header);
    const PaintedPixels pixels(header);
    // The bounds enclose the text of both sections together, so the right limit below is the end
    // of the second section, 2 * 60 = 120.
    const RECT text = pixels.BoundsOf(HeaderTextColour);
    EXPECT_GT(text.right, text.left) << "some text is drawn";
    EXPECT_GE(text.left, 2);
    EXPECT_LE(text.right, 2 * SectionWidth);
    DestroyWindow(header);
}

TEST_F(HeaderSkinTest, WithoutAHeaderbarTheHeaderPaintsItself) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData, {.WithHeader = false}));
    HWND header = RawHeader(FForm->Handle());
    Skin(header);
    const HeaderSeen seen = SeeHeader(header);
    // Tries all five state frames, so falling back to a wrong frame fails as well as drawing the
    // normal one.
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_NE(seen.First, HeaderFrameColour(frame));
        EXPECT_NE(seen.Rest, HeaderFrameColour(frame));
    }
    DestroyWindow(header);
}

// A list view in report style brings its own header window: the list view's skin skins it too, and
// takes it back with itself.
TEST_F(HeaderSkinTest, AListViewsHeaderIsSkinnedWithTheListView) {
    ASSERT_TRUE(LoadBarTestSkin(*FSkinData));
    auto* list = new TListView(FForm);
    list->SetBounds(10, 10, HeaderWidth, 120);
    list->SetViewStyle(vsReport);
    auto columns = std::make_unique<TStringList>();
    columns->Add("Name");
    list->SetColumns(columns.get());
    list->SetParent(FForm);
    list->HandleNeeded();
    const auto header = reinterpret_cast<HWND>(SendMessageW(list->Handle(), LVM_GETHEADER, 0, 0));
    ASSERT_NE(header, nullptr);
    RECT headerRect{};
    GetClientRect(header, &headerRect);
    // The header's own colour is kept as the baseline. It must differ from frame 1, or the check
    // after attaching would pass without any skinning.
    const COLORREF before = PaintedPixels(header).At(headerRect.right - 4, 2);
    EXPECT_NE(before, HeaderFrameColour(1));

    auto* skin = new TSkinListView(list);
    skin->AttachControl(*list, {&FHost, FSkinData.get(), nullptr, false, false});
    ASSERT_NE(skin->HeaderSkin(), nullptr);
    EXPECT_EQ(PaintedPixels(header).At(headerRect.right - 4, 2), HeaderFrameColour(1))
        << "the rest of the header";

    // Deleting the list view's skin must also release the header, which then has to show the
    // baseline colour again.
    delete skin;
    EXPECT_EQ(PaintedPixels(header).At(headerRect.right - 4, 2), before) << "the header paints itself again";
}

} // namespace
} // namespace veneer::testing
