// Controls without a window: painted by their parent, reached by the mouse through it, told when
// the mouse enters and leaves; and the same enter/leave for windowed controls.
#include "ControlTestSupport.h"
#include "TestControls.h"

#include "ui/controls/Form.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"
#include "tests/harness/RealInput.h"

#include <windowsx.h>

namespace veneer {

namespace {

using test::ControlTest;
using test::PumpQueued;
using test::PumpUntil;
using test::WindowProcRecorder;

COLORREF PixelAt(HWND window, int x, int y) {
    ClientDC dc(window);
    return GetPixel(dc.get(), x, y);
}

TSwatch* AddSwatch(TWinControl* parent, int left, int top, COLORREF fill) {
    auto* swatch = new TSwatch(parent);
    swatch->Fill = fill;
    swatch->SetBounds(left, top, 40, 30);
    swatch->SetParent(parent);
    return swatch;
}

void Click(HWND window, int x, int y) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

TEST_F(ControlTest, ParentPaintsGraphicChildrenClippedToTheirBounds) {
    for (bool doubleBuffered : {false, true}) {
        SCOPED_TRACE(doubleBuffered ? "double-buffered" : "direct");
        TForm* form = ShowForm();
        form->SetDoubleBuffered(doubleBuffered);
        AddSwatch(form, 20, 10, RGB(255, 0, 0));
        TSwatch* blue = AddSwatch(form, 50, 20, RGB(0, 0, 255)); // overlaps the red one, above it
        form->Repaint();
        PumpQueued();
        HWND window = form->Handle();
        EXPECT_EQ(PixelAt(window, 21, 11), RGB(255, 0, 0));
        EXPECT_EQ(PixelAt(window, 55, 25), RGB(0, 0, 255));
        EXPECT_EQ(PixelAt(window, 89, 49), RGB(0, 0, 255));
        EXPECT_EQ(PixelAt(window, 91, 25), ColorToRGB(clBtnFace)); // right of the blue one: background
        blue->Hide();
        form->Update();
        EXPECT_EQ(PixelAt(window, 55, 25), RGB(255, 0, 0));
        EXPECT_EQ(PixelAt(window, 75, 25), ColorToRGB(clBtnFace));
        delete form;
    }
}

TEST_F(ControlTest, MouseOverAGraphicChildIsRoutedToItTopmostFirst) {
    TForm* form = ShowForm();
    TSwatch* lower = AddSwatch(form, 20, 10, RGB(255, 0, 0));
    TSwatch* upper = AddSwatch(form, 50, 20, RGB(0, 0, 255));
    int formDowns = 0;
    form->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { ++formDowns; });
    HWND window = form->Handle();

    Click(window, 55, 25); // both swatches hold this point: the upper one takes it
    ASSERT_EQ(upper->Downs.size(), 1u);
    EXPECT_EQ(upper->Downs[0].x, 5);
    EXPECT_EQ(upper->Downs[0].y, 5);
    EXPECT_EQ(upper->Clicks, 1);
    EXPECT_TRUE(lower->Downs.empty());

    Click(window, 25, 15);
    EXPECT_EQ(lower->Clicks, 1);
    Click(window, 150, 100); // no child there: the form has it
    EXPECT_EQ(formDowns, 1);

    // A press that is dragged off the control and released elsewhere is no click, and the control
    // keeps the mouse until then.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(25, 15));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(150, 100));
    EXPECT_EQ(lower->Downs.size(), 2u);
    EXPECT_EQ(lower->Clicks, 1);
    EXPECT_EQ(formDowns, 1);

    // A disabled control lets the mouse through to what lies below.
    upper->SetEnabled(false);
    Click(window, 55, 25);
    EXPECT_EQ(lower->Clicks, 2);
}

// Moves the real cursor; the system generates the mouse messages.
const testing::RealInput Person;

TEST_F(ControlTest, MouseLeaveIsSentWhenTheMouseLeavesAControl) {
    TForm* form = ShowForm(300, 200);
    SetForegroundWindow(form->Handle());
    // The cursor starts off the form, wherever an earlier test left it, so the form sees it come in. A
    // form shown under the cursor has seen it already: its leave (which Wine reports from a timer, late
    // on a busy machine) is awaited before counting starts.
    const POINT outside = form->ClientToScreen({350, 250});
    POINT cursor{};
    GetCursorPos(&cursor);
    RECT shown{};
    GetWindowRect(form->Handle(), &shown);
    const bool startedInside = PtInRect(&shown, cursor) != FALSE;
    WindowProcRecorder formMessages(*form);
    Person.MoveTo(outside);
    if (startedInside) PumpUntil([&] { return formMessages.Count(CM_MOUSELEAVE) >= 1; });
    formMessages.Seen.clear();
    TSwatch* swatch = AddSwatch(form, 20, 20, RGB(255, 0, 0));
    auto* panel = new TWinControl(form);
    panel->SetBounds(150, 20, 80, 80);
    panel->SetParent(form);
    WindowProcRecorder swatchMessages(*swatch);
    WindowProcRecorder panelMessages(*panel);

    Person.MoveTo(form->ClientToScreen({30, 30}));
    ASSERT_TRUE(PumpUntil([&] { return swatchMessages.Count(CM_MOUSEENTER) == 1; }));
    EXPECT_EQ(formMessages.Count(CM_MOUSEENTER), 1);

    Person.MoveTo(form->ClientToScreen({100, 150})); // still over the form, off the swatch
    EXPECT_TRUE(PumpUntil([&] { return swatchMessages.Count(CM_MOUSELEAVE) == 1; }));
    EXPECT_EQ(formMessages.Count(CM_MOUSELEAVE), 0);

    Person.MoveTo(form->ClientToScreen({160, 30})); // into the panel's window
    EXPECT_TRUE(PumpUntil([&] { return panelMessages.Count(CM_MOUSEENTER) == 1; }));
    Person.MoveTo(form->ClientToScreen({100, 150}));
    EXPECT_TRUE(PumpUntil([&] { return panelMessages.Count(CM_MOUSELEAVE) == 1; }));

    Person.MoveTo(outside);
    EXPECT_TRUE(PumpUntil([&] { return formMessages.Count(CM_MOUSELEAVE) >= 1; }));
    EXPECT_EQ(swatchMessages.Count(CM_MOUSELEAVE), 1);
    EXPECT_EQ(panelMessages.Count(CM_MOUSELEAVE), 1);
}

} // namespace
} // namespace veneer
