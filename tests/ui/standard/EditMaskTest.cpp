// Edit masks and the masked edit driven by typed characters.
#include "ControlTestSupport.h"

#include "ui/controls/EditMask.h"
#include "ui/controls/MaskEdit.h"

namespace veneer::test {
namespace {

// Tests edit masks by themselves and then through a TMaskEdit fed with characters. A mask text has
// three parts split by semicolons: the pattern, whether literals are kept in the saved text, and
// the blank character. Format lays text into the pattern and Unformat takes it out again.
TEST(EditMask, ParsesFieldsAndFormats) {
    const TEditMask mask(L"#,###.##;1;0");
    EXPECT_EQ(mask.Length(), 8);
    EXPECT_TRUE(mask.SaveLiterals());
    EXPECT_EQ(mask.Blank(), L'0');
    EXPECT_TRUE(mask.IsLiteral(1));
    EXPECT_EQ(mask.Format(L"1,234.56"), L"1,234.56");
    EXPECT_EQ(mask.Format(L"1,2"), L"1,200.00") << "missing characters are blanks";
    EXPECT_EQ(mask.Unformat(L"1,234.56"), L"1,234.56");

    const TEditMask noLiterals(L"000-00;0;_");
    EXPECT_FALSE(noLiterals.SaveLiterals());
    EXPECT_EQ(noLiterals.Format(L"12345"), L"123-45");
    EXPECT_EQ(noLiterals.Unformat(L"123-45"), L"12345");
    EXPECT_FALSE(noLiterals.IsComplete(L"12_-45"));
    EXPECT_TRUE(noLiterals.IsComplete(L"123-45"));
    EXPECT_FALSE(noLiterals.Accepts(0, L'x'));
    EXPECT_EQ(noLiterals.Format(L"1x345"), L"1_3-45") << "a character that does not fit leaves a blank";

    // The > turns letters into capitals and the backslash makes the next character a literal;
    // neither takes up a position.
    const TEditMask upper(L">LL\\-0");
    EXPECT_EQ(upper.Format(L"ab-5"), L"AB-5");
}

TEST_F(ControlTest, MaskEditTypesThroughTheMask) {
    TForm* form = ShowForm();
    auto* edit = new TMaskEdit(form);
    edit->SetParent(form);
    edit->SetEditMask("#,###.##;1;0");
    edit->SetMaskedText("1,234.56");
    EXPECT_EQ(edit->EditText(), "1,234.56");
    EXPECT_EQ(edit->MaxLength(), 8);
    HWND window = edit->Handle();
    SendMessageW(window, EM_SETSEL, 0, 0);
    SendMessageW(window, WM_CHAR, L'9', 0);
    SendMessageW(window, WM_CHAR, L'8', 0); // skips the comma
    SendMessageW(window, WM_CHAR, L'x', 0); // refused
    // The 9 replaces the 1, the caret passes the comma, and the 8 replaces the 2.
    EXPECT_EQ(edit->EditText(), "9,834.56");
    SendMessageW(window, WM_CHAR, VK_BACK, 0);
    // Backspace puts the blank, here 0, where the 8 was, so the length stays the same.
    EXPECT_EQ(edit->EditText(), "9,034.56");
    delete form;
}

} // namespace
} // namespace veneer::test
