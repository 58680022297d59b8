// Glyph layouts, owner-drawn glyph buttons, and clicks on buttons without a window.
#include "ControlTestSupport.h"

#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/GroupBoxes.h"
#include "ui/controls/SpeedButton.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>
#include <cstdint>

namespace veneer::test {
namespace {

struct LayoutCase {
    TButtonLayout Layout;
    int Margin, Spacing;
    POINT Glyph, Text;
    UINT Flag;
};

// Client 100 x 40, glyph 16 x 16, caption 30 x 13.
const LayoutCase kLayouts[] = {
    {blGlyphLeft, 4, 2, {4, 12}, {22, 14}, DT_LEFT},
    {blGlyphRight, 4, 2, {80, 12}, {48, 14}, DT_RIGHT},
    {blGlyphTop, 0, 2, {42, 0}, {35, 18}, DT_CENTER},
    {blGlyphBottom, 0, 2, {42, 24}, {35, 9}, DT_CENTER},
    // Centred pair with a fixed gap: margin (100 - 48) / 2 = 26.
    {blGlyphLeft, -1, 2, {26, 12}, {44, 14}, DT_LEFT},
    // Margin and spacing both free: a third of the free space each, (100 - 46) / 3 = 18.
    {blGlyphLeft, -1, -1, {18, 12}, {52, 14}, DT_LEFT},
};

TEST(ButtonLayout, PlacesGlyphAndCaption) {
    for (const LayoutCase& c : kLayouts) {
        const TButtonLayoutResult r =
            CalcButtonLayout({100, 40}, {16, 16}, {30, 13}, c.Margin, c.Spacing, c.Layout);
        EXPECT_EQ(r.GlyphPos.x, c.Glyph.x) << c.Layout << " " << c.Margin;
        EXPECT_EQ(r.GlyphPos.y, c.Glyph.y) << c.Layout << " " << c.Margin;
        EXPECT_EQ(r.TextPos.x, c.Text.x) << c.Layout << " " << c.Margin;
        EXPECT_EQ(r.TextPos.y, c.Text.y) << c.Layout << " " << c.Margin;
        EXPECT_EQ(r.TextFlag, c.Flag);
    }
}

TEST(ButtonLayout, NoCaptionMeansNoSpacing) {
    // Margin -1 with an empty caption centres the glyph alone; a centred extra moves it one further.
    const auto plain = CalcButtonLayout({100, 40}, {16, 16}, {0, 0}, -1, 4, blGlyphLeft);
    EXPECT_EQ(plain.GlyphPos.x, 42);
    const auto extra = CalcButtonLayout({100, 40}, {16, 16}, {0, 0}, -1, 4, blGlyphLeft, false, 1);
    EXPECT_EQ(extra.GlyphPos.x, 43);
}

// A 16 x 16 red glyph whose bottom-left pixel (the transparent colour) is white.
void FillGlyph(TBitmap& glyph) {
    glyph.SetSize(16, 16);
    glyph.Canvas().Brush().SetColor(clRed);
    glyph.Canvas().FillRect({0, 0, 16, 16});
    glyph.Canvas().SetPixel(0, 15, clWhite);
}

// The box of pure red pixels in the window's client area, read in one copy into a top-down DIB (a
// GetPixel per pixel is a server round trip each under Wine).
RECT FindRed(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right, height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    GdiFlush();
    RECT box{width, height, -1, -1};
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[y * width + x] & 0xFFFFFF) == 0xFF0000) { // DIB order: blue in the low byte
                box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(window, dc);
    return box;
}

TEST_F(ControlTest, BitBtnDrawsItsGlyphWhereTheLayoutSays) {
    TForm* form = ShowForm(200, 120);
    auto* button = new TBitBtn(form);
    button->SetBounds(10, 10, 120, 60);
    button->SetMargin(0);
    FillGlyph(*button->Glyph());
    button->SetParent(form);
    // Margin 0 puts the glyph against the face's edge on its side: the same inset on every side.
    button->SetLayout(blGlyphLeft);
    PumpQueued();
    const LONG inset = FindRed(button->Handle()).left;
    EXPECT_GE(inset, 2);
    EXPECT_LE(inset, 4);
    const struct {
        TButtonLayout Layout;
        LONG RECT::*Edge;
        LONG Expected;
    } cases[] = {{blGlyphRight, &RECT::right, 120 - inset},
                 {blGlyphTop, &RECT::top, inset},
                 {blGlyphBottom, &RECT::bottom, 60 - inset}};
    for (const auto& c : cases) {
        button->SetLayout(c.Layout);
        PumpQueued();
        const RECT red = FindRed(button->Handle());
        EXPECT_EQ(red.right - red.left, 16) << c.Layout;
        EXPECT_EQ(red.bottom - red.top, 16) << c.Layout;
        EXPECT_EQ(red.*c.Edge, c.Expected) << c.Layout;
    }
    delete form;
}

TEST_F(ControlTest, SpeedButtonGetsClicksThroughItsParent) {
    TForm* form = ShowForm(200, 120);
    auto* first = new TSpeedButton(form);
    first->SetBounds(10, 10, 40, 24);
    first->SetGroupIndex(1);
    first->SetParent(form);
    auto* second = new TSpeedButton(form);
    second->SetBounds(60, 10, 40, 24);
    second->SetGroupIndex(1);
    second->SetParent(form);
    int clicks = 0;
    second->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    first->SetDown(true);

    HWND window = form->Handle();
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 20));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(70, 20));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down()) << "one button of a group is down";
    // Released outside the button: no click.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 20));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(150, 100));
    EXPECT_EQ(clicks, 1);
    delete form;
}

// A check box and a radio button show the face of what holds them behind their caption, and follow it
// when it changes; one given a colour of its own keeps it.
TEST_F(ControlTest, CheckBoxesAndRadioButtonsShowTheFaceOfTheirParent) {
    TForm* form = ShowForm(300, 160);
    auto* box = new TGroupBox(form);
    box->SetBounds(10, 10, 280, 140);
    box->SetColor(TColor(RGB(10, 120, 200)));
    box->SetParent(form);
    const auto add = [&](TButtonControl* control, int top) {
        control->SetBounds(10, top, 200, 20);
        control->SetCaption("A");
        control->SetParent(box);
        return control;
    };
    TButtonControl* buttons[] = {add(new TCheckBox(form), 20), add(new TRadioButton(form), 50)};
    TButtonControl* own = add(new TCheckBox(form), 80);
    own->SetColor(TColor(RGB(250, 200, 0)));
    // A pixel to the right of the short caption, as the control painted it.
    const auto behindCaption = [](TButtonControl* control) {
        RedrawWindow(control->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const ClientDC dc(control->Handle());
        return GetPixel(dc.get(), 190, 10);
    };
    for (TColor face : {TColor(RGB(10, 120, 200)), TColor(RGB(30, 160, 60))}) {
        box->SetColor(face);
        PumpQueued();
        for (TButtonControl* control : buttons) {
            EXPECT_TRUE(control->ParentColor()) << control->ClassName();
            EXPECT_EQ(behindCaption(control), static_cast<COLORREF>(face)) << control->ClassName();
        }
        EXPECT_EQ(behindCaption(own), RGB(250, 200, 0));
    }
    delete form;
}

} // namespace
} // namespace veneer::test
