// The combo box's look for its state and the areas of its window, natively.
#include "skin/controls/ComboBoxLayout.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// The looks list enabled, focused, pressed and hot, in that order. Pressed wins over both focus
// and hot.
TEST(ComboBoxFace, FocusGivesHotAndTheMouseBitsWin) {
    const struct {
        ComboLook look;
        ComboFace face;
    } cases[] = {
        {{true, false, false, false}, ComboFace::Normal}, {{false, false, false, false}, ComboFace::Disabled},
        {{true, true, false, false}, ComboFace::Hot},     {{true, false, false, true}, ComboFace::Hot},
        {{true, true, true, false}, ComboFace::Pressed},  {{true, false, true, true}, ComboFace::Pressed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComboBoxFace(c.look), c.face)
            << c.look.Enabled << c.look.Focused << c.look.Pressed << c.look.Hot;
}

TEST(LayOutComboBox, TheButtonSideFollowsTheLayoutAndTheTextKeepsTwoPixelsOfFrame) {
    const PixelRect control{0, 0, 150, 24};
    const ComboBoxAreas right = LayOutComboBox(control, 16, false);
    // The button takes the 16-pixel arrow plus 2 pixels of frame, so it starts at 150 - 18 = 132,
    // and the text ends 2 pixels before that, at 130.
    EXPECT_EQ(right.Text, (PixelRect{2, 2, 130, 22}));
    EXPECT_EQ(right.Button, (PixelRect{132, 0, 150, 24}));
    EXPECT_EQ(right.Arrow, (PixelRect{132, 0, 148, 24}));

    // The mirror image: the frame's 2 pixels are now on the left, so the arrow runs from 2 to 18
    // and the text starts at 20.
    const ComboBoxAreas left = LayOutComboBox(control, 16, true);
    EXPECT_EQ(left.Text, (PixelRect{20, 2, 148, 22}));
    EXPECT_EQ(left.Button, (PixelRect{0, 0, 18, 24}));
    EXPECT_EQ(left.Arrow, (PixelRect{2, 0, 18, 24}));
}

TEST(CentredBox, OddLeftoversGoRightAndDownAndABiggerBoxOverhangsEvenly) {
    // 16 - 7 leaves 9 pixels, 4 on the left and 5 on the right: 132 + 4 = 136.
    EXPECT_EQ(CentredBox({132, 0, 148, 24}, 7, 4), (PixelRect{136, 10, 143, 14}));
    EXPECT_EQ(CentredBox({0, 0, 10, 10}, 14, 14), (PixelRect{-2, -2, 12, 12}));
}

} // namespace
} // namespace veneer
