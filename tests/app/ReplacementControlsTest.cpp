// The controls that stand in for the demo's third-party pack behave as their kind does: the spin edit
// spins (buttons and keys, two decimals, clamped), the spinner steps, the colour box lists and selects
// colours, the history box remembers, the button edit's button clicks.
#include "ControlTestSupport.h"

#include "app/controls/ButtonEdit.h"
#include "app/controls/ColorComboBox.h"
#include "app/controls/DecimalText.h"
#include "app/controls/FontComboBox.h"
#include "app/controls/HistoryComboBox.h"
#include "app/controls/SpinEdit.h"
#include "app/controls/Spinner.h"
#include "ui/controls/Form.h"

#include <commctrl.h>

namespace veneer::test {
namespace {

// Fixture whose tests each build one control on a real, shown form and then drive it with window
// messages. The form is made by the first Place call, so a test that places nothing has a null
// form.
class ReplacementControls : public ControlTest {
protected:
    // Later calls in the same test reuse the form, and each control lands at the same spot, 10,
    // 10. The parent is set before HandleNeeded because a child window cannot be created without
    // its parent's window. The queue is pumped last, so messages posted during creation are
    // handled before the test goes on.
    template <class T> T* Place(int width = 150, int height = 21) {
        if (!form) form = ShowForm(400, 200);
        auto* control = new T(form);
        control->SetParent(form);
        control->SetBounds(10, 10, width, height);
        control->HandleNeeded();
        PumpQueued();
        return control;
    }
    // A real click: button down and up at a point of a window's client area.
    static void ClickAt(HWND window, int x, int y) {
        // Sent, not posted: the window procedure has run by the time ClickAt returns, so a test
        // can check the result at once. The point is relative to the window passed in, not to the
        // form.
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    TForm* form = nullptr;
};

TEST(DecimalText, ParsesAndFormatsIndependentlyOfTheLocale) {
    // The second argument is the fallback, returned when the text holds no number. Leading blanks
    // are skipped and whatever follows the number is ignored, so "  12.5x" gives 12.5 and not 5.
    EXPECT_DOUBLE_EQ(ParseDecimal("0.01", 5), 0.01);
    EXPECT_DOUBLE_EQ(ParseDecimal("  12.5x", 5), 12.5);
    EXPECT_DOUBLE_EQ(ParseDecimal("", 5), 5);
    EXPECT_DOUBLE_EQ(ParseDecimal("abc", 5), 5);
    EXPECT_EQ(FormatDecimal(1.005, 2), "1.00"); // binary 1.005 lies below the half
    EXPECT_EQ(FormatDecimal(1234.5, 2), "1234.50");
    EXPECT_EQ(FormatDecimal(3, 0), "3");
}

TEST_F(ReplacementControls, SpinEditStepsWithItsButtonsAndKeysWithinItsRange) {
    auto* spin = Place<TSpinEdit>();
    spin->SetDecimals(2);
    spin->SetIncrementText("0.01");
    spin->SetMaxText("1000");
    spin->SetPageSizeText("1");
    EXPECT_EQ(spin->Text(), "0.00");

    HWND buttons = spin->ButtonsHandle();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(GetParent(buttons), spin->Handle()); // inside the edit
    RECT area{};
    GetClientRect(buttons, &area);
    // A quarter of the height is the middle of the upper button, three quarters the middle of the
    // lower one. Two steps up and one down at 0.01 take the text from 0.00 to 0.02 and back to
    // 0.01.
    ClickAt(buttons, area.right / 2, area.bottom / 4); // the upper (up) button
    ClickAt(buttons, area.right / 2, area.bottom / 4);
    EXPECT_EQ(spin->Text(), "0.02");
    ClickAt(buttons, area.right / 2, area.bottom * 3 / 4);
    EXPECT_EQ(spin->Text(), "0.01");

    // Page Up adds the page size, 0.01 + 1 = 1.01, while the arrow keys move by the increment.
    // Keys go to the edit itself, clicks to the window of its buttons.
    spin->Perform(WM_KEYDOWN, VK_PRIOR);
    EXPECT_EQ(spin->Text(), "1.01");
    spin->Perform(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(spin->Text(), "1.00");
    spin->SetValueText("2000"); // clamped to Max
    EXPECT_EQ(spin->Text(), "1000.00");
    spin->Perform(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(spin->Text(), "1000.00");
    spin->SetValue(-5); // and to Min
    EXPECT_EQ(spin->Text(), "0.00");
}

TEST_F(ReplacementControls, SpinnerStepsByItsButtonsAndStopsAtItsLimits) {
    auto* spinner = Place<TSpinner>(65, 21);
    spinner->SetMin(10);
    spinner->SetMax(30);
    spinner->SetValue(17);
    // Both buttons are areas of the spinner's own window, so clicks go to its handle with these
    // rectangles' centres. Down lies to the left of up.
    const RECT up = spinner->UpButtonRect(), down = spinner->DownButtonRect();
    EXPECT_LT(down.right, up.left);
    ClickAt(spinner->Handle(), (up.left + up.right) / 2, (up.top + up.bottom) / 2);
    EXPECT_EQ(spinner->Value(), 18);
    ClickAt(spinner->Handle(), (down.left + down.right) / 2, (down.top + down.bottom) / 2);
    ClickAt(spinner->Handle(), (down.left + down.right) / 2, (down.top + down.bottom) / 2);
    EXPECT_EQ(spinner->Value(), 16);
    spinner->SetValue(100);
    EXPECT_EQ(spinner->Value(), 30);
}

TEST_F(ReplacementControls, ColorComboBoxListsTheColoursItIsAskedFor) {
    auto* colors = Place<TColorComboBox>(205, 22);
    const int withSystem = colors->Items()->Count();
    EXPECT_EQ(colors->Items()->Get(0), "Default");
    EXPECT_EQ(colors->Items()->Get(withSystem - 1), "Custom...");
    EXPECT_GE(colors->Items()->IndexOf("BtnFace"), 0);
    EXPECT_GE(colors->Items()->IndexOf("Red"), 0);

    colors->SetShowSysColors(false);
    EXPECT_EQ(colors->Items()->IndexOf("BtnFace"), -1);
    EXPECT_EQ(colors->Items()->Count(), 16 + 2); // the standard colours, default and custom
    // "None" takes the first place in the list, so indexes read before this call no longer hold.
    colors->SetShowNoColor(true);
    EXPECT_EQ(colors->Items()->Get(0), "None");
    EXPECT_EQ(colors->ColorOf(0), clNone);

    colors->SetSelectedColor(clRed);
    EXPECT_EQ(colors->Items()->Get(colors->ItemIndex()), "Red");
    colors->SetSelectedColor(RGBColor(1, 2, 3)); // no entry of its own: it becomes the custom colour
    EXPECT_EQ(colors->Items()->Get(colors->ItemIndex()), "Custom...");
    EXPECT_EQ(colors->CustomColor(), RGBColor(1, 2, 3));
    // The index the control reports must agree with the selection of the underlying window.
    EXPECT_EQ(SendMessageW(colors->Handle(), CB_GETCURSEL, 0, 0), colors->ItemIndex());
}

TEST_F(ReplacementControls, HistoryComboBoxKeepsTheMostRecentEntriesFirst) {
    auto* history = Place<THistoryComboBox>(209, 21);
    history->SetMaxHistory(3);
    // With room for three, the list goes: one; two, one; three, two, one. The repeated "two" moves
    // to the front instead of being added again, the blank entry is ignored, and "four" pushes out
    // "one".
    for (const char* entry : {"one", "two", "three", "two", "  ", "four"})
        history->AddToHistory(entry);
    ASSERT_EQ(history->Items()->Count(), 3);
    EXPECT_EQ(history->Items()->Get(0), "four");
    EXPECT_EQ(history->Items()->Get(1), "two");
    EXPECT_EQ(history->Items()->Get(2), "three");
    EXPECT_EQ(history->Text(), "four");
}

TEST_F(ReplacementControls, ButtonEditButtonFiresItsEventAndCanBeHidden) {
    auto* edit = Place<TButtonEdit>(209, 21);
    int clicks = 0;
    edit->OnButtonClick = [&](TObject* sender) {
        EXPECT_EQ(sender, edit);
        ++clicks;
    };
    HWND button = edit->ButtonHandle();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsWindowVisible(button));
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    edit->SetButtonVisible(false);
    EXPECT_FALSE(IsWindowVisible(button));
    // The high word of the result is the right margin, the side the button occupies while it is
    // shown.
    const DWORD margins = static_cast<DWORD>(SendMessageW(edit->Handle(), EM_GETMARGINS, 0, 0));
    EXPECT_EQ(HIWORD(margins), 0); // the text may use the button's place again
}

TEST_F(ReplacementControls, FontComboBoxListsTheInstalledFamiliesSorted) {
    auto* fonts = Place<TFontComboBox>(233, 22);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_GT(fonts->Items()->Count(), 0);
    // Starts at 1 because each name is compared with the one before it. The strict comparison
    // rules out duplicates as well as wrong order.
    for (int index = 1; index < fonts->Items()->Count(); ++index)
        EXPECT_LT(fonts->Items()->Get(index - 1), fonts->Items()->Get(index));
    EXPECT_EQ(fonts->Items()->IndexOf("@"), -1);
}

} // namespace
} // namespace veneer::test
